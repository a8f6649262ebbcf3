/*
 * Sets up the main menu in Start and then answers its buttons. Setup runs in a fixed order:
 * manager subscriptions, top bar, popups, page switcher, pages, and last the first page to open.
 * Later, button presses go to the game manager or the page switcher, while changes of items or
 * language come back from their managers to refresh the counters and popups. Play requests meet in
 * StartPlay, where playRequested_ lets one scene load through. The game manager may be null
 * throughout.
 */
#include "main_menu/MainMenuManager.h"

#include "core/BaseL10NManager.h"
#include "core/GameConstants.h"
#include "core/L10NString.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "features/daily_challenge/MenuDailyChallengeManager.h"
#include "features/energy/GameEnergyManager.h"
#include "main_menu/MainMenuContentManager.h"
#include "main_menu/MainMenuLinks.h"
#include "main_menu/MainMenuPopupManager.h"
#include "main_menu/MenuShopManager.h"
#include "main_menu/MenuStandInPage.h"
#include "main_menu/NoAdsCurrencyView.h"
#include "services/GameInventoryManager.h"
#include "town/TownManager.h"
#include "ui_kit/CurrencyView.h"
#include "ui_kit/TipPopup.h"

namespace {

void Feedback() {
    if (IMainMenuGameManager* game = MainMenuLinks::GameManager()) game->TriggerButtonFeedback();
}

} // namespace

void MainMenuManager::Start() {
    IMainMenuGameManager* game = MainMenuLinks::GameManager();
    // Serves the changes from here on; WireTopBar reads the starting amounts.
    if (GameInventoryManager* items = game ? game->InventoryManager() : nullptr)
        items->ItemChangedCallback += eng::Delegate<void(const GameItem&)>::Method(this, &MainMenuManager::OnItemChanged);
    if (BaseL10NManager* l10n = game ? game->L10NManager() : nullptr) {
        const SystemLanguage current = l10n->ActiveLanguage();
        MainMenuPopupManager* popups = _popupManager.Get();
        if (LanguagePopup* languages = popups ? popups->LanguagePopup() : nullptr) languages->CheckContent(current);
        // Called by hand once for the language already in use, since the subscription below serves
        // later changes.
        OnActiveLanguageChanged(current);
        l10n->ActiveLanguageChangedCallback +=
            eng::Delegate<void(SystemLanguage)>::Method(this, &MainMenuManager::OnActiveLanguageChanged);
    }
    WireTopBar(game);
    // Must come before WirePopups: its feedback handlers are then added ahead of the actions, and
    // a press is felt before it acts.
    if (MainMenuPopupManager* popups = _popupManager.Get()) popups->Initialize();
    if (MainMenuContentManager* content = _contentManager.Get()) content->Initialize();
    WirePopups(game);
    for (const auto& page : _standInPages)
        if (MenuStandInPage* p = page.Get()) p->Initialize();
    if (TownManager* town = _townManager.Get()) town->Initialize();
    if (MenuDailyChallengeManager* daily = _menuDailyChallengeManager.Get()) {
        daily->Initialize();
        // Goes straight to StartPlay, without the energy check and the switch to the main mode
        // that PlayMainLevel makes.
        daily->RequestPlayCallback.Add(this, [this] { StartPlay(); });
        daily->ShopPopupRequestedCallback.Add(this, [this] { GoToShop(); });
    }
    if (MenuShopManager* shop = _menuShopManager.Get()) shop->Initialize();
    if (MenuShopPopupManager* shop = _menuShopPopupManager.Get()) shop->Initialize();
    // Last, because opening a page works through the tab callbacks added by the content manager's
    // Initialize and may show a queued popup at once. Without a game manager the mode is
    // Undefined, which gives Home.
    if (MainMenuContentManager* content = _contentManager.Get())
        content->SetActiveContent(GetInitialContentType(game ? game->GameplayMode() : GameplayMode::Undefined));
}

void MainMenuManager::WireTopBar(IMainMenuGameManager* game) {
    GameInventoryManager* items = game ? game->InventoryManager() : nullptr;
    if (CurrencyView* coins = _coinView.Get()) {
        // Set without animation, as this is the starting amount; OnItemChanged animates the later
        // ones. Without an inventory the counter keeps what it shows, yet its button is still
        // wired.
        if (items) coins->ImmediateValue(items->GetItemQuantity(GameItemType::Coin));
        coins->ButtonClickedCallback.Add(this, [this] {
            Feedback();
            GoToShop();
        });
    }
    if (CurrencyView* hammers = _hammerView.Get(); hammers && items)
        hammers->ImmediateValue(items->GetItemQuantity(GameItemType::Hammer));
    // The no-ads counter is not part of this edition's top bar.
    if (NoAdsCurrencyView* noAds = _noAdsView.Get()) noAds->gameObject().SetActive(false);
}

void MainMenuManager::WirePopups(IMainMenuGameManager*) {
    MainMenuPopupManager* popups = _popupManager.Get();
    if (!popups) return;
    SettingPopup* settings = popups->SettingPopup();
    if (eng::Button* b = _settingButton.Get())
        b->onClick.Add(this, [this] {
            // This button belongs to the top bar, so the feedback that MainMenuPopupManager adds
            // to the popups does not cover it. The popup is looked up at each press, as it may be
            // gone by then.
            Feedback();
            MainMenuPopupManager* p = _popupManager.Get();
            if (SettingPopup* s = p ? p->SettingPopup() : nullptr) s->AnimateShow();
        });
    if (settings) {
        settings->SoundClickedCallback += eng::Delegate<void()>::Method(this, &MainMenuManager::ToggleSound);
        settings->HapticClickedCallback += eng::Delegate<void()>::Method(this, &MainMenuManager::ToggleHaptic);
        settings->LanguageClickedCallback.Add(this, [this] {
            MainMenuPopupManager* p = _popupManager.Get();
            if (LanguagePopup* l = p ? p->LanguagePopup() : nullptr) l->AnimateShow();
        });
        settings->RestorePurchaseCallback += eng::Delegate<void()>::Method(this, &MainMenuManager::RestorePurchase);
        settings->PrivacyClickedCallback += eng::Delegate<void()>::Method(this, &MainMenuManager::ShowPrivacyPolicy);
    }
    if (LanguagePopup* languages = popups->LanguagePopup())
        languages->LanguageClickedCallback +=
            eng::Delegate<void(SystemLanguage)>::Method(this, &MainMenuManager::OnLanguagePopupSelectLanguage);
    if (NotEnoughHammerPopup* request = popups->RequestPlayPopup()) {
        IMainMenuGameManager* game = MainMenuLinks::GameManager();
        request->SetButtonText(game ? game->MainLevelNumber() : 1);
        request->ButtonClickedCallback += eng::Delegate<void()>::Method(this, &MainMenuManager::PlayMainLevel);
    }
}

MainMenuContentType MainMenuManager::GetInitialContentType(GameplayMode mode) {
    switch (mode) {
    case GameplayMode::DailyChallenge: return MainMenuContentType::DailyChallenge;
    case GameplayMode::Story: return MainMenuContentType::Story;
    case GameplayMode::HotCase: return MainMenuContentType::HotCase;
    // Undefined and each mode not named above open Home.
    default: return MainMenuContentType::Home;
    }
}

void MainMenuManager::OnGameplay() {
    if (eng::GameObject* go = _loadingOverlayParent.Get()) go->SetActive(false);
    if (eng::GameObject* go = _townCameraManager.Get()) go->SetActive(false);
}

void MainMenuManager::PlayMainLevel() {
    IMainMenuGameManager* game = MainMenuLinks::GameManager();
    // Checked here as well as in StartPlay, so that a second press gives no feedback, shows no tip
    // and does not switch the mode.
    if (!game || playRequested_) return;
    game->TriggerButtonFeedback();
    GameEnergyManager* energy = game->EnergyManager();
    // A missing energy manager counts as enough energy. The energy is only checked here, not
    // spent, and a refusal leaves the gameplay mode as it was.
    if (energy && !energy->IsPlayEnergyEnough()) {
        eng::Log::Info("[MainMenuManager] no energy to play");
        ShowNoEnergyTip(*game);
        return;
    }
    game->SwitchGameplayToMain();
    StartPlay();
}

void MainMenuManager::StartPlay() {
    if (playRequested_) return;
    // Set before the load, so a request made during LoadScene is dropped too. Nothing in this
    // class clears it: one component starts play at most once.
    playRequested_ = true;
    eng::SceneManager::LoadScene(std::string(GameConstants::SceneNameGameplay));
}

void MainMenuManager::ShowNoEnergyTip(IMainMenuGameManager& game) {
    // Until the refill popup exists, the game manager's tip says why nothing starts.
    TipPopup* tip = game.TipPopup();
    if (!tip) return;
    // The tip popup is shared, so its texts are set at each showing, in the language of that
    // moment.
    tip->SetTitle(L10NString(NoEnergyTitleKey, NoEnergyTitle).LocalizedValue());
    tip->SetDesc(L10NString(NoEnergyDescKey, NoEnergyDesc).LocalizedValue());
    tip->SetButton(L10NString(TipOkKey, TipOk).LocalizedValue());
    tip->AnimateShow();
}

void MainMenuManager::GoToShop() {
    // Going through SetActiveContent records the page shown now: opened from Town, the shop leads
    // back to Town through BackToPreviousContent.
    if (MainMenuContentManager* content = _contentManager.Get())
        content->SetActiveContent(MainMenuContentType::ShopPopup);
}

void MainMenuManager::OnItemChanged(const GameItem& item) {
    // IntValue goes to the counter as it is, with no sum made here; other item types are ignored.
    if (item.ItemType == GameItemType::Coin) {
        if (CurrencyView* coins = _coinView.Get()) coins->AnimateValue(item.IntValue);
    } else if (item.ItemType == GameItemType::Hammer) {
        if (CurrencyView* hammers = _hammerView.Get()) hammers->AnimateValue(item.IntValue);
    }
}

void MainMenuManager::OnActiveLanguageChanged(SystemLanguage language) {
    MainMenuPopupManager* popups = _popupManager.Get();
    if (!popups) return;
    LanguagePopup* languages = popups->LanguagePopup();
    if (languages) languages->SelectItem(language);
    if (SettingPopup* settings = popups->SettingPopup()) {
        // The language in use, never another item's flag in its place.
        LanguageItem* item = languages ? languages->FindLanguageItem(language) : nullptr;
        // A language without an item in the popup still shows its code, with no sprite.
        if (item)
            settings->SetLanguageView(item->LanguageSprite(), item->LanguageCode());
        else
            settings->SetLanguageView(std::nullopt, LanguagePopup::LanguageCodeOf(language));
    }
    if (NotEnoughHammerPopup* request = popups->RequestPlayPopup()) {
        IMainMenuGameManager* game = MainMenuLinks::GameManager();
        request->SetButtonText(game ? game->MainLevelNumber() : 1);
    }
}

void MainMenuManager::OnLanguagePopupSelectLanguage(SystemLanguage language) {
    // The views are not touched here. An accepted change comes back through
    // ActiveLanguageChangedCallback to OnActiveLanguageChanged, so a refused language is not
    // marked.
    IMainMenuGameManager* game = MainMenuLinks::GameManager();
    // A language the manager refuses is logged there and changes nothing.
    if (BaseL10NManager* l10n = game ? game->L10NManager() : nullptr) l10n->SetActiveLanguage(language);
}

void MainMenuManager::ToggleSound() {
    IMainMenuGameManager* game = MainMenuLinks::GameManager();
    if (!game) return;
    game->SetSoundEnabled(!game->IsSoundEnabled());
    // The state is read back rather than assumed, so the button shows what the game manager holds.
    MainMenuPopupManager* popups = _popupManager.Get();
    if (SettingPopup* settings = popups ? popups->SettingPopup() : nullptr)
        settings->SetSoundButtonView(game->IsSoundEnabled());
}

void MainMenuManager::ToggleHaptic() {
    IMainMenuGameManager* game = MainMenuLinks::GameManager();
    if (!game) return;
    game->SetHapticEnabled(!game->IsHapticEnabled());
    MainMenuPopupManager* popups = _popupManager.Get();
    if (SettingPopup* settings = popups ? popups->SettingPopup() : nullptr)
        settings->SetHapticButtonView(game->IsHapticEnabled());
}

void MainMenuManager::RestorePurchase() {
    if (IMainMenuGameManager* game = MainMenuLinks::GameManager()) game->RestorePurchases();
}

void MainMenuManager::ShowPrivacyPolicy() {
    // The same page whatever the network: the browser says when it cannot load it.
    eng::Log::Info("[MainMenuManager] privacy policy: " + _privacyPolicyUrl);
    // The opener is static, so it serves each menu created in the process; calling an empty
    // std::function would throw.
    if (urlOpener_) urlOpener_(_privacyPolicyUrl);
}
