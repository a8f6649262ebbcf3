#pragma once
// Integer grid places and the rectangle helpers of the flexible grid.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

struct Vector2Int {
    int32_t x = 0, y = 0;
    constexpr bool operator==(const Vector2Int&) const = default;
};

// Cells (x, y) from the top-left; x, y the minimum corner.
struct RectInt {
    int32_t x = 0, y = 0, width = 0, height = 0;
    constexpr int32_t xMax() const { return x + width; }
    constexpr int32_t yMax() const { return y + height; }
    constexpr Vector2Int size() const { return {width, height}; }
    constexpr bool operator==(const RectInt&) const = default;
};

namespace RectExtensions {

eng::Rect BoundingBox(const eng::Rect& a, const eng::Rect& b);
RectInt BoundingBox(const RectInt& a, const RectInt& b);
eng::Rect BoundingBox(const std::vector<eng::Rect>& list);
RectInt BoundingBox(const std::vector<RectInt>& list);
float GetRatio(Vector2Int pair);
// Rows outer, columns inner.
std::vector<Vector2Int> GetOccupiedCells(const RectInt& r);

} // namespace RectExtensions
