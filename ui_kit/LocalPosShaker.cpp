/*
 * Runs one shake at a time on the target and sets it back on the stored pivot when the shake
 * completes.
 */
#include "ui_kit/LocalPosShaker.h"

#include "engine/tween/Tweens.h"

using namespace eng;

void LocalPosShaker::Awake() {
    if (_isInitPivotOnAwake) SetPivotPos();
}

void LocalPosShaker::SetPivotPos() { _pivotPos = transform().localPosition(); }

Tween LocalPosShaker::AnimateShake(float duration) {
    // Killed without completing, so the old shake does not first jump the target back to the
    // pivot.
    _shakeTween.Kill();
    Transform* t = _targetTransform.Get();
    Vec3 strength{_shakeStrength, _shakeStrength, _shakeStrength};
    _shakeTween = tween::ShakePosition(t, duration, strength, _shakeVibrato, _shakeRandomness, _fadeOut)
                      .SetEase(Ease::Linear)
                      .OnComplete(this, [this] {
                          if (Transform* target = _targetTransform.Get()) target->SetLocalPosition(_pivotPos);
                      });
    return _shakeTween;
}
