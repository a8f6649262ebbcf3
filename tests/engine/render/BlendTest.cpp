// The software surface's blending against a straightforward per-pixel loop,
// and the shapes that used to break: seams between neighbours, quads squashed
// to nothing and quads far larger than the surface.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

#include "RenderTestSupport.h"
#include "engine/render/Raster.h"

using namespace eng;
using namespace rendertest;

namespace {

struct RefSprite {
    PixelImage image;  // straight RGBA
    Rect rect, uv;
    Affine transform;
    Color color;
    Rect clip;  // surface pixels
};

// What one pixel should become, or nullopt when its centre sits so near an
// edge (or a texel boundary, sampling 1:1) that either answer is right.
std::optional<Rgba8> Reference(const RefSprite& sprite, int x, int y, Rgba8 dst) {
    RefSprite s = sprite;
    if (const Affine& up = sprite.transform; up.b == 0 && up.c == 0 && up.a > 0 && up.d > 0) {
        // Upright whole pictures land on whole pixels: each edge cut down.
        Vec2 p0 = up.Apply({s.rect.x, s.rect.y}), p1 = up.Apply({s.rect.xMax(), s.rect.yMax()});
        float x0 = std::floor(p0.x), y0 = std::floor(p0.y), x1 = std::floor(p1.x), y1 = std::floor(p1.y);
        if (x1 <= x0 || y1 <= y0) return dst;
        s.rect = {x0, y0, x1 - x0, y1 - y0};
        s.transform = {};
    }
    const Affine& a = s.transform;
    double det = double(a.a) * a.d - double(a.b) * a.c;
    auto local = [&](double px, double py) {
        double dx = px - a.tx, dy = py - a.ty;
        return std::pair{(a.d * dx - a.c * dy) / det, (-a.b * dx + a.a * dy) / det};
    };
    auto inside = [&](double px, double py) {
        auto [lx, ly] = local(px, py);
        return lx >= s.rect.x && lx < s.rect.xMax() && ly >= s.rect.y && ly < s.rect.yMax();
    };
    double cx = x + 0.5, cy = y + 0.5, e = 2e-3;
    bool in = inside(cx, cy);
    for (auto [ox, oy] : {std::pair{e, 0.}, {-e, 0.}, {0., e}, {0., -e}})
        if (inside(cx + ox, cy + oy) != in) return std::nullopt;
    int x0 = static_cast<int>(std::lround(s.clip.x)), y0 = static_cast<int>(std::lround(s.clip.y));
    int x1 = static_cast<int>(std::lround(s.clip.xMax())), y1 = static_cast<int>(std::lround(s.clip.yMax()));
    if (!in || x < x0 || x >= x1 || y < y0 || y >= y1) return dst;

    auto [lx, ly] = local(cx, cy);
    int w = s.image.width(), h = s.image.height();
    double u = (s.uv.x + s.uv.width * (lx - s.rect.x) / s.rect.width) * w;
    double v = (s.uv.y + s.uv.height * (ly - s.rect.y) / s.rect.height) * h;
    auto texel = [&](int i, int j, int c) {
        Rgba8 p = s.image.At(std::clamp(i, 0, w - 1), std::clamp(j, 0, h - 1));
        uint32_t pm = raster::Premultiply(p);  // how the texels are kept
        return double((pm >> (c == 3 ? 24 : 16 - 8 * c)) & 255);
    };
    // Bilinear only where a texel covers more than a pixel in some direction.
    double ux = s.uv.width * w / s.rect.width, vy = s.uv.height * h / s.rect.height;
    Affine inv{float(a.d / det), float(-a.b / det), float(-a.c / det), float(a.a / det), 0, 0};
    raster::TexelMap m{float(ux * inv.a), float(ux * inv.c), 0, float(vy * inv.b), float(vy * inv.d), 0};
    bool nearest = !raster::IsMagnified(m);
    double src[4];
    if (nearest) {
        double fu = u - std::floor(u), fv = v - std::floor(v);
        if (fu < e || fu > 1 - e || fv < e || fv > 1 - e) return std::nullopt;
        for (int c = 0; c < 4; ++c) src[c] = texel(int(std::floor(u)), int(std::floor(v)), c);
    } else {
        double su = std::clamp(u - 0.5, 0., w - 1.), sv = std::clamp(v - 0.5, 0., h - 1.);
        int i = int(su), j = int(sv);
        double fx = su - i, fy = sv - j;
        for (int c = 0; c < 4; ++c)
            src[c] = (texel(i, j, c) * (1 - fx) + texel(i + 1, j, c) * fx) * (1 - fy) +
                     (texel(i, j + 1, c) * (1 - fx) + texel(i + 1, j + 1, c) * fx) * fy;
    }
    Rgba8 t = Rgba8::From(s.color);
    double ta = t.a / 255.0, k[4] = {t.r / 255.0 * ta, t.g / 255.0 * ta, t.b / 255.0 * ta, ta};
    double d[4] = {double(dst.r), double(dst.g), double(dst.b), double(dst.a)};
    double keep = 1 - src[3] * ta / 255;
    auto out = [&](int c) { return static_cast<uint8_t>(std::clamp(std::floor(src[c] * k[c] + d[c] * keep + 0.5), 0., 255.)); };
    return Rgba8{out(0), out(1), out(2), out(3)};
}

class BlendTest : public HeadlessTest {};

TEST_F(BlendTest, RandomQuadsMatchAPlainLoop) {
    std::mt19937 rng(20261229);
    auto uni = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    auto byte = [&] { return static_cast<uint8_t>(std::uniform_int_distribution<int>(0, 255)(rng)); };
    int compared = 0, worst = 0;
    for (int round = 0; round < 300; ++round) {
        RefSprite s;
        int w = std::uniform_int_distribution<int>(1, 9)(rng), h = std::uniform_int_distribution<int>(1, 9)(rng);
        s.image = PixelImage(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) s.image.Set(x, y, {byte(), byte(), byte(), round % 5 == 0 ? uint8_t(255) : byte()});
        s.uv = {0, 0, 1, 1};
        s.color = round % 4 == 0 ? Color::White() : Color(uni(0, 1), uni(0, 1), uni(0, 1), uni(0, 1));
        Vec2 c{uni(10, 54), uni(10, 54)};
        switch (round % 6) {
            case 0:  // 1:1, at whole or fractional positions
                s.rect = {std::floor(uni(-4, 60)) + (round % 12 ? 0.f : 0.37f), std::floor(uni(-4, 60)), float(w), float(h)};
                break;
            case 1: s.rect = {uni(-10, 50), uni(-10, 50), uni(1, 60), uni(1, 60)}; break;
            case 2:
                s.rect = {c.x - 15, c.y - 10, 30, 20};
                s.transform = Affine::Rotate(uni(-180, 180), c);
                break;
            case 3:
                s.rect = {c.x - 20, c.y - 12, 40, 24};
                s.transform = Affine::FlipAboutVertical(uni(0, 180), c);
                break;
            case 4:
                s.rect = {c.x - 8, c.y - 8, 16, 16};
                s.transform = Affine::Rotate3D(Quat::Euler({uni(-70, 70), uni(-70, 70), uni(-180, 180)}), c) *
                              Affine::Scale(uni(0.3f, 3), uni(0.3f, 3), c);
                break;
            default:
                s.rect = {uni(0, 40), uni(0, 40), uni(2, 30), uni(2, 30)};
                s.transform = Affine::Scale(uni(-2, 2), uni(-2, 2), c);
        }
        s.clip = round % 3 == 0 ? Rect{uni(0, 30), uni(0, 30), uni(5, 40), uni(5, 40)} : Rect{0, 0, 64, 64};

        renderer->Clear(Color(uni(0, 1), uni(0, 1), uni(0, 1), 1));
        if (round % 7 == 0) renderer->FillRect({uni(0, 30), uni(0, 30), 30, 30}, Color(uni(0, 1), uni(0, 1), uni(0, 1), uni(0, 1)));
        PixelImage before = renderer->ReadPixels();
        auto tex = renderer->CreateTexture(s.image);
        SpriteDraw d;
        d.texture = tex.get();
        d.rect = s.rect;
        d.transform = s.transform;
        d.color = s.color;
        renderer->PushClip(s.clip);
        renderer->Draw(d);
        renderer->PopClip();
        PixelImage got = renderer->ReadPixels();
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                std::optional<Rgba8> want = Reference(s, x, y, before.At(x, y));
                if (!want) continue;
                Rgba8 g = got.At(x, y);
                int diff = std::max({std::abs(g.r - want->r), std::abs(g.g - want->g), std::abs(g.b - want->b),
                                     std::abs(g.a - want->a)});
                worst = std::max(worst, diff);
                ++compared;
                if (diff > 1) {
                    ADD_FAILURE() << "round " << round << " at (" << x << "," << y << "): got " << Describe(g)
                                  << ", want " << Describe(*want);
                    return;
                }
            }
    }
    EXPECT_GT(compared, 300 * 64 * 64 * 9 / 10);
    EXPECT_LE(worst, 1);
}

// Neighbouring pieces cover every pixel once: no gap, no double blend.
TEST_F(BlendTest, NeighboursLeaveNoSeams) {
    const Vec2 c{32, 32};
    for (float degrees : {0.f, 7.5f, 33.f, 45.f, 90.f, 161.f}) {
        for (float squash : {1.f, 0.37f, -0.61f}) {
            Affine t = Affine::Rotate(degrees, c) * Affine::Scale(squash, 1, c);
            renderer->Clear(Color::Black());
            // Two half-white quads side by side, their shared edge turned.
            renderer->FillRect({10.3f, 12.1f, 21.6f, 40}, Color(1, 1, 1, 0.5f), t);
            renderer->FillRect({31.9f, 12.1f, 22.2f, 40}, Color(1, 1, 1, 0.5f), t);
            PixelImage img = renderer->ReadPixels();
            Affine inv = [&] {
                float det = t.a * t.d - t.b * t.c;
                return Affine{t.d / det, -t.b / det, -t.c / det, t.a / det, (t.c * t.ty - t.d * t.tx) / det,
                              (t.b * t.tx - t.a * t.ty) / det};
            }();
            for (int y = 0; y < 64; ++y)
                for (int x = 0; x < 64; ++x) {
                    Vec2 l = inv.Apply({x + 0.5f, y + 0.5f});
                    // Well inside the pair, away from its outer edges.
                    if (l.x < 12.5f || l.x > 52 || l.y < 14 || l.y > 50) continue;
                    ASSERT_EQ(img.At(x, y).r, 128) << degrees << " degrees, squash " << squash << ", at " << x << "," << y;
                }
        }
    }
    // A turned nine-slice: its nine cells meet without hairlines.
    auto white = renderer->CreateTexture(PixelImage(12, 12, kWhite));
    for (float degrees : {3.f, 30.f, 45.f, 117.f}) {
        renderer->Clear(Color::Black());
        SpriteDraw s;
        s.texture = white.get();
        s.rect = {8.4f, 14.2f, 47.3f, 35.5f};
        s.sliced = true;
        s.border = {4, 4, 4, 4};
        s.transform = Affine::Rotate(degrees, c);
        renderer->Draw(s);
        PixelImage img = renderer->ReadPixels();
        Affine back = Affine::Rotate(-degrees, c);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                Vec2 l = back.Apply({x + 0.5f, y + 0.5f});
                if (l.x < 10 || l.x > 54 || l.y < 16 || l.y > 48) continue;
                ASSERT_EQ(img.At(x, y), kWhite) << "sliced, " << degrees << " degrees, at " << x << "," << y;
            }
    }
}

// Squashed to nothing, a quad covers no pixel centre; far larger than the
// surface, each pixel still shows the part of the texture it lies over.
TEST_F(BlendTest, ExtremeScalesDrawOnlyTheirShape) {
    // 16x8: left half red, right half blue.
    PixelImage half(16, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) half.Set(x, y, x < 8 ? kRed : kBlue);
    // Large enough that a wrong texel shows far from the split.
    auto big = Renderer::Headless(256, 256);
    ASSERT_NE(big, nullptr);
    auto tex = big->CreateTexture(half);
    const Vec2 c{128, 128};
    struct Case {
        const char* name;
        float size;  // a square this wide, centred on the surface
        Affine transform;
        bool squashed;  // covers (almost) nothing
    } cases[] = {
        {"zero_width_turned", 160, Affine::Rotate(30, c) * Affine::Scale(1e-6f, 1, c), true},
        {"zero_both_turned", 160, Affine::Rotate(30, c) * Affine::Scale(1e-6f, 1e-6f, c), true},
        {"edge_on_in_3d", 160, Affine::Rotate3D(Quat::Euler({89.999f, 30, 0}), c), true},
        {"large_1200", 1200, Affine::Rotate(30, c), false},
        {"large_3000", 3000, Affine::Rotate(30, c), false},
        {"large_3000_nearly_upright", 3000, Affine::Rotate(3, c), false},
        {"large_20000", 20000, Affine::Rotate(-50, c), false},
        {"small_scaled_up", 16, Affine::Rotate(20, c) * Affine::Scale(150, 150, c), false},
        {"small_scaled_up_more", 16, Affine::Rotate(-110, c) * Affine::Scale(900, 700, c), false},
    };
    for (const Case& k : cases) {
        big->Clear(Color::Black());
        SpriteDraw s;
        s.texture = tex.get();
        s.rect = {c.x - k.size / 2, c.y - k.size / 2, k.size, k.size};
        s.transform = k.transform;
        big->Draw(s);
        PixelImage img = big->ReadPixels();
        const Affine& t = k.transform;
        float det = t.a * t.d - t.b * t.c;
        int wrong = 0, covered = 0, asymmetric = 0;
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) {
                Rgba8 p = img.At(x, y);
                covered += !(p == kBlack);
                if (k.squashed) continue;
                // The texel column under this pixel centre: stretched, the
                // two middle texels blend between their centres.
                float dx = x + 0.5f - t.tx, dy = y + 0.5f - t.ty;
                float u = ((t.d * dx - t.c * dy) / det - s.rect.x) / k.size * 16;
                // The quad and its texture are symmetric about the centre,
                // red and blue swapped: so must the picture be.
                Rgba8 q = img.At(255 - x, 255 - y);
                asymmetric += std::abs(p.r - q.b) > 1 || std::abs(p.b - q.r) > 1 || p.g != 0 || p.r + p.b < 250;
                if (u > 7.4f && u < 8.6f) continue;
                wrong += !(p == (u < 8 ? kRed : kBlue));
            }
        if (k.squashed)
            EXPECT_LE(covered, 2) << k.name << ": a quad of no area drew " << covered << " pixels";
        else
            EXPECT_EQ(wrong + asymmetric, 0) << k.name << ": " << wrong << " pixels show the wrong texel, "
                                             << asymmetric << " break the symmetry";
    }
}

} // namespace

namespace {

// Only what changed is painted again, and the picture is the one a new
// surface would show for the same draws.
TEST_F(BlendTest, OnlyChangesArePaintedAgain) {
    PixelImage checker(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) checker.Set(x, y, (x + y) % 2 ? kRed : Rgba8{0, 0, 255, 160});
    struct Step {
        const char* name;
        Vec2 moved;      // where the small square is
        bool withCard;   // a turned, textured card
        Color clear;
        int64_t maxPainted;  // pixels painted again, at most
    } steps[] = {
        {"first", {10, 10}, true, Color::Black(), 64 * 64},
        {"same_again", {10, 10}, true, Color::Black(), 0},
        {"square_moved", {13, 11}, true, Color::Black(), 14 * 12},
        {"card_gone", {13, 11}, false, Color::Black(), 64 * 64 - 1},
        {"card_back", {13, 11}, true, Color::Black(), 64 * 64 - 1},
        {"same_again_2", {13, 11}, true, Color::Black(), 0},
        {"new_background", {13, 11}, true, Color(0.2f, 0.3f, 0.4f), 64 * 64},
    };
    auto draw = [&](Renderer& r, const Texture& tex, const Step& s) {
        r.Clear(s.clear);
        r.FillRect({4, 40, 56, 20}, Color(0, 1, 0, 0.5f));
        SpriteDraw card;
        card.texture = &tex;
        card.rect = {20, 8, 30, 40};
        card.transform = Affine::Rotate(25, {35, 28});
        card.color = Color(1, 1, 1, 0.8f);
        if (s.withCard) r.Draw(card);
        r.PushClip({0, 0, 40, 64});
        r.FillRect({s.moved.x, s.moved.y, 8, 8}, Color(1, 1, 0, 0.7f));
        r.PopClip();
    };
    std::unique_ptr<Texture> tex = renderer->CreateTexture(checker);
    for (const Step& s : steps) {
        draw(*renderer, *tex, s);
        PixelImage got = renderer->ReadPixels();
        EXPECT_LE(renderer->LastPaintedPixels(), s.maxPainted) << s.name;
        auto fresh = Renderer::Headless(64, 64);
        auto freshTex = fresh->CreateTexture(checker);
        draw(*fresh, *freshTex, s);
        PixelImage want = fresh->ReadPixels();
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) ASSERT_EQ(got.At(x, y), want.At(x, y)) << s.name << " at " << x << "," << y;
    }
    // A texture may go before the picture is read: its draw still paints.
    renderer->Clear(Color::Black());
    SpriteDraw d;
    d.texture = tex.get();
    d.rect = {0, 0, 8, 8};
    renderer->Draw(d);
    tex.reset();
    EXPECT_EQ(renderer->ReadPixels().At(1, 0), kRed);

    // Drawing on and on without a Clear paints as it goes and loses nothing.
    renderer->Clear(Color::Black());
    const int n = 25000;
    for (int i = 0; i < n; ++i)
        renderer->FillRect({float(i % 64), float(i / 64 % 64), 1, 1}, Color(float(i % 7) / 6, float(i % 5) / 4, 1));
    PixelImage img = renderer->ReadPixels();
    for (int i = n - 64 * 64; i < n; ++i)
        ASSERT_EQ(img.At(i % 64, i / 64 % 64), Rgba8::From(Color(float(i % 7) / 6, float(i % 5) / 4, 1))) << i;
}

// What is painted again is the boxes of the draws that changed, however far
// apart they sit in the draw list, and never a span of it: a grid of squares
// where one or two change, go, come or trade places.
TEST(DamageTest, OnlyTheBoxesOfChangedDrawsArePaintedAgain) {
    constexpr int kSide = 200, kCell = 24, kSquare = 16;
    constexpr int64_t kBox = (kSquare + 2) * (kSquare + 2);  // a square's box, its edge pixels included
    struct Grid {
        std::vector<int> order;  // which squares, in drawing order
        std::vector<Color> colours;
        std::vector<Vec2> places;
    };
    Grid base;
    for (int i = 0; i < 64; ++i) {
        base.order.push_back(i);
        base.colours.push_back(Color(0.1f + 0.01f * i, 0.5f, 1 - 0.01f * i, 0.8f));
        base.places.push_back({4.f + kCell * (i % 8), 4.f + kCell * (i / 8)});
    }
    struct Step {
        const char* name;
        std::function<void(Grid&)> change;
        int64_t changedBoxes;  // how many squares' boxes the pixels that changed lie in, at most
    };
    const std::vector<Step> steps{
        {"idle", [](Grid&) {}, 0},
        {"first and last recoloured", [](Grid& g) { g.colours[0] = g.colours[63] = Color(1, 0, 0, 1); }, 2},
        {"one moved a little", [](Grid& g) { g.places[20].x += 3; }, 2},
        {"one gone from the middle", [](Grid& g) { std::erase(g.order, 30); }, 1},
        {"one back at the end", [](Grid& g) { g.order.push_back(30); }, 1},
        {"two trading places in the order", [](Grid& g) { std::swap(g.order[5], g.order[40]); }, 2},
        {"one laid over its neighbour", [](Grid& g) { g.places[9].x += kCell / 2; }, 2},
    };
    auto paint = [&](Renderer& r, const Grid& g) {
        r.Clear(Color::Black());
        for (int i : g.order) {
            const Vec2 p = g.places[static_cast<size_t>(i)];
            r.FillRect({p.x, p.y, kSquare, kSquare}, g.colours[static_cast<size_t>(i)]);
        }
    };
    auto kept = Renderer::Headless(kSide, kSide);
    Grid grid = base;
    paint(*kept, grid);
    kept->ReadPixels();
    EXPECT_EQ(kept->LastPaintedPixels(), int64_t{kSide} * kSide) << "the first picture is painted whole";
    for (const Step& s : steps) {
        s.change(grid);
        paint(*kept, grid);
        PixelImage got = kept->ReadPixels();
        EXPECT_LE(kept->LastPaintedPixels(), 2 * s.changedBoxes * kBox) << s.name;
        for (const raster::IntRect& r : kept->LastPaintedRects())
            EXPECT_TRUE(r.x0 >= 0 && r.y0 >= 0 && r.x1 <= kSide && r.y1 <= kSide && !r.empty()) << s.name;
        auto fresh = Renderer::Headless(kSide, kSide);
        paint(*fresh, grid);
        PixelImage want = fresh->ReadPixels();
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) ASSERT_EQ(got.At(x, y), want.At(x, y)) << s.name << " at " << x << "," << y;
    }
}

} // namespace
