/*
 * Builds boxes and gable roofs as triangle lists and moves, joins and shades them. Every face is
 * wound counter-clockwise seen from outside, and Shade relies on that, as it derives normals from
 * the corner order alone. Shade after Transformed, so that the light meets the final orientation.
 */
#include "engine/render/Mesh.h"

namespace eng {
namespace {

// Splits the quad along a-c; a is the bottom left of the texture and c the top right, with v
// growing downwards.
void AddQuad(Mesh& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
    // a b c d counter-clockwise seen from outside.
    m.triangles.push_back({{a, b, c}, {{0, 1}, {1, 1}, {1, 0}}, color});
    m.triangles.push_back({{a, c, d}, {{0, 1}, {1, 0}, {0, 0}}, color});
}

} // namespace

Mesh Mesh::Box(Vec3 center, Vec3 size, Color color) {
    Mesh m;
    Vec3 h = size * 0.5f;
    auto P = [&](float sx, float sy, float sz) { return center + Vec3{sx * h.x, sy * h.y, sz * h.z}; };
    AddQuad(m, P(-1, -1, 1), P(1, -1, 1), P(1, 1, 1), P(-1, 1, 1), color);      // +z
    AddQuad(m, P(1, -1, -1), P(-1, -1, -1), P(-1, 1, -1), P(1, 1, -1), color);  // -z
    AddQuad(m, P(1, -1, 1), P(1, -1, -1), P(1, 1, -1), P(1, 1, 1), color);      // +x
    AddQuad(m, P(-1, -1, -1), P(-1, -1, 1), P(-1, 1, 1), P(-1, 1, -1), color);  // -x
    AddQuad(m, P(-1, 1, 1), P(1, 1, 1), P(1, 1, -1), P(-1, 1, -1), color);      // +y
    AddQuad(m, P(-1, -1, -1), P(1, -1, -1), P(1, -1, 1), P(-1, -1, 1), color);  // -y
    return m;
}

Mesh Mesh::Prism(Vec3 center, Vec3 size, Color color) {
    Mesh m;
    Vec3 h = size * 0.5f;
    // The base lies at center.y and the apex a full size.y above it, so only x and z use the half
    // size.
    Vec3 l0 = center + Vec3{-h.x, 0, h.z}, r0 = center + Vec3{h.x, 0, h.z}, t0 = center + Vec3{0, size.y, h.z};
    Vec3 l1 = center + Vec3{-h.x, 0, -h.z}, r1 = center + Vec3{h.x, 0, -h.z}, t1 = center + Vec3{0, size.y, -h.z};
    m.triangles.push_back({{l0, r0, t0}, {{0, 1}, {1, 1}, {0.5f, 0}}, color});
    m.triangles.push_back({{r1, l1, t1}, {{0, 1}, {1, 1}, {0.5f, 0}}, color});
    AddQuad(m, r0, r1, t1, t0, color);
    AddQuad(m, l1, l0, t0, t1, color);
    AddQuad(m, l1, r1, r0, l0, color);
    return m;
}

Mesh& Mesh::Append(const Mesh& other) {
    triangles.insert(triangles.end(), other.triangles.begin(), other.triangles.end());
    return *this;
}

Mesh Mesh::Transformed(const Quat& rotation, Vec3 position, Vec3 scale) const {
    Mesh out = *this;
    // Scales first, then rotates, then moves. A scale with an odd number of negative factors
    // mirrors the mesh and turns its winding inside out.
    for (auto& t : out.triangles)
        for (auto& p : t.p) p = rotation * Vec3::Scale(p, scale) + position;
    return out;
}

Mesh& Mesh::Shade(Vec3 towardsLight, float ambient) {
    Vec3 l = towardsLight.Normalized();
    for (auto& t : triangles) {
        Vec3 n = Vec3::Cross(t.p[1] - t.p[0], t.p[2] - t.p[0]).Normalized();
        // Faces turned away keep just the ambient share; at ambient 0.45 and a cosine of 0.5 the
        // factor is 0.45 + 0.55 * 0.5 = 0.725. It multiplies the stored colour, so a second call
        // darkens further.
        float k = ambient + (1 - ambient) * std::max(0.f, Vec3::Dot(n, l));
        t.color = {t.color.r * k, t.color.g * k, t.color.b * k, t.color.a};
    }
    return *this;
}

} // namespace eng
