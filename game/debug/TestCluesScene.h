#pragma once
// The clue test scene ("TestCluesScene"): a framed level with every slot
// opened, its name and info at the top, previous, number and next at the
// bottom, the focus view over it, and one inactive group per gameplay mode
// (main, daily challenge, story) holding that mode's manager.
#include "engine/core/Scene.h"

namespace QORTest {

namespace TestCluesScene {

// Registers the scene with the current engine once.
void Register();
void Build(eng::Scene& scene);

} // namespace TestCluesScene

} // namespace QORTest
