/*
 * Converts between fill fractions and bar widths, and sets the width at once or through a tween. A
 * new fill kills the running one first, so two never drive the width together.
 */
#include "ui_kit/HorizontalSizeBarView.h"

#include <cmath>

#include "core/ABTestManager.h"
#include "engine/tween/UiTweens.h"

using namespace eng;

float HorizontalSizeBarView::PctToSize(float pct) const { return _emptyBarX + (_fullBarX - _emptyBarX) * pct; }

float HorizontalSizeBarView::SizeToPct(float width) const {
    float span = _fullBarX - _emptyBarX;
    if (span == 0) return 0;
    float pct = (width - _emptyBarX) / span;
    return std::isnan(pct) ? 0.f : math::Clamp01(pct);
}

bool HorizontalSizeBarView::IsCountdownGroup() {
    ABTestManager* ab = ABTestManager::Instance();
    // Without a manager the bar behaves as outside the countdown groups.
    if (!ab) return false;
    AbGroup g = ab->AbGroup();
    return g == AbGroup::D || g == AbGroup::E || g == AbGroup::F;
}

void HorizontalSizeBarView::SetWidth(float width) {
    if (RectTransform* bar = _barRectTransform.Get()) bar->SetSizeDelta({width, bar->sizeDelta().y});
}

Tween HorizontalSizeBarView::AnimateBarFill(float fillPct) {
    // Returning before the kill leaves a running fill untouched.
    if (IsCountdownGroup()) return {};
    _fillTween.Kill();
    RectTransform* bar = _barRectTransform.Get();
    if (!bar) return {};
    float target = PctToSize(fillPct);
    // Measured in clamped fractions, so overshoot beyond the ends adds no time. From 50 to 200 on
    // a 0 to 200 bar is 0.75, which takes 0.625 s at speed 1.2.
    float distance = std::fabs(SizeToPct(target) - SizeToPct(bar->sizeDelta().x));
    float length = _barFillSpeed > 0 ? distance / _barFillSpeed : 0.f;
    if (!std::isfinite(length)) length = 0;
    _fillTween = tween::SizeDeltaX(bar, target, length);
    return _fillTween;
}

void HorizontalSizeBarView::ImmediateFill(float fillPct) {
    if (IsCountdownGroup()) return;
    ImmediateFillR(fillPct);
}

void HorizontalSizeBarView::ImmediateFillR(float fillPct) {
    _fillTween.Kill();
    SetWidth(PctToSize(fillPct));
}

void HorizontalSizeBarView::SetBarText(const std::string& text) {
    if (Text* t = _barText.Get()) t->SetText(text);
}
