/*
 * Opens and closes one remote shop window for two menu pages that share the same scene objects.
 * Showing a page switches the objects on, sets the canvas sorting and the close button, then opens
 * the shop; hiding it closes the shop if that page was the one showing. The close button's active
 * state tells the pages apart, so each page reads its own state before it changes anything.
 */
#include "main_menu/MenuShopManager.h"

#include "core/StringUtil.h"
#include "liveops/LiveOpsSystem.h"
#include "liveops/RemoteShop.h"
#include "liveops/RemoteShopService.h"
#include "main_menu/MainMenuContentManager.h"
#include "main_menu/MainMenuLinks.h"

// ---- MenuShopPage ----

std::string MenuShopPage::Placement() { return StringUtil::ToSnakeCase(EntryName); }

bool MenuShopPage::MenuShown() const {
    const eng::GameObject* go = _menuGO.Get();
    return go && go->activeSelf();
}

// A missing button reads as hidden, so a shown menu then counts as the page and not as the pop-up.
bool MenuShopPage::CloseButtonShown() const {
    const eng::Button* b = _shopCloseButton.Get();
    return b && b->gameObject().activeSelf();
}

void MenuShopPage::SetOverrideSorting(bool value) {
    if (eng::Canvas* c = _shopCanvas.Get()) c->SetOverrideSorting(value);
}

void MenuShopPage::SetCloseButtonShown(bool value) {
    if (eng::Button* b = _shopCloseButton.Get()) b->gameObject().SetActive(value);
}

void MenuShopPage::OpenShop() {
    if (!MainMenuLinks::GameManager()) return;
    RemoteShopService* service = LiveOpsSystem::Find<RemoteShopService>();
    if (!service || !service->IsRemoteShopAvailable()) return;
    service->RemoteShop()->OpenShop(ShopName, Placement());
}

void MenuShopPage::CloseShop() {
    // Availability is not asked here, unlike on opening: a shop that has become unavailable since
    // is still told to close.
    RemoteShopService* service = LiveOpsSystem::Find<RemoteShopService>();
    if (RemoteShop* shop = service ? service->RemoteShop() : nullptr) shop->CloseShop();
}

// ---- MenuShopManager ----

void MenuShopManager::Initialize() { SetMenuGOsActive(false); }

void MenuShopManager::SetContentActive(bool value) {
    // Read before the next call: that call changes the menu object this answer comes from, and
    // after hiding, the shop would no longer be closed.
    const bool wasActive = IsContentActive();
    SetMenuGOsActive(value);
    if (value) {
        SetOverrideSorting(false);
        SetCloseButtonShown(false);
        OpenShop();
    } else if (wasActive) {
        // Skipped while the pop-up is showing: its close button makes this page read as inactive,
        // so the pop-up's shop is not closed from here.
        CloseShop();
    }
}

// ---- MenuShopPopupManager ----

void MenuShopPopupManager::Initialize() {
    SetMenuGOsActive(false);
    if (eng::Button* b = _shopCloseButton.Get())
        b->onClick += eng::Delegate<void()>::Method(this, &MenuShopPopupManager::OnCloseClicked);
}

void MenuShopPopupManager::OnCloseClicked() {
    if (IMainMenuGameManager* game = MainMenuLinks::GameManager()) game->TriggerButtonFeedback();
    if (MainMenuContentManager* content = _contentManager.Get()) content->BackToPreviousContent();
}

void MenuShopPopupManager::SetContentActive(bool value) {
    const bool wasActive = IsContentActive();
    SetMenuGOsActive(value);
    if (value) {
        SetOverrideSorting(true);
        SetCloseButtonShown(true);
        OpenShop();
    } else if (wasActive) {
        // Leaving the pop-up closes the shop as leaving the page does, so its
        // closed callback runs (the banner, the shop's badge), and the page
        // below is drawn over the shop again.
        SetOverrideSorting(false);
        CloseShop();
    }
}
