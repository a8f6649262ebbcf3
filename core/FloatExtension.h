#pragma once
// Float helpers: chance rolls, angles, circles and comparisons.
#include <optional>

class FloatExtension {
public:
    // True when p is at least a uniform draw in [0.01, 0.99].
    static bool Roll(float p);
    // Into [-180, 180).
    static float AsNormalizedAngle(float degrees);
    static float GetCircleArea(float r);
    static float GetCircleCircumference(float r);
    static bool IsNearlyEqual(float a, float b, float threshold);
    // Not clamped.
    static float Lerp(float from, float to, float pct);

    template <class T>
    static T GetValueOrDefault(const std::optional<T>& value, T defaultValue) {
        return value ? *value : defaultValue;
    }
};
