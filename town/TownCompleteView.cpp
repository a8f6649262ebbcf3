/*
 * Shows and hides the completion overlay in separate steps: AnimateEntrance brings in the badge,
 * AnimateTapToContinue later offers the button, and a press on it goes out through
 * ButtonClickedCallback. Entrance and hide share _sequence, and each kills the other before it
 * starts, so they never fade the same group against each other.
 */
#include "town/TownCompleteView.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"

using namespace eng;

void TownCompleteView::Awake() {
    if (Button* b = _button.Get()) b->onClick.Add(this, [this] { ButtonClickedCallback.Invoke(); });
}

void TownCompleteView::SetInput(bool value) {
    if (CanvasGroup* g = _canvasGroup.Get()) {
        g->SetInteractable(value);
        g->SetBlocksRaycasts(value);
    }
}

Sequence TownCompleteView::AnimateEntrance(float duration) {
    _sequence.Kill();
    if (GameObject* badge = _completeBadgeGO.Get()) badge->SetActive(false);
    if (Button* b = _button.Get()) b->gameObject().SetActive(false);
    if (Text* t = _tapContinueText.Get()) {
        // Only the alpha is cleared; the text keeps its own colour for the later fade.
        Color c = t->color();
        t->SetColor({c.r, c.g, c.b, 0});
    }
    Sequence s = Sequence::Create(this);
    // Done as the first step of the sequence, so input and badge wait until it actually plays if a
    // caller nests it in a longer one.
    s.AppendCallback(this, [this] {
        SetInput(true);
        if (GameObject* badge = _completeBadgeGO.Get()) badge->SetActive(true);
    });
    s.Append(tween::Fade(_canvasGroup.Get(), 1, duration).SetEase(Ease::Linear));
    _sequence = s;
    return s;
}

Sequence TownCompleteView::AnimateTapToContinue() {
    Sequence s = Sequence::Create(this);
    s.Append(tween::Fade(_tapContinueText.Get(), 1, 0.4f).SetEase(Ease::Linear));
    // Halfway through the text's fade, so a tap is taken before the text is fully opaque.
    s.InsertCallback(0.2f, this, [this] {
        if (Button* b = _button.Get()) b->gameObject().SetActive(true);
    });
    return s;
}

Sequence TownCompleteView::AnimateHide(float duration) {
    _sequence.Kill();
    Sequence s = Sequence::Create(this);
    s.AppendCallback(this, [this] { SetInput(false); });
    s.Append(tween::Fade(_canvasGroup.Get(), 0, duration).SetEase(Ease::Linear));
    _sequence = s;
    return s;
}

void TownCompleteView::ImmediateHide() {
    _sequence.Kill();
    if (CanvasGroup* g = _canvasGroup.Get()) g->SetAlpha(0);
    SetInput(false);
}
