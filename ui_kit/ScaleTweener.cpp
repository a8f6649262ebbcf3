/*
 * Runs one endless pulse at a time, which StopTween kills, putting _fromScale back.
 */
#include "ui_kit/ScaleTweener.h"

#include "engine/tween/Tweens.h"

using namespace eng;

Sequence ScaleTweener::StartTween() {
    if (_isTweening) return _tween;
    // The loop ends at _fromScale, so starting there too makes each repeat join without a jump.
    transform().SetLocalScale(_fromScale);
    Sequence s = Sequence::Create(this);
    s.Append(tween::Scale(&transform(), _toScale, _fromToDuration).SetEase(_fromToEase));
    s.Append(tween::Scale(&transform(), _fromScale, _toFromDuration).SetEase(_toFromEase));
    s.SetLoops(-1);
    _isTweening = true;
    _tween = s;
    return s;
}

void ScaleTweener::StopTween() {
    _isTweening = false;
    transform().SetLocalScale(_fromScale);
    _tween.Kill();
    _tween = {};
}
