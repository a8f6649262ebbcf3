/*
 * Repaints a picture rectangle by rectangle with integer arithmetic on packed 32-bit pixels. Each
 * rectangle is cut to the frame and filled with an opaque colour, then the areas are blended in
 * list order, so later ones lie on top. An area's pixels come from one flat colour, a repeating
 * 64x64 source or a bilinear stretch of it, and pass through scale before over.
 */
#include "PlainLoop.h"

namespace bench {

// Needs colour channels no greater than alpha, or the final sum carries into the next channel.
// Adding 128 and folding in the high byte rounds a division by 255: 255 * 255 gives 65153, then
// 65407, then 255.
static uint32_t over(uint32_t s, uint32_t d) {
    uint32_t ia = 255 - (s >> 24);
    uint32_t rb = (d & 0xff00ffu) * ia + 0x800080u, ag = ((d >> 8) & 0xff00ffu) * ia + 0x800080u;
    rb = ((rb + ((rb >> 8) & 0xff00ffu)) >> 8) & 0xff00ffu;
    ag = (ag + ((ag >> 8) & 0xff00ffu)) & 0xff00ff00u;
    return s + (rb | ag);
}

static uint32_t scale(uint32_t s, uint32_t k) {
    uint32_t rb = (s & 0xff00ffu) * k, ag = ((s >> 8) & 0xff00ffu) * k;
    return ((rb >> 8) & 0xff00ffu) | (ag & 0xff00ff00u);
}

// The weights sum to 256, so a channel peaks at 65280 and stays within its 16 bits.
static uint32_t lerp(uint32_t a, uint32_t b, uint32_t w) {
    uint32_t rb = ((a & 0xff00ffu) * (256 - w) + (b & 0xff00ffu) * w) >> 8;
    uint32_t ag = ((a >> 8) & 0xff00ffu) * (256 - w) + ((b >> 8) & 0xff00ffu) * w;
    return (rb & 0xff00ffu) | (ag & 0xff00ff00u);
}

void PlainLoopBlend(uint32_t* frame, int width, int height, const std::vector<eng::DrawnArea>& areas,
                    const std::vector<eng::raster::IntRect>& rects, const uint32_t* source) {
    const uint32_t flat = scale(0xffc8e6f0u, 230);
    for (const eng::raster::IntRect& r0 : rects) {
        int rx0 = r0.x0 < 0 ? 0 : r0.x0, ry0 = r0.y0 < 0 ? 0 : r0.y0;
        int rx1 = r0.x1 > width ? width : r0.x1, ry1 = r0.y1 > height ? height : r0.y1;
        for (int y = ry0; y < ry1; ++y)
            for (int x = rx0; x < rx1; ++x) frame[y * width + x] = 0xff232a3au;
        for (const eng::DrawnArea& a : areas) {
            int x0 = a.x0 > rx0 ? a.x0 : rx0, x1 = a.x1 < rx1 ? a.x1 : rx1;
            int y0 = a.y0 > ry0 ? a.y0 : ry0, y1 = a.y1 < ry1 ? a.y1 : ry1;
            int textured = a.textured, stretched = a.stretched;
            // Source positions count from the uncut area's corner, so cutting doesn't shift the
            // pattern.
            int ax = a.x0, ay = a.y0, w = a.x1 - a.x0, h = a.y1 - a.y0;
            // 16.16 steps over 63 texels keep the index at most 62, so the +1 neighbours exist:
            // width 126 steps by 0.5 and ends at 62.5.
            uint32_t du = (uint32_t)(63 * 65536 / (w > 1 ? w : 1)), dv = (uint32_t)(63 * 65536 / (h > 1 ? h : 1));
            for (int y = y0; y < y1; ++y) {
                uint32_t* row = frame + y * width;
                if (!textured) {
                    for (int x = x0; x < x1; ++x) row[x] = over(flat, row[x]);
                } else if (!stretched) {
                    const uint32_t* src = source + ((y - ay) & 63) * 64;
                    for (int x = x0; x < x1; ++x) row[x] = over(scale(src[(x - ax) & 63], 230), row[x]);
                } else {
                    uint32_t v = (uint32_t)(y - ay) * dv;
                    const uint32_t* s0 = source + (v >> 16) * 64;
                    const uint32_t* s1 = s0 + 64;
                    uint32_t fy = (v >> 8) & 255;
                    for (int x = x0; x < x1; ++x) {
                        uint32_t u = (uint32_t)(x - ax) * du, i = u >> 16, fx = (u >> 8) & 255;
                        row[x] = over(scale(lerp(lerp(s0[i], s0[i + 1], fx), lerp(s1[i], s1[i + 1], fx), fy), 230), row[x]);
                    }
                }
            }
        }
    }
}

} // namespace bench
