#pragma once
// Fades a group in, holds it, and fades it out again (a toast); each
// operation stops the running one where it is.
#include "engine/core/Json.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"

class CanvasGroupFader : public eng::UiBehaviour {
public:
    eng::Ref<eng::CanvasGroup> _canvasGroup;
    float _showDuration = 0.3f;
    float _showIdleDuration = 2;
    float _hideDuration = 0.3f;
    void Read(eng::JsonReader& r) {
        r.Read("_showDuration", _showDuration);
        r.Read("_showIdleDuration", _showIdleDuration);
        r.Read("_hideDuration", _hideDuration);
    }

    eng::Sequence AnimateShowHide();
    eng::Sequence AnimateShow();
    eng::Sequence AnimateHide();

protected:
    void OnDestroy() override { _tween.Kill(); }

private:
    eng::Sequence _tween;
};
