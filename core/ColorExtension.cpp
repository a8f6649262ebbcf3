#include "core/ColorExtension.h"

#include <algorithm>
#include <cmath>

eng::Color ColorExtension::NewDarken(eng::Color colour, float darkenFactor) {
    float factor = std::isfinite(darkenFactor) ? std::clamp(darkenFactor, 0.f, 1.f) : 0.f;
    // Hue and saturation do not change when value is scaled, so scaling the
    // channels is the HSV round trip without its rounding.
    float k = 1.f - factor;
    return {colour.r * k, colour.g * k, colour.b * k, colour.a};
}
