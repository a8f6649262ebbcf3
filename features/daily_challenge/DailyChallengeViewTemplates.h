#pragma once
// The daily challenge's views built in code with our art, named for tests and
// the automation driver. The page ("DailyChallenge/Safe/Unlocked": Calendar
// with Month, Prev, Next and Grid/Day0..Day41 (each Locked, Unlocked,
// Selected, Won), Bar with Fill, Crown and Milestone0..2, Buttons with
// PlayButton, PlayAdsButton, PlayCoinButton, PassButton; "Locked/Text") comes
// hidden. The popups come hidden, each under a canvas covering the screen.
#include <string>

#include "engine/core/GameObject.h"

class DailyChallengeReminderPopup;
class DailyChallengeUnlockedPopup;
class MenuDailyChallengeManager;

namespace DailyChallengeViewTemplates {

// The cells of the calendar: six rows of a week.
inline constexpr int kCellCount = 42;

// `topInset` and `bottomInset` keep the page clear of the menu's bars.
MenuDailyChallengeManager* BuildPage(eng::GameObject* canvas, float topInset, float bottomInset,
                                     const std::string& name = "DailyChallenge");
DailyChallengeUnlockedPopup* BuildUnlockedPopup(eng::GameObject* canvas,
                                                const std::string& name = "DailyChallengeUnlockedPopup");
DailyChallengeReminderPopup* BuildReminderPopup(eng::GameObject* canvas,
                                                const std::string& name = "DailyChallengeReminderPopup");

} // namespace DailyChallengeViewTemplates
