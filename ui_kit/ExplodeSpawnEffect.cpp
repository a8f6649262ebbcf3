/*
 * Builds the tweens of a token: a bump in scale, and a fly that moves and shrinks it together.
 * Each kind keeps its own stored sequence, so starting one again replaces the earlier one of that
 * kind and leaves the other kind alone. The length of a fly is fixed from the token's position at
 * the moment of the call.
 */
#include "ui_kit/ExplodeSpawnEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

using eng::Ease;
using eng::Sequence;
using eng::Vec3;
namespace tween = eng::tween;

void ExplodeSpawnEffect::Read(eng::JsonReader& r) {
    r.Read("_scaleUpValue", _scaleUpValue);
    r.Read("_scaleUpDuration", _scaleUpDuration);
    r.Read("_scaleUpIdleDuration", _scaleUpIdleDuration);
    r.Read("_scaleNormalDuration", _scaleNormalDuration);
    r.Read("_scaleNormalIdleDuration", _scaleNormalIdleDuration);
    r.Read("_flySpeed", _flySpeed);
    r.Read("_maxFlyDuration", _maxFlyDuration);
    r.Read("_flyScaleToValue", _flyScaleToValue);
}

eng::RectTransform* ExplodeSpawnEffect::RectTransform() const {
    return dynamic_cast<eng::RectTransform*>(&transform());
}

Sequence ExplodeSpawnEffect::AnimateSpawn() { return Sequence::Create(this); }

Sequence ExplodeSpawnEffect::AnimateTwitch() {
    _twitchTween.Kill();
    Sequence s = Sequence::Create(this);
    s.Append(tween::Scale(&transform(), _scaleUpValue, _scaleUpDuration).SetEase(Ease::OutBack));
    s.AppendInterval(_scaleUpIdleDuration);
    s.Append(tween::Scale(&transform(), 1.f, _scaleNormalDuration).SetEase(Ease::OutBack));
    s.AppendInterval(_scaleNormalIdleDuration);
    _twitchTween = s;
    return s;
}

Sequence ExplodeSpawnEffect::AnimateFly(const eng::Transform& targetTransform) {
    return AnimateFly(targetTransform.position());
}

Sequence ExplodeSpawnEffect::AnimateFly(Vec3 position) {
    _flyTween.Kill();
    float length = GetFlyDuration(position);
    Sequence s = Sequence::Create(this);
    s.Append(tween::Move(&transform(), position, length).SetEase(Ease::InSine));
    // Sharing the length of the move makes the token reach its final scale exactly on arrival.
    s.Join(tween::Scale(&transform(), _flyScaleToValue, length).SetEase(Ease::InExpo));
    _flyTween = s;
    return s;
}

float ExplodeSpawnEffect::GetFlyDuration(Vec3 position) const {
    Vec3 from = transform().position();
    // Depth is left out, so a target on another z does not lengthen the fly.
    float distance = std::hypot(position.x - from.x, position.y - from.y);
    float longest = std::max(0.f, _maxFlyDuration);
    // Written as a negated test so that a NaN speed takes this way out too.
    if (!(_flySpeed > 0)) return longest;
    float length = distance / _flySpeed;
    // With speed 10 and a limit of 1 s, a distance of 4 takes 0.4 s, while 25 would take 2.5 s and
    // is cut to 1 s. A NaN or infinite result also becomes the limit.
    return std::isfinite(length) ? std::min(length, longest) : longest;
}
