/*
 * Places children in a grid where one child may span several cells, and sizes the cells to fill
 * the container. The horizontal input pass does the whole job for both axes: it sets the container
 * size, finds a place for the children, derives the grid size from the box they cover, and turns
 * cells into rectangles that it writes to the children. The preferred sizes read the target size
 * and needed grid stored by that pass, so they are current only after it has run.
 */
#include "ui_kit/FlexibleGridLayout.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/ContentSizeFitter.h"

namespace {

bool Fitted(const eng::ContentSizeFitter* f, bool horizontal) {
    // A missing or disabled fitter counts as no fitting, and the axis then takes its size from the
    // container.
    if (!f || !f->isActiveAndEnabled()) return false;
    return (horizontal ? f->horizontalFit() : f->verticalFit()) != eng::ContentSizeFitter::FitMode::Unconstrained;
}

// Grid sizes are used as divisors and loop bounds, so zero and negative values are raised to 1.
Vector2Int AtLeastOne(Vector2Int v) { return {std::max(v.x, 1), std::max(v.y, 1)}; }

// Returns a reference into the argument, which lets the ratio search step the candidate's count in
// place on either axis.
int32_t& StartCount(Vector2Int& v, FlexibleGridLayout::Axis axis) {
    return axis == FlexibleGridLayout::Axis::Horizontal ? v.x : v.y;
}

} // namespace

bool FlexibleGridLayout::horizontalFit() const { return Fitted(GetComponent<eng::ContentSizeFitter>(), true); }
bool FlexibleGridLayout::verticalFit() const { return Fitted(GetComponent<eng::ContentSizeFitter>(), false); }

Vector2Int FlexibleGridLayout::SafeBase() const { return AtLeastOne(baseGridSize); }

float FlexibleGridLayout::Padding(Axis axis) const {
    return static_cast<float>(axis == Axis::Horizontal ? padding().horizontal() : padding().vertical());
}

float FlexibleGridLayout::ContainerSize(Axis axis) const {
    eng::Vec2 s = rectTransform().rect().size();
    return axis == Axis::Horizontal ? s.x : s.y;
}

float FlexibleGridLayout::preferredWidth() const {
    float needed = spacing.x * static_cast<float>(neededGridSize.x - 1) +
                   baseCellSize.x * static_cast<float>(neededGridSize.x) + Padding(Axis::Horizontal);
    // NaN stands for a size not known yet. It is tested by hand because std::max gives a different
    // answer depending on which argument is NaN. If both are NaN, the result is NaN.
    if (std::isnan(needed)) return targetContainerSize.x;
    if (std::isnan(targetContainerSize.x)) return needed;
    return std::max(targetContainerSize.x, needed);
}

float FlexibleGridLayout::preferredHeight() const {
    float needed = spacing.y * static_cast<float>(neededGridSize.y - 1) +
                   baseCellSize.y * static_cast<float>(neededGridSize.y) + Padding(Axis::Vertical);
    if (std::isnan(needed)) return targetContainerSize.y;
    if (std::isnan(targetContainerSize.y)) return needed;
    return std::max(targetContainerSize.y, needed);
}

void FlexibleGridLayout::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    UpdateBaseCellSize();
    const Vector2Int base = SafeBase();
    // A fitted axis derives the container from the cells: 3 columns of 100 with spacing 10 and 20
    // of padding in total give 20 + 300 + 20 = 340. An axis without fitting takes the present size
    // of the rectangle.
    targetContainerSize.x = horizontalFit() ? spacing.x * static_cast<float>(base.x - 1) +
                                                  baseCellSize.x * static_cast<float>(base.x) + Padding(Axis::Horizontal)
                                            : ContainerSize(Axis::Horizontal);
    targetContainerSize.y = verticalFit() ? spacing.y * static_cast<float>(base.y - 1) +
                                                baseCellSize.y * static_cast<float>(base.y) + Padding(Axis::Vertical)
                                          : ContainerSize(Axis::Vertical);

    childrenLayouts.clear();
    std::vector<eng::GameObject*> children = gameObject().children();
    // Children without a layout element get an empty entry, which keeps this list, the grid
    // positions and the rectangles aligned by child index. Such a child takes one cell.
    for (eng::GameObject* child : children) childrenLayouts.emplace_back(child->GetComponent<FlexibleLayoutElement>());
    if (children.empty()) {
        actualCellSize = {NaN(), NaN()};
        actualGridSize = neededGridSize = {0, 0};
        return;
    }
    std::vector<RectInt> gridPositions = CalculateBestGridPositions();
    const Vector2Int needed = NeededSize(gridPositions);
    actualGridSize = CalculateActualGridSize(needed);
    std::vector<eng::Rect> positions = CalculatePositions(actualGridSize, gridPositions);
    for (size_t i = 0; i < children.size(); ++i) {
        auto* rt = children[i]->transformAs<eng::RectTransform>();
        // A child without a RectTransform is not moved, yet it has already taken its cells in the
        // grid.
        if (!rt) continue;
        SetChildAlongAxis(*rt, eng::Axis::Horizontal, positions[i].x, positions[i].width);
        SetChildAlongAxis(*rt, eng::Axis::Vertical, positions[i].y, positions[i].height);
    }
    neededGridSize = needed;
}

void FlexibleGridLayout::UpdateBaseCellSize() {
    const Vector2Int base = SafeBase();
    // A fitted axis keeps its cell size, since the container is computed from it, and has it
    // filled in only when it is NaN. Otherwise the container is divided: 340 wide with 20 of
    // padding, spacing 10 and 3 columns gives (340 - 20 - 20) / 3 = 100.
    if (!horizontalFit() || std::isnan(baseCellSize.x))
        baseCellSize.x = (targetContainerSize.x - spacing.x * static_cast<float>(base.x - 1) -
                          static_cast<float>(padding().left) - static_cast<float>(padding().right)) /
                         static_cast<float>(base.x);
    if (!verticalFit() || std::isnan(baseCellSize.y))
        baseCellSize.y = (targetContainerSize.y - spacing.y * static_cast<float>(base.y - 1) -
                          static_cast<float>(padding().top) - static_cast<float>(padding().bottom)) /
                         static_cast<float>(base.y);
}

Vector2Int FlexibleGridLayout::NeededSize(const std::vector<RectInt>& gridPositions) {
    std::vector<RectInt> placed;
    // Children without a place are dropped first, so the box spans only cells that are really
    // used.
    for (const auto& r : gridPositions)
        if (IsPlaced(r)) placed.push_back(r);
    return RectExtensions::BoundingBox(placed).size();
}

// Starts from the base grid and, when the ratio is to be kept, tries other counts on the start
// axis only. An exact match ends the search; otherwise the closest ratio wins, and on a tie the
// earlier candidate stays.
std::vector<RectInt> FlexibleGridLayout::CalculateBestGridPositions() const {
    const Vector2Int base = SafeBase();
    std::vector<RectInt> best = CalculateGridPositions(base);
    if (!preserveGridRatio) return best;
    const float ratio = RectExtensions::GetRatio(base);
    const float current = RectExtensions::GetRatio(NeededSize(best));
    if (current == ratio) return best;
    float bestDistance = GetRatioDistance(ratio, current);

    // Returns true only for an exact ratio, which tells the loops below to stop. A merely closer
    // layout is kept in `best` while the search goes on.
    auto consider = [&](Vector2Int candidate) {
        std::vector<RectInt> positions = CalculateGridPositions(candidate);
        const float r = RectExtensions::GetRatio(NeededSize(positions));
        if (r == ratio) {
            best = std::move(positions);
            return true;
        }
        const float d = GetRatioDistance(ratio, r);
        if (d < bestDistance) {
            bestDistance = d;
            best = std::move(positions);
        }
        return false;
    };

    // Children that spill past the grid do so across the start axis: below
    // the rows when filling rows (narrower than wanted), right of the
    // columns when filling columns (wider). More room on the start axis
    // takes them back in; otherwise less room on it spreads them the other way.
    const bool spilled = startAxis == Axis::Horizontal ? current < ratio : current > ratio;
    Vector2Int candidate = base;
    const int32_t baseCount = StartCount(candidate, startAxis);
    if (spilled) {
        if (overfilledBehavior == OverfilledBehavior::Truncate ||
            (overfilledBehavior == OverfilledBehavior::Overflow && !allowOverflowOnStartAxis))
            return best;
        // Doubling the base count bounds the search. With a 2x2 base filling rows and 9 single
        // cells, two columns need 2x5; three columns give 3x3, which matches the square ratio and
        // ends the loop.
        while (StartCount(candidate, startAxis) < baseCount * 2) {
            ++StartCount(candidate, startAxis);
            if (consider(candidate)) return best;
        }
        return best;
    }
    // Fewer cells on the start axis push children onto further bands. With a 4x4 base filling rows
    // and 4 single cells, the layout goes from 4x1 through 3x2 to 2x2, which matches.
    while (StartCount(candidate, startAxis) > 1) {
        --StartCount(candidate, startAxis);
        if (consider(candidate)) return best;
    }
    return best;
}

std::vector<RectInt> FlexibleGridLayout::CalculateGridPositions(Vector2Int gridSize) const {
    gridSize = AtLeastOne(gridSize);
    Cells occupied;
    std::vector<RectInt> out;
    out.reserve(childrenLayouts.size());
    // Children are placed greedily in order, and each search starts again from the first cell, so
    // a later small child can fill a gap. In 3 columns, spans of 2, 2 and 1 land at (0,0), (0,1)
    // and (2,0).
    for (const auto& entry : childrenLayouts) {
        RectInt place = FindFirstAvailablePosition(occupied, entry, gridSize);
        for (const auto& c : RectExtensions::GetOccupiedCells(place)) occupied.insert({c.x, c.y});
        out.push_back(place);
    }
    return out;
}

RectInt FlexibleGridLayout::FindFirstAvailablePosition(const Cells& occupiedCells,
                                                       const eng::Ref<FlexibleLayoutElement>& element,
                                                       Vector2Int gridSize) const {
    gridSize = AtLeastOne(gridSize);
    Vector2Int span = element ? AtLeastOne(element->span) : Vector2Int{1, 1};
    const bool truncate = overfilledBehavior == OverfilledBehavior::Truncate;
    // Past the last occupied band every place at its start is free, so an
    // unbounded search ends there at the latest.
    int32_t lastBand = 0;
    // The band count is one past the highest occupied index: cells down to row 2 give 3, so rows 0
    // to 3 are searched and row 3 is still empty. With nothing occupied, row 0 alone is enough.
    for (const auto& [x, y] : occupiedCells) lastBand = std::max(lastBand, (startAxis == Axis::Horizontal ? y : x) + 1);
    if (startAxis == Axis::Horizontal) {
        const int32_t rows = truncate ? gridSize.y : lastBand + 1;
        for (int32_t y = 0; y < rows; ++y)
            for (int32_t x = 0; x < gridSize.x; ++x) {
                RectInt r{x, y, span.x, span.y};
                if (CanFitInPosition(r, gridSize, occupiedCells)) return r;
            }
    } else {
        const int32_t columns = truncate ? gridSize.x : lastBand + 1;
        for (int32_t x = 0; x < columns; ++x)
            for (int32_t y = 0; y < gridSize.y; ++y) {
                RectInt r{x, y, span.x, span.y};
                if (CanFitInPosition(r, gridSize, occupiedCells)) return r;
            }
    }
    // Reached only when truncating, where the search stops at the grid's own size. The other modes
    // find a place in the free band at the latest.
    return NO_POSITION_FOUND;
}

bool FlexibleGridLayout::CanFitInPosition(const RectInt& r, Vector2Int gridSize, const Cells& occupiedCells) const {
    if (overfilledBehavior == OverfilledBehavior::Truncate && (r.yMax() > gridSize.y || r.xMax() > gridSize.x))
        return false;
    // A child at least as wide as the grid may start at the beginning of a row and stick out, or
    // it would fit nowhere. In 3 columns a span of 5 is accepted at x 0 and refused at x 1. When
    // truncating, the check above has already refused it.
    if (startAxis == Axis::Horizontal && r.xMax() > gridSize.x && !(r.width >= gridSize.x && r.x == 0)) return false;
    if (startAxis == Axis::Vertical && r.yMax() > gridSize.y && !(r.height >= gridSize.y && r.y == 0)) return false;
    for (const auto& c : RectExtensions::GetOccupiedCells(r))
        if (occupiedCells.contains({c.x, c.y})) return false;
    return true;
}

Vector2Int FlexibleGridLayout::CalculateActualGridSize(Vector2Int needed) const {
    Vector2Int size = SafeBase();
    // The container is later divided by this size. With a 3x2 base and 4x1 needed, fitting the
    // overfill gives 4x2, and fitting the underfill as well gives 4x1. Without the first, the size
    // stays at 3 columns and the fourth lies beyond them.
    if (overfilledBehavior == OverfilledBehavior::Fit) size = {std::max(size.x, needed.x), std::max(size.y, needed.y)};
    if (underfilledBehavior == UnderfilledBehavior::Fit) {
        if (needed.x < size.x) size.x = needed.x;
        if (needed.y < size.y) size.y = needed.y;
    }
    // No child placed at all still leaves a grid to divide the container by.
    return AtLeastOne(size);
}

std::vector<eng::Rect> FlexibleGridLayout::CalculatePositions(Vector2Int gridSize, const std::vector<RectInt>& gridPositions) {
    gridSize = AtLeastOne(gridSize);
    actualCellSize.x = (targetContainerSize.x - spacing.x * static_cast<float>(gridSize.x - 1) -
                        static_cast<float>(padding().left) - static_cast<float>(padding().right)) /
                       static_cast<float>(gridSize.x);
    actualCellSize.y = (targetContainerSize.y - spacing.y * static_cast<float>(gridSize.y - 1) -
                        static_cast<float>(padding().top) - static_cast<float>(padding().bottom)) /
                       static_cast<float>(gridSize.y);
    std::vector<eng::Rect> positions(gridPositions.size());
    std::vector<RectInt> placedPlaces;
    std::vector<int32_t> placed;
    std::vector<eng::GameObject*> children = gameObject().children();
    for (size_t i = 0; i < gridPositions.size(); ++i) {
        const RectInt& p = gridPositions[i];
        // The child keeps a default rectangle and stays out of the alignment below, so it cannot
        // shift the others.
        if (!IsPlaced(p)) {
            const std::string name = i < children.size() ? children[i]->name() : std::string();
            eng::Log::Warning("No available position found for child " + std::to_string(i) + ": " + name +
                              ". Child will be hidden.");
            continue;
        }
        const auto fx = static_cast<float>(p.x), fy = static_cast<float>(p.y);
        const auto fw = static_cast<float>(p.width), fh = static_cast<float>(p.height);
        // A span also covers the gaps inside it: with cells of 100 and spacing 10, column 1 with
        // span 2 starts at 110 and is 210 wide. Padding is not included yet; the alignment step
        // adds it.
        positions[i] = {fx * (actualCellSize.x + spacing.x), fy * (actualCellSize.y + spacing.y),
                        fw * actualCellSize.x + (fw - 1) * spacing.x, fh * actualCellSize.y + (fh - 1) * spacing.y};
        placed.push_back(static_cast<int32_t>(i));
    }
    // Blocks are found among the placed children only, then mapped back.
    std::vector<RectInt> placedGrid;
    for (int32_t i : placed) placedGrid.push_back(gridPositions[static_cast<size_t>(i)]);
    // Along the start axis each block is aligned by itself, so a half-filled last row can be
    // centred without moving the full rows.
    IndependentBlocks blocks = FindIndependantBlocks(placedGrid, startAxis);
    for (Block& b : blocks.blocks) {
        // Block indexes count placed children only. If child 1 has no place, `placed` is {0, 2, 3}
        // and block index 1 means child 2.
        for (int32_t& k : b.elementIndexes) k = placed[static_cast<size_t>(k)];
        CalculateAndApplyOffsetInBlock(b.elementIndexes, positions, startAxis);
    }
    // Across the start axis the placed children move as one group, which keeps the distances
    // between rows or columns.
    CalculateAndApplyOffsetInBlock(placed, positions, OtherAxis(startAxis));
    return positions;
}

// Groups children whose ranges of rows (or columns, when filling columns) overlap, directly or
// through another child. Ranges include both ends, so neighbouring rows without a shared child
// stay separate.
FlexibleGridLayout::IndependentBlocks FlexibleGridLayout::FindIndependantBlocks(const std::vector<RectInt>& gridPositions,
                                                                                Axis axis) {
    IndependentBlocks result;
    auto& blocks = result.blocks;
    const bool rows = OtherAxis(axis) == Axis::Vertical;
    for (size_t i = 0; i < gridPositions.size(); ++i) {
        const RectInt& p = gridPositions[i];
        const int32_t start = rows ? p.y : p.x;
        const int32_t end = rows ? p.yMax() - 1 : p.xMax() - 1;
        std::vector<size_t> hits;
        for (size_t b = 0; b < blocks.size(); ++b)
            if (blocks[b].min <= end && blocks[b].max >= start) hits.push_back(b);
        size_t target;
        if (hits.empty()) {
            blocks.emplace_back();
            target = blocks.size() - 1;
        } else if (hits.size() == 1) {
            target = hits.front();
        } else {
            // The new child bridges several blocks, so they become one. With blocks on rows 0 and
            // 1, a child covering both leaves a single block for rows 0 to 1.
            Block merged;
            for (size_t h : hits) {
                const Block& b = blocks[h];
                merged.elementIndexes.insert(merged.elementIndexes.end(), b.elementIndexes.begin(), b.elementIndexes.end());
                merged.min = std::min(merged.min, b.min);
                merged.max = std::max(merged.max, b.max);
            }
            // Erasing from the highest index down keeps the remaining smaller indexes valid.
            for (auto it = hits.rbegin(); it != hits.rend(); ++it) blocks.erase(blocks.begin() + static_cast<std::ptrdiff_t>(*it));
            blocks.push_back(std::move(merged));
            target = blocks.size() - 1;
        }
        Block& b = blocks[target];
        b.elementIndexes.push_back(static_cast<int32_t>(i));
        b.min = std::min(b.min, start);
        b.max = std::max(b.max, end);
    }
    return result;
}

void FlexibleGridLayout::CalculateAndApplyOffsetInBlock(const std::vector<int32_t>& indexes,
                                                        std::vector<eng::Rect>& positions, Axis axis) const {
    // Without members the bounds would keep their starting extremes and come out with a negative
    // size.
    if (indexes.empty()) return;
    // Bounds are measured once, before anything moves, so the whole group shifts by the same
    // amount and keeps its inner layout.
    const eng::Rect bounds = CalculateBlockBounds(indexes, positions);
    for (int32_t i : indexes) ApplyOffsetOnAxis(positions[static_cast<size_t>(i)], axis, bounds);
}

eng::Rect FlexibleGridLayout::CalculateBlockBounds(const std::vector<int32_t>& indexes,
                                                   const std::vector<eng::Rect>& positions) {
    float minX = FLT_MAX, minY = FLT_MAX, maxX = 0, maxY = 0;
    for (int32_t i : indexes) {
        const eng::Rect& r = positions[static_cast<size_t>(i)];
        minX = std::min(minX, r.x);
        minY = std::min(minY, r.y);
        maxX = std::max(maxX, r.xMax());
        maxY = std::max(maxY, r.yMax());
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// For a container of 340, padding of 10 on both sides and a group of 210, the shift is 10 at the
// start, (340 - 20 - 210) / 2 + 10 = 65 in the centre and 340 - 10 - 210 = 120 at the end.
void FlexibleGridLayout::ApplyOffsetOnAxis(eng::Rect& r, Axis axis, const eng::Rect& bounds) const {
    const bool x = axis == Axis::Horizontal;
    const float S = x ? targetContainerSize.x : targetContainerSize.y;
    const float E = x ? bounds.width : bounds.height;
    const float P = Padding(axis);
    const float first = static_cast<float>(x ? padding().left : padding().top);
    const float last = static_cast<float>(x ? padding().right : padding().bottom);
    const float a = GetAlignmentOnAxis(x ? eng::Axis::Horizontal : eng::Axis::Vertical);
    float& at = x ? r.x : r.y;
    // With no room to spare, the alignment is ignored and the group starts at the leading padding,
    // so whatever does not fit sticks out at the far end.
    if (a == 0 || S <= E + P)
        at += first;
    else if (a == 0.5f)
        at += (S - P - E) * 0.5f + first;
    else
        at += S - last - E;
}
