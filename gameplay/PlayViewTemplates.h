#pragma once
// Views of play built in code with the kit's art: the focus view of a held
// card and the display's tutorial marks (the energy prompt is the energy
// feature's, EnergyViewTemplates). Each is made under the display's canvas
// and comes hidden.
#include "engine/core/GameObject.h"
#include "engine/scene/Camera.h"

class FocusSlotView;
class GameplayViewManager;

namespace PlayViewTemplates {

FocusSlotView* BuildFocusSlotView(eng::GameObject* canvas, eng::Camera* camera);
// The toggle's frame, the criminal counter's frame and the closing tip of
// the card tutorials, set on `views`; `toggle` and `counter` are the
// display's mode toggle and criminal counter.
void BuildTutorialMarks(GameplayViewManager& views, eng::GameObject* canvas, eng::GameObject* toggle, eng::GameObject* counter);

} // namespace PlayViewTemplates
