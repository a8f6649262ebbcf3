/*
 * Fades the fail screen in and out and forwards its two buttons as callbacks. One stored sequence
 * holds the running fade, and a new show, hide or immediate hide ends it first. Input is switched
 * at the start of a fade, so the buttons work while the view is still appearing and stop as soon
 * as it begins to go.
 */
#include "gameplay/FailResultView.h"

#include "engine/tween/UiTweens.h"
#include "services/AudioManager.h"

using namespace eng;

void FailResultView::Start() {
    if (Button* b = _homeButton.Get()) b->onClick.Add(this, [this] { HomeButtonCallback.Invoke(); });
    if (Button* b = _retryButton.Get()) b->onClick.Add(this, [this] { RetryButtonCallback.Invoke(); });
}

Sequence FailResultView::AnimateShow() {
    // Finishes a fade still under way, so that two sequences do not pull at the same alpha.
    _showHideTween.Complete();
    Sequence s = Sequence::Create(this);
    s.AppendCallback(this, [this] {
        if (CanvasGroup* g = _canvasGroup.Get()) {
            g->SetBlocksRaycasts(true);
            g->SetInteractable(true);
        }
        SetButtonInteractable(true);
        if (_audioSource) AudioManagerExtension::PlayWithGlobalFallback(nullptr, *_audioSource);
    });
    s.Append(tween::Fade(_canvasGroup.Get(), 1, _showDuration).SetEase(Ease::Linear));
    _showHideTween = s;
    return s;
}

Sequence FailResultView::AnimateHide() {
    _showHideTween.Complete();
    Sequence s = Sequence::Create(this);
    s.AppendCallback(this, [this] {
        if (CanvasGroup* g = _canvasGroup.Get()) {
            g->SetBlocksRaycasts(false);
            g->SetInteractable(false);
        }
    });
    s.Append(tween::Fade(_canvasGroup.Get(), 0, _hideDuration).SetEase(Ease::Linear));
    _showHideTween = s;
    return s;
}

void FailResultView::ImmediateHide() {
    // Killed rather than completed, since the end state is written directly below.
    _showHideTween.Kill();
    if (CanvasGroup* g = _canvasGroup.Get()) {
        g->SetBlocksRaycasts(false);
        g->SetInteractable(false);
        g->SetAlpha(0);
    }
}

void FailResultView::SetHomeButtonActive(bool value) {
    if (Button* b = _homeButton.Get()) b->gameObject().SetActive(value);
}

void FailResultView::SetRetryButtonActive(bool value) {
    if (Button* b = _retryButton.Get()) b->gameObject().SetActive(value);
}

// A show turns the home button back on, undoing an earlier false.
void FailResultView::SetButtonInteractable(bool value) {
    if (Button* b = _homeButton.Get()) b->SetInteractable(value);
}
