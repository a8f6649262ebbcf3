/*
 * Computes chance rolls, angle wrapping, circle measures and interpolation without keeping state
 * of its own.
 */
#include "core/FloatExtension.h"

#include <cmath>

#include "engine/core/Random.h"

namespace {
constexpr float kPi = 3.1415927f;
}

// A p below 0.01 always fails and one of 0.99 or more always succeeds.
bool FloatExtension::Roll(float p) { return p >= eng::Random::Shared().Range(0.01f, 0.99f); }

float FloatExtension::AsNormalizedAngle(float degrees) {
    if (!std::isfinite(degrees)) return 0;
    if (degrees < 0) degrees += 360.f * std::ceil(-degrees / 360.f);
    if (degrees > 360) degrees -= 360.f * std::floor(degrees / 360.f);
    // -450 has gained 720 and arrives as 270, which returns -90; 180 returns -180.
    return degrees < 180 ? degrees : degrees - 360;
}

float FloatExtension::GetCircleArea(float r) { return r * kPi * r; }
float FloatExtension::GetCircleCircumference(float r) { return r * kPi * 2; }
bool FloatExtension::IsNearlyEqual(float a, float b, float threshold) { return std::fabs(a - b) <= threshold; }
float FloatExtension::Lerp(float from, float to, float pct) { return from + (to - from) * pct; }
