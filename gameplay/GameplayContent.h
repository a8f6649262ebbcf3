#pragma once
// The main mode's content of the gameplay scene, built in code with the
// kit's art: the framed camera, the level's world canvas with its background,
// the heads-up display and the managers, wired to each other. Names are what
// the automation driver addresses ("Canvas/Top/SettingButton",
// "Canvas/Bottom/Toggle/CaptureButton"); slots are "LevelCanvas/<level>/S{row}-{col}".
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

class GameplayManager;

namespace GameplayContent {

// Builds the mode's content under `group` (the mode's object group of the
// scene). The gameplay manager starts its level when the group starts.
GameplayManager* BuildMainMode(eng::GameObject* group);

// A scene holding the main mode alone, with the game manager's parts that play
// needs when no game manager runs (level progression, the item store):
// tests, benchmarks and scripts play it without the boot.
void BuildStandaloneScene(eng::Scene& scene);
// Registers the standalone scene under `name` with the current engine.
void RegisterStandaloneScene(const std::string& name);

} // namespace GameplayContent
