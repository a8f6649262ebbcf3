#pragma once
// The main mode's content of the gameplay scene, built in code with the
// kit's art: the framed camera, the level's world canvas with its background,
// the heads-up display and the managers, wired to each other. Names are what
// the automation driver addresses ("Canvas/Top/SettingButton",
// "Canvas/Bottom/Toggle/CaptureButton"); slots are "LevelCanvas/<level>/S{row}-{col}".
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

class GameplayManager;
class LevelManager;

namespace GameplayContent {

// Builds the mode's content under `group` (the mode's object group of the
// scene). The gameplay manager starts its level when the group starts.
GameplayManager* BuildMainMode(eng::GameObject* group);

// The parts a mode swaps for its own: the gameplay manager and the level
// manager, each added to the group by the mode (unset: the main mode's).
struct ModeParts {
    std::function<GameplayManager*(eng::GameObject& group)> gameplayManager;
    std::function<LevelManager*(eng::GameObject& group)> levelManager;
};
// The same content as the main mode's, with the mode's own managers.
GameplayManager* BuildMode(eng::GameObject* group, const ModeParts& parts);

// A scene holding the main mode alone, with the game manager's parts that play
// needs when no game manager runs (level progression, the item store):
// tests, benchmarks and scripts play it without the boot.
void BuildStandaloneScene(eng::Scene& scene);
// Registers the standalone scene under `name` with the current engine.
void RegisterStandaloneScene(const std::string& name);

} // namespace GameplayContent
