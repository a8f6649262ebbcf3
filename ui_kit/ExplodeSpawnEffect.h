#pragma once
// A reward token on a canvas: it grows in with a twitch while the burst
// throws it out, then flies to a counter, accelerating, and shrinks fast at
// the end. Its tweens are linked to it, so a token destroyed early (its
// screen closed) ends them, and a burst it is in skips its steps.
#include "engine/core/Json.h"
#include "ui_kit/BaseSpawnEffect.h"

namespace eng {
class RectTransform;
}

class ExplodeSpawnEffect : public BaseSpawnEffect {
public:
    float _scaleUpValue = 1.25f;
    float _scaleUpDuration = 0.25f;
    float _scaleUpIdleDuration = 0.01f;
    float _scaleNormalDuration = 0.15f;
    float _scaleNormalIdleDuration = 0.01f;
    float _flySpeed = 10;
    float _maxFlyDuration = 1;
    float _flyScaleToValue = 0.5f;
    void Read(eng::JsonReader& r);

    eng::RectTransform* RectTransform() const;

    // Empty: a token's animation is the burst and the fly.
    eng::Sequence AnimateSpawn() override;
    // From the scale it has to a bump and back to 1 (0.42 s with the defaults).
    eng::Sequence AnimateTwitch();
    eng::Sequence AnimateFly(const eng::Transform& targetTransform);
    eng::Sequence AnimateFly(eng::Vec3 position);
    // The flat distance from where the token is now over the fly speed, at
    // most the longest fly; the longest fly when the speed is 0 or less.
    float GetFlyDuration(eng::Vec3 position) const;

private:
    eng::Sequence _twitchTween;
    eng::Sequence _flyTween;
};
