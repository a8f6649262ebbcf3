/*
 * Measures and places children in a grid of equal cells. The horizontal input step gathers the
 * children that the later steps use, and the vertical one may need the width already set, so the
 * order is horizontal input, horizontal layout, vertical input, vertical layout. Sizes are written
 * in the first layout step and positions in the second.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <climits>
#include <cmath>

namespace eng {

namespace {
// Rounds up: 7 children in lines of 3 need 3 lines. A divisor of zero or less returns a itself.
int CeilDiv(int a, int b) { return b > 0 ? a / b + (a % b != 0) : a; }

// Cells of `cell` with `gap` between that fit in `room`, at least one; any number when they take no room.
int CellsThatFit(float room, float cell, float gap) {
    // Also keeps the division below from having a zero divisor.
    if (cell + gap <= 0) return INT_MAX;
    // The last cell needs no gap after it, so one gap is added to the room: 320 with cells of 100
    // and gaps of 10 gives 330 / 110 = 3. The small extra absorbs float rounding.
    double n = std::floor((room + gap + 0.001f) / (cell + gap));
    // Written as a negation so that NaN also gives 1. The upper bound is tested in double, before
    // a cast that could overflow.
    if (!(n >= 1)) return 1;
    return n >= INT_MAX ? INT_MAX : static_cast<int>(n);
}
} // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int count = static_cast<int>(rectChildren_.size());
    int minColumns, preferredColumns;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, constraintCount_);
    } else {
        minColumns = 1;
        // Prefers a roughly square block: 7 children give 3 columns.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    float pad = static_cast<float>(padding().horizontal());
    // Every column brings a gap and one is taken off again: 3 columns of 100 with gaps of 10 come
    // to 320 plus padding.
    SetLayoutInputForAxis(pad + (cellSize_.x + spacing_.x) * minColumns - spacing_.x,
                          pad + (cellSize_.x + spacing_.x) * preferredColumns - spacing_.x, -1, Axis::Horizontal);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int count = static_cast<int>(rectChildren_.size());
    int minRows;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = CeilDiv(count, constraintCount_);
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        // Reads the width the rectangle has now, so a later change of width makes this row count
        // stale.
        float width = rectTransform().rect().width;
        minRows = CeilDiv(count, CellsThatFit(width - padding().horizontal(), cellSize_.x, spacing_.x));
    }
    float space = static_cast<float>(padding().vertical()) + (cellSize_.y + spacing_.y) * minRows - spacing_.y;
    SetLayoutInputForAxis(space, space, -1, Axis::Vertical);
}

void GridLayoutGroup::SetCellsAlongAxis(Axis axis) {
    // Sizes go in the horizontal step; positions need both sizes and go in the vertical one.
    if (axis == Axis::Horizontal) {
        for (RectTransform* child : rectChildren_)
            child->Set({0, 1}, {0, 1}, child->pivot(), child->anchoredPosition(), cellSize_);
        return;
    }
    int count = static_cast<int>(rectChildren_.size());
    // The clamps below need an upper bound of at least 1.
    if (count == 0) return;
    Vec2 size = rectTransform().rect().size();
    int cellsX = 1, cellsY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellsX = constraintCount_;
        if (count > cellsX) cellsY = CeilDiv(count, cellsX);
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellsY = constraintCount_;
        if (count > cellsY) cellsX = CeilDiv(count, cellsY);
    } else {
        cellsX = CellsThatFit(size.x - padding().horizontal(), cellSize_.x, spacing_.x);
        cellsY = CellsThatFit(size.y - padding().vertical(), cellSize_.y, spacing_.y);
    }
    // Relies on the order of the Corner values: odd ones are on the right, the last two at the
    // bottom.
    int cornerX = static_cast<int>(startCorner_) % 2, cornerY = static_cast<int>(startCorner_) / 2;
    int perLine, actualX, actualY;
    if (startAxis_ == StartAxis::Horizontal) {
        perLine = cellsX;
        // Limited to the cells in use, so that alignment works on the real block and an INT_MAX
        // from CellsThatFit never reaches the size sum.
        actualX = std::clamp(cellsX, 1, count);
        actualY = std::clamp(cellsY, 1, CeilDiv(count, perLine));
    } else {
        perLine = cellsY;
        actualY = std::clamp(cellsY, 1, count);
        actualX = std::clamp(cellsX, 1, CeilDiv(count, perLine));
    }
    Vec2 required{actualX * cellSize_.x + (actualX - 1) * spacing_.x, actualY * cellSize_.y + (actualY - 1) * spacing_.y};
    Vec2 start{GetStartOffset(Axis::Horizontal, required.x), GetStartOffset(Axis::Vertical, required.y)};
    for (int i = 0; i < count; ++i) {
        int x = startAxis_ == StartAxis::Horizontal ? i % perLine : i / perLine;
        int y = startAxis_ == StartAxis::Horizontal ? i / perLine : i % perLine;
        // Mirrors the column: with 3 columns, child 3 falls in column 0 and moves to column 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        SetChildAlongAxis(*rectChildren_[i], Axis::Horizontal, start.x + (cellSize_.x + spacing_.x) * x, cellSize_.x);
        SetChildAlongAxis(*rectChildren_[i], Axis::Vertical, start.y + (cellSize_.y + spacing_.y) * y, cellSize_.y);
    }
}

} // namespace eng
