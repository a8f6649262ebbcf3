#pragma once
// Base of the layout groups: padding, child alignment, the children taking
// part (active, not ignoring layout), the sizes the group reports, and the
// placement of a child along an axis (from the left edge, or down from the
// top edge).
#include <vector>

#include "engine/ui/LayoutElement.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiBehaviour.h"

namespace eng {

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

class LayoutGroup : public UiBehaviour, public ILayoutElement, public ILayoutGroup {
public:
    const RectOffset& padding() const { return padding_; }
    void SetPadding(RectOffset p) { padding_ = p; SetDirty(); }
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor a) { childAlignment_ = a; SetDirty(); }

    // Collects the children taking part; subclasses call it first.
    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }

    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }
    void SetDirty();

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

    void SetLayoutInputForAxis(float min, float preferred, float flexible, Axis axis);
    float GetTotalMinSize(Axis a) const { return totalMin_[static_cast<int>(a)]; }
    float GetTotalPreferredSize(Axis a) const { return totalPreferred_[static_cast<int>(a)]; }
    float GetTotalFlexibleSize(Axis a) const { return totalFlexible_[static_cast<int>(a)]; }
    // 0, 0.5 or 1: left/centre/right horizontally, top/middle/bottom vertically.
    float GetAlignmentOnAxis(Axis a) const;
    // Where a block of `requiredSpaceWithoutPadding` starts, by alignment.
    float GetStartOffset(Axis a, float requiredSpaceWithoutPadding) const;
    void SetChildAlongAxis(RectTransform& child, Axis a, float pos) const;
    void SetChildAlongAxis(RectTransform& child, Axis a, float pos, float size) const;

    std::vector<RectTransform*> rectChildren_;

private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    float totalMin_[2] = {0, 0}, totalPreferred_[2] = {0, 0}, totalFlexible_[2] = {0, 0};
};

} // namespace eng
