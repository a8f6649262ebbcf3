#pragma once
// The main-menu scene: its camera, its initialiser with the loading view,
// the menu's manager with its page switcher and shared popups, the pages
// (stand-ins where a page is not built yet, home's with the play button
// "Canvas/Home/PlayButton"), the shop canvas with the live-operations shop's
// host, and the frame of top bar and tab bar.
#include "engine/core/Scene.h"
#include "engine/core/Template.h"

namespace MainMenuScene {

void Build(eng::Scene& scene, const eng::Prefab& gameManager);

} // namespace MainMenuScene
