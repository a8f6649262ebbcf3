#pragma once
// The gameplay scene's handler: covers the scene, then reveals the object
// group of the game manager's gameplay mode (Main when none is set yet) as
// the loading view starts to fade. A mode without a group reveals nothing.
#include <vector>

#include "core/GameplayMode.h"
#include "engine/core/GameObject.h"
#include "game/BaseGameInitHandler.h"
#include "ui_kit/FullLoadingView.h"

struct GameplayModeGOs {
    ::GameplayMode GameplayMode = ::GameplayMode::Undefined;
    std::vector<eng::Ref<eng::GameObject>> GOs;
};

class GameplayGameInitHandler : public BaseGameInitHandler {
public:
    eng::Ref<FullLoadingView> fullLoadingView;
    // Used in development builds when set: plays that mode's group whatever the game manager says.
    GameplayMode _debugGameplayMode = GameplayMode::Undefined;
    std::vector<GameplayModeGOs> _modeGOs;

    void OnPreInit() override;
    void HandleInitialized() override;
    // The mode whose group is revealed; an Undefined mode on the game manager becomes Main there.
    GameplayMode ChooseMode();
};
