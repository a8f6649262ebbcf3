/*
 * Shows and hides the panel by fading its canvas group, with one stored tween shared by the four
 * show and hide methods. Each of them kills that tween first, so an older fade cannot go on
 * changing the alpha after a newer call has set it.
 */
#include "gameplay/HintIntroView.h"

#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"

using namespace eng;

namespace {

void SetAlpha(Graphic* g, float a) {
    if (!g) return;
    Color c = g->color();
    c.a = a;
    g->SetColor(c);
}

} // namespace

void HintIntroView::Start() {
    if (Button* b = _button.Get()) b->onClick.Add(this, [this] { ButtonClickedCallback.Invoke(); });
}

void HintIntroView::SetInput(bool on) {
    if (CanvasGroup* g = _canvasGroup.Get()) {
        g->SetBlocksRaycasts(on);
        g->SetInteractable(on);
    }
}

Sequence HintIntroView::AnimateShow() {
    _tween.Kill();
    // Input opens before the fade starts, so the panel already blocks taps on what lies behind it
    // while the button is still at scale zero.
    SetInput(true);
    SetAlpha(_descText.Get(), 0);
    if (Button* b = _button.Get()) b->transform().SetLocalScale({0, 0, 0});
    if (ScaleTweener* pulse = _iconScaleTweener.Get()) pulse->StartTween();
    // The steps run one after another. With the default delays the text starts at 0.4 + 0.5 = 0.9
    // s, the button at 0.9 + 0.4 + 1.5 = 2.8 s, and the sequence ends at 3.4 s.
    Sequence s = Sequence::Create(this);
    s.Append(tween::Fade(_canvasGroup.Get(), 1, 0.4f).SetEase(Ease::Linear));
    s.AppendInterval(_descShowDelay);
    s.Append(tween::Fade(_descText.Get(), 1, 0.4f).SetEase(Ease::Linear));
    s.AppendInterval(_buttonShowDelay);
    Button* b = _button.Get();
    s.Append(tween::Scale(b ? &b->transform() : nullptr, 1.f, 0.6f).SetEase(Ease::OutBack));
    _tween = s;
    return s;
}

void HintIntroView::ImmediateShow() {
    _tween.Kill();
    SetInput(true);
    if (CanvasGroup* g = _canvasGroup.Get()) g->SetAlpha(1);
    SetAlpha(_descText.Get(), 1);
    if (Button* b = _button.Get()) b->transform().SetLocalScale({1, 1, 1});
}

Tween HintIntroView::AnimateHide(float duration) {
    _tween.Kill();
    if (ScaleTweener* pulse = _iconScaleTweener.Get()) pulse->StopTween();
    SetInput(false);
    _tween = tween::Fade(_canvasGroup.Get(), 0, duration).SetEase(Ease::Linear);
    return _tween;
}

void HintIntroView::ImmediateHide() {
    _tween.Kill();
    if (ScaleTweener* pulse = _iconScaleTweener.Get()) pulse->StopTween();
    SetInput(false);
    if (CanvasGroup* g = _canvasGroup.Get()) g->SetAlpha(0);
}
