#include "Yardstick.h"

#include <algorithm>
#include <cstring>

// Built as the fills are (engine/render/Raster.cpp): an AVX2 version beside
// the baseline, the loader picking one, so the floor uses what the frame may.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && defined(__linux__)
#define YARDSTICK_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define YARDSTICK_CLONES
#endif
#if defined(__GNUC__)
#define YARDSTICK_INLINE __attribute__((always_inline)) inline
#else
#define YARDSTICK_INLINE inline
#endif

namespace bench {
namespace {

constexpr int kSource = 64;
constexpr uint32_t kTint = 230;
constexpr uint32_t kClear = 0xff232a3au;

// Premultiplied source over destination, two channels at a time.
YARDSTICK_INLINE uint32_t Over(uint32_t s, uint32_t d) {
    uint32_t ia = 255 - (s >> 24);
    uint32_t rb = (d & 0xff00ffu) * ia + 0x800080u, ag = ((d >> 8) & 0xff00ffu) * ia + 0x800080u;
    rb = ((rb + ((rb >> 8) & 0xff00ffu)) >> 8) & 0xff00ffu;
    ag = (ag + ((ag >> 8) & 0xff00ffu)) & 0xff00ff00u;
    return s + (rb | ag);
}

// Times a tint of one level for all four channels (colour tint premultiplied: a grey).
YARDSTICK_INLINE uint32_t Scale(uint32_t s, uint32_t k) {
    uint32_t rb = (s & 0xff00ffu) * k, ag = ((s >> 8) & 0xff00ffu) * k;
    return ((rb >> 8) & 0xff00ffu) | (ag & 0xff00ff00u);
}

YARDSTICK_INLINE uint32_t Lerp(uint32_t a, uint32_t b, uint32_t w) {
    uint32_t rb = ((a & 0xff00ffu) * (256 - w) + (b & 0xff00ffu) * w) >> 8;
    uint32_t ag = ((a >> 8) & 0xff00ffu) * (256 - w) + ((b >> 8) & 0xff00ffu) * w;
    return (rb & 0xff00ffu) | (ag & 0xff00ff00u);
}

std::vector<uint32_t> MakeSource() {
    std::vector<uint32_t> source(kSource * kSource);
    for (int y = 0; y < kSource; ++y)
        for (int x = 0; x < kSource; ++x) {
            uint32_t a = static_cast<uint32_t>(128 + (x * 2 + y) % 128), c = static_cast<uint32_t>((x * 4) & 255) * a / 255;
            source[static_cast<size_t>(y) * kSource + x] = (a << 24) | (c << 16) | (c << 8) | (a * 200 / 255);
        }
    return source;
}

// The part [x0, x1) x [y0, y1) of `area` (which sets the source's mapping)
// blended into rows of `stride` pixels. Every bound is a local value and the
// pointers do not alias, so the compiler keeps them in registers and blends
// several pixels at once.
YARDSTICK_CLONES void BlendPart(uint32_t* __restrict frame, int stride, const eng::DrawnArea& area, int x0, int y0,
                                int x1, int y1, const uint32_t* __restrict source) {
    const int ax = area.x0, ay = area.y0;
    const int w = area.x1 - area.x0, h = area.y1 - area.y0;
    const uint32_t flat = Scale(0xffc8e6f0u, kTint);
    // The whole source stretched over the area, in 16.16 steps.
    const uint32_t du = static_cast<uint32_t>((kSource - 1) * 65536 / std::max(1, w));
    const uint32_t dv = static_cast<uint32_t>((kSource - 1) * 65536 / std::max(1, h));
    for (int y = y0; y < y1; ++y) {
        uint32_t* __restrict row = frame + static_cast<size_t>(y) * stride;
        if (!area.textured) {
            for (int x = x0; x < x1; ++x) row[x] = Over(flat, row[x]);
        } else if (!area.stretched) {
            // The source repeats every 64 pixels: runs of it are contiguous.
            const uint32_t* __restrict src = source + static_cast<size_t>((y - ay) & (kSource - 1)) * kSource;
            for (int x = x0; x < x1;) {
                const int from = (x - ax) & (kSource - 1);
                const int n = std::min(kSource - from, x1 - x);
                uint32_t* __restrict out = row + x;
                const uint32_t* __restrict in = src + from;
                for (int i = 0; i < n; ++i) out[i] = Over(Scale(in[i], kTint), out[i]);
                x += n;
            }
        } else {
            const uint32_t v = static_cast<uint32_t>(y - ay) * dv;
            const uint32_t* __restrict r0 = source + static_cast<size_t>(v >> 16) * kSource;
            const uint32_t* __restrict r1 = r0 + kSource;
            const uint32_t fy = (v >> 8) & 255;
            for (int x = x0; x < x1; ++x) {
                const uint32_t u = static_cast<uint32_t>(x - ax) * du;
                const uint32_t i = u >> 16, fx = (u >> 8) & 255;
                const uint32_t s = Lerp(Lerp(r0[i], r0[i + 1], fx), Lerp(r1[i], r1[i + 1], fx), fy);
                row[x] = Over(Scale(s, kTint), row[x]);
            }
        }
    }
}

YARDSTICK_CLONES void Fill(uint32_t* __restrict frame, int stride, const eng::raster::IntRect& r, uint32_t word) {
    const int x0 = r.x0, x1 = r.x1;
    for (int y = r.y0; y < r.y1; ++y) {
        uint32_t* __restrict row = frame + static_cast<size_t>(y) * stride;
        for (int x = x0; x < x1; ++x) row[x] = word;
    }
}

} // namespace

const std::vector<uint32_t>& Yardstick::Source() {
    static const std::vector<uint32_t> source = MakeSource();
    return source;
}

Yardstick::Yardstick(int width, int height, std::vector<eng::DrawnArea> areas)
    : width_(width), height_(height), areas_(std::move(areas)), frame_(static_cast<size_t>(width) * height) {
    // Areas are clipped to the surface when captured; held to the frame here too.
    for (eng::DrawnArea& a : areas_) {
        a.x0 = std::clamp(a.x0, 0, width_), a.x1 = std::clamp(a.x1, 0, width_);
        a.y0 = std::clamp(a.y0, 0, height_), a.y1 = std::clamp(a.y1, 0, height_);
    }
}

int64_t Yardstick::Pixels() const {
    int64_t n = 0;
    for (const eng::DrawnArea& a : areas_) n += static_cast<int64_t>(std::max(0, a.x1 - a.x0)) * std::max(0, a.y1 - a.y0);
    return n;
}

void Yardstick::Memset() { std::memset(frame_.data(), 0x23, frame_.size() * 4); }

void Yardstick::Blend() { Blend({{0, 0, width_, height_}}); }

void Yardstick::Blend(const std::vector<eng::raster::IntRect>& rects) {
    const uint32_t* source = Source().data();
    for (eng::raster::IntRect r : rects) {
        r = r.Intersect({0, 0, width_, height_});
        if (r.empty()) continue;
        Fill(frame_.data(), width_, r, kClear);
        for (const eng::DrawnArea& a : areas_) {
            const int x0 = std::max(a.x0, r.x0), x1 = std::min(a.x1, r.x1);
            const int y0 = std::max(a.y0, r.y0), y1 = std::min(a.y1, r.y1);
            if (x1 > x0 && y1 > y0) BlendPart(frame_.data(), width_, a, x0, y0, x1, y1, source);
        }
    }
}

} // namespace bench
