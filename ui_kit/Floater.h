#pragma once
// A gentle float up and down around the anchored position it has when it
// starts (a badge that breathes).
#include "engine/core/Json.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/UiBehaviour.h"

class Floater : public eng::UiBehaviour {
public:
    eng::Vec2 _offset{0, 5};
    bool _startFromTop = true;
    float _moveDuration = 1;
    eng::Ease _floatEase = eng::Ease::OutSine;
    int _loopCount = -1;
    float _delayBetweenFloat = 0;
    bool _tweenOnStart = true;
    void Read(eng::JsonReader& r) {
        r.Read("_startFromTop", _startFromTop);
        r.Read("_moveDuration", _moveDuration);
        r.Read("_loopCount", _loopCount);
        r.Read("_delayBetweenFloat", _delayBetweenFloat);
        r.Read("_tweenOnStart", _tweenOnStart);
    }

    bool IsTwitching() const { return _isFloating; }
    eng::Sequence StartTween();
    // Stops where it is.
    void StopTween();

protected:
    void Start() override {
        if (_tweenOnStart) StartTween();
    }
    void OnDestroy() override { _tween.Kill(); }

private:
    bool _isFloating = false;
    eng::Sequence _tween;
};
