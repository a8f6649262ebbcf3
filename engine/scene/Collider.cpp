#include "engine/scene/Collider.h"

#include <array>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Physics.h"
#include "engine/scene/PhysicsWorld.h"

namespace eng {

namespace {

constexpr float kEps = 1e-6f;

// Smallest t >= 0 where |o + d t| = r, entering from outside.
bool RaySphere(Vec3 o, Vec3 d, float r, float& t) {
    float a = Vec3::Dot(d, d);
    float b = Vec3::Dot(o, d);
    float c = Vec3::Dot(o, o) - r * r;
    if (c < 0 || a < kEps) return false;
    float disc = b * b - a * c;
    if (disc < 0) return false;
    t = (-b - std::sqrt(disc)) / a;
    return t >= 0;
}

float Axis(Vec3 v, int i) { return i == 0 ? v.x : i == 1 ? v.y : v.z; }
Vec3 Unit(int i, float s) { return i == 0 ? Vec3{s, 0, 0} : i == 1 ? Vec3{0, s, 0} : Vec3{0, 0, s}; }

// A ray against a box of half sizes `h` at the origin, widened by `r` with
// rounded edges and corners (the space a sphere's centre can touch the box
// from). `o`, `d` are in the box's frame.
bool RayRoundedBox(Vec3 o, Vec3 d, Vec3 h, float r, float& tHit) {
    Vec3 q{std::clamp(o.x, -h.x, h.x), std::clamp(o.y, -h.y, h.y), std::clamp(o.z, -h.z, h.z)};
    if ((o - q).Length() <= r) return false;  // already touching

    // Slab test against the box grown by r on every side.
    float tMin = 0, tMax = Physics::kInfinity;
    for (int i = 0; i < 3; ++i) {
        float oi = Axis(o, i), di = Axis(d, i), hi = Axis(h, i) + r;
        if (std::fabs(di) < kEps) {
            if (oi < -hi || oi > hi) return false;
            continue;
        }
        float t0 = (-hi - oi) / di, t1 = (hi - oi) / di;
        if (t0 > t1) std::swap(t0, t1);
        tMin = std::max(tMin, t0);
        tMax = std::min(tMax, t1);
        if (tMin > tMax) return false;
    }
    Vec3 p = o + d * tMin;
    int outside = 0;
    for (int i = 0; i < 3; ++i) outside += std::fabs(Axis(p, i)) > Axis(h, i) + 1e-5f;
    if (outside <= 1) {
        tHit = tMin;
        return true;
    }
    // Near an edge or a corner: the rounded parts decide.
    float best = Physics::kInfinity, t;
    for (int sx = -1; sx <= 1; sx += 2)
        for (int sy = -1; sy <= 1; sy += 2)
            for (int sz = -1; sz <= 1; sz += 2)
                if (RaySphere(o - Vec3{sx * h.x, sy * h.y, sz * h.z}, d, r, t)) best = std::min(best, t);
    for (int a = 0; a < 3; ++a) {
        int b = (a + 1) % 3, c = (a + 2) % 3;
        for (int sb = -1; sb <= 1; sb += 2)
            for (int sc = -1; sc <= 1; sc += 2) {
                Vec3 o2 = o - Unit(b, sb * Axis(h, b)) - Unit(c, sc * Axis(h, c));
                // Drop the edge's own axis: a circle in the other two.
                Vec3 flatO = o2 - Unit(a, Axis(o2, a)), flatD = d - Unit(a, Axis(d, a));
                if (!RaySphere(flatO, flatD, r, t)) continue;
                if (std::fabs(Axis(o, a) + Axis(d, a) * t) <= Axis(h, a)) best = std::min(best, t);
            }
    }
    if (best == Physics::kInfinity) return false;
    tHit = best;
    return true;
}

} // namespace

void Collider::OnEnable() { Engine::Current().GetService<PhysicsWorld>().Add(this); }
void Collider::OnDisable() { Engine::Current().GetService<PhysicsWorld>().Remove(this); }

bool BoxCollider::Cast(const Ray& ray, float r, float maxDistance, RaycastHit& hit) const {
    Affine3 m = transform().LocalToWorld();
    Vec3 c = m.Point(center);
    std::array<Vec3, 3> cols{m.cx, m.cy, m.cz};
    std::array<Vec3, 3> axes;
    Vec3 h;
    for (int i = 0; i < 3; ++i) {
        float len = cols[i].Length();
        axes[i] = len > kEps ? cols[i] / len : Unit(i, 1);
        float half = std::fabs(Axis(size, i)) * len / 2;
        (i == 0 ? h.x : i == 1 ? h.y : h.z) = half;
    }
    auto toLocal = [&](Vec3 v) { return Vec3{Vec3::Dot(v, axes[0]), Vec3::Dot(v, axes[1]), Vec3::Dot(v, axes[2])}; };
    Vec3 o = toLocal(ray.origin - c), d = toLocal(ray.direction);
    float t;
    if (!RayRoundedBox(o, d, h, r, t) || t > maxDistance) return false;
    Vec3 p = o + d * t;
    Vec3 q{std::clamp(p.x, -h.x, h.x), std::clamp(p.y, -h.y, h.y), std::clamp(p.z, -h.z, h.z)};
    Vec3 n = p - q;
    if (n.Length() < 1e-4f) {
        // A plain ray on a face: the axis it is furthest along, relative to the box.
        int best = 0;
        float score = -1;
        for (int i = 0; i < 3; ++i) {
            float s = Axis(h, i) > kEps ? std::fabs(Axis(p, i)) / Axis(h, i) : std::fabs(Axis(p, i)) * 1e6f;
            if (s > score) score = s, best = i;
        }
        n = Unit(best, Axis(p, best) >= 0 ? 1.f : -1.f);
    }
    n = n.Normalized();
    hit.collider = const_cast<BoxCollider*>(this);
    hit.distance = t;
    hit.point = c + axes[0] * q.x + axes[1] * q.y + axes[2] * q.z;
    hit.normal = axes[0] * n.x + axes[1] * n.y + axes[2] * n.z;
    return true;
}

bool SphereCollider::Cast(const Ray& ray, float r, float maxDistance, RaycastHit& hit) const {
    Affine3 m = transform().LocalToWorld();
    Vec3 c = m.Point(center);
    float scale = std::max({m.cx.Length(), m.cy.Length(), m.cz.Length()});
    float R = std::fabs(radius) * scale;
    float t;
    if (!RaySphere(ray.origin - c, ray.direction, R + r, t) || t > maxDistance) return false;
    Vec3 n = (ray.GetPoint(t) - c).Normalized();
    hit.collider = const_cast<SphereCollider*>(this);
    hit.distance = t;
    hit.normal = n;
    hit.point = c + n * R;
    return true;
}

} // namespace eng
