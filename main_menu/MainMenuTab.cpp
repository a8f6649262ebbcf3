/*
 * Keeps one tab type active: a tap or an outside call reaches ActivateItem, which tells each item
 * whether it matches.
 */
#include "main_menu/MainMenuTab.h"

void MainMenuTab::Initialize() {
    for (const auto& ref : _items) {
        MainMenuTabItem* item = ref.Get();
        if (!item) continue;
        item->SetItemActive(false);
        item->ButtonClickedCallback += eng::Delegate<void(MainMenuTabItem*)>::Method(this, &MainMenuTab::OnItemClicked);
    }
}

MainMenuTabItem* MainMenuTab::GetItem(MainMenuContentType type) const {
    for (const auto& ref : _items)
        if (MainMenuTabItem* item = ref.Get(); item && item->ContentType() == type) return item;
    return nullptr;
}

void MainMenuTab::ActivateItem(MainMenuContentType type) {
    // A copy: an item's change callback may switch pages and come back here.
    const auto items = _items;
    // Items already in the right state are told again too, so a tap on the active tab opens its
    // page once more and shows its next queued popup.
    for (const auto& ref : items)
        if (MainMenuTabItem* item = ref.Get()) item->AnimateItemActive(item->ContentType() == type);
}

void MainMenuTab::OnItemClicked(MainMenuTabItem* item) {
    if (item) ActivateItem(item->ContentType());
}
