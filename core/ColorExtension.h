#pragma once
// Colour copies with parts replaced.
#include "engine/core/Math.h"

class ColorExtension {
public:
    // The other colour's red, green and blue with this colour's alpha.
    static constexpr eng::Color NewRGB(eng::Color colour, eng::Color other) { return {other.r, other.g, other.b, colour.a}; }
    static constexpr eng::Color NewAlpha(eng::Color colour, float alpha) { return {colour.r, colour.g, colour.b, alpha}; }
    // Scales the colour's value (HSV) by 1 - darkenFactor (factor clamped to
    // 0..1); hue, saturation and alpha are kept.
    static eng::Color NewDarken(eng::Color colour, float darkenFactor);
};
