#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/render/SdfSprite.h"

using namespace eng;
using namespace rendertest;

namespace {

// A 20x20 opaque square at [10, 30) in a 40x40 picture.
PixelImage Square() {
    PixelImage img(40, 40);
    for (int y = 10; y < 30; ++y)
        for (int x = 10; x < 30; ++x) img.Set(x, y, kWhite);
    return img;
}

} // namespace

TEST(SdfBakeTest, DistancesAreExactEuclidean) {
    std::vector<float> field = SdfSprite::DistanceField(Square());
    ASSERT_EQ(field.size(), 1600u);
    struct Case {
        int x, y;
        float distance;
    } cases[] = {
        {5, 20, 4.5f},  {9, 20, 0.5f},   {10, 20, -0.5f},
        {20, 20, -9.5f}, {5, 5, std::sqrt(50.f) - 0.5f}, {35, 35, std::sqrt(72.f) - 0.5f},
    };
    for (const Case& c : cases) EXPECT_NEAR(field[c.y * 40 + c.x], c.distance, 1e-3) << c.x << "," << c.y;
}

TEST(SdfBakeTest, OutlineRingsTheShapeOnly) {
    SdfMasks m = SdfSprite::Bake(Square(), 6);
    ASSERT_EQ(m.pad, 7);
    ASSERT_EQ(m.fill.width(), 40 + 14);
    auto at = [&](const PixelImage& img, int x, int y) { return img.At(x + m.pad, y + m.pad).a; };
    struct Case {
        int x, y;
        int fill, outline;
    } cases[] = {
        {20, 20, 255, 0},  // inside: the fill covers, no ring under it
        {7, 20, 0, 255},   // 2.5 px outside
        {4, 20, 0, 255},   // 5.5 px outside, still in the ring
        {-5, 20, 0, 0},    // far outside
        {5, 5, 0, 0},      // the corner's diagonal is beyond the ring
    };
    for (const Case& c : cases) {
        EXPECT_EQ(at(m.fill, c.x, c.y), c.fill) << c.x << "," << c.y;
        EXPECT_EQ(at(m.outline, c.x, c.y), c.outline) << c.x << "," << c.y;
    }
}

TEST(SdfBakeTest, PicturesWithoutAnEdgeInsideStillBake) {
    EXPECT_TRUE(SdfSprite::Bake(PixelImage()).fill.empty());
    // Nothing opaque: no ring anywhere.
    SdfMasks none = SdfSprite::Bake(PixelImage(8, 8), 4);
    for (int y = 0; y < none.outline.height(); ++y)
        for (int x = 0; x < none.outline.width(); ++x) ASSERT_EQ(none.outline.At(x, y).a, 0);
    // Fully opaque: the picture's own border is the edge, ringed from outside.
    SdfMasks full = SdfSprite::Bake(PixelImage(8, 8, kWhite), 4);
    EXPECT_EQ(full.outline.At(full.pad + 4, full.pad + 4).a, 0);
    EXPECT_EQ(full.outline.At(full.pad - 2, full.pad + 4).a, 255);
    EXPECT_EQ(full.fill.At(full.pad + 4, full.pad + 4).a, 255);
}

TEST_F(HeadlessTest, SdfLayerDrawsTintedFillAndOutline) {
    SdfSprite sprite(*renderer, Square(), 4);
    struct Case {
        const char* name;
        Color outline;
        std::vector<Probe> probes;
    } cases[] = {
        {"outlined", Color(0, 0, 1, 1), {{32, 32, kRed}, {12, 32, kBlue}, {1, 32, kBlack}}},
        {"outline_off", Color(0, 0, 1, 0), {{32, 32, kRed}, {12, 32, kBlack}}},
    };
    for (const Case& c : cases) {
        renderer->Clear(Color::Black());
        // The 40-pixel picture drawn 1.6x: the square spans 16..48.
        sprite.Draw(*renderer, {0, 0, 64, 64}, {}, Color(1, 0, 0), c.outline);
        ExpectPixels(c.probes, c.name);
    }
}
