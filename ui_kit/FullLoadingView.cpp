/*
 * Fades a canvas group and switches its input, each operation passing through Finish so that one
 * fade is held at a time.
 */
#include "ui_kit/FullLoadingView.h"

#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"

using namespace eng;

void FullLoadingView::Finish() {
    _showHideTween.Kill(true);
    _showHideTween = {};
}

void FullLoadingView::SetInput(bool on) {
    if (CanvasGroup* g = canvasGroup.Get()) {
        g->SetBlocksRaycasts(on);
        g->SetInteractable(on);
    }
}

Sequence FullLoadingView::AnimateShow() {
    Finish();
    Sequence s = Sequence::Create(this);
    // The switch comes before the fade, so taps are blocked while the overlay is still nearly
    // transparent.
    s.AppendCallback(this, [this] { SetInput(true); });
    s.Append(tween::Fade(canvasGroup.Get(), 1, defShowDuration).SetEase(Ease::Linear));
    _showHideTween = s;
    return s;
}

Sequence FullLoadingView::AnimateHide() {
    Finish();
    Sequence s = Sequence::Create(this);
    // Input is released as the fade-out begins, so the overlay stops catching taps while it is
    // still visible.
    s.AppendCallback(this, [this] { SetInput(false); });
    s.Append(tween::Fade(canvasGroup.Get(), 0, defHideDuration).SetEase(Ease::Linear));
    _showHideTween = s;
    return s;
}

void FullLoadingView::ImmediateShow() {
    Finish();
    SetInput(true);
    if (CanvasGroup* g = canvasGroup.Get()) g->SetAlpha(1);
}

void FullLoadingView::ImmediateHide() {
    Finish();
    SetInput(false);
    if (CanvasGroup* g = canvasGroup.Get()) g->SetAlpha(0);
}
