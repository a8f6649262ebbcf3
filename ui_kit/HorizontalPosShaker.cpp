/*
 * Chains relative moves along x into one sequence.
 */
#include "ui_kit/HorizontalPosShaker.h"

#include <algorithm>

#include "engine/tween/Tweens.h"

using namespace eng;

Sequence HorizontalPosShaker::AnimateShake() {
    _shakeTween.Kill(true);
    Sequence s = Sequence::Create(this);
    Transform* t = _targetTransform.Get();
    // The shorter list sets the number of swings.
    size_t n = std::min(_durations.size(), _distances.size());
    for (size_t i = 0; t && i < n; ++i) {
        float d = _distances[i], time = _durations[i];
        s.Append(tween::MoveX(t, d, time).SetRelative().SetEase(Ease::Linear));
        // For d = 12 the legs are +12, -24 and +12, which sum to 0 at constant speed.
        s.Append(tween::MoveX(t, -2 * d, 2 * time).SetRelative().SetEase(Ease::Linear));
        s.Append(tween::MoveX(t, d, time).SetRelative().SetEase(Ease::Linear));
    }
    _shakeTween = s;
    return s;
}
