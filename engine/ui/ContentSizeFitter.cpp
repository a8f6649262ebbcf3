/*
 * Marks its rectangle for a layout rebuild when a setting changes, then sizes each axis from what
 * LayoutUtility reports.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutRebuilder.h"

namespace eng {

void ContentSizeFitter::SetDirty() { LayoutRebuilder::MarkLayoutForRebuild(rectTransform()); }

void ContentSizeFitter::Fit(Axis axis) {
    FitMode mode = axis == Axis::Horizontal ? horizontal_ : vertical_;
    // Leaves this axis untouched, so one can be fitted alone.
    if (mode == FitMode::Unconstrained) return;
    RectTransform& rt = rectTransform();
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
    rt.SetSizeWithCurrentAnchors(axis, size);
}

} // namespace eng
