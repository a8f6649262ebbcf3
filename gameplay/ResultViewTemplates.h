#pragma once
// The level-end views built in code with the kit's art, named for tests and
// the automation driver ("Canvas/WinResultView/Buttons/ContinueButton").
// Each is made under a canvas covering the screen and comes hidden.
#include <string>

#include "engine/core/GameObject.h"

class BoosterBuyPopup;
class CountDownManager;
class FailResultView;
class HealthManager;
class HintButton;
class ReviveView;
class WinResultView;
class Witness;

namespace ResultViewTemplates {

WinResultView* BuildWinResultView(eng::GameObject* canvas, const std::string& name = "WinResultView");
FailResultView* BuildFailResultView(eng::GameObject* canvas, const std::string& name = "FailResultView");
// `gameLifePos`: where the heads-up display's chance marks sit, from the
// canvas centre; the row flies from there into the popup and back.
ReviveView* BuildReviveView(eng::GameObject* canvas, eng::Vec2 gameLifePos, const std::string& name = "ReviveView");
// The health bar of group B at `pos` in `parent`, its popup on `canvas`.
HealthManager* BuildHealth(eng::GameObject* parent, eng::Vec2 pos, eng::GameObject* canvas);
// The countdown's time bar at `pos` in `parent`, its popup on `canvas`.
CountDownManager* BuildCountDown(eng::GameObject* parent, eng::Vec2 pos, eng::GameObject* canvas);
HintButton* BuildHintButton(eng::GameObject* parent, eng::Vec2 pos);
BoosterBuyPopup* BuildBoosterBuyPopup(eng::GameObject* canvas);
// The on-screen witness at the left edge of `parent`, `y` above its centre.
Witness* BuildWitness(eng::GameObject* parent, float y);

} // namespace ResultViewTemplates
