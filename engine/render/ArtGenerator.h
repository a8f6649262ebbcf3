#pragma once
// Art we make ourselves: plain white shapes with soft (anti-aliased) edges,
// tinted when drawn, and the placeholder shown for a missing sprite.
#include "engine/render/PixelImage.h"

namespace eng {

class ArtGenerator {
public:
    // Magenta and black squares of `cell` pixels: impossible to mistake for art.
    static PixelImage Placeholder(int size = 32, int cell = 8);
    // A white rounded rectangle; with `border` > 0 only a frame of that width.
    static PixelImage RoundedRect(int width, int height, float radius, float border = 0);
    static PixelImage Circle(int diameter);
    // A white ring: a circle with a hole.
    static PixelImage Ring(int diameter, float thickness);
};

} // namespace eng
