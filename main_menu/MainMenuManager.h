#pragma once
// The main menu's manager: it wires the top bar (coin and hammer counters,
// the no-ads counter switched off, the settings button), the shared popups,
// the page switcher and the pages, opens the first page, and then answers
// the top bar and the settings: the shop pop-up for coins, the sound and
// haptic switches, the language, the restore of purchases, the privacy page.
// It hands the player over to gameplay. The home page, the feature popups
// and the offers of each return are built on it later.
#include <functional>
#include <string>
#include <vector>

#include "core/GameItem.h"
#include "core/GameplayMode.h"
#include "core/SystemLanguage.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/ui/Button.h"
#include "ui_kit/IMainMenuContent.h"

class CurrencyView;
class IMainMenuGameManager;
class MainMenuContentManager;
class MainMenuPopupManager;
class MenuDailyChallengeManager;
class MenuShopManager;
class MenuShopPopupManager;
class MenuStandInPage;
class NoAdsCurrencyView;
class TownManager;

class MainMenuManager : public eng::Component {
public:
    // True when the process starts; the menu's first visit after start-up
    // has its own offer placement. The boot clears it when it starts the
    // player directly in the gameplay scene.
    static inline bool IsFirstTime = true;

    // Template values (assets/templates/MainMenuManager.json).
    struct Values {
        std::string _privacyPolicyUrl = "https://casetown.example.com/privacy";
        void Read(eng::JsonReader& r) { r.Read("_privacyPolicyUrl", _privacyPolicyUrl); }
    };
    std::string _privacyPolicyUrl = Values{}._privacyPolicyUrl;

    // Scene values.
    eng::Ref<CurrencyView> _coinView;
    eng::Ref<CurrencyView> _hammerView;
    eng::Ref<NoAdsCurrencyView> _noAdsView;
    eng::Ref<eng::Button> _settingButton;
    eng::Ref<MainMenuPopupManager> _popupManager;
    eng::Ref<MainMenuContentManager> _contentManager;
    eng::Ref<MenuShopManager> _menuShopManager;
    eng::Ref<MenuShopPopupManager> _menuShopPopupManager;
    eng::Ref<MenuDailyChallengeManager> _menuDailyChallengeManager;
    // The pages not built yet, home's included.
    std::vector<eng::Ref<MenuStandInPage>> _standInPages;
    eng::Ref<TownManager> _townManager;
    // The menu's loading overlay's parent and the town camera's object.
    eng::Ref<eng::GameObject> _loadingOverlayParent;
    eng::Ref<eng::GameObject> _townCameraManager;

    // How the privacy page reaches a browser; unset, the address is only
    // logged (a headless run has no browser).
    static void SetUrlOpener(std::function<void(const std::string&)> opener) { urlOpener_ = std::move(opener); }

    // The first page, by the mode the last level was played in.
    static MainMenuContentType GetInitialContentType(GameplayMode mode);
    // Gameplay has started over the menu: only the gameplay camera renders.
    void OnGameplay();
    // The play button: the next main level, when the energy allows one;
    // without energy the tip popup says so. A stand-in for the home page's
    // button until the menu's pages exist.
    void PlayMainLevel();
    // The shop over the page shown now.
    void GoToShop();
    // The gameplay scene over the menu, in the mode already switched to; a
    // second request before the scene changes is dropped.
    void StartPlay();
    void OnItemChanged(const GameItem& item);
    // The language manager changed language: the language popup marks it and
    // the settings show it.
    void OnActiveLanguageChanged(SystemLanguage language);
    void OnLanguagePopupSelectLanguage(SystemLanguage language);
    void ToggleSound();
    void ToggleHaptic();
    void RestorePurchase();
    void ShowPrivacyPolicy();

    // The texts of the no-energy tip (keys of the localisation tables).
    static constexpr const char* NoEnergyTitleKey = "UI/tip.no_energy_title";
    static constexpr const char* NoEnergyTitle = "体力不足";
    static constexpr const char* NoEnergyDescKey = "UI/tip.no_energy_desc";
    static constexpr const char* NoEnergyDesc = "体力已用完，会随时间慢慢恢复，请稍后再来。";
    static constexpr const char* TipOkKey = "UI/tip.ok";
    static constexpr const char* TipOk = "知道了";

protected:
    void Start() override;

private:
    void WireTopBar(IMainMenuGameManager* game);
    void WirePopups(IMainMenuGameManager* game);
    static void ShowNoEnergyTip(IMainMenuGameManager& game);

    bool playRequested_ = false;  // a second press before the scene changes is dropped
    static inline std::function<void(const std::string&)> urlOpener_;
};
