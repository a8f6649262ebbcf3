#pragma once
// The interface kit's demo: a daily-challenge page (counters in the safe
// area, a calendar, a chest earned at the bottom) under the kit's reward
// popup, which shows itself when the scene starts. The player taps
// "Canvas/RewardPopup/Content/Closed/Chest", then
// "Canvas/RewardPopup/Content/Panel/Opened/CollectButton", and coins and hammers
// burst from the reward items and fly into the popup's counters. An engine
// test scene, not game code: it stands in for the game manager's item store.
#include "engine/core/Scene.h"

class RewardPopup;

namespace kitdemo {

inline constexpr const char* kScene = "KitDemo";
inline constexpr int kCoinsHeld = 1250, kHammersHeld = 40;
inline constexpr int kCoinReward = 500, kHammerReward = 30;

void BuildScene(eng::Scene& scene);
// Registers BuildScene as "KitDemo" with the current engine.
void Register();
// Undoes what the scene installed for the item store.
void Unregister();
RewardPopup* Popup();

} // namespace kitdemo
