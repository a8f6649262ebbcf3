#pragma once
// Copies of vectors with one component replaced, and path lengths.
#include <cmath>
#include <vector>

#include "engine/core/Math.h"

class VectorExtension {
public:
    static constexpr eng::Vec2 NewX(eng::Vec2 v, float x) { return {x, v.y}; }
    static constexpr eng::Vec2 NewY(eng::Vec2 v, float y) { return {v.x, y}; }
    static constexpr eng::Vec3 NewX(eng::Vec3 v, float x) { return {x, v.y, v.z}; }
    static constexpr eng::Vec3 NewY(eng::Vec3 v, float y) { return {v.x, y, v.z}; }
    static constexpr eng::Vec3 NewZ(eng::Vec3 v, float z) { return {v.x, v.y, z}; }
    static eng::Vec3 NewAbs(eng::Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
    // Sum of the distances between consecutive points; 0 for fewer than two.
    static float TotalDistance(const std::vector<eng::Vec3>& points) {
        float total = 0;
        for (size_t i = 1; i < points.size(); ++i) total += eng::Vec3::Distance(points[i - 1], points[i]);
        return total;
    }
};
