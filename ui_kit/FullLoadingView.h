#pragma once
// A full-screen overlay that blocks input while something loads. Every
// operation first finishes the running fade (its values jump to their end,
// its pending input switch is skipped).
#include "engine/core/Json.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"

class FullLoadingView : public eng::UiBehaviour {
public:
    eng::Ref<eng::CanvasGroup> canvasGroup;
    float defShowDuration = 0.25f;
    float defHideDuration = 0.25f;
    void Read(eng::JsonReader& r) {
        r.Read("defShowDuration", defShowDuration);
        r.Read("defHideDuration", defHideDuration);
    }

    eng::Sequence AnimateShow();
    eng::Sequence AnimateHide();
    void ImmediateShow();
    void ImmediateHide();

protected:
    void OnDestroy() override { _showHideTween.Kill(); }

private:
    void Finish();
    void SetInput(bool on);
    eng::Sequence _showHideTween;
};
