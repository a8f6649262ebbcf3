/*
 * Turns a picture's alpha into two white masks, a fill and an outline, and draws them tinted.
 * DistanceField runs a distance transform twice, towards the shape and towards its outside, and
 * joins both into one signed distance. Bake pads the picture, reads that field and writes the
 * masks; the constructor uploads them as textures. Draw then only scales the padding and issues up
 * to two sprites, the outline beneath the fill.
 */
#include "engine/render/SdfSprite.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/Renderer.h"

namespace eng {
namespace {

// Large yet finite: one minus another gives 0, where true infinities would put NaN into the
// crossing formula.
constexpr float kInf = 1e20f;

// Exact 1D squared distance transform (lower envelope of parabolas).
void Edt1D(const float* f, float* d, int n, std::vector<int>& v, std::vector<float>& z) {
    v.assign(n, 0);
    z.assign(n + 1, 0);
    int k = 0;
    z[0] = -kInf;
    z[1] = kInf;
    // Where the parabolas rooted at q and p meet. With f 0 at both 0 and 2 it is 4 / 4 = 1, the
    // midpoint; q and p must differ.
    auto cross = [&](int q, int p) {
        return ((f[q] + static_cast<float>(q) * q) - (f[p] + static_cast<float>(p) * p)) / (2.f * (q - p));
    };
    for (int q = 1; q < n; ++q) {
        // If the new parabola meets the last kept one at or before that one's start, the last is
        // hidden everywhere: it is dropped and the one before it tried.
        float s = cross(q, v[k]);
        while (k > 0 && s <= z[k]) s = cross(q, v[--k]);
        ++k;
        v[k] = q;
        z[k] = s;
        z[k + 1] = kInf;
    }
    k = 0;
    // Positions only rise, so k never steps back and the pass stays linear.
    for (int q = 0; q < n; ++q) {
        while (z[k + 1] < q) ++k;
        float dq = static_cast<float>(q - v[k]);
        d[q] = dq * dq + f[v[k]];
    }
}

// Squared distance from each pixel to the nearest pixel where `feature` holds.
std::vector<float> Edt2D(const std::vector<uint8_t>& feature, int w, int h) {
    std::vector<float> g(static_cast<size_t>(w) * h);
    for (size_t i = 0; i < g.size(); ++i) g[i] = feature[i] ? 0.f : kInf;
    std::vector<int> v;
    std::vector<float> z, col(std::max(w, h)), out(std::max(w, h));
    // The squared distance splits by axis: columns first, then rows over the columns' results.
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) col[y] = g[static_cast<size_t>(y) * w + x];
        Edt1D(col.data(), out.data(), h, v, z);
        for (int y = 0; y < h; ++y) g[static_cast<size_t>(y) * w + x] = out[y];
    }
    for (int y = 0; y < h; ++y) {
        float* row = &g[static_cast<size_t>(y) * w];
        std::copy(row, row + w, col.begin());
        Edt1D(col.data(), out.data(), w, v, z);
        std::copy(out.begin(), out.begin() + w, row);
    }
    return g;
}

} // namespace

std::vector<float> SdfSprite::DistanceField(const PixelImage& src) {
    int w = src.width(), h = src.height();
    if (w == 0 || h == 0) return {};
    std::vector<uint8_t> inside(static_cast<size_t>(w) * h), outside(inside.size());
    bool anyInside = false, anyOutside = false;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool in = src.At(x, y).a >= 128;
            inside[static_cast<size_t>(y) * w + x] = in;
            outside[static_cast<size_t>(y) * w + x] = !in;
            anyInside |= in;
            anyOutside |= !in;
        }
    std::vector<float> field(inside.size());
    if (!anyInside || !anyOutside) {
        // No edge at all: everything lies far out (or far in).
        std::fill(field.begin(), field.end(), anyInside ? -kInf : kInf);
        return field;
    }
    // On a straight edge the last inside pixel gets -(1 - 0.5) = -0.5 and its outer neighbour 0.5,
    // so zero falls between them.
    std::vector<float> toInside = Edt2D(inside, w, h), toOutside = Edt2D(outside, w, h);
    for (size_t i = 0; i < field.size(); ++i) {
        // The edge lies half a pixel beyond the last pixel of either side.
        field[i] = inside[i] ? -(std::sqrt(toOutside[i]) - 0.5f) : std::sqrt(toInside[i]) - 0.5f;
    }
    return field;
}

SdfMasks SdfSprite::Bake(const PixelImage& src, float outlineWidth) {
    SdfMasks m;
    if (src.empty()) return m;
    // Clamping would let NaN through to the integer cast below, so a width that is not finite
    // takes the default.
    outlineWidth = std::isfinite(outlineWidth) ? std::clamp(outlineWidth, 0.f, 256.f) : kDefaultOutline;
    // Width 6 gives pad 7: six pixels of ring and one where the ramp has reached 0.
    m.pad = static_cast<int>(std::ceil(outlineWidth)) + 1;
    int w = src.width() + 2 * m.pad, h = src.height() + 2 * m.pad;
    PixelImage padded(w, h);
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) padded.Set(x + m.pad, y + m.pad, src.At(x, y));
    std::vector<float> field = DistanceField(padded);
    m.fill = PixelImage(w, h);
    m.outline = PixelImage(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t a = padded.At(x, y).a;
            m.fill.Set(x, y, {255, 255, 255, a});
            // The ramp is one pixel wide: at width 6 a distance of 5.5 gives 1, 6 gives 0.5 and
            // 6.5 gives 0.
            float ramp = std::clamp(outlineWidth + 0.5f - field[static_cast<size_t>(y) * w + x], 0.f, 1.f);
            // Only where the fill does not cover, so a translucent fill shows no ring through it.
            float o = ramp * (1.f - a / 255.f);
            m.outline.Set(x, y, {255, 255, 255, static_cast<uint8_t>(std::lround(o * 255.f))});
        }
    return m;
}

SdfSprite::SdfSprite(Renderer& renderer, const PixelImage& source, float outlineWidth)
    : width_(source.width()), height_(source.height()) {
    SdfMasks m = Bake(source, outlineWidth);
    pad_ = m.pad;
    fill_ = renderer.CreateTexture(m.fill);
    outline_ = renderer.CreateTexture(m.outline);
}

void SdfSprite::Draw(Renderer& renderer, Rect rect, const Affine& transform, Color color, Color outlineColor) const {
    if (width_ == 0 || height_ == 0) return;
    // The padding scales with the picture: pad 7 on a source 100 wide drawn 200 wide reaches out
    // 14.
    float px = pad_ * rect.width / width_, py = pad_ * rect.height / height_;
    SpriteDraw s;
    s.rect = {rect.x - px, rect.y - py, rect.width + 2 * px, rect.height + 2 * py};
    s.transform = transform;
    if (outline_ && outlineColor.a > 0) {
        s.texture = outline_.get();
        s.color = outlineColor;
        renderer.Draw(s);
    }
    if (fill_) {
        s.texture = fill_.get();
        s.color = color;
        renderer.Draw(s);
    }
}

} // namespace eng
