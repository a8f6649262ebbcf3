#pragma once
// The clue test scene's handler: covers the scene, then reveals the object
// group of the mode handed over through the stored preferences (Main when
// none), and deletes the hand-over once read.
#include <vector>

#include "core/GameplayMode.h"
#include "engine/core/Object.h"
#include "game/BaseGameInitHandler.h"
#include "game/GameplayGameInitHandler.h"
#include "ui_kit/FullLoadingView.h"

namespace QORTest {

class TestCluesInitHandler : public BaseGameInitHandler {
public:
    static constexpr const char* PrefKeyGameplayMode = "PrefKey_TestLevelClues_GameplayMode";

    eng::Ref<FullLoadingView> fullLoadingView;
    // In debug builds, overrides the handed-over mode when set.
    GameplayMode _debugGameplayMode = GameplayMode::Undefined;
    std::vector<GameplayModeGOs> _modeGOs;

    // Hands the mode over (saved at once) and loads the scene alone.
    static void StartTest(GameplayMode mode);

    void OnPreInit() override;
    void HandleInitialized() override;
    // The mode to show; reading it deletes the hand-over.
    GameplayMode TakeMode();
};

} // namespace QORTest
