#pragma once
// Our own software drawing into 32-bit pixels (0xAARRGGBB words): polygons
// filled by pixel centres, premultiplied texels tinted and blended over what
// is there. A pixel is covered when its centre lies inside the polygon;
// every edge is evaluated from its upper end, so two polygons sharing an
// edge split its pixels between them with neither gap nor overlap. Texels
// are sampled bilinearly where a draw magnifies them and nearest otherwise
// (1:1 copies, shrunk or turned pictures), never outside the rectangle of
// texels a draw names.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/render/PixelImage.h"

namespace eng::raster {

struct Target {
    uint32_t* pixels = nullptr;
    int width = 0, height = 0;
    int stride = 0;  // in pixels
};

// Half-open: x0 <= x < x1.
struct IntRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    IntRect Intersect(const IntRect& o) const;
};

struct Texels {
    const uint32_t* pixels = nullptr;  // premultiplied, rows top-down
    int width = 0, height = 0;
};

// A texel coordinate (in texels, 0 at the texture's left edge) as an affine
// function of a pixel centre's position: u = ux*x + uy*y + u0.
struct TexelMap {
    float ux = 1, uy = 0, u0 = 0;
    float vx = 0, vy = 1, v0 = 0;
};

struct Paint {
    const Texels* texture = nullptr;  // none: a flat colour
    TexelMap map;
    IntRect texelBounds;  // sampling stays inside
    Rgba8 tint{255, 255, 255, 255};  // straight colour and alpha
};

// A straight colour as a premultiplied word, each channel rounded.
uint32_t Premultiply(Rgba8 c);

// Fills every pixel of `clip` whose centre lies inside the polygon (any
// simple one, convex or not; `count` >= 3) with `paint`.
void FillPolygon(Target& target, IntRect clip, const Vec2* points, int count, const Paint& paint);
// A triangle whose colour varies across it: `colors` are straight RGBA at
// the corners, interpolated; the texture, if any, is sampled bilinearly.
void FillShadedTriangle(Target& target, IntRect clip, const Vec2 points[3], const Color colors[3],
                        const Texels* texture, const TexelMap& map, IntRect texelBounds);
void FillAll(Target& target, uint32_t word);
// Premultiplied pixels `src` (a picture of `box`'s size, rows of `srcStride`)
// scaled by `coverage` (a byte a pixel, rows of `coverageStride`) and
// blended over `box` of the target.
void BlendMasked(Target& target, IntRect box, const uint32_t* src, int srcStride, const uint8_t* coverage,
                 int coverageStride);

// True when `map` steps one texel per pixel along both axes, unrotated.
bool IsOneToOne(const TexelMap& map);
// True when a texel covers more than a pixel along some direction: such
// draws are sampled bilinearly, all others take the nearest texel.
bool IsMagnified(const TexelMap& map);

} // namespace eng::raster
