/*
 * Wires the node's tap to its callback, switches its sprites and chest, and turns a win count into
 * a bar width along this segment.
 */
#include "features/daily_challenge/DailyChallengeBarMilestone.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

using namespace eng;

void DailyChallengeBarMilestone::Start() {
    if (Button* b = _nodeButton.Get()) b->onClick.Add(this, [this] { ClickedCallback.Invoke(this); });
    if (Text* t = _nodeText.Get()) t->SetText(std::to_string(_endValue));
}

void DailyChallengeBarMilestone::SetNodeActiveSprite(bool active) {
    if (Image* i = _nodeImage.Get()) i->SetSprite(active ? _nodeActiveImage : _nodeInactiveImage);
}

void DailyChallengeBarMilestone::SetChestImageEnabled(bool enabled) {
    if (Image* i = _chestImage.Get()) i->gameObject().SetActive(enabled);
    if (Button* b = _nodeButton.Get()) b->SetInteractable(enabled);
}

Tween DailyChallengeBarMilestone::AnimateEntrance() {
    transform().SetLocalScale({0, 0, 1});
    return tween::Scale(&transform(), 1.f, _entranceDuration).SetEase(Ease::OutBack);
}

float DailyChallengeBarMilestone::GetWidth(int32_t value) const {
    // A value outside the segment is pinned to its ends: with start 5, end 10, start width 100 and
    // 20 per win, 3 gives 100, 7 gives 140 and 12 gives 200. The max keeps the clamp's bounds in
    // order if the end lies below the start.
    const int32_t span = std::max(_endValue - _startValue, 0);
    return _startWidth + _addWidth * static_cast<float>(std::clamp(value - _startValue, 0, span));
}
