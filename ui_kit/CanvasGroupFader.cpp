/*
 * Builds each fade as a new sequence kept in one shared handle, so that starting any operation
 * ends the one before it.
 */
#include "ui_kit/CanvasGroupFader.h"

#include "engine/tween/UiTweens.h"

using namespace eng;

// No starting alpha is set, so a fade goes on from the current one and still takes its full
// duration. The defaults add up to 0.3 + 2 + 0.3 = 2.6 seconds.
Sequence CanvasGroupFader::AnimateShowHide() {
    _tween.Kill();
    Sequence s = Sequence::Create(this);
    s.Append(tween::Fade(_canvasGroup.Get(), 1, _showDuration).SetEase(Ease::Linear));
    s.AppendInterval(_showIdleDuration);
    s.Append(tween::Fade(_canvasGroup.Get(), 0, _hideDuration).SetEase(Ease::Linear));
    _tween = s;
    return s;
}

// The group stays shown until another operation fades it.
Sequence CanvasGroupFader::AnimateShow() {
    _tween.Kill();
    Sequence s = Sequence::Create(this);
    s.Append(tween::Fade(_canvasGroup.Get(), 1, _showDuration).SetEase(Ease::Linear));
    _tween = s;
    return s;
}

Sequence CanvasGroupFader::AnimateHide() {
    _tween.Kill();
    Sequence s = Sequence::Create(this);
    s.Append(tween::Fade(_canvasGroup.Get(), 0, _hideDuration).SetEase(Ease::Linear));
    _tween = s;
    return s;
}
