/*
 * Builds a one-step shake sequence and returns it without keeping a handle.
 */
#include "ui_kit/WrongSpawnEffect.h"

#include "engine/tween/Tweens.h"

using namespace eng;

Sequence WrongSpawnEffect::AnimateSpawn() {
    Sequence s = Sequence::Create(this);
    Image* img = _image.Get();
    // Only z has strength, so the image stays flat.
    s.Append(tween::ShakeRotation(img ? &img->transform() : nullptr, _shakeDuration, {0, 0, 10}, 10, 90, true));
    return s;
}
