#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"

namespace eng {

namespace {
Vec2 Mul(Vec2 a, Vec2 b) { return Vec2::Scale(a, b); }
} // namespace

RectTransform* RectTransform::parentRect() const {
    GameObject* p = gameObject().parent();
    return p ? p->transformAs<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRect() const {
    RectTransform* p = parentRect();
    return p ? p->rect() : Rect{};
}

Rect RectTransform::rect() const { return RectIn(ParentRect()); }

Rect RectTransform::RectIn(const Rect& parent) const {
    Vec2 size = Mul(anchorMax_ - anchorMin_, parent.size()) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vec2 RectTransform::AnchorReference(const Rect& parent) const {
    Vec2 origin{parent.x, parent.y};
    Vec2 lo = origin + Mul(anchorMin_, parent.size());
    Vec2 hi = origin + Mul(anchorMax_, parent.size());
    return lo + Mul(hi - lo, pivot_);
}

void RectTransform::SetLocalXY(Vec2 p) {
    localPosition_.x = p.x;
    localPosition_.y = p.y;
}

void RectTransform::Apply(bool sizeMayHaveChanged) {
    SetLocalXY(AnchorReference(ParentRect()) + anchoredPosition_);
    if (sizeMayHaveChanged) {
        ApplyChildren();
        LayoutRebuilder::MarkLayoutForRebuild(*this);
    }
}

void RectTransform::ApplyChildren() {
    for (auto& child : gameObject().children())
        if (auto* rt = child->transformAs<RectTransform>()) rt->Apply(true);
}

void RectTransform::DeriveAnchoredPosition() {
    Vec2 derived = localPosition_.xy() - AnchorReference(ParentRect());
    if (!(derived == anchoredPosition_)) anchoredPosition_ = derived;
}

void RectTransform::SetAnchorMin(Vec2 v) {
    anchorMin_ = v;
    Apply(true);
}

void RectTransform::SetAnchorMax(Vec2 v) {
    anchorMax_ = v;
    Apply(true);
}

void RectTransform::SetPivot(Vec2 v) {
    pivot_ = v;
    Apply(true);
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
    anchoredPosition_ = v;
    Apply(false);
}

void RectTransform::SetSizeDelta(Vec2 v) {
    if (v == sizeDelta_) return;
    sizeDelta_ = v;
    Apply(true);
}

void RectTransform::Set(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition, Vec2 sizeDelta) {
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    pivot_ = pivot;
    anchoredPosition_ = anchoredPosition;
    sizeDelta_ = sizeDelta;
    Apply(true);
}

Vec2 RectTransform::offsetMin() const { return anchoredPosition_ - Mul(sizeDelta_, pivot_); }
Vec2 RectTransform::offsetMax() const { return anchoredPosition_ + Mul(sizeDelta_, Vec2{1, 1} - pivot_); }

void RectTransform::SetOffsetMin(Vec2 v) {
    Vec2 d = v - offsetMin();
    sizeDelta_ -= d;
    anchoredPosition_ += Mul(d, Vec2{1, 1} - pivot_);
    Apply(true);
}

void RectTransform::SetOffsetMax(Vec2 v) {
    Vec2 d = v - offsetMax();
    sizeDelta_ += d;
    anchoredPosition_ += Mul(d, pivot_);
    Apply(true);
}

std::array<Vec3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vec3{r.x, r.y, 0}, Vec3{r.x, r.yMax(), 0}, Vec3{r.xMax(), r.yMax(), 0}, Vec3{r.xMax(), r.y, 0}};
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
    auto c = GetLocalCorners();
    Affine3 m = LocalToWorld();
    for (auto& p : c) p = m.Point(p);
    return c;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    float parentSize = AxisValue(ParentRect().size(), axis);
    float span = AxisValue(anchorMax_, axis) - AxisValue(anchorMin_, axis);
    SetSizeDelta(WithAxis(sizeDelta_, axis, size - parentSize * span));
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    Axis axis = edge == Edge::Left || edge == Edge::Right ? Axis::Horizontal : Axis::Vertical;
    bool farEdge = edge == Edge::Right || edge == Edge::Top;
    float anchor = farEdge ? 1.f : 0.f;
    SetAxis(anchorMin_, axis, anchor);
    SetAxis(anchorMax_, axis, anchor);
    SetAxis(sizeDelta_, axis, size);
    float p = AxisValue(pivot_, axis);
    SetAxis(anchoredPosition_, axis, farEdge ? -inset - size * (1 - p) : inset + size * p);
    Apply(true);
}

void RectTransform::OnTransformChanged() {
    if (applying_) return;
    applying_ = true;
    // A plain SetLocalPosition moved us: keep the anchored position in step.
    DeriveAnchoredPosition();
    applying_ = false;
    LayoutRebuilder::MarkLayoutForRebuild(*this);
}

void RectTransform::OnParentChanged() {
    DeriveAnchoredPosition();
    ApplyChildren();
}

} // namespace eng
