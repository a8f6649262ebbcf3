#include "Yardstick.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace bench {
namespace {

constexpr int kSource = 64;

// Premultiplied source over destination, two channels at a time.
inline uint32_t Over(uint32_t s, uint32_t d) {
    uint32_t ia = 255 - (s >> 24);
    uint32_t rb = (d & 0xff00ffu) * ia + 0x800080u, ag = ((d >> 8) & 0xff00ffu) * ia + 0x800080u;
    rb = ((rb + ((rb >> 8) & 0xff00ffu)) >> 8) & 0xff00ffu;
    ag = (ag + ((ag >> 8) & 0xff00ffu)) & 0xff00ff00u;
    return s + (rb | ag);
}

// Times a tint of one level for all four channels (colour tint premultiplied: a grey).
inline uint32_t Scale(uint32_t s, uint32_t k) {
    uint32_t rb = (s & 0xff00ffu) * k, ag = ((s >> 8) & 0xff00ffu) * k;
    return ((rb >> 8) & 0xff00ffu) | (ag & 0xff00ff00u);
}

inline uint32_t Lerp(uint32_t a, uint32_t b, uint32_t w) {
    uint32_t rb = ((a & 0xff00ffu) * (256 - w) + (b & 0xff00ffu) * w) >> 8;
    uint32_t ag = ((a >> 8) & 0xff00ffu) * (256 - w) + ((b >> 8) & 0xff00ffu) * w;
    return (rb & 0xff00ffu) | (ag & 0xff00ff00u);
}

} // namespace

Yardstick::Yardstick(int width, int height, std::vector<eng::DrawnArea> areas)
    : width_(width), height_(height), areas_(std::move(areas)),
      frame_(static_cast<size_t>(width) * height), source_(kSource * kSource) {
    for (int y = 0; y < kSource; ++y)
        for (int x = 0; x < kSource; ++x) {
            uint32_t a = static_cast<uint32_t>(128 + (x * 2 + y) % 128), c = static_cast<uint32_t>((x * 4) & 255) * a / 255;
            source_[static_cast<size_t>(y) * kSource + x] = (a << 24) | (c << 16) | (c << 8) | (a * 200 / 255);
        }
}

int64_t Yardstick::Pixels() const {
    int64_t n = 0;
    for (const eng::DrawnArea& a : areas_) n += static_cast<int64_t>(a.x1 - a.x0) * (a.y1 - a.y0);
    return n;
}

void Yardstick::Memset() { std::memset(frame_.data(), 0x23, frame_.size() * 4); }

void Yardstick::Blend() {
    std::fill(frame_.begin(), frame_.end(), 0xff232a3au);
    const uint32_t tint = 230;
    const uint32_t flat = Scale(0xffc8e6f0u, tint);
    for (const eng::DrawnArea& a : areas_) {
        int w = a.x1 - a.x0, h = a.y1 - a.y0;
        // The whole source stretched over the area, in 16.16 steps.
        uint32_t du = static_cast<uint32_t>((kSource - 1) * 65536 / std::max(1, w));
        uint32_t dv = static_cast<uint32_t>((kSource - 1) * 65536 / std::max(1, h));
        for (int y = a.y0; y < a.y1; ++y) {
            uint32_t* row = &frame_[static_cast<size_t>(y) * width_];
            if (!a.textured) {
                for (int x = a.x0; x < a.x1; ++x) row[x] = Over(flat, row[x]);
            } else if (!a.stretched) {
                const uint32_t* src = &source_[static_cast<size_t>((y - a.y0) & (kSource - 1)) * kSource];
                for (int x = a.x0; x < a.x1; ++x) row[x] = Over(Scale(src[(x - a.x0) & (kSource - 1)], tint), row[x]);
            } else {
                uint32_t v = static_cast<uint32_t>(y - a.y0) * dv;
                const uint32_t* r0 = &source_[static_cast<size_t>(v >> 16) * kSource];
                const uint32_t* r1 = r0 + kSource;
                uint32_t fy = (v >> 8) & 255, u = 0;
                for (int x = a.x0; x < a.x1; ++x, u += du) {
                    uint32_t i = u >> 16, fx = (u >> 8) & 255;
                    uint32_t s = Lerp(Lerp(r0[i], r0[i + 1], fx), Lerp(r1[i], r1[i + 1], fx), fy);
                    row[x] = Over(Scale(s, tint), row[x]);
                }
            }
        }
    }
}

} // namespace bench
