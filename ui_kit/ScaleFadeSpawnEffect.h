#pragma once
// A grow-and-fade flash over a slot (a right call, a hint); it destroys
// itself at the end. With an anchor it follows the anchor while it plays.
#include "engine/core/Json.h"
#include "engine/ui/CanvasGroup.h"
#include "ui_kit/BaseSpawnEffect.h"

class ScaleFadeSpawnEffect : public BaseSpawnEffect {
public:
    eng::Ref<eng::CanvasGroup> _canvasGroup;
    float _toScale = 2.2f;
    float _effectDuration = 1.2f;
    void Read(eng::JsonReader& r) {
        r.Read("_toScale", _toScale);
        r.Read("_effectDuration", _effectDuration);
    }

    void SetAnchorTransform(eng::Transform* anchor) { _anchorTransform = anchor; }
    eng::Sequence AnimateSpawn() override;

private:
    eng::Ref<eng::Transform> _anchorTransform;
};
