#pragma once
// A short rotation shake of an image about the view axis (a wrong call). The
// caller destroys it.
#include "engine/core/Json.h"
#include "engine/ui/Image.h"
#include "ui_kit/BaseSpawnEffect.h"

class WrongSpawnEffect : public BaseSpawnEffect {
public:
    eng::Ref<eng::Image> _image;
    float _shakeDuration = 0.4f;
    void Read(eng::JsonReader& r) { r.Read("_shakeDuration", _shakeDuration); }

    eng::Sequence AnimateSpawn() override;
};
