#pragma once
// Children in a row or a column, with spacing. When the group controls a
// child's size along an axis, the child gets between its minimum and its
// preferred size as room allows, and surplus room goes to flexible children
// (every child is flexible when that axis forces expansion).
#include "engine/ui/LayoutGroup.h"

namespace eng {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float s) { spacing_ = s; SetDirty(); }
    bool childControlWidth() const { return controlSize_[0]; }
    void SetChildControlWidth(bool v) { controlSize_[0] = v; SetDirty(); }
    bool childControlHeight() const { return controlSize_[1]; }
    void SetChildControlHeight(bool v) { controlSize_[1] = v; SetDirty(); }
    bool childForceExpandWidth() const { return forceExpand_[0]; }
    void SetChildForceExpandWidth(bool v) { forceExpand_[0] = v; SetDirty(); }
    bool childForceExpandHeight() const { return forceExpand_[1]; }
    void SetChildForceExpandHeight(bool v) { forceExpand_[1] = v; SetDirty(); }
    bool reverseArrangement() const { return reverse_; }
    void SetReverseArrangement(bool v) { reverse_ = v; SetDirty(); }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    void CalcAlongAxis(Axis axis);
    void SetChildrenAlongAxis(Axis axis);

private:
    void GetChildSizes(const RectTransform& child, Axis axis, float& min, float& preferred, float& flexible) const;
    bool vertical_;
    float spacing_ = 0;
    bool controlSize_[2] = {false, false};
    bool forceExpand_[2] = {true, true};
    bool reverse_ = false;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(Axis::Horizontal);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(Axis::Vertical); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(Axis::Horizontal); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(Axis::Vertical); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(Axis::Horizontal);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(Axis::Vertical); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(Axis::Horizontal); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(Axis::Vertical); }
};

} // namespace eng
