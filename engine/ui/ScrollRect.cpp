/*
 * Moves the content's anchored position from drags, from the frame update and from normalized
 * positions. View and content are compared as bounds in the viewport's local space, and
 * CalculateOffset turns any gap between them into the correction used for resistance, spring and
 * clamping. A drag records its start in OnBeginDrag, and OnDrag places the content relative to
 * that. LateUpdate runs the spring and inertia while no drag is on, measures the speed during one,
 * and reports movement.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/RectTransformUtility.h"

namespace eng {

namespace {
// Turns an overshoot into the distance actually shown, which grows ever more slowly and stays
// below viewSize. With a view of 100, an overshoot of 100 shows about 35.5.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.f : 1.f);
}

// Moves current towards target like a critically damped spring, using a polynomial approximation
// of the exponential decay. velocity is both input and output, so the caller must keep it between
// frames.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime, x = omega * dt;
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // The step passed the target, so it lands exactly there with zero velocity instead of swinging
    // back.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}
} // namespace

RectTransform& ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.Get()) return *v;
    return rectTransform();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    Rect r = viewport().rect();
    return {{r.x, r.y}, {r.xMax(), r.yMax()}};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    RectTransform* c = content_.Get();
    if (!c) return {};
    RectTransform& view = viewport();
    // Corners go through world space into the viewport's, so the content's own scale and rotation
    // count in the bounds.
    Bounds b{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    for (Vec3 corner : c->GetWorldCorners()) {
        Vec2 p = view.InverseTransformPoint(corner).xy();
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    // Content smaller than the view counts as view-sized, grown around its pivot.
    Bounds v = ViewBounds();
    Vec2 pivot = c->pivot();
    for (Axis a : {Axis::Horizontal, Axis::Vertical}) {
        // For a view 300 high and content 100 high with pivot y = 1, the excess of 200 all goes
        // below: the top edge stays and the content rests at the top.
        float excess = AxisValue(v.size(), a) - AxisValue(b.size(), a);
        if (excess <= 0) continue;
        SetAxis(b.min, a, AxisValue(b.min, a) - excess * AxisValue(pivot, a));
        SetAxis(b.max, a, AxisValue(b.max, a) + excess * (1 - AxisValue(pivot, a)));
    }
    return b;
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset{};
    if (movementType_ == MovementType::Unrestricted || !content_) return offset;
    Bounds v = ViewBounds(), c = ContentBounds();
    if (horizontal_) {
        // A negative lo is a gap at the left, a positive hi a gap at the right. With a view of
        // 0..100 and content of -50..150 moved by 70, the left edge lands at 20, so the offset is
        // -20. The small tolerance keeps rounding errors from counting as gaps.
        float lo = v.min.x - (c.min.x + delta.x), hi = v.max.x - (c.max.x + delta.x);
        if (lo < -0.001f)
            offset.x = lo;
        else if (hi > 0.001f)
            offset.x = hi;
    }
    if (vertical_) {
        float lo = v.min.y - (c.min.y + delta.y), hi = v.max.y - (c.max.y + delta.y);
        if (hi > 0.001f)
            offset.y = hi;
        else if (lo < -0.001f)
            offset.y = lo;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vec2 p) {
    RectTransform* c = content_.Get();
    if (!c) return;
    Vec2 cur = c->anchoredPosition();
    if (!horizontal_) p.x = cur.x;
    if (!vertical_) p.y = cur.y;
    if (!(p == cur)) c->SetAnchoredPosition(p);
}

float ScrollRect::NormalizedPosition(Axis a) const {
    if (!content_) return 0;
    Bounds v = ViewBounds(), c = ContentBounds();
    float hidden = AxisValue(c.size(), a) - AxisValue(v.size(), a);
    // Nothing is hidden, so there is no range to divide by; the result is just one end or the
    // other.
    if (hidden <= 0) return AxisValue(v.min, a) > AxisValue(c.min, a) ? 1.f : 0.f;
    return (AxisValue(v.min, a) - AxisValue(c.min, a)) / hidden;
}

void ScrollRect::SetNormalizedPosition(Vec2 v) {
    SetNormalizedPosition(Axis::Horizontal, v.x);
    SetNormalizedPosition(Axis::Vertical, v.y);
}

void ScrollRect::SetNormalizedPosition(Axis a, float value) {
    RectTransform* c = content_.Get();
    if (!c || !std::isfinite(value)) return;
    Bounds vb = ViewBounds(), cb = ContentBounds();
    float hidden = AxisValue(cb.size(), a) - AxisValue(vb.size(), a);
    // value 0 aligns the lower edges and 1 the upper ones. Values outside 0..1 are not clamped and
    // place the content past an edge.
    float wantMin = AxisValue(vb.min, a) - value * hidden;
    Vec2 pos = c->anchoredPosition();
    float target = AxisValue(pos, a) + wantMin - AxisValue(cb.min, a);
    if (std::fabs(target - AxisValue(pos, a)) > 0.01f) c->SetAnchoredPosition(WithAxis(pos, a, target));
    velocity_ = {};
}

// A press stops content that is still coasting, even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    RectTransform* c = content_.Get();
    if (!IsActive() || !c) return;
    // From the press, so the content stays under the finger across the drag threshold.
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewport(), e.pressPosition, pointerStartLocal_)) return;
    contentStartPosition_ = c->anchoredPosition();
    dragging_ = true;
    onBeginDrag.Invoke();
}

void ScrollRect::OnDrag(PointerEventData& e) {
    RectTransform* c = content_.Get();
    if (!dragging_ || !IsActive() || !c) return;
    Vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewport(), e.position, local)) return;
    Vec2 pos = contentStartPosition_ + (local - pointerStartLocal_);
    // pos + offset is the position held at the edge. Elastic then gives part of the overshoot
    // back: at 100 past the edge of a view of 100, the content rests about 35.5 past it.
    Vec2 offset = CalculateOffset(pos - c->anchoredPosition());
    pos += offset;
    if (movementType_ == MovementType::Elastic) {
        Vec2 view = ViewBounds().size();
        if (offset.x != 0) pos.x -= RubberDelta(offset.x, view.x);
        if (offset.y != 0) pos.y -= RubberDelta(offset.y, view.y);
    }
    SetContentAnchoredPosition(pos);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    if (!dragging_) return;
    dragging_ = false;
    onEndDrag.Invoke();
}

void ScrollRect::OnDisable() {
    // Ends a running drag here so that onBeginDrag is matched by onEndDrag. An OnEndDrag arriving
    // later finds dragging_ false and does not raise it again.
    if (dragging_) {
        dragging_ = false;
        onEndDrag.Invoke();
    }
    velocity_ = {};
    hasPrev_ = false;
}

void ScrollRect::OnDestroy() {
    onValueChanged.Clear();
    onBeginDrag.Clear();
    onEndDrag.Clear();
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content_.Get();
    if (!c) return;
    float dt = Time::unscaledDeltaTime();
    Vec2 offset = CalculateOffset({});
    if (!dragging_ && dt > 0 && (!(offset == Vec2{}) || !(velocity_ == Vec2{}))) {
        Vec2 pos = c->anchoredPosition();
        for (Axis a : {Axis::Horizontal, Axis::Vertical}) {
            float p = AxisValue(pos, a), v = AxisValue(velocity_, a), off = AxisValue(offset, a);
            if (movementType_ == MovementType::Elastic && off != 0) {
                // p + off is where the content's edge meets the view's, so the spring pulls out
                // the remaining gap.
                p = SmoothDamp(p, p + off, v, elasticity_, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia_) {
                // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, a
                // speed of 1000 is 135 after one second. Below 1 unit per second it is cut to
                // zero, since the decay alone would hardly ever end.
                v *= std::pow(decelerationRate_, dt);
                if (std::fabs(v) < 1) v = 0;
                p += v * dt;
            } else {
                v = 0;
            }
            SetAxis(pos, a, p);
            SetAxis(velocity_, a, v);
        }
        if (movementType_ == MovementType::Clamped) pos += CalculateOffset(pos - c->anchoredPosition());
        SetContentAnchoredPosition(pos);
    }
    Vec2 now = c->anchoredPosition();
    // Blends towards the speed of this frame, with weight 0.2 at dt = 0.02, so one uneven frame
    // does not decide the throw and holding still before release lets the speed fade.
    if (dragging_ && inertia_ && dt > 0 && hasPrev_) velocity_ = Vec2::Lerp(velocity_, (now - prevPosition_) / dt, std::min(1.f, dt * 10));
    // Comparing with the last frame also catches moves made outside this class. After OnDisable
    // the first frame only records the position.
    if (hasPrev_ && !(now == prevPosition_)) onValueChanged.Invoke(normalizedPosition());
    prevPosition_ = now;
    hasPrev_ = true;
}

} // namespace eng
