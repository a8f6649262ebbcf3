#pragma once
// A small scene that uses every kind of thing the scene renderer draws: a
// scaled screen-space canvas with panels, Chinese and mixed text with a
// shadow, a nine-sliced "PlayButton" that scales in a "Popup" (closed by
// "Popup/CloseButton"), a "Card" flipping about its vertical axis, a
// distance-field portrait and a box turning in front of a perspective camera.
// It builds objects only, so it needs no drawing library.
#include "engine/core/Scene.h"

namespace testsupport {

inline constexpr const char* kDemoScene = "Demo";

void BuildDemoScene(eng::Scene& scene);
// Registers BuildDemoScene as "Demo" with the current engine.
void RegisterDemoScene();

} // namespace testsupport
