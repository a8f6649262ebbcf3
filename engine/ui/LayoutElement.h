#pragma once
// The layout system's roles. Layout elements report minimum, preferred and
// flexible sizes (a negative value means "no opinion"); controllers set
// rectangles from them. A rebuild runs, over a layout root's subtree: the
// horizontal inputs (children first), the horizontal sets (parents first),
// then the same two steps vertically, so heights can follow the widths just set.
#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1; }
    virtual float preferredWidth() const { return -1; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return -1; }
    virtual float preferredHeight() const { return -1; }
    virtual float flexibleHeight() const { return -1; }
    virtual int layoutPriority() const { return 0; }
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};
// Sizes its own rectangle (a fitter); runs before groups on the same object.
class ILayoutSelfController : public ILayoutController {};
// Places its children.
class ILayoutGroup : public ILayoutController {};

// Overrides the sizes the other elements of its object report, or takes the
// object out of its parent's layout.
class LayoutElement : public Component, public ILayoutElement {
public:
    bool ignoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool v) { ignoreLayout_ = v; SetDirty(); }
    float minWidth() const override { return minWidth_; }
    void SetMinWidth(float v) { minWidth_ = v; SetDirty(); }
    float minHeight() const override { return minHeight_; }
    void SetMinHeight(float v) { minHeight_ = v; SetDirty(); }
    float preferredWidth() const override { return preferredWidth_; }
    void SetPreferredWidth(float v) { preferredWidth_ = v; SetDirty(); }
    float preferredHeight() const override { return preferredHeight_; }
    void SetPreferredHeight(float v) { preferredHeight_ = v; SetDirty(); }
    float flexibleWidth() const override { return flexibleWidth_; }
    void SetFlexibleWidth(float v) { flexibleWidth_ = v; SetDirty(); }
    float flexibleHeight() const override { return flexibleHeight_; }
    void SetFlexibleHeight(float v) { flexibleHeight_ = v; SetDirty(); }
    int layoutPriority() const override { return layoutPriority_; }
    void SetLayoutPriority(int v) { layoutPriority_ = v; SetDirty(); }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    void SetDirty();
    bool ignoreLayout_ = false;
    float minWidth_ = -1, minHeight_ = -1, preferredWidth_ = -1, preferredHeight_ = -1;
    float flexibleWidth_ = -1, flexibleHeight_ = -1;
    int layoutPriority_ = 1;
};

class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rt, Axis axis);
    // Never below the minimum size.
    static float GetPreferredSize(const RectTransform& rt, Axis axis);
    static float GetFlexibleSize(const RectTransform& rt, Axis axis);
    // Taken out of its parent's layout by a LayoutElement.
    static bool IgnoresLayout(const RectTransform& rt);
};

} // namespace eng
