#pragma once
// Simple solid shapes for the town (lots, houses, roofs) as lists of
// triangles in world space, flat coloured or textured.
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct MeshTriangle {
    Vec3 p[3];
    Vec2 uv[3] = {{0, 0}, {1, 0}, {1, 1}};
    Color color = Color::White();
};

struct Mesh {
    std::vector<MeshTriangle> triangles;

    // An axis-aligned box around `center`; each face has uv 0..1.
    static Mesh Box(Vec3 center, Vec3 size, Color color);
    // A gable roof: a triangle profile in the x-y plane (apex on top)
    // extruded along z; `center` is the middle of its base.
    static Mesh Prism(Vec3 center, Vec3 size, Color color);

    Mesh& Append(const Mesh& other);
    Mesh Transformed(const Quat& rotation, Vec3 position, Vec3 scale = Vec3::One()) const;
    // Flat shading: each face darkens with the angle between its normal and
    // the direction towards the light.
    Mesh& Shade(Vec3 towardsLight, float ambient = 0.45f);
};

} // namespace eng
