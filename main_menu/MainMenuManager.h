#pragma once
// The main menu's manager, as far as the start of the game needs it: the
// first-visit flag and the hand-over to gameplay. The menu's pages, queues
// and popups are built on it later.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class IMainMenuGameManager;

class MainMenuManager : public eng::Component {
public:
    // True when the process starts; the menu's first visit after start-up
    // has its own offer placement. The boot clears it when it starts the
    // player directly in the gameplay scene.
    static inline bool IsFirstTime = true;

    // The menu's loading overlay's parent and the town camera's object.
    eng::Ref<eng::GameObject> _loadingOverlayParent;
    eng::Ref<eng::GameObject> _townCameraManager;

    // Gameplay has started over the menu: only the gameplay camera renders.
    void OnGameplay();
    // The play button: the next main level, when the energy allows one;
    // without energy the tip popup says so. A stand-in for the home page's
    // button until the menu's pages exist.
    void PlayMainLevel();

    // The texts of the no-energy tip (keys of the localisation tables).
    static constexpr const char* NoEnergyTitleKey = "UI/tip.no_energy_title";
    static constexpr const char* NoEnergyTitle = "体力不足";
    static constexpr const char* NoEnergyDescKey = "UI/tip.no_energy_desc";
    static constexpr const char* NoEnergyDesc = "体力已用完，会随时间慢慢恢复，请稍后再来。";
    static constexpr const char* TipOkKey = "UI/tip.ok";
    static constexpr const char* TipOk = "知道了";

private:
    static void ShowNoEnergyTip(IMainMenuGameManager& game);

    bool playRequested_ = false;  // a second press before the scene changes is dropped
};
