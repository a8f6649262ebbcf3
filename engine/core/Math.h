/*
 * Supplies float arithmetic for vectors, colours, rectangles and rotations. Callers pass and
 * receive angles in degrees; radians appear only inside the trigonometry. Quat::Euler composes
 * three AngleAxis turns, the Quat products combine or apply rotations, and EulerAngles reads the
 * angles back, so those functions must agree on one axis order. The == operators compare exactly,
 * and math::Approximately is the tolerant test for single floats.
 */
#pragma once
// Small value types for positions, rotations and colours.
#include <algorithm>
#include <cmath>

namespace eng {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.f;
constexpr float kRad2Deg = 180.f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    static constexpr Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    // t is not clamped, so values outside 0 to 1 extrapolate: from x = 2 to x = 6, t = 1.5 gives
    // 8.
    static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Deliberately usable as an implicit conversion: a Vec2 can be passed where a Vec3 is expected
    // and lands on z = 0.
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 xy() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    // A length of 1e-8 or less yields the zero vector instead of a division by almost nothing, so
    // callers can't assume unit length.
    Vec3 Normalized() const { float l = Length(); return l > 1e-8f ? *this / l : Vec3{}; }
    static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters, since swapping the arguments flips the sign: X cross Y is (0, 0, 1), Y cross
    // X is (0, 0, -1).
    static constexpr Vec3 Cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
    static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    static constexpr Vec3 One() { return {1, 1, 1}; }
};

struct Color {
    // Starts as opaque white, so an unset colour used as a multiplier changes nothing.
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    static constexpr Color Lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // 0xRRGGBB or 0xRRGGBBAA when `withAlpha`.
    static constexpr Color Hex(unsigned v, bool withAlpha = false) {
        // Example: 0xFF800040 gives r = 1, g = 128/255 (about 0.5), b = 0, a = 64/255 (about
        // 0.25).
        if (withAlpha)
            return {((v >> 24) & 255) / 255.f, ((v >> 16) & 255) / 255.f, ((v >> 8) & 255) / 255.f, (v & 255) / 255.f};
        // Bits above the low 24 are ignored here, and alpha is 1.
        return {((v >> 16) & 255) / 255.f, ((v >> 8) & 255) / 255.f, (v & 255) / 255.f, 1.f};
    }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // x, y: the minimum corner
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr Vec2 size() const { return {width, height}; }
    // All four edges count as inside, so a point on the border shared by two rectangles is in
    // both. A negative width or height contains nothing.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
    constexpr bool operator==(const Rect&) const = default;
};

struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static constexpr Quat Identity() { return {}; }
    // Z, then X, then Y (degrees), the usual order for game engines.
    static Quat Euler(Vec3 deg) {
        Quat qx = AngleAxis(deg.x, {1, 0, 0}), qy = AngleAxis(deg.y, {0, 1, 0}), qz = AngleAxis(deg.z, {0, 0, 1});
        // The rightmost factor acts on a vector first. EulerAngles is derived from this exact
        // product, so change both together.
        return qy * qx * qz;
    }
    // The axis may have any length but must not be zero, or the result is not a rotation about it.
    static Quat AngleAxis(float deg, Vec3 axis) {
        Vec3 a = axis.Normalized();
        // Quaternions store half the angle: 90 degrees about Z gives h = 45 degrees and (0, 0,
        // 0.707, 0.707).
        float h = deg * kDeg2Rad * 0.5f, s = std::sin(h);
        return {a.x * s, a.y * s, a.z * s, std::cos(h)};
    }
    // Composes rotations: (a * b) * v equals a * (b * v), so b is applied first and the order
    // can't be swapped.
    constexpr Quat operator*(const Quat& q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    // Rotates v without building a matrix; needs a unit quaternion. For 90 degrees about Z and v =
    // (1, 0, 0): t = (0, 1.414, 0), t * w = (0, 1, 0), the last cross product is (-1, 0, 0), and
    // the sum is (0, 1, 0).
    constexpr Vec3 operator*(Vec3 v) const {
        Vec3 u{x, y, z};
        Vec3 t = Vec3::Cross(u, v) * 2.f;
        return v + t * w + Vec3::Cross(u, t);
    }
    constexpr Quat Inverse() const { return {-x, -y, -z, w}; }  // unit quaternions only
    Vec3 EulerAngles() const;
    constexpr bool operator==(const Quat&) const = default;
};

inline Vec3 Quat::EulerAngles() const {
    // Inverse of Euler(): rotation about X first extracted from the Y-X-Z product.
    float sinX = 2.f * (w * x - y * z);
    // Rounding can push the sine slightly past 1, where asin would return NaN.
    sinX = std::clamp(sinX, -1.f, 1.f);
    float ex = std::asin(sinX);
    float ey, ez;
    // Within about 0.8 degrees of X = 90 or -90, the Y and Z turns share an axis and can't be told
    // apart. Z is then set to 0 and Y takes the whole turn: Euler(90, 30, 10) reads back as about
    // (90, 20, 0).
    if (std::fabs(sinX) < 0.9999f) {
        ey = std::atan2(2.f * (w * y + x * z), 1.f - 2.f * (x * x + y * y));
        ez = std::atan2(2.f * (w * z + x * y), 1.f - 2.f * (x * x + z * z));
    } else {
        ey = std::atan2(-2.f * (x * z - w * y), 1.f - 2.f * (y * y + z * z));
        ez = 0;
    }
    // Negative angles move up one full turn, so -30 reads back as 330.
    auto norm = [](float r) { float d = r * kRad2Deg; return d < 0 ? d + 360.f : d; };
    return {norm(ex), norm(ey), norm(ez)};
}

namespace math {
inline float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// Equal ends return 0 rather than dividing by zero. The result is not clamped: a = 10, b = 20, v =
// 25 gives 1.5.
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.f : (v - a) / (b - a); }
// The tolerance is absolute. Above 128, neighbouring floats differ by more than 1e-5, so pass a
// larger eps for large values.
inline bool Approximately(float a, float b, float eps = 1e-5f) { return std::fabs(a - b) <= eps; }
} // namespace math

} // namespace eng
