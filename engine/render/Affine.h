#pragma once
// A 2D affine map on the drawing surface (pixels, origin top-left, y down):
// x' = a*x + c*y + tx, y' = b*x + d*y + ty.
#include <cmath>

#include "engine/core/Math.h"

namespace eng {

struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // (*this)(o(p)): `o` applies first.
    constexpr Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    constexpr bool IsAxisAligned() const { return b == 0 && c == 0 && a > 0 && d > 0; }

    static constexpr Affine Identity() { return {}; }
    static constexpr Affine Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static constexpr Affine Scale(float sx, float sy, Vec2 pivot = {}) {
        return {sx, 0, 0, sy, pivot.x - sx * pivot.x, pivot.y - sy * pivot.y};
    }
    // Counter-clockwise as seen on screen, like a positive Z rotation in the scene.
    static Affine Rotate(float degrees, Vec2 pivot = {}) {
        float r = degrees * kDeg2Rad, cs = std::cos(r), sn = std::sin(r);
        Affine m{cs, -sn, sn, cs, 0, 0};
        return Translate(pivot) * m * Translate(-pivot);
    }
    // A flat card turned about its vertical axis, seen head-on: it narrows
    // with the cosine and shows its back mirrored past 90 degrees.
    static Affine FlipAboutVertical(float degrees, Vec2 pivot) {
        return Scale(std::cos(degrees * kDeg2Rad), 1, pivot);
    }
    // Any 3D rotation of a flat rectangle, projected orthographically. The
    // scene's y axis points up, the surface's down, hence the sign changes.
    static Affine Rotate3D(const Quat& q, Vec2 pivot) {
        Vec3 ex = q * Vec3{1, 0, 0}, ey = q * Vec3{0, 1, 0};
        Affine m{ex.x, -ex.y, -ey.x, ey.y, 0, 0};
        return Translate(pivot) * m * Translate(-pivot);
    }
};

} // namespace eng
