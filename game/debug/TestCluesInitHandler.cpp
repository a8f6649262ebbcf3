/*
 * Carries a gameplay mode across a scene load in a stored preference, then switches on the object
 * group that belongs to it. StartTest writes the preference before loading; in the new scene
 * HandleInitialized reads it back through TakeMode while the loading view is being revealed. The
 * stored mode lasts for one read, so a later load without StartTest shows Main unless the debug
 * override is set.
 */
#include "game/debug/TestCluesInitHandler.h"

#include "core/GameConstants.h"
#include "core/SceneObjectExtension.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "game/FullLoadingGameInitHandler.h"
#include "game/debug/TestCluesScene.h"
#include "services/debug/DebugTools.h"

namespace QORTest {

void TestCluesInitHandler::StartTest(GameplayMode mode) {
    eng::Prefs::SetInt(PrefKeyGameplayMode, static_cast<int>(mode));
    eng::Prefs::Save();
    TestCluesScene::Register();
    eng::SceneManager::LoadScene(std::string(GameConstants::SceneNameTestClues));
}

void TestCluesInitHandler::OnPreInit() { FullLoadingGameInitHandler::CoverWith(fullLoadingView.Get()); }

GameplayMode TestCluesInitHandler::TakeMode() {
    GameplayMode mode;
    if (_debugGameplayMode != GameplayMode::Undefined && DebugTools::IsDebugBuild())
        mode = _debugGameplayMode;
    else
        mode = static_cast<GameplayMode>(eng::Prefs::GetInt(PrefKeyGameplayMode, static_cast<int>(GameplayMode::Main)));
    // The key goes even when the debug mode won, so an old hand-over can't decide a later load.
    if (eng::Prefs::HasKey(PrefKeyGameplayMode)) {
        eng::Prefs::DeleteKey(PrefKeyGameplayMode);
        eng::Prefs::Save();
    }
    // A stored Undefined counts as Main. HandleInitialized maps the groups' modes the same way, so
    // a group left Undefined is found for Main.
    return mode == GameplayMode::Undefined ? GameplayMode::Main : mode;
}

void TestCluesInitHandler::HandleInitialized() {
    FullLoadingGameInitHandler::RevealWith(fullLoadingView.Get(), this, [this] {
        const GameplayMode mode = TakeMode();
        for (const GameplayModeGOs& group : _modeGOs) {
            const GameplayMode groupMode =
                group.GameplayMode == GameplayMode::Undefined ? GameplayMode::Main : group.GameplayMode;
            if (groupMode != mode) continue;
            std::vector<eng::GameObject*> objects;
            for (auto& go : group.GOs) objects.push_back(go.Get());
            SceneObjectExtension::SetActives(objects, true);
            break;
        }
    });
}

} // namespace QORTest
