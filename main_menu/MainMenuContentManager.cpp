/*
 * Switches the menu's pages by way of the tab bar. A tap and SetActiveContent both end in an item
 * turning active, whose callback reaches OnTabItemActiveChanged; that hides the other pages, shows
 * the wanted one, starts its popup queue and refreshes the daily challenge dot. Initialize has to
 * run first, as it subscribes to the items and fills the list that the searches walk.
 */
#include "main_menu/MainMenuContentManager.h"

#include "core/GameConfig.h"
#include "features/daily_challenge/GameDailyChallengeManager.h"
#include "main_menu/MainMenuLinks.h"

void MainMenuContentManager::Initialize() {
    MainMenuTab* tab = _tab.Get();
    if (tab) {
        // The tab bar resets its items before this class subscribes, so those first inactive
        // reports are not heard here.
        tab->Initialize();
        for (const auto& ref : tab->Items()) {
            MainMenuTabItem* item = ref.Get();
            if (!item) continue;
            item->ButtonClickedCallback.Add(this, [](MainMenuTabItem*) {
                if (IMainMenuGameManager* game = MainMenuLinks::GameManager()) game->TriggerButtonFeedback();
            });
            item->ItemActiveChangedCallback +=
                eng::Delegate<void(MainMenuTabItem*)>::Method(this, &MainMenuContentManager::OnTabItemActiveChanged);
        }
    }
    _contents = {_homeManager,         _townManager,    _menuShopManager, _menuShopPopupManager,
                 _dailyChallengeManager, _hotCaseManager, _storyManager};
}

void MainMenuContentManager::SetActiveContent(MainMenuContentType type) {
    const MainMenuContentType active = GetActiveContentType();
    // Asking again for the page shown now keeps the page before it: the shop
    // pop-up opened over itself must still close back to where it came from.
    if (active != type) PrevActiveContentType = active;
    // Activation switches the page within this call, so the previous page has to be stored before
    // it. Taps do not pass through here and leave PrevActiveContentType alone.
    if (MainMenuTab* tab = _tab.Get()) tab->ActivateItem(type);
}

void MainMenuContentManager::BackToPreviousContent() {
    // Going back is a switch too and stores the page it leaves: Home, then ShopPopup, then back
    // gives Home with ShopPopup as the previous page.
    SetActiveContent(PrevActiveContentType == MainMenuContentType::None ? MainMenuContentType::Home
                                                                         : PrevActiveContentType);
}

MainMenuContentType MainMenuContentManager::GetActiveContentType() const {
    for (const Page& page : _contents)
        if (IMainMenuContent* c = page.Get(); c && c->IsContentActive()) return c->ContentType();
    return MainMenuContentType::None;
}

IMainMenuContent* MainMenuContentManager::GetContent(MainMenuContentType type) const {
    for (const Page& page : _contents)
        if (IMainMenuContent* c = page.Get(); c && c->ContentType() == type) return c;
    return nullptr;
}

MainMenuTabItem* MainMenuContentManager::GetTab(MainMenuContentType type) const {
    MainMenuTab* tab = _tab.Get();
    return tab ? tab->GetItem(type) : nullptr;
}

void MainMenuContentManager::OnTabItemActiveChanged(MainMenuTabItem* item) {
    if (!item || !item->ItemActiveState()) return;
    // The page switch runs other code that may destroy the item, so it is reached through a Ref
    // afterwards.
    eng::Ref<MainMenuTabItem> keep(item);
    ExclusiveActivateContent(item->ContentType());
    RefreshDailyChallengeNotif(keep.Get());
}

void MainMenuContentManager::ExclusiveActivateContent(MainMenuContentType type) {
    // A copy: a page's switch may reach back into the switcher.
    const auto contents = _contents;
    for (const Page& page : contents) {
        IMainMenuContent* c = page.Get();
        if (c && c->ContentType() != type && c->IsContentActive()) c->SetContentActive(false);
    }
    if (IMainMenuContent* c = GetContent(type)) c->SetContentActive(true);
    TryShowContentPopups(type);
}

void MainMenuContentManager::TryShowContentPopups(MainMenuContentType type) {
    IMainMenuContent* content = GetContent(type);
    // Ends the chain when the player has left the page: with A shown and B waiting, B stays queued
    // until the page opens again.
    if (!content || !content->IsContentActive()) return;
    auto& queue = content->PopupQueues();
    // A popup destroyed while it waited is passed over.
    while (!queue.empty() && !queue.front().Get()) queue.erase(queue.begin());
    if (queue.empty()) return;
    Popup* popup = queue.front().Get();
    // Taken out before it is shown, so that the callback finds the next popup at the front.
    queue.erase(queue.begin());
    popup->AnimateShow(Popup::Action(this, [this, type] { TryShowContentPopups(type); }));
}

void MainMenuContentManager::RefreshDailyChallengeNotif(MainMenuTabItem* activeItem) {
    if (!GameConfig::DailyChallengeEnable) return;
    MainMenuTabItem* daily = GetTab(MainMenuContentType::DailyChallenge);
    if (!daily) return;
    bool show = false;
    // On the daily challenge page the dot goes off; elsewhere it needs an unlocked challenge not
    // yet won today.
    if (activeItem && activeItem->ContentType() != MainMenuContentType::DailyChallenge) {
        IMainMenuGameManager* game = MainMenuLinks::GameManager();
        GameDailyChallengeManager* manager = game ? game->DailyChallengeManager() : nullptr;
        show = manager && manager->IsFeatureUnlocked() && !manager->IsTodayWon();
    }
    daily->SetNotifActive(show);
}
