#pragma once
// The ad-free missions' views built in code with our art, named for tests
// and the automation driver: the popup ("RemoveIntAdPopup/Content": Count,
// Bar/Fill, Missions/Mission1.. with Label (its button), Reward, Mission and
// Notice, Timer, CloseButton), its row template, and the entry button
// ("RemoveIntAdButton", which switches itself off). The popup is built
// switched off, under a canvas covering the screen.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"

class RemoveIntAdButton;
class RemoveIntAdPopup;

namespace AdFreeViewTemplates {

// One mission's row, 860 x 160.
eng::Prefab MissionRow();
RemoveIntAdPopup* BuildRemoveIntAdPopup(eng::GameObject* canvas, const std::string& name = "RemoveIntAdPopup");
RemoveIntAdButton* BuildRemoveIntAdButton(eng::GameObject* parent, RemoveIntAdPopup* popup,
                                          const std::string& name = "RemoveIntAdButton");

} // namespace AdFreeViewTemplates
