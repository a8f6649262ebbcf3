/*
 * Measures and places children in a row or a column. CalcAlongAxis stores the minimum, preferred
 * and flexible totals of an axis, and SetChildrenAlongAxis reads them back to share out the room,
 * so the first must run before the second for the same axis. Both take their figures from
 * GetChildSizes and treat the axis across the line separately, where children do not compete for
 * room.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

namespace eng {

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, Axis axis, float& min,
                                                    float& preferred, float& flexible) const {
    int i = static_cast<int>(axis);
    if (!controlSize_[i]) {
        min = AxisValue(child.sizeDelta(), axis);
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Applies to children the group does not resize as well; they then get a wider slot, not a new
    // size.
    if (forceExpand_[i]) flexible = std::max(flexible, 1.f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(Axis axis) {
    float pad = static_cast<float>(axis == Axis::Horizontal ? padding().horizontal() : padding().vertical());
    float totalMin = pad, totalPreferred = pad, totalFlexible = 0;
    // True for the width of a column or the height of a row. There the largest child decides;
    // along the line the sizes add up.
    bool across = vertical_ != (axis == Axis::Vertical);
    for (RectTransform* child : rectChildren_) {
        float min, pref, flex;
        GetChildSizes(*child, axis, min, pref, flex);
        if (across) {
            totalMin = std::max(min + pad, totalMin);
            totalPreferred = std::max(pref + pad, totalPreferred);
            totalFlexible = std::max(flex, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += pref + spacing_;
            totalFlexible += flex;
        }
    }
    if (!across && !rectChildren_.empty()) {
        // Each child added a gap, one too many: minimums 50 and 30 with spacing 10 and padding 20
        // make 120, then 110.
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(Axis axis) {
    int i = static_cast<int>(axis);
    float size = AxisValue(rectTransform().rect().size(), axis);
    float pad = static_cast<float>(axis == Axis::Horizontal ? padding().horizontal() : padding().vertical());
    bool across = vertical_ != (axis == Axis::Vertical);
    float alignment = GetAlignmentOnAxis(axis);
    // A copy, so that reversing leaves the group's own order alone.
    std::vector<RectTransform*> children = rectChildren_;
    if (reverse_) std::reverse(children.begin(), children.end());

    if (across) {
        float inner = size - pad;
        for (RectTransform* child : children) {
            float min, pref, flex;
            GetChildSizes(*child, axis, min, pref, flex);
            // With 180 inside, a child of minimum 50 and preferred 120 gets 120, or 180 if
            // flexible. It never gets less than its minimum, even if that overflows. The inner max
            // calls keep the clamp's bounds in order.
            float required = std::clamp(inner, min, flex > 0 ? std::max(min, size) : std::max(min, pref));
            float start = GetStartOffset(axis, required);
            if (controlSize_[i]) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // The child keeps its size and the spare room is split by alignment: a child of
                // 100 in a slot of 180 at 0.5 moves in by 40.
                float inCell = (required - AxisValue(child->sizeDelta(), axis)) * alignment;
                SetChildAlongAxis(*child, axis, start + inCell);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == Axis::Horizontal ? padding().left : padding().top);
    float itemFlexMultiplier = 0;
    float surplus = size - GetTotalPreferredSize(axis);
    // With nothing flexible the whole block shifts by the alignment. Otherwise the surplus is
    // divided by flexible weight: 60 over a total of 3 gives 20 per unit.
    if (surplus > 0) {
        if (GetTotalFlexibleSize(axis) == 0)
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - pad);
        else
            itemFlexMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    float minMaxLerp = 0;
    // Equal totals would divide by zero. With totals of 100 and 200 and a size of 150, each child
    // gets halfway from its minimum to its preferred size.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp = math::Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    for (RectTransform* child : children) {
        float min, pref, flex;
        GetChildSizes(*child, axis, min, pref, flex);
        float childSize = math::Lerp(min, pref, minMaxLerp) + flex * itemFlexMultiplier;
        if (controlSize_[i]) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            float inCell = (childSize - AxisValue(child->sizeDelta(), axis)) * alignment;
            SetChildAlongAxis(*child, axis, pos + inCell);
        }
        // Moves on by the slot, not by the child's own size, so children that are not resized stay
        // evenly slotted.
        pos += childSize + spacing_;
    }
}

} // namespace eng
