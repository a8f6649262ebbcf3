#include "engine/ui/LayoutGroup.h"

#include "engine/ui/LayoutRebuilder.h"

namespace eng {

void LayoutGroup::SetDirty() {
    if (gameObject().IsAlive()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_.clear();
    for (auto& c : gameObject().children()) {
        if (!c->activeInHierarchy()) continue;
        auto* rt = c->transformAs<RectTransform>();
        if (!rt || LayoutUtility::IgnoresLayout(*rt)) continue;
        rectChildren_.push_back(rt);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, Axis axis) {
    int i = static_cast<int>(axis);
    totalMin_[i] = min;
    totalPreferred_[i] = preferred;
    totalFlexible_[i] = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(Axis a) const {
    return a == Axis::Horizontal ? HorizontalFraction(childAlignment_) : VerticalFractionFromTop(childAlignment_);
}

float LayoutGroup::GetStartOffset(Axis a, float requiredSpaceWithoutPadding) const {
    float padding = static_cast<float>(a == Axis::Horizontal ? padding_.horizontal() : padding_.vertical());
    float required = requiredSpaceWithoutPadding + padding;
    float available = AxisValue(rectTransform().rect().size(), a);
    float surplus = available - required;
    float start = static_cast<float>(a == Axis::Horizontal ? padding_.left : padding_.top);
    return start + surplus * GetAlignmentOnAxis(a);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, Axis a, float pos) const {
    SetChildAlongAxis(child, a, pos, AxisValue(child.sizeDelta(), a));
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, Axis a, float pos, float size) const {
    // Children are anchored to the upper-left corner; y runs down from the top edge.
    Vec2 pivot = child.pivot();
    Vec2 anchored = child.anchoredPosition();
    SetAxis(anchored, a, a == Axis::Horizontal ? pos + size * pivot.x : -pos - size * (1 - pivot.y));
    child.Set({0, 1}, {0, 1}, pivot, anchored, WithAxis(child.sizeDelta(), a, size));
}

} // namespace eng
