#pragma once
// A shine sweeping across a button: the shine image (a child of the button)
// moves from the button's left edge past its right edge at a set speed, then
// waits, for a number of passes (-1: for ever). It rests, unseen, while the
// button it is on shows itself refused (a whole-button disabled look).
#include "engine/core/Json.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiBehaviour.h"

class ButtonShine : public eng::UiBehaviour {
public:
    eng::Ref<eng::RectTransform> _parent;  // the object's parent when unset
    float _overrideParentWidth = 0;        // used when above 0
    float _moveSpeed = 0;                  // canvas units per second
    int _loopCount = -1;
    float _loopDelay = 0;
    bool _tweenOnStart = true;
    void Read(eng::JsonReader& r) {
        r.Read("_overrideParentWidth", _overrideParentWidth);
        r.Read("_moveSpeed", _moveSpeed);
        r.Read("_loopCount", _loopCount);
        r.Read("_loopDelay", _loopDelay);
        r.Read("_tweenOnStart", _tweenOnStart);
    }

    bool IsPlaying() const { return _isPlaying; }
    // A speed of 0 or less cannot sweep: the shine shows at its start and stays.
    eng::Sequence StartTween();
    void StopTween();

protected:
    void Start() override {
        if (_tweenOnStart) StartTween();
    }
    void OnDestroy() override { _tween.Kill(); }
    void LateUpdate() override;

private:
    bool _isPlaying = false;
    eng::Sequence _tween;
    eng::Ref<eng::Selectable> _button;
    bool _looked = false;
};
