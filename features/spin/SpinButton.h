#pragma once
// The spin wheel's side button on the home page: a small wheel, the running
// cycle's bar with its count, and a speech balloon that says how many wins
// are still needed. It slides in from the screen edge along x. It reads the
// cycle through the game manager's spin manager and shows nothing without one.
#include <cstdint>
#include <string>

#include "core/L10NString.h"
#include "engine/core/Json.h"
#include "engine/core/Multicast.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBehaviour.h"

class SpinButton : public eng::UiBehaviour {
public:
    // The rectangle moved along x (the button's own when unset).
    eng::Ref<eng::RectTransform> _rectTransform;
    float _hideX = -110;
    float _showX = 70;
    float _animDuration = 0.4f;
    eng::Ref<eng::Button> _buttton;
    eng::Ref<eng::Slider> _barSlider;
    eng::Ref<eng::Text> _barText;
    std::string _barValueFormat = "<color=#FFFF00>{0}</color>/{1}";
    eng::Ref<eng::RectTransform> _balloonRectTransform;
    eng::Ref<eng::Text> _balloonText;
    // Kept for the template; the balloon uses the plain format.
    L10NString _balloonCountL10N{"UI/spin.balloon.desc", "Win {0} more levels"};
    std::string _balloonCountL10N2 = "再赢 {0} 关";
    float _balloonShowDuration = 4;
    void Read(eng::JsonReader& r);

    eng::Multicast<> ButtonClickedCallback;

    // Bar and count from the running cycle; nothing without the game manager
    // or its spin manager.
    void UpdateViewByCurrentData();
    // Clamped to [0, 1].
    void SetBarPct(float pct);
    // The bar format of both.
    void SetBarText(int32_t fromValue, int32_t toValue);
    void SetBarText(const std::string& text);

    void ImmediateShow();
    void ImmediateHide();
    // Slides to the shown x; a small bump (scale from 1.2) 0.2 s after it starts.
    eng::Sequence AnimateShow();
    eng::Sequence AnimateHide();
    // Always from the hidden x.
    eng::Sequence AnimateEntrance();

    // "再赢 {0} 关".
    void SetBalloonText(int32_t levelCount);
    void SetBalloonText(const std::string& text);
    // Pops the balloon up, holds it for `_balloonShowDuration`, and shrinks it
    // away; a running balloon is replaced.
    eng::Sequence AnimateShowBalloon();
    eng::Sequence AnimateHideBalloon();
    void ImmediateHideBalloon();
    void SetButtonInteractable(bool interactable);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    eng::RectTransform* Rect() const;
    void SetX(float x);
    void OnButtonClicked() { ButtonClickedCallback.Invoke(); }

    eng::Sequence _balloonTween;
};
