/*
 * Start launches the loop if asked to, and other code can start or stop it at will. The rest scale
 * is taken to be 1: both the downward bumps and StopTween return there, whatever scale the object
 * had before.
 */
#pragma once
// A looping attention twitch: a few quick scale bumps, then a pause.
#include "engine/core/Component.h"
#include "engine/core/Json.h"
#include "engine/tween/Sequence.h"

class Twitcher : public eng::Component {
public:
    eng::Vec3 _twitchScale{1.1f, 1.1f, 1.1f};
    float _twitchUpDuration = 0.12f;
    eng::Ease _twitchUpEase = eng::Ease::OutSine;
    float _twitchNormalDuration = 0.12f;
    eng::Ease _twitchNormalEase = eng::Ease::InSine;
    // With the defaults a cycle lasts 2 * (0.12 + 0.12) + 1.25 = 1.73 seconds.
    int _twitchCount = 2;
    float _twitchDelay = 1.25f;
    bool _tweenOnStart = true;
    // Scale and eases are not read here, so they keep their values.
    void Read(eng::JsonReader& r) {
        r.Read("_twitchUpDuration", _twitchUpDuration);
        r.Read("_twitchNormalDuration", _twitchNormalDuration);
        r.Read("_twitchCount", _twitchCount);
        r.Read("_twitchDelay", _twitchDelay);
        r.Read("_tweenOnStart", _tweenOnStart);
    }

    bool IsTwitching() const { return _isTwitching; }
    eng::Sequence StartTween();
    void StopTween();

protected:
    void Start() override {
        if (_tweenOnStart) StartTween();
    }
    // The loop has no end of its own, so it must be killed with its target.
    void OnDestroy() override { _tween.Kill(); }

private:
    bool _isTwitching = false;
    eng::Sequence _tween;
};
