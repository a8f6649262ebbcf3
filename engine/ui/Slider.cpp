/*
 * Turns pointer positions into values and values into anchors. A press or drag goes through
 * UpdateDrag to SetNormalizedValue and on to Set, which clamps, stores, redraws and notifies in
 * that order. UpdateVisuals and UpdateDrag both flip the fraction to 1 - n for reversed
 * directions, so they agree on which end is the minimum.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/ui/RectTransformUtility.h"

namespace eng {

Axis Slider::axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? Axis::Horizontal : Axis::Vertical;
}

float Slider::ClampValue(float v) const {
    if (!std::isfinite(v)) v = minValue_;
    // The minimum may be set above the maximum, and std::clamp needs ordered bounds, so they are
    // sorted first.
    float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    v = std::clamp(v, lo, hi);
    return wholeNumbers_ ? std::round(v) : v;
}

float Slider::normalizedValue() const {
    if (math::Approximately(minValue_, maxValue_)) return 0;
    return math::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float v) { SetValue(math::Lerp(minValue_, maxValue_, v)); }

void Slider::Set(float v, bool notify) {
    float clamped = ClampValue(v);
    // Compared after clamping, so dragging past an end, or within one whole-number step, raises no
    // event.
    if (clamped == value_) return;
    value_ = clamped;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Assigned directly rather than through Set, so enabling raises no event.
    value_ = ClampValue(value_);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    Axis a = axis();
    if (RectTransform* fill = fillRect_.Get()) {
        // Across the slider the fill keeps the full 0 to 1. Along it, n = 0.3 spans 0 to 0.3, or
        // 0.7 to 1 when reversed.
        Vec2 lo{0, 0}, hi{1, 1};
        if (reversed())
            SetAxis(lo, a, 1 - n);
        else
            SetAxis(hi, a, n);
        fill->SetAnchorMin(lo);
        fill->SetAnchorMax(hi);
    }
    if (RectTransform* handle = handleRect_.Get()) {
        float at = reversed() ? 1 - n : n;
        handle->SetAnchorMin(WithAxis(handle->anchorMin(), a, at));
        handle->SetAnchorMax(WithAxis(handle->anchorMax(), a, at));
    }
}

void Slider::UpdateDrag(const PointerEventData& e) {
    RectTransform* area = nullptr;
    // The handle's anchors are fractions of its parent, so the pointer is measured in that same
    // rectangle.
    if (RectTransform* h = handleRect_.Get()) area = h->parentRect();
    if (!area)
        if (RectTransform* f = fillRect_.Get()) area = f->parentRect();
    if (!area) area = &rectTransform();
    Vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, e.position, local)) return;
    Rect r = area->rect();
    Axis a = axis();
    float length = AxisValue(r.size(), a);
    if (length <= 0) return;
    // With r.x = -50 and a length of 200, a local x of 0 gives t = 0.25.
    float t = math::Clamp01((AxisValue(local, a) - AxisValue(Vec2{r.x, r.y}, a)) / length);
    SetNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsActive() && IsInteractable()) UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsActive() && IsInteractable()) UpdateDrag(e);
}

} // namespace eng
