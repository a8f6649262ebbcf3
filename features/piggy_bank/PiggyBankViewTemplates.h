#pragma once
// The piggy bank's popup built in code with our art, named for tests and the
// automation driver ("PiggyBankPopup/Content/Panel": Piggy, Bar/Count,
// ProgressText, FullText, BreakButton, DisabledBreakButton, CloseButton).
// It comes hidden, under a canvas covering the screen. The bank's side
// button is PiggyBankButton::Build.
#include <string>

#include "engine/core/GameObject.h"

class PiggyBankPopup;

namespace PiggyBankViewTemplates {

PiggyBankPopup* BuildPiggyBankPopup(eng::GameObject* canvas, const std::string& name = "PiggyBankPopup");

} // namespace PiggyBankViewTemplates
