#pragma once
// Children in cells of one size, filled row by row or column by column from
// a chosen corner, with as many columns (or rows) as fit, or a fixed count.
#include "engine/ui/LayoutGroup.h"

namespace eng {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class StartAxis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Corner startCorner() const { return startCorner_; }
    void SetStartCorner(Corner c) { startCorner_ = c; SetDirty(); }
    StartAxis startAxis() const { return startAxis_; }
    void SetStartAxis(StartAxis a) { startAxis_ = a; SetDirty(); }
    Vec2 cellSize() const { return cellSize_; }
    void SetCellSize(Vec2 s) { cellSize_ = s; SetDirty(); }
    Vec2 spacing() const { return spacing_; }
    void SetSpacing(Vec2 s) { spacing_ = s; SetDirty(); }
    Constraint constraint() const { return constraint_; }
    void SetConstraint(Constraint c) { constraint_ = c; SetDirty(); }
    int constraintCount() const { return constraintCount_; }
    void SetConstraintCount(int n) { constraintCount_ = std::max(1, n); SetDirty(); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(Axis::Horizontal); }
    void SetLayoutVertical() override { SetCellsAlongAxis(Axis::Vertical); }

private:
    void SetCellsAlongAxis(Axis axis);
    Corner startCorner_ = Corner::UpperLeft;
    StartAxis startAxis_ = StartAxis::Horizontal;
    Vec2 cellSize_{100, 100};
    Vec2 spacing_{0, 0};
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

} // namespace eng
