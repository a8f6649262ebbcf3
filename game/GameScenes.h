#pragma once
// The game's scenes, registered with the engine by name: the boot scene
// ("Boot"), the main menu ("MainMenu") and the gameplay scene
// ("GameplayScene"). Each playable scene has its initialiser ("GameIniter")
// and its loading view ("LoadingCanvas/FullLoadingView"). The gameplay scene
// holds one inactive group per gameplay mode under "GameplayModes", filled by
// the builders registered with GameplayModeGroups. Every scene carries the
// porting layer's debug canvas ("DebugCanvas", kept from the first scene on).
#include "engine/core/Template.h"

class FullLoadingView;

namespace GameScenes {

constexpr const char* BootSceneName = "Boot";

// Registers the three scenes with the current engine; the game manager
// template the initialisers build is `gameManager` (the standard one when empty).
void Register(eng::Prefab gameManager = {});

// A screen-space canvas named `name` with the full-screen loading view,
// inactive until an initialiser covers the scene with it.
FullLoadingView* BuildLoadingCanvas(const char* name, int sortingOrder);
// A screen-space canvas scaled to the reference size.
eng::GameObject* BuildCanvas(const char* name, int sortingOrder);
// What every scene carries for the host: the debug canvas (the debugging
// host's share sheet, payment dialog and fake adverts) and the host-platform
// features screen (entry routes and their rewards).
void BuildHosts();

} // namespace GameScenes
