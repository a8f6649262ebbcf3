#pragma once
// An introduction panel for the hint: the icon pulses, the description fades
// in, then the button grows in. Nothing in play shows it.
#include "engine/core/Multicast.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBehaviour.h"
#include "ui_kit/ScaleTweener.h"

class HintIntroView : public eng::UiBehaviour {
public:
    eng::Ref<eng::CanvasGroup> _canvasGroup;
    eng::Ref<ScaleTweener> _iconScaleTweener;
    eng::Ref<eng::Text> _descText;
    eng::Ref<eng::Button> _button;
    float _descShowDelay = 0.5f;
    float _buttonShowDelay = 1.5f;

    eng::Multicast<> ButtonClickedCallback;

    eng::Sequence AnimateShow();
    eng::Tween AnimateHide(float duration);
    void ImmediateShow();
    void ImmediateHide();

protected:
    void Start() override;
    void OnDestroy() override { _tween.Kill(); }

private:
    void SetInput(bool on);
    eng::Tween _tween;
};
