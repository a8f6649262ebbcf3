#pragma once
// The streak event's offer: its milestones and the time left to join. Join
// raises JoinClickedCallback (the menu joins); close hides it and then
// raises CloseClickedCallback.
#include "engine/core/Multicast.h"
#include "engine/ui/Button.h"
#include "features/streak/PerfectStreakPopupBase.h"

class PerfectStreakOfferPopup : public PerfectStreakPopupBase {
public:
    eng::Ref<eng::Button> _closeButton;
    eng::Ref<eng::Button> _joinButton;

    eng::Multicast<> CloseClickedCallback;
    eng::Multicast<> JoinClickedCallback;

protected:
    void Start() override;
};
