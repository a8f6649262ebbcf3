/*
 * Fades the canvas group out while the object scales, both over _effectDuration, then calls
 * DestroyEffect.
 */
#include "ui_kit/ScaleFadeSpawnEffect.h"

#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"

using namespace eng;

Sequence ScaleFadeSpawnEffect::AnimateSpawn() {
    Sequence s = Sequence::Create(this);
    s.Append(tween::Fade(_canvasGroup.Get(), 0, _effectDuration).SetEase(Ease::Linear));
    s.Join(tween::Scale(&transform(), _toScale, _effectDuration).SetEase(Ease::Linear));
    s.AppendCallback(this, [this] { DestroyEffect(); });
    if (_anchorTransform) {
        // The anchor is looked up on each update; once it is gone, the effect stays put.
        s.OnUpdate(this, [this] {
            if (Transform* a = _anchorTransform.Get()) transform().SetPosition(a->position());
        });
    }
    return s;
}
