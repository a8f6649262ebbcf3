#pragma once
// The game manager template: the "GameManager" object with the game manager,
// every feature manager it holds (each with its own template's values) and,
// on a canvas above every scene, the shared purchase-loading view,
// purchase-success popup and tip popup. The boot, the scene initialisers and
// tests build it; the object survives scene loads.
#include "engine/core/Template.h"

namespace GameManagerTemplate {

eng::Prefab Prefab();

} // namespace GameManagerTemplate
