#pragma once
// A random shake of a target's position around a rest position (the pivot),
// to which it returns when the shake ends or is stopped.
#include "engine/core/Component.h"
#include "engine/core/Json.h"
#include "engine/tween/Tween.h"

class LocalPosShaker : public eng::Component {
public:
    eng::Ref<eng::Transform> _targetTransform;
    eng::Vec3 _pivotPos{};
    bool _isInitPivotOnAwake = false;
    float _shakeDuration = 0.5f;
    float _shakeStrength = 1;
    int _shakeVibrato = 10;
    float _shakeRandomness = 90;
    bool _fadeOut = true;
    void Read(eng::JsonReader& r) {
        r.Read("_isInitPivotOnAwake", _isInitPivotOnAwake);
        r.Read("_shakeDuration", _shakeDuration);
        r.Read("_shakeStrength", _shakeStrength);
        r.Read("_shakeVibrato", _shakeVibrato);
        r.Read("_shakeRandomness", _shakeRandomness);
        r.Read("_fadeOut", _fadeOut);
    }

    eng::Tween AnimateShake() { return AnimateShake(_shakeDuration); }
    eng::Tween AnimateShake(float duration);
    // Back on the pivot at once.
    void StopShake() { _shakeTween.Kill(true); }
    // The pivot becomes this component's own local position.
    void SetPivotPos();
    void SetPivotPos(eng::Vec3 pivot) { _pivotPos = pivot; }

protected:
    void Awake() override;
    void OnDestroy() override { _shakeTween.Kill(); }

private:
    eng::Tween _shakeTween;
};
