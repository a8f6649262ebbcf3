#pragma once
// The ad-free missions' popup, a plain view shown by switching its object on:
// today's videos out of ten with their bar, one row per mission, and the
// ad-free time left, counted down once a second while it is shown; a claim
// or a video while it shows is seen at once. Nothing in the game opens it
// yet; its close button switches it off again.
#include <vector>

#include "engine/core/Multicast.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBehaviour.h"
#include "features/ad_free/RemoveIntAdMissionItem.h"

class RemoveIntAdPopup : public eng::UiBehaviour {
public:
    eng::Ref<eng::RectTransform> root;
    eng::Ref<eng::RectTransform> missionItemsRoot;
    eng::Prefab itemPrefab;
    eng::Ref<eng::Image> progressBar;
    eng::Ref<eng::Text> timer;
    eng::Ref<eng::Text> adCount;
    std::vector<eng::Ref<RemoveIntAdMissionItem>> missionItems;
    eng::Ref<eng::Button> closeButton;

    // The count, and the bar moving to it over 0.5 s.
    void Refresh();
    // The time left now.
    void UpdateTimer();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    eng::Routine Tick();
    void BuildRows();

    eng::Vec3 restScale_{1, 1, 1};
    bool rowsBuilt_ = false;
    eng::Tween barTween_;
    eng::Tween showTween_;
    eng::RoutineHandle tick_;
    eng::Connection changed_;
};
