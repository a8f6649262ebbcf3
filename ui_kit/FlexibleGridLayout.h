#pragma once
// Children on a grid of cells, each taking the columns and rows of its
// FlexibleLayoutElement (one cell without one), packed in child order into
// the first free place, row by row or column by column. The grid can keep
// its base width-to-height ratio, grow or shrink to what the children need,
// and aligns each band of children and then the whole set.
//
// Grid counts and spans below 1 count as 1, so every layout ends. A child
// that finds no place keeps an empty rectangle at the origin.
#include <cstdint>
#include <limits>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/LayoutGroup.h"
#include "ui_kit/FlexibleLayoutElement.h"
#include "ui_kit/RectExtensions.h"

class FlexibleGridLayout : public eng::LayoutGroup {
public:
    enum class Axis : int32_t { Horizontal = 0, Vertical = 1 };
    enum class OverfilledBehavior : int32_t { Truncate = 0, Overflow = 1, Fit = 2 };
    enum class UnderfilledBehavior : int32_t { Ignore = 0, Fit = 1 };

    struct Block {
        std::vector<int32_t> elementIndexes;
        int32_t min = INT32_MAX;
        int32_t max = INT32_MIN;
    };
    struct IndependentBlocks {
        std::vector<Block> blocks;
    };

    static constexpr RectInt NO_POSITION_FOUND{0, 0, 0, 0};

    Axis startAxis = Axis::Horizontal;
    OverfilledBehavior overfilledBehavior = OverfilledBehavior::Truncate;
    UnderfilledBehavior underfilledBehavior = UnderfilledBehavior::Ignore;
    eng::Vec2 spacing{0, 0};
    Vector2Int baseGridSize{3, 3};
    eng::Vec2 baseCellSize{NaN(), NaN()};
    Vector2Int actualGridSize{};
    Vector2Int neededGridSize{};
    bool preserveGridRatio = false;
    bool allowOverflowOnStartAxis = false;
    eng::Vec2 targetContainerSize{NaN(), NaN()};
    eng::Vec2 actualCellSize{};
    std::vector<eng::Ref<FlexibleLayoutElement>> childrenLayouts;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override {}
    float preferredWidth() const override;
    float preferredHeight() const override;
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}

    bool horizontalFit() const;
    bool verticalFit() const;

    using Cells = std::set<std::pair<int32_t, int32_t>>;
    void UpdateBaseCellSize();
    std::vector<RectInt> CalculateBestGridPositions() const;
    std::vector<RectInt> CalculateGridPositions(Vector2Int gridSize) const;
    RectInt FindFirstAvailablePosition(const Cells& occupiedCells, const eng::Ref<FlexibleLayoutElement>& element,
                                       Vector2Int gridSize) const;
    bool CanFitInPosition(const RectInt& r, Vector2Int gridSize, const Cells& occupiedCells) const;
    Vector2Int CalculateActualGridSize(Vector2Int needed) const;
    std::vector<eng::Rect> CalculatePositions(Vector2Int gridSize, const std::vector<RectInt>& gridPositions);
    static IndependentBlocks FindIndependantBlocks(const std::vector<RectInt>& gridPositions, Axis axis);
    void CalculateAndApplyOffsetInBlock(const std::vector<int32_t>& indexes, std::vector<eng::Rect>& positions,
                                        Axis axis) const;
    static eng::Rect CalculateBlockBounds(const std::vector<int32_t>& indexes, const std::vector<eng::Rect>& positions);
    void ApplyOffsetOnAxis(eng::Rect& position, Axis axis, const eng::Rect& blockBounds) const;
    static float GetRatioDistance(float a, float b) { return a > b ? a / b : b / a; }
    static Axis OtherAxis(Axis axis) { return axis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal; }

    // The extent of the placed children (the unplaced ones left out).
    static Vector2Int NeededSize(const std::vector<RectInt>& gridPositions);
    static bool IsPlaced(const RectInt& r) { return r.width > 0 && r.height > 0; }

private:
    static constexpr float NaN() { return std::numeric_limits<float>::quiet_NaN(); }
    Vector2Int SafeBase() const;
    float Padding(Axis axis) const;
    float ContainerSize(Axis axis) const;
};

constexpr bool JsonEnumValid(FlexibleGridLayout::Axis v) {
    return v == FlexibleGridLayout::Axis::Horizontal || v == FlexibleGridLayout::Axis::Vertical;
}
