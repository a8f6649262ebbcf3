/*
 * Builds a looping tween between two points around the current anchored position, replacing the
 * previous one.
 */
#include "ui_kit/Floater.h"

#include "engine/tween/UiTweens.h"

using namespace eng;

Sequence Floater::StartTween() {
    _tween.Kill();
    _isFloating = true;
    Vec2 p = rectTransform().anchoredPosition();
    float sign = _startFromTop ? 1.f : -1.f;
    // With the default offset (0, 5) and a y of 100, it moves from 105 to 95.
    Vec2 from{p.x + _offset.x, p.y + sign * _offset.y};
    Vec2 to{p.x + _offset.x, p.y - sign * _offset.y};
    rectTransform().SetAnchoredPosition(from);
    Sequence s = Sequence::Create(this);
    s.Append(tween::AnchorPos(&rectTransform(), to, _moveDuration).SetEase(_floatEase));
    s.AppendInterval(_delayBetweenFloat);
    s.SetLoops(_loopCount, LoopType::Yoyo);
    _tween = s;
    return s;
}

void Floater::StopTween() {
    _isFloating = false;
    _tween.Kill();
}
