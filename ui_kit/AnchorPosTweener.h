#pragma once
// A looping slide of an interface element between two anchored positions
// (and back, when asked), with a pause after each pass.
#include "engine/core/Json.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/UiBehaviour.h"

class AnchorPosTweener : public eng::UiBehaviour {
public:
    eng::Ref<eng::RectTransform> _rectTransform;
    eng::Vec2 _fromPos{};
    float _fromToDuration = 0.5f;
    eng::Ease _fromToEase = eng::Ease::OutSine;
    eng::Vec2 _toPos{};
    float _toFromDuration = 0.5f;
    eng::Ease _toFromEase = eng::Ease::InSine;
    bool _isBackToFromPos = true;
    float _loopDelay = 0.5f;
    bool _tweenOnStart = true;
    void Read(eng::JsonReader& r) {
        r.Read("_fromToDuration", _fromToDuration);
        r.Read("_toFromDuration", _toFromDuration);
        r.Read("_isBackToFromPos", _isBackToFromPos);
        r.Read("_loopDelay", _loopDelay);
        r.Read("_tweenOnStart", _tweenOnStart);
    }

    eng::Sequence StartTween();
    void StopTween();

protected:
    void Start() override {
        if (_tweenOnStart) StartTween();
    }
    void OnDestroy() override { _tween.Kill(); }

private:
    eng::Sequence _tween;
};
