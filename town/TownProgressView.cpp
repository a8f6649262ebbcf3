/*
 * Shows built counts as text and the built fraction as a fill width. Fraction and width convert
 * both ways, so an animation can start from whatever width is on screen. One tween member owns the
 * fill, and both update paths kill it before they touch the width.
 */
#include "town/TownProgressView.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Tweens.h"
#include "town/Town.h"

float TownProgressView::FillWidthFor(float pct, float minWidth, float fullWidth) {
    // Written as a negation so that NaN gives 0 too. With widths 30 and 217, a fraction of 0.5
    // gives 123.5.
    if (!(pct > 0.01f)) return 0;
    return minWidth + (fullWidth - minWidth) * pct;
}

// A change of 0.2 takes 0.1 s; from 0.6 on it stays at 0.3 s.
float TownProgressView::FillDuration(float fromPct, float toPct) { return std::min(std::abs(toPct - fromPct) * 0.5f, 0.3f); }

void TownProgressView::UpdateView(const Town& town) {
    SetBarText(town.GetBuiltCount(), static_cast<int>(town.Buildings().size()));
    // A tween left running would overwrite the width set next.
    _fillTween.Kill();
    SetFillWidth(town.GetBuiltPct());
}

eng::Tween TownProgressView::AnimateProgress(const Town& town) {
    SetBarText(town.GetBuiltCount(), static_cast<int>(town.Buildings().size()));
    return AnimateFillWidth(town.GetBuiltPct());
}

void TownProgressView::SetBarText(int curr, int max) { SetBarText(std::to_string(curr) + "/" + std::to_string(max)); }

void TownProgressView::SetBarText(const std::string& text) {
    if (eng::Text* t = _barText.Get()) t->SetText(text);
}

void TownProgressView::SetFillWidth(float pct) {
    eng::RectTransform* fill = _fillRectTransform.Get();
    if (!fill) return;
    fill->SetSizeDelta({FillWidthFor(pct, _minFillWidth, _fullFillWidth), fill->sizeDelta().y});
}

float TownProgressView::GetCurrWidthPct() const {
    eng::RectTransform* fill = _fillRectTransform.Get();
    if (!fill || _fullFillWidth == _minFillWidth) return 0;
    // An empty fill has width 0, below the minimum, and would come out negative without the clamp.
    return std::clamp((fill->sizeDelta().x - _minFillWidth) / (_fullFillWidth - _minFillWidth), 0.f, 1.f);
}

eng::Tween TownProgressView::AnimateFillWidth(float pct) {
    _fillTween.Kill();
    const float from = GetCurrWidthPct();
    float current = from;
    _fillTween = eng::tween::To<float>(
                     this, [current] { return current; }, [this](float p) { SetFillWidth(p); }, pct,
                     FillDuration(from, pct))
                     .SetEase(eng::Ease::Linear);
    return _fillTween;
}
