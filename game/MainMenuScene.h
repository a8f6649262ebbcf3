#pragma once
// The main-menu scene: its camera, its initialiser with the loading view,
// the menu manager and a home page placeholder that the initialiser reveals.
#include "engine/core/Scene.h"
#include "engine/core/Template.h"

namespace MainMenuScene {

void Build(eng::Scene& scene, const eng::Prefab& gameManager);

} // namespace MainMenuScene
