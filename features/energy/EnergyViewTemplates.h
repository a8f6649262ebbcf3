#pragma once
// The energy views built in code with our art, named for tests and the
// automation driver: the counter for a top bar ("EnergyCounter": Icon/Qty,
// Icon/Infinity, Duration, Full), the refill popup ("RefillEnergyPopup/
// Content/Panel": RefillTitle, DepletedTitle, Lives/Life1.., RefillGroup/
// Duration, RefillGroup/CoinButton, RefillGroup/AdButton, FullGroup,
// CloseButton) and the gameplay prompt to give a level up ("EnergyUsePrompt/
// Content/Panel": ActionButton, CloseButton). Popups come hidden, under a
// canvas covering the screen.
#include <string>

#include "engine/core/GameObject.h"

class EnergyCurrencyView;
class EnergyUsePrompt;
class RefillEnergyPopup;

namespace EnergyViewTemplates {

// The number of life icons of the refill popup: one per energy of the
// default maximum.
inline constexpr int kLifeIconCount = 5;

// A counter of 300 x 100, anchored at the parent's top-left corner, `pos`
// from it (x right, y down); it refreshes itself.
EnergyCurrencyView* BuildEnergyCurrencyView(eng::GameObject* parent, eng::Vec2 pos,
                                            const std::string& name = "EnergyCounter");
RefillEnergyPopup* BuildRefillEnergyPopup(eng::GameObject* canvas, int lifeIcons = kLifeIconCount,
                                          const std::string& name = "RefillEnergyPopup");
EnergyUsePrompt* BuildEnergyUsePrompt(eng::GameObject* canvas, const std::string& name = "EnergyUsePrompt");

} // namespace EnergyViewTemplates
