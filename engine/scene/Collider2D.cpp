/*
 * Turns 2D colliders into world-space circles or oriented boxes and tests them against points and
 * each other. Queries rebuild the shape through WorldShape instead of caching it, so they follow
 * the transform as it stands at the call. Enabling and disabling adds the collider to and removes
 * it from the engine's PhysicsWorld.
 */
#include "engine/scene/Collider2D.h"

#include <array>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/PhysicsWorld.h"

namespace eng {

namespace {

constexpr float kEps = 1e-6f;

void Frame(const Transform& t, Vec2 offset, Vec2& center, Vec2& ax, Vec2& ay, float& sx, float& sy) {
    Affine3 m = t.LocalToWorld();
    center = m.Point(Vec3{offset.x, offset.y, 0}).xy();
    Vec2 cx = m.cx.xy(), cy = m.cy.xy();
    sx = cx.Length();
    sy = cy.Length();
    ax = sx > kEps ? cx / sx : Vec2{1, 0};
    // A column scaled to nothing has no direction to normalise, so y falls back to x turned a
    // quarter: ax (0, 1) gives ay (-1, 0).
    ay = sy > kEps ? cy / sy : Vec2{-ax.y, ax.x};
}

// The point of the box nearest to `p`.
Vec2 Closest(const Collider2D::Shape& box, Vec2 p) {
    Vec2 d = p - box.center;
    // Clamping in the box's own axes leaves an inside point where it is: with half (1, 0.5), local
    // (3, 0.2) becomes (1, 0.2).
    float u = std::clamp(Vec2::Dot(d, box.axisX), -box.half.x, box.half.x);
    float v = std::clamp(Vec2::Dot(d, box.axisY), -box.half.y, box.half.y);
    return box.center + box.axisX * u + box.axisY * v;
}

bool Contains(const Collider2D::Shape& s, Vec2 p) {
    if (s.circle) return Vec2::Distance(p, s.center) <= s.radius;
    // Rebuilding the point from the axes rounds slightly, so an exact zero distance would lose
    // some inside points.
    return Vec2::Distance(Closest(s, p), p) <= kEps;
}

// Separating axes of two boxes.
bool BoxesOverlap(const Collider2D::Shape& a, const Collider2D::Shape& b) {
    auto radiusOn = [](const Collider2D::Shape& s, Vec2 axis) {
        return std::fabs(Vec2::Dot(s.axisX, axis)) * s.half.x + std::fabs(Vec2::Dot(s.axisY, axis)) * s.half.y;
    };
    Vec2 d = b.center - a.center;
    // Two rectangles are apart exactly when one of their four face normals separates them; boxes
    // that only touch count as overlapping.
    for (Vec2 axis : std::array<Vec2, 4>{a.axisX, a.axisY, b.axisX, b.axisY})
        if (std::fabs(Vec2::Dot(d, axis)) > radiusOn(a, axis) + radiusOn(b, axis)) return false;
    return true;
}

} // namespace

void Collider2D::OnEnable() { Engine::Current().GetService<PhysicsWorld>().Add(this); }
void Collider2D::OnDisable() { Engine::Current().GetService<PhysicsWorld>().Remove(this); }

bool Collider2D::OverlapPoint(Vec2 p) const { return Contains(WorldShape(), p); }

bool Collider2D::Overlaps(const Collider2D& other) const {
    Shape a = WorldShape(), b = other.WorldShape();
    if (a.circle && b.circle) return Vec2::Distance(a.center, b.center) <= a.radius + b.radius;
    if (a.circle != b.circle) {
        const Shape& circle = a.circle ? a : b;
        const Shape& box = a.circle ? b : a;
        return Vec2::Distance(Closest(box, circle.center), circle.center) <= circle.radius;
    }
    return BoxesOverlap(a, b);
}

Collider2D::Shape BoxCollider2D::WorldShape() const {
    Shape s;
    float sx, sy;
    Frame(transform(), offset, s.center, s.axisX, s.axisY, sx, sy);
    s.half = {std::fabs(size.x) * sx / 2, std::fabs(size.y) * sy / 2};
    return s;
}

Collider2D::Shape CircleCollider2D::WorldShape() const {
    Shape s;
    s.circle = true;
    float sx, sy;
    Frame(transform(), offset, s.center, s.axisX, s.axisY, sx, sy);
    // A circle stays a circle under uneven scale: radius 0.5 with scales 2 and 3 becomes 1.5.
    s.radius = std::fabs(radius) * std::max(sx, sy);
    return s;
}

} // namespace eng
