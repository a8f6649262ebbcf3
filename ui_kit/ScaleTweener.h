#pragma once
// A looping scale pulse between two scales (a button asking to be pressed).
#include "engine/core/Component.h"
#include "engine/core/Json.h"
#include "engine/tween/Sequence.h"

class ScaleTweener : public eng::Component {
public:
    eng::Vec3 _fromScale{1, 1, 1};
    float _fromToDuration = 0.5f;
    eng::Ease _fromToEase = eng::Ease::OutSine;
    eng::Vec3 _toScale{1.1f, 1.1f, 1.1f};
    float _toFromDuration = 0.5f;
    eng::Ease _toFromEase = eng::Ease::InSine;
    bool _tweenOnStart = true;
    void Read(eng::JsonReader& r) {
        r.Read("_fromToDuration", _fromToDuration);
        r.Read("_toFromDuration", _toFromDuration);
        r.Read("_tweenOnStart", _tweenOnStart);
    }

    bool IsTweening() const { return _isTweening; }
    // While pulsing, the running pulse, untouched.
    eng::Sequence StartTween();
    void StopTween();

protected:
    void Start() override {
        if (_tweenOnStart) StartTween();
    }
    void OnDestroy() override { _tween.Kill(); }

private:
    bool _isTweening = false;
    eng::Sequence _tween;
};
