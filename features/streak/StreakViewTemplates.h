#pragma once
// The streak event's popups built in code with our art, named for tests and
// the automation driver: the offer ("PerfectStreakOfferPopup/Content/Panel":
// Ladder/Node0.., Ladder/Line1.., Timer, JoinButton, CloseButton) and the
// progress ("PerfectStreakProgressPopup/Content/Panel": Content/Ladder,
// Content/Shield, Timer, CloseButton, Intro/Shield, Intro/Text1..3,
// Intro/IntroButton), with the ladder's node and line templates. Both come
// hidden, under a canvas covering the screen.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"

class PerfectStreakOfferPopup;
class PerfectStreakProgressPopup;

namespace StreakViewTemplates {

eng::Prefab NodePrefab();
eng::Prefab LinePrefab();
PerfectStreakOfferPopup* BuildPerfectStreakOfferPopup(eng::GameObject* canvas,
                                                     const std::string& name = "PerfectStreakOfferPopup");
PerfectStreakProgressPopup* BuildPerfectStreakProgressPopup(eng::GameObject* canvas,
                                                           const std::string& name = "PerfectStreakProgressPopup");

} // namespace StreakViewTemplates
