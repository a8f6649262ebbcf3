/*
 * Runs an endless slide: a start ends any running sequence and snaps the element to its first
 * position, and a stop puts it back there.
 */
#include "ui_kit/AnchorPosTweener.h"

#include "engine/tween/UiTweens.h"

using namespace eng;

Sequence AnchorPosTweener::StartTween() {
    _tween.Kill();
    RectTransform* rt = _rectTransform.Get();
    if (rt) rt->SetAnchoredPosition(_fromPos);
    Sequence s = Sequence::Create(this);
    s.Append(tween::AnchorPos(rt, _toPos, _fromToDuration).SetEase(_fromToEase));
    if (_isBackToFromPos) s.Append(tween::AnchorPos(rt, _fromPos, _toFromDuration).SetEase(_toFromEase));
    // With the defaults a pass lasts 0.5 out, 0.5 back and 0.5 waiting, 1.5 seconds. Without the
    // way back, the wait is spent at _toPos.
    s.AppendInterval(_loopDelay);
    s.SetLoops(-1);
    _tween = s;
    return s;
}

void AnchorPosTweener::StopTween() {
    if (RectTransform* rt = _rectTransform.Get()) rt->SetAnchoredPosition(_fromPos);
    _tween.Kill();
}
