#pragma once
// The overlay of a town just completed: its badge, and after a while a
// tap-to-continue text over a full-screen button.
#include "engine/core/Multicast.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBehaviour.h"

class TownCompleteView : public eng::UiBehaviour {
public:
    eng::Ref<eng::CanvasGroup> _canvasGroup;
    eng::Ref<eng::Button> _button;
    eng::Ref<eng::GameObject> _completeBadgeGO;
    eng::Ref<eng::Text> _tapContinueText;

    eng::Multicast<> ButtonClickedCallback;

    // Badge and button hidden and the tap text clear; then input on and the
    // badge shown, and the overlay fades in.
    eng::Sequence AnimateEntrance(float duration);
    // The tap text fades in over 0.4 s; the button is there from 0.2 s.
    eng::Sequence AnimateTapToContinue();
    eng::Sequence AnimateHide(float duration);
    void ImmediateHide();

protected:
    void Awake() override;
    void OnDestroy() override { _sequence.Kill(); }

private:
    void SetInput(bool value);
    eng::Sequence _sequence;
};
