/*
 * Drives the renderer through its public calls on a 64x64 surface without a window and checks
 * single pixels of the result. Most tests walk a table: clear to black, fill in a SpriteDraw, draw
 * it, then probe points that lie well inside or outside the expected shape. Clips, meshes and
 * saved pictures have tests of their own, and the PNG tests write to the temporary folder and
 * compare what loads with what was saved. Clearing between rounds matters, because drawing blends
 * over what the surface already holds.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "RenderTestSupport.h"
#include "engine/core/Log.h"
#include "engine/render/ArtGenerator.h"

using namespace eng;
using namespace rendertest;

namespace {

// 16x8: left half red, right half blue.
PixelImage HalfAndHalf() {
    PixelImage img(16, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) img.Set(x, y, x < 8 ? kRed : kBlue);
    return img;
}

} // namespace

TEST_F(HeadlessTest, DrawsWithoutStartingVideo) {
    // SDL_WasInit returns the mask of the subsystems that are running, so 0 means that making and
    // using the headless renderer has not started video in this process.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    EXPECT_TRUE(renderer->headless());
    PixelImage img = renderer->ReadPixels();
    EXPECT_EQ(img.width(), 64);
    EXPECT_EQ(img.height(), 64);
    ExpectPixels({{0, 0, kBlack}, {63, 63, kBlack}}, "clear");
    // Screen points have y upwards and the surface has y downwards, so y becomes 64 - 0 = 64 while
    // x stays as it is.
    EXPECT_EQ(renderer->FromScreen({10, 0}), (Vec2{10, 64}));
}

TEST_F(HeadlessTest, FlatColoursBlendOverWhatIsThere) {
    struct Case {
        Color color;
        Rgba8 expected;
    } cases[] = {
        {Color(1, 0, 0, 1), kRed},
        {Color(1, 1, 1, 0.5f), {128, 128, 128, 255}},
        {Color(0, 1, 0, 0), kBlack},
    };
    // The square covers 8 to 24 on both axes, so (16,16) is inside and (30,16) is to the right of
    // it. Half-transparent white over black gives 0.5 * 255, about 128. Without the Clear it would
    // blend over the red of the case before and give a pink.
    for (const Case& c : cases) {
        renderer->Clear(Color::Black());
        renderer->FillRect({8, 8, 16, 16}, c.color);
        ExpectPixels({{16, 16, c.expected}, {30, 16, kBlack}}, "fill");
    }
}

// The sprite covers x 16 to 48 and y 24 to 40 round the centre (32,32), red to the left of x 32
// and blue to the right. A 60 degree flip scales the width by cos 60 = 0.5, leaving x 24 to 40: 27
// is red, 37 is blue, 20 and 44 are bare. At 180 degrees the cosine is -1, so the full width
// returns with its colours swapped.
TEST_F(HeadlessTest, TransformsMoveTurnAndSquashQuads) {
    auto tex = renderer->CreateTexture(HalfAndHalf());
    ASSERT_NE(tex, nullptr);
    const Vec2 c{32, 32};
    struct Case {
        const char* name;
        Affine transform;
        std::vector<Probe> probes;
    } cases[] = {
        {"identity", {}, {{20, 32, kRed}, {44, 32, kBlue}, {12, 32, kBlack}, {32, 20, kBlack}}},
        // A quarter turn counter-clockwise brings the left (red) end to the bottom.
        {"rotate90", Affine::Rotate(90, c), {{32, 44, kRed}, {32, 20, kBlue}, {20, 32, kBlack}}},
        {"flip60", Affine::FlipAboutVertical(60, c), {{27, 32, kRed}, {37, 32, kBlue}, {20, 32, kBlack}, {44, 32, kBlack}}},
        {"flip180", Affine::FlipAboutVertical(180, c), {{20, 32, kBlue}, {44, 32, kRed}}},
        {"rotate3d_y60", Affine::Rotate3D(Quat::AngleAxis(60, {0, 1, 0}), c), {{27, 32, kRed}, {37, 32, kBlue}, {20, 32, kBlack}}},
        {"scale_half", Affine::Scale(0.5f, 0.5f, c), {{26, 32, kRed}, {38, 32, kBlue}, {20, 32, kBlack}}},
        {"translate", Affine::Translate({0, 16}), {{20, 48, kRed}, {20, 32, kBlack}}},
    };
    // The sprite takes a raw pointer to the texture, so `tex` is held outside the loop and
    // outlives every draw.
    for (const Case& k : cases) {
        renderer->Clear(Color::Black());
        SpriteDraw s;
        s.texture = tex.get();
        s.rect = {16, 24, 32, 16};
        s.transform = k.transform;
        renderer->Draw(s);
        ExpectPixels(k.probes, k.name);
    }
}

// A turn of one degree about (32,32) leaves the probed centre where it is, so both ways of drawing
// must give the same colour there. The texture is white, which makes the result the tint itself:
// at half alpha over black, green comes to about 128.
TEST_F(HeadlessTest, TintMultipliesTheTexture) {
    auto white = renderer->CreateTexture(PixelImage(4, 4, kWhite));
    struct Case {
        Affine transform;  // the blitter and the triangle path must agree
        Color tint;
        Rgba8 expected;
    } cases[] = {
        {{}, Color(0, 1, 0, 1), kGreen},
        {Affine::Rotate(1, {32, 32}), Color(0, 1, 0, 1), kGreen},
        {{}, Color(0, 1, 0, 0.5f), {0, 128, 0, 255}},
        {Affine::Rotate(1, {32, 32}), Color(0, 1, 0, 0.5f), {0, 128, 0, 255}},
    };
    for (const Case& c : cases) {
        renderer->Clear(Color::Black());
        SpriteDraw s;
        s.texture = white.get();
        s.rect = {16, 16, 32, 32};
        s.transform = c.transform;
        s.color = c.tint;
        renderer->Draw(s);
        ExpectPixels({{32, 32, c.expected}}, "tint");
    }
}

// The sprite covers 8 to 56. Sliced, its border stays 4 pixels wide and ends at 12, so (15,15) is
// already green. Stretched, the whole picture grows 48 / 12 = 4 times and the border reaches 24,
// so the same point is red. With a border scale of 2 it ends at 16, between the probes 13 and 19.
TEST_F(HeadlessTest, NineSliceKeepsTheBorderWidth) {
    // 12x12: a 4-pixel red border round a green middle.
    PixelImage img(12, 12, kRed);
    for (int y = 4; y < 8; ++y)
        for (int x = 4; x < 8; ++x) img.Set(x, y, kGreen);
    auto tex = renderer->CreateTexture(img);
    struct Case {
        const char* name;
        bool sliced;
        float borderScale;
        Rect rect;
        std::vector<Probe> probes;
    } cases[] = {
        {"sliced", true, 1, {8, 8, 48, 48}, {{9, 9, kRed}, {15, 15, kGreen}, {32, 9, kRed}, {54, 32, kRed}, {32, 32, kGreen}}},
        {"stretched", false, 1, {8, 8, 48, 48}, {{15, 15, kRed}, {32, 32, kGreen}}},
        {"scaled_border", true, 2, {8, 8, 48, 48}, {{13, 13, kRed}, {19, 19, kGreen}}},
        // Borders wider than the rectangle shrink and leave no middle.
        {"too_small", true, 1, {8, 8, 6, 6}, {{10, 10, kRed}, {20, 20, kBlack}}},
    };
    // In the too_small case two borders of 4 need 8 pixels but only 6 are there, so they have to
    // share the space and (10,10), near the middle, is still red. (20,20) lies outside the
    // rectangle and shows that nothing spills over.
    for (const Case& c : cases) {
        renderer->Clear(Color::Black());
        SpriteDraw s;
        s.texture = tex.get();
        s.rect = c.rect;
        s.sliced = c.sliced;
        s.border = {4, 4, 4, 4};
        s.borderScale = c.borderScale;
        renderer->Draw(s);
        ExpectPixels(c.probes, c.name);
    }
}

TEST_F(HeadlessTest, NarrowedNineSliceLeavesNoSeams) {
    // A flipping card narrows its sliced frame; no dark hairline may open
    // between the cells at any width.
    auto tex = renderer->CreateTexture(PixelImage(12, 12, kWhite));
    for (float squash : {0.93f, 0.61f, 0.37f, -0.52f}) {
        renderer->Clear(Color::Black());
        SpriteDraw s;
        s.texture = tex.get();
        s.rect = {6.3f, 8, 51.4f, 40};
        s.sliced = true;
        s.border = {4, 4, 4, 4};
        s.transform = Affine::Scale(squash, 1, {31.7f, 28});
        renderer->Draw(s);
        PixelImage img = renderer->ReadPixels();
        // These are the sprite's ends, 6.3 and 57.7, after scaling about x 31.7. A negative squash
        // mirrors the sprite, so `left` can be the larger one: at -0.52 it is about 44.9 and
        // `right` about 18.2, hence the min and max below.
        float left = 31.7f + (6.3f - 31.7f) * squash, right = 31.7f + (57.7f - 31.7f) * squash;
        // The partly covered pixels at both ends are left out, because they blend with the
        // background. For the ends 18.2 and 44.9 the loop checks x 20 to 42.
        int x0 = static_cast<int>(std::ceil(std::min(left, right))) + 1, x1 = static_cast<int>(std::max(left, right)) - 1;
        for (int x = x0; x < x1; ++x)
            EXPECT_TRUE(Near(img.At(x, 28), kWhite)) << "squash " << squash << " x " << x << ": " << Describe(img.At(x, 28));
    }
}

// The table fixes what the origin numbers mean. Horizontal counts 0 as left and 1 as right,
// vertical 0 as bottom and 1 as top, and the radial fill starts at the bottom for 0 and at the top
// for 2. Probes have y downwards, so (48,16) is the upper right quarter, the first one a clockwise
// fill from the top reaches.
TEST_F(HeadlessTest, FillAmountShowsPartOfTheSprite) {
    auto white = renderer->CreateTexture(PixelImage(8, 8, kWhite));
    struct Case {
        const char* name;
        FillMethod method;
        float amount;
        int origin;
        bool clockwise;
        std::vector<Probe> probes;
    } cases[] = {
        {"h_left_half", FillMethod::Horizontal, 0.5f, 0, true, {{10, 32, kWhite}, {54, 32, kBlack}}},
        {"h_right_quarter", FillMethod::Horizontal, 0.25f, 1, true, {{58, 32, kWhite}, {40, 32, kBlack}}},
        {"v_bottom_half", FillMethod::Vertical, 0.5f, 0, true, {{32, 54, kWhite}, {32, 10, kBlack}}},
        {"v_top_half", FillMethod::Vertical, 0.5f, 1, true, {{32, 10, kWhite}, {32, 54, kBlack}}},
        {"radial_top_cw_quarter", FillMethod::Radial360, 0.25f, 2, true,
         {{48, 16, kWhite}, {16, 16, kBlack}, {48, 48, kBlack}, {16, 48, kBlack}}},
        {"radial_top_ccw_quarter", FillMethod::Radial360, 0.25f, 2, false, {{16, 16, kWhite}, {48, 16, kBlack}}},
        {"radial_bottom_cw_half", FillMethod::Radial360, 0.5f, 0, true, {{16, 32, kWhite}, {48, 32, kBlack}}},
        {"radial_top_cw_three_quarters", FillMethod::Radial360, 0.75f, 2, true,
         {{48, 16, kWhite}, {48, 48, kWhite}, {16, 48, kWhite}, {16, 16, kBlack}}},
        {"radial_full", FillMethod::Radial360, 1, 2, true, {{2, 2, kWhite}, {61, 61, kWhite}}},
        {"empty", FillMethod::Radial360, 0, 2, true, {{32, 32, kBlack}, {48, 16, kBlack}}},
        {"not_a_number", FillMethod::Horizontal, std::nanf(""), 0, true, {{32, 32, kBlack}}},
        {"no_fill_ignores_amount", FillMethod::None, 0.f, 0, true, {{60, 60, kWhite}}},
    };
    // The sprite covers the whole surface, so an amount turns directly into pixels: a quarter from
    // the right is 0.25 * 64 = 16 columns, x 48 to 64, which takes in 58 but not 40. An amount
    // that is not a number must draw nothing, while FillMethod::None draws the full sprite even at
    // amount 0.
    for (const Case& c : cases) {
        renderer->Clear(Color::Black());
        SpriteDraw s;
        s.texture = white.get();
        s.rect = {0, 0, 64, 64};
        s.fill = c.method;
        s.fillAmount = c.amount;
        s.fillOrigin = c.origin;
        s.fillClockwise = c.clockwise;
        renderer->Draw(s);
        ExpectPixels(c.probes, c.name);
    }
}

// Each push narrows the clip to what it shares with those below it. 16 to 48 and then 0 to 24
// leave 16 to 24, so (20,20) is painted, and (8,8) is not although the second rectangle contains
// it.
TEST_F(HeadlessTest, ClipRectanglesNestAndRestore) {
    auto fillAll = [&] { renderer->FillRect({0, 0, 64, 64}, Color::White()); };
    renderer->PushClip({16, 16, 32, 32});
    fillAll();
    ExpectPixels({{20, 20, kWhite}, {8, 8, kBlack}, {50, 50, kBlack}}, "clip_one");

    renderer->Clear(Color::Black());
    renderer->PushClip({0, 0, 24, 24});
    fillAll();
    ExpectPixels({{20, 20, kWhite}, {30, 30, kBlack}, {8, 8, kBlack}}, "clip_nested");

    renderer->Clear(Color::Black());
    renderer->PushClip({40, 40, 10, 10});  // outside the others: nothing shows
    fillAll();
    ExpectPixels({{20, 20, kBlack}, {45, 45, kBlack}}, "clip_disjoint");

    // Two pops take away the disjoint and the nested rectangle, and the first one, 16 to 48, must
    // hold again: (30,30) is painted and (8,8) is not.
    renderer->PopClip();
    renderer->PopClip();
    renderer->Clear(Color::Black());
    fillAll();
    ExpectPixels({{30, 30, kWhite}, {8, 8, kBlack}}, "clip_popped");

    renderer->PopClip();
    EXPECT_EQ(renderer->ClipDepth(), 0);
    // The capture has to exist before the surplus pop to see its message. That pop must also leave
    // the stack usable, which the last fill shows by reaching (8,8).
    LogCapture log;
    renderer->PopClip();
    EXPECT_EQ(log.Count("PopClip without PushClip"), 1);
    fillAll();
    ExpectPixels({{8, 8, kWhite}}, "clip_none");
}

TEST_F(HeadlessTest, AShapedClipKeepsDrawingInsideThePicturesShape) {
    // A rounded 48x32 panel, nine-sliced, as the mask of a sweep that is
    // wider than it: the corners stay as they were, the middle takes it.
    auto panel = renderer->CreateTexture(ArtGenerator::RoundedRect(48, 48, 16));
    ASSERT_NE(panel, nullptr);
    SpriteDraw shape;
    shape.texture = panel.get();
    shape.rect = {8, 16, 48, 32};
    shape.sliced = true;
    // Two borders of 16 use up the panel's height of 32 exactly, so its left and right ends are
    // made of the rounded corners alone. That is why (9,17) is outside the shape while (9,32),
    // halfway down the same column, is inside.
    shape.border = {16, 16, 16, 16};
    auto sweep = [&] {
        renderer->FillRect({0, 0, 64, 64}, Color::White());
        SpriteDraw s;
        s.texture = panel.get();
        s.rect = {0, 0, 64, 64};
        s.color = Color(0, 0, 1, 1);
        renderer->Draw(s);  // a textured draw goes through the shape as well
    };
    renderer->PushClip({8, 16, 48, 32}, &shape);
    EXPECT_EQ(renderer->ShapeCoverage(8, 16), 0) << "the corner is outside the rounded shape";
    EXPECT_EQ(renderer->ShapeCoverage(32, 32), 255);
    // A plain fill is checked alone first. In `sweep` the textured draw covers the fill in the
    // middle, so a probe there could not tell which of the two was painted.
    renderer->FillRect({0, 0, 64, 64}, Color::White());
    ExpectPixels({{32, 32, kWhite}, {9, 17, kBlack}, {54, 46, kBlack}, {9, 32, kWhite}, {4, 32, kBlack}}, "shaped");

    // Nested in a rectangle that cuts it: both hold; popped: neither.
    renderer->Clear(Color::Black());
    // Each probe tests one clip: (40,32) is inside the panel but outside this rectangle, (9,17) is
    // inside the rectangle but in the panel's cut corner, and (20,32) is inside both.
    renderer->PushClip({0, 0, 32, 64});
    sweep();
    ExpectPixels({{20, 32, kBlue}, {40, 32, kBlack}, {9, 17, kBlack}}, "shaped_nested");
    renderer->PopClip();
    renderer->PopClip();
    renderer->Clear(Color::Black());
    renderer->FillRect({0, 0, 64, 64}, Color::White());
    ExpectPixels({{9, 17, kWhite}}, "shape_popped");

    // A second frame alike paints the same picture again, and a changed
    // shape is told apart from the one before.
    for (float x : {8.f, 8.f, 12.f}) {
        renderer->Clear(Color::Black());
        shape.rect.x = x;
        renderer->PushClip({x, 16, 48, 32}, &shape);
        renderer->FillRect({0, 0, 64, 64}, Color::White());
        renderer->PopClip();
        const int left = static_cast<int>(x);
        ExpectPixels({{32, 32, kWhite}, {left + 1, 17, kBlack}, {left + 1, 32, kWhite}}, "frame");
    }
}

TEST_F(HeadlessTest, MeshesPaintBackToFront) {
    auto tri = [](float z, Color color) {
        MeshTriangle t;
        t.p[0] = {4, 4, z};
        t.p[1] = {60, 4, z};
        t.p[2] = {32, 60, z};
        t.color = color;
        return t;
    };
    // Points pass through unchanged, so x and y are already pixels and z alone decides the depth.
    // A larger z is farther away: the red triangle at 5 must be painted before the green one at 1,
    // although it comes second in the list.
    auto identity = [](Vec3 p) { return p; };
    // Given near first; the far one must still end up behind it.
    renderer->DrawMesh({tri(1, Color(0, 1, 0)), tri(5, Color(1, 0, 0))}, identity);
    ExpectPixels({{32, 20, kGreen}, {2, 60, kBlack}}, "painter");

    renderer->Clear(Color::Black());
    renderer->DrawMesh({tri(-1, Color(1, 0, 0))}, identity);  // behind the camera
    ExpectPixels({{32, 20, kBlack}}, "behind");
}

TEST(MeshTest, BoxesAndPrismsFaceOutwardsAndShade) {
    for (const Mesh& m : {Mesh::Box({1, 2, 3}, {2, 2, 2}, Color::White()), Mesh::Prism({1, 2, 3}, {2, 2, 2}, Color::White())}) {
        ASSERT_FALSE(m.triangles.empty());
        // Any point inside a convex solid will do here, it need not be the exact middle. The
        // outward normal of every face then points away from it and the dot product is positive. A
        // triangle with its corners in the wrong order gives a negative value, and one without
        // area gives 0, which fails as well.
        Vec3 centre{1, 2.7f, 3};
        for (const MeshTriangle& t : m.triangles) {
            Vec3 n = Vec3::Cross(t.p[1] - t.p[0], t.p[2] - t.p[0]);
            Vec3 mid = (t.p[0] + t.p[1] + t.p[2]) / 3;
            EXPECT_GT(Vec3::Dot(n, mid - centre), 0) << "a face points inwards";
        }
    }
    Mesh box = Mesh::Box({0, 0, 0}, {1, 1, 1}, Color::White());
    box.Shade({0, 1, 0}, 0.4f);
    // Both start at the value that must fail, so a box without an upward or a sideways face cannot
    // pass unnoticed. A face towards the light keeps its full 1, and one at right angles to it
    // drops to the 0.4 given to Shade.
    float top = 0, side = 1;
    for (const MeshTriangle& t : box.triangles) {
        Vec3 n = Vec3::Cross(t.p[1] - t.p[0], t.p[2] - t.p[0]).Normalized();
        if (n.y > 0.9f) top = t.color.r;
        if (std::fabs(n.x) > 0.9f) side = t.color.r;
    }
    EXPECT_NEAR(top, 1.f, 1e-4);
    EXPECT_NEAR(side, 0.4f, 1e-4);
}

TEST_F(HeadlessTest, ScreenshotMatchesThePicture) {
    renderer->FillRect({0, 0, 32, 64}, Color(1, 0, 0));
    renderer->FillRect({32, 0, 32, 64}, Color(0, 0, 1, 0.5f));
    // The process id in the name keeps test runs going on at the same time from overwriting each
    // other's file.
    auto path = std::filesystem::temp_directory_path() / ("casetown_shot_" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(renderer->SavePng(path));
    auto loaded = PixelImage::LoadPng(path);
    // The file is removed before the assertion, because a failed ASSERT leaves the test at once
    // and would leave it behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(loaded);
    PixelImage now = renderer->ReadPixels();
    ASSERT_EQ(loaded->width(), now.width());
    for (auto [x, y] : {std::pair{5, 5}, {40, 40}, {63, 0}}) EXPECT_EQ(loaded->At(x, y), now.At(x, y));
    EXPECT_TRUE(Near(loaded->At(40, 40), {0, 0, 128, 255}));
}

// Every pixel of a saved picture reads back as it was, alpha included, from
// the surface and from an image alike.
TEST_F(HeadlessTest, SavedPicturesReadBackPixelForPixel) {
    // The factors keep red and green within a byte: at most 60 * 4 = 240 and 36 * 7 = 252. Alpha
    // runs from 255 down to 159, so a writer that drops or alters it is caught.
    PixelImage img(61, 37);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.Set(x, y, {uint8_t(x * 4), uint8_t(y * 7), uint8_t((x * y) & 255), uint8_t(255 - ((x + y) & 127))});
    auto tex = renderer->CreateTexture(img);
    SpriteDraw s;
    s.texture = tex.get();
    // An uneven position, a stretch and a turn give the surface many blended edge colours instead
    // of flat areas.
    s.rect = {3.5f, 5, 50, 40};
    s.transform = Affine::Rotate(20, {32, 32});
    renderer->Draw(s);
    auto dir = std::filesystem::temp_directory_path();
    auto stamp = std::to_string(::getpid());
    for (bool fromSurface : {true, false}) {
        PixelImage expected = fromSurface ? renderer->ReadPixels() : img;
        auto path = dir / ("casetown_png_" + stamp + (fromSurface ? "_surface.png" : "_image.png"));
        ASSERT_TRUE(fromSurface ? renderer->SavePng(path) : img.SavePng(path));
        if (!fromSurface) {
            // Tall enough to be compressed in several bands at once.
            PixelImage tall(257, 1031);
            // Rows repeat in groups of 97, 40 of one flat colour followed by 57 that vary from
            // pixel to pixel, so the compressor meets both kinds of data. Red, green and blue wrap
            // at 256 on purpose of the casts, and alpha stays between 200 and 255.
            for (int y = 0; y < tall.height(); ++y)
                for (int x = 0; x < tall.width(); ++x)
                    tall.Set(x, y, y % 97 < 40 ? Rgba8{30, 40, 50, 255}
                                               : Rgba8{uint8_t(x ^ y), uint8_t(y * 3), uint8_t(x + y), uint8_t(200 + y % 56)});
            auto tallPath = dir / ("casetown_png_" + stamp + "_tall.png");
            ASSERT_TRUE(tall.SavePng(tallPath));
            auto back = PixelImage::LoadPng(tallPath);
            std::filesystem::remove(tallPath);
            ASSERT_TRUE(back);
            ASSERT_EQ(back->height(), tall.height());
            // ASSERT stops at the first wrong pixel. EXPECT could print a message for each of the
            // 257 * 1031 = 264967 pixels.
            for (int y = 0; y < tall.height(); ++y)
                for (int x = 0; x < tall.width(); ++x) ASSERT_EQ(back->At(x, y), tall.At(x, y)) << "tall at " << x << "," << y;
        }
        auto loaded = PixelImage::LoadPng(path);
        std::filesystem::remove(path);
        ASSERT_TRUE(loaded);
        ASSERT_EQ(loaded->width(), expected.width());
        ASSERT_EQ(loaded->height(), expected.height());
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x)
                ASSERT_EQ(loaded->At(x, y), expected.At(x, y)) << (fromSurface ? "surface" : "image") << " at " << x << "," << y;
    }
}
