#pragma once
// A panel that slides up and down between two anchored heights. The slides
// are returned, not stored: the owner sequences them.
#include <optional>

#include "engine/core/Json.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiBehaviour.h"

class RectTranslateYView : public eng::UiBehaviour {
public:
    eng::Ref<eng::RectTransform> _rectTransform;
    float _hideY = 0;
    float _hideDuration = 0.3f;
    float _showY = 0;
    float _showDuration = 0.3f;
    void Read(eng::JsonReader& r) {
        r.Read("_hideY", _hideY);
        r.Read("_hideDuration", _hideDuration);
        r.Read("_showY", _showY);
        r.Read("_showDuration", _showDuration);
    }

    eng::Tween AnimateShow(std::optional<float> overrideDuration = std::nullopt);
    eng::Tween AnimateHide(std::optional<float> overrideDuration = std::nullopt);
    void ImmediateShow() { SetY(_showY); }
    void ImmediateHide() { SetY(_hideY); }

private:
    void SetY(float y);
};
