#include "ui_kit/Twitcher.h"

#include "engine/tween/Tweens.h"

using namespace eng;

// Builds one endless cycle and keeps a handle to it in _tween, so that a restart, StopTween or
// OnDestroy can end it.
Sequence Twitcher::StartTween() {
    _isTwitching = true;
    // Ends any earlier loop first; otherwise two would drive the same scale.
    _tween.Kill();
    Sequence s = Sequence::Create(this);
    for (int i = 0; i < _twitchCount; ++i) {
        s.Append(tween::Scale(&transform(), _twitchScale, _twitchUpDuration).SetEase(_twitchUpEase));
        s.Append(tween::Scale(&transform(), 1.f, _twitchNormalDuration).SetEase(_twitchNormalEase));
    }
    s.AppendInterval(_twitchDelay);
    s.SetLoops(-1);
    _tween = s;
    return s;
}

void Twitcher::StopTween() {
    _isTwitching = false;
    transform().SetLocalScale({1, 1, 1});
    _tween.Kill();
}
