/*
 * Computes bounding boxes, a ratio and cell lists for rectangles kept as a minimum corner and a
 * size, so a box's size is its largest far edge minus its smallest corner.
 */
#include "ui_kit/RectExtensions.h"

#include <algorithm>

namespace RectExtensions {

eng::Rect BoundingBox(const eng::Rect& a, const eng::Rect& b) {
    const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.xMax(), b.xMax()) - x, std::max(a.yMax(), b.yMax()) - y};
}

RectInt BoundingBox(const RectInt& a, const RectInt& b) {
    const int32_t x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.xMax(), b.xMax()) - x, std::max(a.yMax(), b.yMax()) - y};
}

eng::Rect BoundingBox(const std::vector<eng::Rect>& list) {
    if (list.empty()) return {};
    // Starts from a real rectangle, since an empty one would stretch the box to the origin.
    eng::Rect box = list.front();
    for (const auto& r : list) box = BoundingBox(box, r);
    return box;
}

RectInt BoundingBox(const std::vector<RectInt>& list) {
    if (list.empty()) return {};
    RectInt box = list.front();
    for (const auto& r : list) box = BoundingBox(box, r);
    return box;
}

// Converted before dividing: 3 by 2 gives 1.5, not 1.
float GetRatio(Vector2Int pair) { return static_cast<float>(pair.x) / static_cast<float>(pair.y); }

// The far edges are exclusive: 2 by 1 at (3, 1) gives (3, 1) and (4, 1).
std::vector<Vector2Int> GetOccupiedCells(const RectInt& r) {
    std::vector<Vector2Int> cells;
    for (int32_t y = r.y; y < r.yMax(); ++y)
        for (int32_t x = r.x; x < r.xMax(); ++x) cells.push_back({x, y});
    return cells;
}

} // namespace RectExtensions
