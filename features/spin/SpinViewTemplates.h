#pragma once
// The spin wheel's views built in code with our art, named for tests and the
// automation driver: the side button ("SpinButton": Icon, Bar/Count,
// Balloon/Text) and the popup ("SpinPopup/Content": Wheel/Slot0..Slot7,
// Pointer, Bar/Count, WinText, SpinText, SpinButton, DisabledSpinButton;
// "SpinPopup/Safe": CloseButton, Counters/CoinCounter, Counters/HammerCounter).
// The popup comes hidden, under a canvas covering the screen.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"

class SpinButton;
class SpinPopup;

namespace SpinViewTemplates {

// The spin's ease: a quick start and a long, slowing run to rest.
eng::EaseCurve SpinCurve();

// 140 x 180, docked on the parent's left edge (hidden), the balloon to its right.
SpinButton* BuildSpinButton(eng::GameObject* parent, const std::string& name = "SpinButton");
SpinPopup* BuildSpinPopup(eng::GameObject* canvas, const std::string& name = "SpinPopup");

} // namespace SpinViewTemplates
