#include "engine/render/Raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

// Where the compiler and the processor allow, the fills are built twice, for
// AVX2 and for the baseline, and the loader picks one on the machine it runs.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && defined(__linux__)
#define RASTER_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define RASTER_CLONES
#endif
// Everything a fill calls is inlined into it, so that it is built for the
// same processor as the fill.
#if defined(__GNUC__)
#define RASTER_INLINE __attribute__((always_inline)) inline
#define RASTER_INLINE_LAMBDA __attribute__((always_inline))
#else
#define RASTER_INLINE inline
#define RASTER_INLINE_LAMBDA
#endif

namespace eng::raster {
namespace {

// An edge with its upper end first: both polygons that share it compute the
// same crossings, whichever way round they list it.
struct Edge {
    float x0, y0, x1, y1;
};


// Coordinates far outside the clip only need to stay outside it; this keeps
// every later conversion to int defined.
float Bound(float v, float lo, float hi) { return v > lo ? (v < hi ? v : hi) : lo; }

// One covered span of a row: pixels x0 <= x < x1 of row y.
template <class Shade>
RASTER_INLINE void Scan(Target& t, IntRect clip, const Vec2* p, int count, Shade&& shade) {
    Edge small[16];
    std::vector<Edge> large;
    Edge* edges = small;
    if (count > 16) {
        large.resize(static_cast<size_t>(count));
        edges = large.data();
    }
    int n = 0;
    float top = p[0].y, bottom = p[0].y;
    for (int i = 0; i < count; ++i) {
        Vec2 a = p[i], b = p[(i + 1) % count];
        if (!std::isfinite(a.x) || !std::isfinite(a.y)) return;
        top = std::min(top, a.y), bottom = std::max(bottom, a.y);
        if (a.y == b.y) continue;
        edges[n++] = a.y < b.y ? Edge{a.x, a.y, b.x, b.y} : Edge{b.x, b.y, a.x, a.y};
    }
    if (n < 2) return;
    float lo = static_cast<float>(clip.y0) - 1, hi = static_cast<float>(clip.y1) + 1;
    int row0 = std::max(clip.y0, static_cast<int>(std::ceil(Bound(top, lo, hi) - 0.5f)));
    int row1 = std::min(clip.y1, static_cast<int>(std::ceil(Bound(bottom, lo, hi) - 0.5f)));
    float xlo = static_cast<float>(clip.x0) - 1, xhi = static_cast<float>(clip.x1) + 1;
    float xs[16];
    std::vector<float> xsLarge;
    float* cross = xs;
    if (n > 16) {
        xsLarge.resize(static_cast<size_t>(n));
        cross = xsLarge.data();
    }
    for (int y = row0; y < row1; ++y) {
        float yc = static_cast<float>(y) + 0.5f;
        int m = 0;
        for (int i = 0; i < n; ++i) {
            const Edge& e = edges[i];
            if (yc < e.y0 || yc >= e.y1) continue;
            float f = (yc - e.y0) / (e.y1 - e.y0);
            cross[m++] = Bound(e.x0 + f * (e.x1 - e.x0), xlo, xhi);
        }
        std::sort(cross, cross + m);
        uint32_t* row = t.pixels + static_cast<size_t>(y) * t.stride;
        for (int k = 0; k + 1 < m; k += 2) {
            int x0 = std::max(clip.x0, static_cast<int>(std::ceil(cross[k] - 0.5f)));
            int x1 = std::min(clip.x1, static_cast<int>(std::ceil(cross[k + 1] - 0.5f)));
            if (x1 > x0) shade(row, x0, x1, y);
        }
    }
}

// round(x / 255) for both 16-bit halves of `x` at once (each at most 255 * 255):
// two channels of a pixel per multiply.
RASTER_INLINE uint32_t Div255Pair(uint32_t x) {
    x += 0x00800080u;
    return ((x + ((x >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
}

// `d` times ia/255, every channel rounded.
RASTER_INLINE uint32_t ScaleWord(uint32_t d, uint32_t ia) {
    return Div255Pair((d & 0x00ff00ffu) * ia) | Div255Pair(((d >> 8) & 0x00ff00ffu) * ia) << 8;
}

// Flat colour: out = (c*a + d*(255-a)) / 255 per channel, rounded.
RASTER_INLINE void FlatSpan(uint32_t* row, int x0, int x1, Rgba8 c) {
    if (c.a == 255) {
        uint32_t w = 0xff000000u | uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b;
        std::fill(row + x0, row + x1, w);
        return;
    }
    const uint32_t ia = 255u - c.a;
    // The colour's share of each channel pair, premultiplied and unrounded.
    const uint32_t krb = (uint32_t{c.r} * c.a) << 16 | uint32_t{c.b} * c.a;
    const uint32_t kag = (255u * c.a) << 16 | uint32_t{c.g} * c.a;
    for (int x = x0; x < x1; ++x) {
        uint32_t d = row[x];
        row[x] = Div255Pair(krb + (d & 0x00ff00ffu) * ia) | Div255Pair(kag + ((d >> 8) & 0x00ff00ffu) * ia) << 8;
    }
}

// Premultiplied texels over the destination, untinted: out = s + d*(255-sa)/255.
// Without branches, so the compiler blends several pixels at once: an
// opaque texel scales the destination by 0 and a clear one by 255/255,
// exactly, so both come out as they would when taken apart.
RASTER_INLINE void CopySpan(uint32_t* row, int x0, int x1, const uint32_t* src) {
    uint32_t* out = row + x0;
    const int n = x1 - x0;
    for (int i = 0; i < n; ++i) {
        uint32_t s = src[i];
        out[i] = s + ScaleWord(out[i], 255u - (s >> 24));
    }
}

// Tinted: out = (s*k + d*(65025 - sa*ta)) / 65025, k = tint colour times tint alpha.
RASTER_INLINE void TintSpan(uint32_t* row, int x0, int x1, const uint32_t* src, Rgba8 t) {
    const uint32_t kb = uint32_t{t.b} * t.a, kg = uint32_t{t.g} * t.a, kr = uint32_t{t.r} * t.a, ka = 255u * t.a;
    const uint32_t ta = t.a;
    for (int x = x0; x < x1; ++x) {
        uint32_t s = src[x - x0], d = row[x];
        if (s == 0) continue;
        uint32_t ia = 65025u - (s >> 24) * ta;
        uint32_t b = ((s & 255u) * kb + (d & 255u) * ia + 32512) / 65025u;
        uint32_t g = (((s >> 8) & 255u) * kg + ((d >> 8) & 255u) * ia + 32512) / 65025u;
        uint32_t r = (((s >> 16) & 255u) * kr + ((d >> 16) & 255u) * ia + 32512) / 65025u;
        uint32_t a = ((s >> 24) * ka + (d >> 24) * ia + 32512) / 65025u;
        row[x] = a << 24 | r << 16 | g << 8 | b;
    }
}

// Four channels (b, g, r, a) as floats: one SIMD register where the
// compiler has vector types, four plain floats elsewhere.
#if defined(__GNUC__)
using F4 = float __attribute__((vector_size(16)));
using U8x4 = uint8_t __attribute__((vector_size(4)));
using I4 = int32_t __attribute__((vector_size(16)));
RASTER_INLINE F4 Unpack(uint32_t w) {
    U8x4 b;
    std::memcpy(&b, &w, 4);
    return __builtin_convertvector(b, F4);
}
RASTER_INLINE uint32_t Pack(F4 v) {
    v += 0.5f;
    v = v < 0.f ? 0.f : v;
    v = v > 255.f ? 255.f : v;
    U8x4 b = __builtin_convertvector(__builtin_convertvector(v, I4), U8x4);
    uint32_t w;
    std::memcpy(&w, &b, 4);
    return w;
}
RASTER_INLINE F4 Splat(float f) { return F4{f, f, f, f}; }
RASTER_INLINE float Lane(F4 v, int i) { return v[i]; }
#else
struct F4 {
    float v[4];
    float operator[](int i) const { return v[i]; }
};
inline F4 operator+(F4 a, F4 b) { return {{a.v[0] + b.v[0], a.v[1] + b.v[1], a.v[2] + b.v[2], a.v[3] + b.v[3]}}; }
inline F4 operator-(F4 a, F4 b) { return {{a.v[0] - b.v[0], a.v[1] - b.v[1], a.v[2] - b.v[2], a.v[3] - b.v[3]}}; }
inline F4 operator*(F4 a, F4 b) { return {{a.v[0] * b.v[0], a.v[1] * b.v[1], a.v[2] * b.v[2], a.v[3] * b.v[3]}}; }
inline F4 Unpack(uint32_t w) {
    return {{float(w & 255u), float((w >> 8) & 255u), float((w >> 16) & 255u), float(w >> 24)}};
}
inline uint32_t Pack(F4 v) {
    uint32_t w = 0;
    for (int c = 0; c < 4; ++c) w |= static_cast<uint32_t>(std::clamp(v.v[c] + 0.5f, 0.f, 255.f)) << (8 * c);
    return w;
}
inline F4 Splat(float f) { return {{f, f, f, f}}; }
inline float Lane(F4 v, int i) { return v.v[i]; }
#endif

// A texel coordinate held inside the texels a draw may read.
struct Sampler {
    const Texels& tex;
    IntRect b;

    // Bilinear, premultiplied, at texel coordinate (u, v); channels 0..255.
    RASTER_INLINE F4 Sample(float u, float v) const {
        u = Bound(u - 0.5f, static_cast<float>(b.x0), static_cast<float>(b.x1 - 1));
        v = Bound(v - 0.5f, static_cast<float>(b.y0), static_cast<float>(b.y1 - 1));
        int i0 = static_cast<int>(u), j0 = static_cast<int>(v);
        int i1 = std::min(i0 + 1, b.x1 - 1), j1 = std::min(j0 + 1, b.y1 - 1);
        const uint32_t* r0 = tex.pixels + static_cast<size_t>(j0) * tex.width;
        const uint32_t* r1 = tex.pixels + static_cast<size_t>(j1) * tex.width;
        return Mix(r0, r1, i0, i1, Splat(u - static_cast<float>(i0)), Splat(v - static_cast<float>(j0)));
    }
    // The bilinear mix of texels i0 and i1 of rows r0 and r1 at weights fx, fy.
    static RASTER_INLINE F4 Mix(const uint32_t* r0, const uint32_t* r1, int i0, int i1, F4 fx, F4 fy) {
        F4 p00 = Unpack(r0[i0]), p10 = Unpack(r0[i1]), p01 = Unpack(r1[i0]), p11 = Unpack(r1[i1]);
        F4 top = p00 + (p10 - p00) * fx, bottom = p01 + (p11 - p01) * fx;
        return top + (bottom - top) * fy;
    }
    // Where Sample reads along one axis: the two texels and the weight.
    struct Tap {
        int i0, i1;
        float f;
    };
    static Tap TapAt(float u, int lo, int hi) {
        u = Bound(u - 0.5f, static_cast<float>(lo), static_cast<float>(hi - 1));
        int i0 = static_cast<int>(u);
        return {i0, std::min(i0 + 1, hi - 1), u - static_cast<float>(i0)};
    }
    int ClampX(int i) const { return std::clamp(i, b.x0, b.x1 - 1); }
    int ClampY(int j) const { return std::clamp(j, b.y0, b.y1 - 1); }
};

// Premultiplied `s` (0..255 per channel) times tint `k` (0..1 per channel,
// colour already times alpha) over `d`.
RASTER_INLINE uint32_t OverFloat(F4 s, F4 k, uint32_t d) {
    F4 sk = s * k;
    return Pack(sk + Unpack(d) * Splat(1.f - Lane(sk, 3) / 255.f));
}

IntRect SafeBounds(IntRect b, const Texels& tex) {
    b = b.Intersect({0, 0, tex.width, tex.height});
    if (b.empty()) b = {0, 0, std::max(1, tex.width), std::max(1, tex.height)};
    return b;
}

// True (with the texel) when every texel inside `b` is the same.
bool Uniform(const Texels& tex, IntRect b, uint32_t& texel) {
    texel = tex.pixels[static_cast<size_t>(b.y0) * tex.width + b.x0];
    for (int y = b.y0; y < b.y1; ++y) {
        const uint32_t* row = tex.pixels + static_cast<size_t>(y) * tex.width;
        for (int x = b.x0; x < b.x1; ++x)
            if (row[x] != texel) return false;
    }
    return true;
}

} // namespace

IntRect IntRect::Intersect(const IntRect& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

uint32_t Premultiply(Rgba8 c) {
    auto m = [&](uint32_t v) { return (v * c.a + 127) / 255u; };
    return uint32_t{c.a} << 24 | m(c.r) << 16 | m(c.g) << 8 | m(c.b);
}

bool IsOneToOne(const TexelMap& m) {
    constexpr float e = 1e-4f;
    return std::fabs(m.ux - 1) < e && std::fabs(m.uy) < e && std::fabs(m.vx) < e && std::fabs(m.vy - 1) < e;
}

bool IsMagnified(const TexelMap& m) {
    // The smallest singular value of the surface-to-texel map: below one, a
    // texel spans more than a pixel along some direction.
    float f = m.ux * m.ux + m.uy * m.uy + m.vx * m.vx + m.vy * m.vy;
    float det = m.ux * m.vy - m.uy * m.vx;
    float smallest = std::sqrt(std::max(0.f, (f - std::sqrt(std::max(0.f, f * f - 4 * det * det))) / 2));
    return smallest < 1 - 1e-3f;
}

void FillAll(Target& t, uint32_t word) {
    for (int y = 0; y < t.height; ++y) std::fill_n(t.pixels + static_cast<size_t>(y) * t.stride, t.width, word);
}

void BlendMasked(Target& t, IntRect box, const uint32_t* src, int srcStride, const uint8_t* coverage,
                 int coverageStride) {
    if (box.x0 < 0 || box.y0 < 0 || box.x1 > t.width || box.y1 > t.height) return;
    for (int y = box.y0; y < box.y1; ++y) {
        uint32_t* row = t.pixels + static_cast<size_t>(y) * t.stride;
        const uint32_t* s = src + static_cast<size_t>(y - box.y0) * srcStride;
        const uint8_t* c = coverage + static_cast<size_t>(y - box.y0) * coverageStride;
        for (int x = box.x0; x < box.x1; ++x) {
            uint32_t w = s[x - box.x0];
            uint32_t k = c[x - box.x0];
            if (w == 0 || k == 0) continue;
            if (k != 255) w = ScaleWord(w, k);
            row[x] = w + ScaleWord(row[x], 255u - (w >> 24));
        }
    }
}

RASTER_CLONES void FillPolygon(Target& t, IntRect clip, const Vec2* points, int count, const Paint& paint) {
    clip = clip.Intersect({0, 0, t.width, t.height});
    if (clip.empty() || count < 3 || paint.tint.a == 0) return;
    if (!paint.texture || !paint.texture->pixels) {
        Scan(t, clip, points, count, [&](uint32_t* row, int x0, int x1, int) RASTER_INLINE_LAMBDA { FlatSpan(row, x0, x1, paint.tint); });
        return;
    }
    const Texels& tex = *paint.texture;
    Sampler sampler{tex, SafeBounds(paint.texelBounds, tex)};
    const TexelMap& m = paint.map;
    const Rgba8 tint = paint.tint;
    const bool untinted = tint == Rgba8{255, 255, 255, 255};
    if (uint32_t same; Uniform(tex, sampler.b, same)) {
        // One colour however it is sampled (a flat sprite, a panel's middle).
        std::vector<uint32_t> line;
        Scan(t, clip, points, count, [&](uint32_t* row, int x0, int x1, int) RASTER_INLINE_LAMBDA {
            line.assign(static_cast<size_t>(x1 - x0), same);
            if (untinted)
                CopySpan(row, x0, x1, line.data());
            else
                TintSpan(row, x0, x1, line.data(), tint);
        });
        return;
    }
    if (IsOneToOne(m)) {
        std::vector<uint32_t> line;
        Scan(t, clip, points, count, [&](uint32_t* row, int x0, int x1, int y) RASTER_INLINE_LAMBDA {
            float xc = static_cast<float>(x0) + 0.5f, yc = static_cast<float>(y) + 0.5f;
            int v = sampler.ClampY(static_cast<int>(std::floor(Bound(m.vx * xc + m.vy * yc + m.v0, -1e8f, 1e8f))));
            int u = static_cast<int>(std::floor(Bound(m.ux * xc + m.uy * yc + m.u0, -1e8f, 1e8f)));
            const uint32_t* src = tex.pixels + static_cast<size_t>(v) * tex.width;
            // Inside the bounds the texels are read in place; a span reaching
            // past them (by rounding) repeats the edge texel.
            const uint32_t* from;
            if (u >= sampler.b.x0 && u + (x1 - x0) <= sampler.b.x1) {
                from = src + u;
            } else {
                line.resize(static_cast<size_t>(x1 - x0));
                for (int i = 0; i < x1 - x0; ++i) line[static_cast<size_t>(i)] = src[sampler.ClampX(u + i)];
                from = line.data();
            }
            if (untinted)
                CopySpan(row, x0, x1, from);
            else
                TintSpan(row, x0, x1, from, tint);
        });
        return;
    }
    if (!IsMagnified(m) && m.uy == 0 && m.vx == 0) {
        // Upright and shrunk: a pixel column reads the same texel column on
        // every row, so the columns are found once (by the same sums the
        // turned case does for every pixel, so the same texels).
        std::vector<int> columns(static_cast<size_t>(std::max(0, clip.x1 - clip.x0)));
        for (int x = clip.x0; x < clip.x1; ++x) {
            float xc = static_cast<float>(x) + 0.5f;
            columns[static_cast<size_t>(x - clip.x0)] =
                sampler.ClampX(static_cast<int>(std::floor(Bound(m.ux * xc + m.uy * 0.5f + m.u0, -1e8f, 1e8f))));
        }
        std::vector<uint32_t> line;
        Scan(t, clip, points, count, [&](uint32_t* row, int x0, int x1, int y) RASTER_INLINE_LAMBDA {
            float yc = static_cast<float>(y) + 0.5f;
            int v = sampler.ClampY(static_cast<int>(std::floor(Bound(m.vx * 0.5f + m.vy * yc + m.v0, -1e8f, 1e8f))));
            const uint32_t* src = tex.pixels + static_cast<size_t>(v) * tex.width;
            const int* col = columns.data() + (x0 - clip.x0);
            line.resize(static_cast<size_t>(x1 - x0));
            for (int i = 0; i < x1 - x0; ++i) line[static_cast<size_t>(i)] = src[col[i]];
            if (untinted)
                CopySpan(row, x0, x1, line.data());
            else
                TintSpan(row, x0, x1, line.data(), tint);
        });
        return;
    }
    if (!IsMagnified(m)) {
        // Shrunk or turned at about its size: the nearest texel, as a blit would.
        std::vector<uint32_t> line;
        Scan(t, clip, points, count, [&](uint32_t* row, int x0, int x1, int y) RASTER_INLINE_LAMBDA {
            float yc = static_cast<float>(y) + 0.5f;
            line.resize(static_cast<size_t>(x1 - x0));
            for (int x = x0; x < x1; ++x) {
                float xc = static_cast<float>(x) + 0.5f;
                int u = sampler.ClampX(static_cast<int>(std::floor(Bound(m.ux * xc + m.uy * yc + m.u0, -1e8f, 1e8f))));
                int v = sampler.ClampY(static_cast<int>(std::floor(Bound(m.vx * xc + m.vy * yc + m.v0, -1e8f, 1e8f))));
                line[static_cast<size_t>(x - x0)] = tex.pixels[static_cast<size_t>(v) * tex.width + u];
            }
            if (untinted)
                CopySpan(row, x0, x1, line.data());
            else
                TintSpan(row, x0, x1, line.data(), tint);
        });
        return;
    }
    const float ta = tint.a / 255.f;
    const F4 k = {tint.b / 255.f * ta, tint.g / 255.f * ta, tint.r / 255.f * ta, ta};
    if (m.uy == 0 && m.vx == 0) {
        // Upright and magnified (a picture at a little over its size): a
        // pixel column reads the same two texel columns at the same weight on
        // every row, so those are found once, by the very sums Sample does.
        std::vector<Sampler::Tap> columns(static_cast<size_t>(std::max(0, clip.x1 - clip.x0)));
        for (int x = clip.x0; x < clip.x1; ++x) {
            float xc = static_cast<float>(x) + 0.5f, yc = 0.5f;
            columns[static_cast<size_t>(x - clip.x0)] = Sampler::TapAt(m.ux * xc + m.uy * yc + m.u0, sampler.b.x0, sampler.b.x1);
        }
        Scan(t, clip, points, count, [&](uint32_t* row, int x0, int x1, int y) RASTER_INLINE_LAMBDA {
            float xc = 0.5f, yc = static_cast<float>(y) + 0.5f;
            const Sampler::Tap r = Sampler::TapAt(m.vx * xc + m.vy * yc + m.v0, sampler.b.y0, sampler.b.y1);
            const uint32_t* r0 = tex.pixels + static_cast<size_t>(r.i0) * tex.width;
            const uint32_t* r1 = tex.pixels + static_cast<size_t>(r.i1) * tex.width;
            const F4 fy = Splat(r.f);
            const Sampler::Tap* col = columns.data() + (x0 - clip.x0);
            for (int x = x0; x < x1; ++x, ++col)
                row[x] = OverFloat(Sampler::Mix(r0, r1, col->i0, col->i1, Splat(col->f), fy), k, row[x]);
        });
        return;
    }
    Scan(t, clip, points, count, [&](uint32_t* row, int x0, int x1, int y) RASTER_INLINE_LAMBDA {
        float yc = static_cast<float>(y) + 0.5f;
        for (int x = x0; x < x1; ++x) {
            float xc = static_cast<float>(x) + 0.5f;
            row[x] = OverFloat(sampler.Sample(m.ux * xc + m.uy * yc + m.u0, m.vx * xc + m.vy * yc + m.v0), k, row[x]);
        }
    });
}

RASTER_CLONES void FillShadedTriangle(Target& t, IntRect clip, const Vec2 p[3], const Color colors[3], const Texels* texture,
                        const TexelMap& map, IntRect texelBounds) {
    clip = clip.Intersect({0, 0, t.width, t.height});
    if (clip.empty()) return;
    float det = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
    if (!(std::fabs(det) > 1e-9f)) return;
    // Barycentric weights of the second and third corner as affine functions.
    auto weights = [&](float x, float y, float& w1, float& w2) {
        w1 = ((x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (y - p[0].y)) / det;
        w2 = ((p[1].x - p[0].x) * (y - p[0].y) - (x - p[0].x) * (p[1].y - p[0].y)) / det;
    };
    bool textured = texture && texture->pixels;
    Texels none;
    Sampler sampler{textured ? *texture : none, textured ? SafeBounds(texelBounds, *texture) : IntRect{}};
    Scan(t, clip, p, 3, [&](uint32_t* row, int x0, int x1, int y) RASTER_INLINE_LAMBDA {
        float yc = static_cast<float>(y) + 0.5f;
        for (int x = x0; x < x1; ++x) {
            float xc = static_cast<float>(x) + 0.5f, w1, w2;
            weights(xc, yc, w1, w2);
            float w0 = 1 - w1 - w2;
            auto mix = [&](float Color::*ch) {
                return math::Clamp01(colors[0].*ch * w0 + colors[1].*ch * w1 + colors[2].*ch * w2);
            };
            float a = mix(&Color::a);
            F4 k = {mix(&Color::b) * a, mix(&Color::g) * a, mix(&Color::r) * a, a};
            F4 s = textured ? sampler.Sample(map.ux * xc + map.uy * yc + map.u0, map.vx * xc + map.vy * yc + map.v0)
                            : Splat(255);
            row[x] = OverFloat(s, k, row[x]);
        }
    });
}

} // namespace eng::raster
