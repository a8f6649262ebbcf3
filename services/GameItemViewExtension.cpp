/*
 * Matches items to views by position or by type, switches each live view on or off and updates
 * those that have an item.
 */
#include "services/GameItemViewExtension.h"

#include "core/GameItemExtension.h"
#include "engine/core/GameObject.h"

void GameItemViewExtension::UpdateViewsByData(const GameItemViewList& views, const GameItemList& items) {
    for (size_t i = 0; i < views.size(); ++i) {
        GameItemView* view = views[i].Get();
        if (!view) continue;
        // With three views and two items, the third view is off. A dead view still uses up its
        // position, so later items don't move up.
        const bool shown = i < items.size() && items[i];
        view->gameObject().SetActive(shown);
        if (shown) view->UpdateView(*items[i]);
    }
}

void GameItemViewExtension::UpdateViewsByViewType(const GameItemViewList& views, const GameItemList& items) {
    for (const auto& ref : views) {
        GameItemView* view = ref.Get();
        if (!view) continue;
        // The type must already be set on the view, for instance by an earlier update; it decides
        // which item is shown.
        GameItemPtr item = GameItemExtension::GetGameItem(items, view->ItemType());
        view->gameObject().SetActive(item != nullptr);
        if (item) view->UpdateView(*item);
    }
}

GameItemView* GameItemViewExtension::GetView(const GameItemViewList& views, GameItemType type) {
    for (const auto& ref : views)
        if (GameItemView* view = ref.Get(); view && view->ItemType() == type) return view;
    return nullptr;
}
