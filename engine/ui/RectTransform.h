#pragma once
// The transform of interface elements: a rectangle placed relative to the
// parent's rectangle by anchors (fractions of the parent), a pivot (fraction
// of itself), an anchored position (pivot offset from the anchor reference)
// and a size delta (size minus the anchors' span). The anchored position is
// the stored value; the local position follows from it whenever the parent's
// rectangle or any value changes.
#include <array>

#include "engine/core/Transform.h"

namespace eng {

enum class Axis { Horizontal = 0, Vertical = 1 };

class RectTransform : public Transform {
public:
    Vec2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vec2 v);
    Vec2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vec2 v);
    Vec2 pivot() const { return pivot_; }
    // Keeps the anchored position, so the rectangle moves around the new pivot.
    void SetPivot(Vec2 v);
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vec2 v);
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 v);
    // Edge offsets from the anchors: offsetMin is the lower-left corner's,
    // offsetMax the upper-right's.
    Vec2 offsetMin() const;
    void SetOffsetMin(Vec2 v);
    Vec2 offsetMax() const;
    void SetOffsetMax(Vec2 v);
    // Several values at once, with one update of the local position.
    void Set(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition, Vec2 sizeDelta);

    // The rectangle in its own local space (the pivot at the origin).
    Rect rect() const;
    // The rectangle this one would have inside a parent of rectangle `parent`
    // (rect() is RectIn of the parent's): for walks that go down the tree.
    Rect RectIn(const Rect& parent) const;
    Vec2 size() const { return rect().size(); }
    // Lower-left, upper-left, upper-right, lower-right.
    std::array<Vec3, 4> GetLocalCorners() const;
    std::array<Vec3, 4> GetWorldCorners() const;

    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Places the rectangle at `inset` from a parent edge with `size`, anchoring it to that edge.
    enum class Edge { Left, Right, Top, Bottom };
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The parent's rectangle, or an empty one at the origin when the parent is no rect transform.
    Rect ParentRect() const;
    RectTransform* parentRect() const;

    void OnTransformChanged() override;
    void OnParentChanged() override;

private:
    Vec2 AnchorReference(const Rect& parent) const;
    // Local position from the stored values, then the same for the children.
    void Apply(bool sizeMayHaveChanged);
    void ApplyChildren();
    void SetLocalXY(Vec2 p);
    void DeriveAnchoredPosition();

    Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{}, sizeDelta_{100, 100};
    bool applying_ = false;
};

inline float AxisValue(Vec2 v, Axis a) { return a == Axis::Horizontal ? v.x : v.y; }
inline void SetAxis(Vec2& v, Axis a, float value) { (a == Axis::Horizontal ? v.x : v.y) = value; }
inline Vec2 WithAxis(Vec2 v, Axis a, float value) { SetAxis(v, a, value); return v; }

} // namespace eng
