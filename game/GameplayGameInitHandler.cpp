/*
 * Keeps the gameplay scene covered while it initialises, then switches on the objects of a single
 * gameplay mode as the cover is lifted.
 */
#include "game/GameplayGameInitHandler.h"

#include "core/SceneObjectExtension.h"
#include "game/FullLoadingGameInitHandler.h"
#include "game/GameManager.h"
#include "platform_sdk/BR.h"

void GameplayGameInitHandler::OnPreInit() { FullLoadingGameInitHandler::CoverWith(fullLoadingView.Get()); }

GameplayMode GameplayGameInitHandler::ChooseMode() {
    // The override is ignored in the release environment, so a value left set has no effect there.
    if (_debugGameplayMode != GameplayMode::Undefined && Brelith::BR::Env() != Brelith::BR::RuntimeEnv::Release)
        return _debugGameplayMode;
    GameManager* game = GameManager::Instance();
    if (!game) return GameplayMode::Main;
    if (game->GameplayMode() == GameplayMode::Undefined) game->SwitchGameplayToMain();
    return game->GameplayMode();
}

void GameplayGameInitHandler::HandleInitialized() {
    // Chosen before the reveal starts and captured by value, so a later mode change does not alter
    // which group is shown.
    GameplayMode mode = ChooseMode();
    FullLoadingGameInitHandler::RevealWith(fullLoadingView.Get(), this, [this, mode] {
        for (const GameplayModeGOs& group : _modeGOs) {
            if (group.GameplayMode != mode) continue;
            std::vector<eng::GameObject*> objects;
            for (auto& go : group.GOs) objects.push_back(go.Get());
            SceneObjectExtension::SetActives(objects, true);
            break;
        }
    });
}
