/*
 * Draws the running spin cycle on a side button and builds its slide and balloon animations.
 * UpdateViewByCurrentData pulls the count and target from the spin manager into the bar; the
 * balloon text is set separately by the caller. Every balloon method first kills _balloonTween, so
 * one animation at a time drives the balloon's scale. Missing widget references are skipped, which
 * lets a partly wired button still work.
 */
#include "features/spin/SpinButton.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "features/FeatureLinks.h"
#include "features/FeatureViewKit.h"
#include "features/spin/GameSpinManager.h"

using namespace eng;

void SpinButton::Read(JsonReader& r) {
    r.Read("_hideX", _hideX);
    r.Read("_showX", _showX);
    r.Read("_animDuration", _animDuration);
    r.Read("_barValueFormat", _barValueFormat);
    r.Read("_balloonCountL10N2", _balloonCountL10N2);
    r.Read("_balloonShowDuration", _balloonShowDuration);
}

void SpinButton::Start() {
    if (Button* b = _buttton.Get()) b->onClick += Delegate<void()>::Method(this, &SpinButton::OnButtonClicked);
    // The balloon is hidden by zero scale, not by deactivating it, so AnimateShowBalloon can grow
    // it from nothing.
    if (RectTransform* balloon = _balloonRectTransform.Get()) balloon->SetLocalScale({0, 0, 0});
}

void SpinButton::OnDestroy() { _balloonTween.Kill(); }

RectTransform* SpinButton::Rect() const {
    if (RectTransform* rt = _rectTransform.Get()) return rt;
    return &rectTransform();
}

void SpinButton::UpdateViewByCurrentData() {
    FeatureLinks::GameManager* game = FeatureLinks::GetGameManager();
    GameSpinManager* spin = game ? game->GetSpinManager() : nullptr;
    if (!spin) return;
    const SpinProgressData& data = spin->GetProgressData();
    SetBarPct(data.GetProgressPct());
    // The text shows the clamped count, so wins beyond the target do not print as more than the
    // target.
    SetBarText(data.ClampedValue(), data.TargetValue());
    Log::Debug("[SpinButton] spinData.ClampedValue: " + std::to_string(data.ClampedValue()));
    Log::Debug("[SpinButton] spinData.TargetValue: " + std::to_string(data.TargetValue()));
}

void SpinButton::SetBarPct(float pct) {
    // This must come before the clamp: NaN fails both of clamp's comparisons and would reach the
    // slider unchanged.
    if (!std::isfinite(pct)) pct = 0;
    if (Slider* s = _barSlider.Get()) s->SetNormalizedValue(std::clamp(pct, 0.f, 1.f));
}

void SpinButton::SetBarText(int32_t fromValue, int32_t toValue) {
    SetBarText(FeatureViewKit::Fill(_barValueFormat, std::to_string(fromValue), std::to_string(toValue)));
}

void SpinButton::SetBarText(const std::string& text) {
    if (Text* t = _barText.Get()) t->SetText(text);
}

void SpinButton::SetX(float x) {
    RectTransform* rt = Rect();
    // Only x moves; the current y is written back so the vertical layout position is kept.
    rt->SetAnchoredPosition({x, rt->anchoredPosition().y});
}

void SpinButton::ImmediateShow() { SetX(_showX); }
void SpinButton::ImmediateHide() { SetX(_hideX); }

Sequence SpinButton::AnimateShow() {
    RectTransform* rt = Rect();
    Sequence s = Sequence::Create(this);
    s.Append(tween::AnchorPosX(rt, _showX, _animDuration));
    // Joined to the slide, then delayed: with the default 0.4 s duration the slide ends at 0.4 s
    // and the bump runs from 0.2 s to 0.6 s, so the whole sequence lasts 0.6 s.
    s.Join(tween::Scale(rt, rt->localScale(), _animDuration).From(Vec3{1.2f, 1.2f, 1.2f}).SetDelay(0.2f));
    return s;
}

Sequence SpinButton::AnimateHide() {
    Sequence s = Sequence::Create(this);
    s.Append(tween::AnchorPosX(Rect(), _hideX, _animDuration));
    return s;
}

Sequence SpinButton::AnimateEntrance() {
    // Without this jump the slide would begin at the current x, and a button already in place
    // would hardly move.
    ImmediateHide();
    return AnimateShow();
}

void SpinButton::SetBalloonText(int32_t levelCount) {
    SetBalloonText(FeatureViewKit::Fill(_balloonCountL10N2, std::to_string(levelCount)));
}

void SpinButton::SetBalloonText(const std::string& text) {
    if (Text* t = _balloonText.Get()) t->SetText(text);
}

// With the default hold this takes 0.4 + 4 + 0.3 = 4.7 s. OutBack carries the scale past 1 before
// it settles, which gives the pop. Without a balloon the result is an empty sequence.
Sequence SpinButton::AnimateShowBalloon() {
    _balloonTween.Kill();
    RectTransform* balloon = _balloonRectTransform.Get();
    if (!balloon) return {};
    _balloonTween = Sequence::Create(this);
    _balloonTween.Append(tween::Scale(balloon, 1.f, 0.4f).SetEase(Ease::OutBack, 2));
    _balloonTween.AppendInterval(_balloonShowDuration);
    _balloonTween.Append(tween::Scale(balloon, 0.f, 0.3f));
    return _balloonTween;
}

Sequence SpinButton::AnimateHideBalloon() {
    _balloonTween.Kill();
    RectTransform* balloon = _balloonRectTransform.Get();
    if (!balloon) return {};
    _balloonTween = Sequence::Create(this);
    _balloonTween.Append(tween::Scale(balloon, 0.f, 0.3f));
    return _balloonTween;
}

void SpinButton::ImmediateHideBalloon() {
    // Killed before the scale is zeroed, or a running show would write its own scale again on the
    // next frame and bring the balloon back.
    _balloonTween.Kill();
    if (RectTransform* balloon = _balloonRectTransform.Get()) balloon->SetLocalScale({0, 0, 0});
}

void SpinButton::SetButtonInteractable(bool interactable) {
    if (Button* b = _buttton.Get()) b->SetInteractable(interactable);
}
