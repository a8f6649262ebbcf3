#pragma once
// The level-end views built in code with the kit's art, named for tests and
// the automation driver ("Canvas/WinResultView/Buttons/ContinueButton").
// Each is made under a canvas covering the screen and comes hidden.
#include <string>

#include "engine/core/GameObject.h"

class WinResultView;
class FailResultView;

namespace ResultViewTemplates {

WinResultView* BuildWinResultView(eng::GameObject* canvas, const std::string& name = "WinResultView");
FailResultView* BuildFailResultView(eng::GameObject* canvas, const std::string& name = "FailResultView");

} // namespace ResultViewTemplates
