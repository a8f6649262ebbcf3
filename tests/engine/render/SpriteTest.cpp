/*
 * Checks how a sprite path turns into a texture: PNG files under the asset root, built-in shapes,
 * pictures added from memory and runtime pictures, and what is drawn when a path gives nothing
 * usable. The fixture points the process-wide asset root at a temporary directory, so a test
 * writes its files there before it asks the renderer's cache for them. Failed loads are observed
 * from outside, through placeholder textures and captured log lines. The generated shapes are also
 * checked pixel by pixel as plain images, without a renderer.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "RenderTestSupport.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/ArtGenerator.h"
#include "engine/render/RuntimePictures.h"
#include "engine/render/SpriteCache.h"

using namespace eng;
using namespace rendertest;
namespace fs = std::filesystem;

namespace {

class SpriteCacheTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        oldRoot = Assets::Root();
        // The process id keeps test programs running at the same time apart. Tests within one
        // process reuse the same directory name, which works because TearDown deletes the tree
        // each time.
        root = fs::temp_directory_path() / ("casetown_sprites_" + std::to_string(::getpid()));
        fs::create_directories(root / "sprites");
        Assets::SetRoot(root);
    }
    void TearDown() override {
        // The old root goes back first, so the asset root never names a directory that is already
        // deleted.
        Assets::SetRoot(oldRoot);
        fs::remove_all(root);
    }
    fs::path oldRoot, root;
};

} // namespace

TEST_F(SpriteCacheTest, LoadsPngOncePerPath) {
    ASSERT_TRUE(PixelImage(4, 2, kGreen).SavePng(root / "sprites/green.png"));
    SpriteCache& cache = renderer->Sprites();
    int before = renderer->TexturesCreated();
    const Texture& a = cache.Get("sprites/green.png");
    const Texture& b = cache.Get("sprites/green.png");
    // Compares addresses, not contents: the second lookup must return the very same texture, and
    // the count below shows that only one was created for both.
    EXPECT_EQ(&a, &b);
    EXPECT_FALSE(cache.IsPlaceholder(a));
    EXPECT_EQ(a.width(), 4);
    EXPECT_EQ(a.height(), 2);
    EXPECT_EQ(renderer->TexturesCreated(), before + 1);
    SpriteDraw s;
    s.texture = &a;
    s.rect = {0, 0, 64, 64};
    renderer->Draw(s);
    ExpectPixels({{32, 32, kGreen}}, "loaded");
}

TEST_F(SpriteCacheTest, BadSpritesDrawThePlaceholderAndLogOncePerPath) {
    std::ofstream(root / "sprites/broken.png") << "not a png at all";
    // Three ways to fail: no file, a file that does not decode, and a path that climbs out of the
    // asset root.
    for (const char* path : {"sprites/missing.png", "sprites/broken.png", "../outside.png"}) {
        // A fresh capture for each path, so the count of 1 covers both lookups of this path and
        // nothing logged for the one before.
        LogCapture log;
        SpriteCache& cache = renderer->Sprites();
        const Texture& t1 = cache.Get(path);
        const Texture& t2 = cache.Get(path);
        EXPECT_TRUE(cache.IsPlaceholder(t1)) << path;
        EXPECT_EQ(&t1, &t2);
        EXPECT_EQ(log.Count("missing sprite, drawing a placeholder: " + std::string(path)), 1) << path;
    }
    renderer->Clear(Color::Black());
    SpriteDraw s;
    s.texture = &renderer->Sprites().Get("sprites/missing.png");
    s.rect = {0, 0, 64, 64};  // the 32-pixel checker of 8-pixel cells, doubled
    renderer->Draw(s);
    // Doubled, a cell is 16 pixels wide: (8,8) falls in cell (0,0), (24,8) in (1,0) and (24,24) in
    // (1,1), so the colours go magenta, black, magenta.
    ExpectPixels({{8, 8, {255, 0, 255, 255}}, {24, 8, kBlack}, {24, 24, {255, 0, 255, 255}}}, "placeholder");
}

TEST_F(SpriteCacheTest, BuiltinAndAddedArtNeedNoFiles) {
    SpriteCache& cache = renderer->Sprites();
    for (const char* name : {"builtin/white", "builtin/panel", "builtin/panel_frame", "builtin/circle", "builtin/ring",
                             "builtin/placeholder"}) {
        LogCapture log;
        const Texture& t = cache.Get(name);
        // This holds for "builtin/placeholder" too: asking for the checker by its own name is a
        // successful lookup, not a failed one.
        EXPECT_FALSE(cache.IsPlaceholder(t)) << name;
        EXPECT_EQ(log.Count("missing sprite"), 0) << name;
    }
    const Texture& added = cache.Add("generated/dot", PixelImage(2, 2, kBlue));
    EXPECT_EQ(&cache.Get("generated/dot"), &added);
    auto pixels = cache.Pixels("generated/dot");
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->At(1, 1), kBlue);
}

TEST(ArtGeneratorTest, ShapesHaveSoftEdgesAndClearCorners) {
    struct Case {
        const char* name;
        PixelImage img;
        std::vector<std::pair<std::pair<int, int>, int>> alphaAt;  // (x, y) -> expected alpha, +-2
    } cases[] = {
        {"panel", ArtGenerator::RoundedRect(64, 32, 10), {{{0, 0}, 0}, {{32, 16}, 255}, {{32, 0}, 255}, {{63, 16}, 255}}},
        {"frame", ArtGenerator::RoundedRect(64, 32, 10, 4), {{{0, 0}, 0}, {{32, 16}, 0}, {{32, 1}, 255}, {{2, 16}, 255}}},
        {"circle", ArtGenerator::Circle(40), {{{0, 0}, 0}, {{20, 20}, 255}, {{20, 1}, 255}, {{39, 39}, 0}}},
        {"ring", ArtGenerator::Ring(40, 5), {{{20, 20}, 0}, {{20, 2}, 255}, {{0, 0}, 0}}},
    };
    for (const Case& c : cases)
        for (auto [p, alpha] : c.alphaAt)
            EXPECT_NEAR(c.img.At(p.first, p.second).a, alpha, 2) << c.name << " at " << p.first << "," << p.second;
    // Something between fully in and fully out exists along a curved edge.
    PixelImage circle = ArtGenerator::Circle(40);
    int soft = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) soft += circle.At(x, y).a > 10 && circle.At(x, y).a < 245;
    // A circle 40 pixels across has an edge about 125 pixels long, so a smoothed edge passes 20
    // easily, while a hard one would give 0.
    EXPECT_GT(soft, 20);
    PixelImage ph = ArtGenerator::Placeholder(16, 4);
    EXPECT_EQ(ph.At(0, 0), (Rgba8{255, 0, 255, 255}));
    EXPECT_EQ(ph.At(4, 0), kBlack);
    EXPECT_EQ(ph.At(4, 4), (Rgba8{255, 0, 255, 255}));
}

TEST_F(SpriteCacheTest, ARemovedRuntimePicturesTextureIsFreedAndRenewsTheGeneration) {
    SpriteCache& cache = renderer->Sprites();
    const std::string kept = RuntimePictures::Add("kept", PixelImage(2, 2, kBlue));
    const std::string gone = RuntimePictures::Add("gone", PixelImage(2, 2, kBlue));
    EXPECT_FALSE(cache.IsPlaceholder(cache.Get(gone)));
    const Texture* keptTexture = &cache.Get(kept);
    // Read after both textures exist, so that loading them cannot account for the change checked
    // below.
    const uint64_t before = cache.Generation();

    RuntimePictures::Remove(gone);
    // A lookup comes between the removal and the check, so the test does not demand that Remove
    // itself moves the generation on.
    cache.Get(kept);
    // Whoever kept a pointer to the freed texture sees the generation move on
    // and looks it up again; the picture still there keeps its texture.
    EXPECT_NE(cache.Generation(), before);
    EXPECT_EQ(&cache.Get(kept), keptTexture);
    EXPECT_TRUE(cache.IsPlaceholder(cache.Get(gone)));
    // Runtime pictures are registered through static calls, outside this renderer's cache, so the
    // test takes out the one it left.
    RuntimePictures::Remove(kept);
}
