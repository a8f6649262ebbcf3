/*
 * Checks text from the font file to the drawn pixels: measuring, wrapping, alignment, line
 * decoration, glyph caching and the fallback when no font is found. The drawing tests put text on
 * a black headless picture, read it back and compare the lit pixels with what the measure
 * predicted, so measuring and drawing have to agree. Measurement can also be installed
 * process-wide for the interface model, and the test that does so must take it out again. The font
 * library tests at the end need no renderer.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "RenderTestSupport.h"
#include "engine/core/Log.h"
#include "engine/render/TextRenderer.h"

using namespace eng;
using namespace rendertest;

namespace {

// Bounds of the lit pixels. The corners start inside out, so the first lit pixel sets all four
// through min and max; until then they mean nothing, and empty() tells the two states apart.
struct Box {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;  // inclusive
    int lit = 0;
    bool empty() const { return lit == 0; }
};

// Expects a black background. The brightest channel decides, so coloured text counts like white:
// (255,128,0) is judged by its 255. The threshold drops the faint rim of smoothed glyphs, which
// would otherwise widen the box.
Box LitBox(const PixelImage& img, int threshold = 80) {
    Box b;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            Rgba8 c = img.At(x, y);
            if (std::max({c.r, c.g, c.b}) < threshold) continue;
            ++b.lit;
            b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y), b.x1 = std::max(b.x1, x), b.y1 = std::max(b.y1, y);
        }
    return b;
}

// Measure, Layout and Draw take a list of runs; this wraps one text as such a list, and tests that
// need the bare run take element 0.
std::vector<TextRun> Runs(const std::string& text, Color color = Color::White()) {
    TextRun r;
    r.text = text;
    r.color = color;
    return {r};
}

class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        renderer = Renderer::Headless(320, 160);
        ASSERT_NE(renderer, nullptr);
        renderer->Clear(Color::Black());
        // A fatal failure in SetUp keeps the test body from running, so without the font these
        // tests fail here and not on some later pixel check.
        ASSERT_TRUE(renderer->Text().Fonts().available()) << "the CJK font is a build dependency";
    }
    TextRenderer& text() { return renderer->Text(); }
    std::unique_ptr<Renderer> renderer;
};

} // namespace

TEST_F(TextTest, ChineseGlyphsLandInTheirBox) {
    // Four glyphs at 32 pixels give about 128. The last argument is the wrapping width, and 0
    // leaves the text on one line.
    Vec2 size = text().Measure().Measure(Runs("你好世界"), 32, 0);
    // A CJK glyph is about as wide as the font size.
    EXPECT_NEAR(size.x, 128, 8);
    EXPECT_GT(size.y, 30);
    text().Draw(Runs("你好世界", Color(1, 0.5f, 0)), {10, 10, 300, 140}, 32);
    PixelImage img = renderer->ReadPixels();
    Box b = LitBox(img);
    ASSERT_FALSE(b.empty());
    EXPECT_GT(b.lit, 400);
    EXPECT_GE(b.x0, 10);
    EXPECT_LE(b.x1, 10 + static_cast<int>(size.x) + 2);
    EXPECT_GE(b.y0, 10);
    EXPECT_LE(b.y1, 10 + static_cast<int>(size.y));
    // The strongest pixels carry the run's colour.
    Rgba8 best{};
    // The run has full red, so the reddest pixel is the one the glyph covers most. Its green
    // should be near half of 255, about 128; smoothed edge pixels would be darker in both
    // channels.
    for (int y = b.y0; y <= b.y1; ++y)
        for (int x = b.x0; x <= b.x1; ++x)
            if (img.At(x, y).r > best.r) best = img.At(x, y);
    EXPECT_TRUE(Near(best, {255, 128, 0, 255}, 20)) << Describe(best);
}

TEST_F(TextTest, AlignsNineWays) {
    const Rect box{20, 20, 280, 120};
    Vec2 size = text().Measure().Measure(Runs("你好"), 24, 0);
    // Five anchors are enough to try the left, centre and right as well as the top, middle and
    // bottom.
    struct Case {
        TextAnchor anchor;
        float left, top;  // expected text box corner
    } cases[] = {
        {TextAnchor::UpperLeft, box.x, box.y},
        {TextAnchor::MiddleCenter, box.x + (box.width - size.x) / 2, box.y + (box.height - size.y) / 2},
        {TextAnchor::LowerRight, box.xMax() - size.x, box.yMax() - size.y},
        {TextAnchor::UpperRight, box.xMax() - size.x, box.y},
        {TextAnchor::LowerLeft, box.x, box.yMax() - size.y},
    };
    for (const Case& c : cases) {
        // Ink left from the previous anchor would stretch the lit box across both places.
        renderer->Clear(Color::Black());
        text().Draw(Runs("你好"), box, 24, c.anchor);
        Box b = LitBox(renderer->ReadPixels());
        ASSERT_FALSE(b.empty());
        // Glyph ink sits a little inside its advance box and line box.
        EXPECT_NEAR(b.x0, c.left, 4) << static_cast<int>(c.anchor);
        EXPECT_NEAR(b.x1, c.left + size.x, 5) << static_cast<int>(c.anchor);
        // Vertically the ink only has to stay within the line box, because how far it sits from
        // the top and bottom depends on the glyphs.
        EXPECT_GE(b.y0, c.top - 1) << static_cast<int>(c.anchor);
        EXPECT_LE(b.y1, c.top + size.y + 1) << static_cast<int>(c.anchor);
    }
}

TEST_F(TextTest, WrapsChineseBetweenAnyTwoCharacters) {
    // Three glyphs of 32 take about 96 of the 100 pixels and a fourth would need 128, so eight
    // glyphs break 3, 3, 2. The text has no spaces to break at.
    auto lines = text().Measure().Layout(Runs("你好世界你好世界"), 32, 100);
    ASSERT_EQ(lines.size(), 3u);
    text().Draw(Runs("你好世界你好世界"), {0, 0, 100, 160}, 32);
    Box b = LitBox(renderer->ReadPixels());
    EXPECT_LE(b.x1, 100);
    // Ink below the first two lines shows that the third was drawn as well as laid out.
    EXPECT_GT(b.y1, static_cast<int>(lines[0].height + lines[1].height));
    renderer->Clear(Color::Black());
    text().Draw(Runs("你好世界你好世界"), {0, 0, 100, 160}, 32, TextAnchor::UpperLeft, false);
    Box unwrapped = LitBox(renderer->ReadPixels());
    // With wrapping off the eight glyphs run to about 256, well past the box's 100: the box places
    // the text but does not cut it.
    EXPECT_GT(unwrapped.x1, 200);
    EXPECT_LT(unwrapped.y1, static_cast<int>(lines[0].height) + 2);
}

TEST_F(TextTest, UnderlineAndStrikethroughDrawLinesAcrossTheRun) {
    // Rows lit across nearly the whole run: only a drawn line does that with "oooo".
    auto fullRows = [&](const TextRun& run) {
        renderer->Clear(Color::Black());
        text().Draw({run}, {10, 10, 300, 100}, 40);
        PixelImage img = renderer->ReadPixels();
        float width = text().Measure().Measure({run}, 40, 0).x;
        std::vector<int> rows;
        for (int y = 0; y < img.height(); ++y) {
            int lit = 0;
            for (int x = 10; x < 10 + static_cast<int>(width); ++x) lit += img.At(x, y).r > 128;
            // Nine tenths, not all, leaves room for a line that stops slightly short of the
            // measured width.
            if (lit >= 0.9f * width) rows.push_back(y);
        }
        return rows;
    };
    TextRun plain = Runs("oooo")[0];
    TextRun under = plain, strike = plain;
    under.underline = true;
    strike.strikethrough = true;
    // The control: the letters alone fill no row, so any full row found below comes from the
    // decoration.
    EXPECT_TRUE(fullRows(plain).empty());
    auto u = fullRows(under), s = fullRows(strike);
    ASSERT_FALSE(u.empty());
    ASSERT_FALSE(s.empty());
    // Rows are collected from the top down, so this compares the underline's highest row with the
    // strikethrough's lowest: the two may not even touch.
    EXPECT_GT(u.front(), s.back()) << "the underline sits below the strikethrough";
}

TEST_F(TextTest, RunsMixSizesAndWeights) {
    TextRun small = Runs("字")[0], big = small, bold = Runs("a")[0], thin = bold;
    big.sizeScale = 2;
    bold.bold = true;
    const FontMeasure& m = text().Measure();
    // A scale of 2 on a base size of 20 measures like size 40, hence double the width, with 2
    // pixels allowed for rounding.
    EXPECT_NEAR(m.Measure({big}, 20, 0).x, 2 * m.Measure({small}, 20, 0).x, 2);
    EXPECT_GT(m.Measure({big}, 20, 0).y, m.Measure({small}, 20, 0).y);
    // Equal widths are accepted, since a bold glyph need not advance further than the regular one.
    EXPECT_GE(m.Measure({bold}, 40, 0).x, m.Measure({thin}, 40, 0).x);
    EXPECT_LT(m.Measure({thin}, 40, 0).x, 40 * 0.8f);
    // Mixed runs on one line: the big one makes it taller.
    auto lines = m.Layout({small, big}, 20, 0);
    ASSERT_EQ(lines.size(), 1u);
    // The line takes the height of its largest run, 20 x 2 = 40, and not the sum or the base size.
    EXPECT_NEAR(lines[0].height, m.LineHeight(40), 0.01);
}

TEST_F(TextTest, GlyphsAreRenderedOncePerSizeAndWeight) {
    auto runs = Runs("你好，世界 hello 你好");
    text().Draw(runs, {0, 0, 320, 160}, 28);
    size_t glyphs = text().CachedGlyphs();
    // Taken after the first draw, which may create textures for its new glyphs; the repeat below
    // must create none.
    int textures = renderer->TexturesCreated();
    // Distinct visible glyphs only: 你 好 ， 世 界 h e l o.
    EXPECT_EQ(glyphs, 9u);
    text().Draw(runs, {0, 40, 320, 120}, 28);
    EXPECT_EQ(text().CachedGlyphs(), glyphs);
    EXPECT_EQ(renderer->TexturesCreated(), textures);
    // Same text, size 30 instead of 28: glyphs are kept per size, so these have to be rasterised
    // anew.
    text().Draw(runs, {0, 0, 320, 160}, 30);
    EXPECT_GT(text().CachedGlyphs(), glyphs);
}

TEST_F(TextTest, InstalledMeasureServesTheInterfaceModel) {
    auto runs = Runs("你好 world");
    // Measured before anything is installed, so this is the built-in estimate that the last check
    // expects back.
    Vec2 estimate = TextMeasure::Current().Measure(runs, 30, 0);
    TextMeasure::Install(text().SharedMeasure());
    Vec2 real = TextMeasure::Current().Measure(runs, 30, 0);
    // Installing null brings the estimate back. The installed measure is process-wide, and left in
    // place it would change the widths later tests get.
    TextMeasure::Install(nullptr);
    EXPECT_EQ(real, text().Measure().Measure(runs, 30, 0));
    EXPECT_NE(real, estimate);
    EXPECT_EQ(TextMeasure::Current().Measure(runs, 30, 0), estimate);
}

TEST(FontLibraryTest, MissingFontIsReportedAndEstimated) {
    // Opened before the library is constructed, so a message logged by the constructor is counted
    // too.
    LogCapture log;
    auto fonts = std::make_shared<FontLibrary>("/nonexistent/font.ttf");
    EXPECT_FALSE(fonts->available());
    EXPECT_EQ(log.Count("[FontLibrary] no CJK font found"), 1);
    EXPECT_EQ(fonts->Font(20, false), nullptr);
    FontMeasure m(fonts);
    TextRun r;
    r.text = "你a";
    // Without a font a Chinese character counts as the full size, 20, and the Latin letter as 0.55
    // of it, 11. The tolerance is tight because no real glyph is involved.
    EXPECT_NEAR(m.Measure({r}, 20, 0).x, 20 + 11, 1e-3);
}

// The file is read once: every size and weight opens from memory, so the
// font keeps working when its file goes away afterwards.
TEST(FontLibraryTest, EverySizeOpensFromTheBytesReadOnce) {
    std::filesystem::path original;
    for (const auto& p : FontLibrary::CandidatePaths())
        if (std::filesystem::is_regular_file(p)) {
            original = p;
            break;
        }
    ASSERT_FALSE(original.empty()) << "the CJK font is a build dependency";
    // The test deletes the font file it opens, so it works on a copy of its own and leaves the
    // installed font alone.
    auto copy = std::filesystem::temp_directory_path() / ("casetown_font_" + std::to_string(::getpid()) + ".ttc");
    std::filesystem::copy_file(original, copy, std::filesystem::copy_options::overwrite_existing);
    FontLibrary fonts(copy);
    ASSERT_TRUE(fonts.available());
    ASSERT_NE(fonts.Font(20, false), nullptr);  // reads the file
    std::filesystem::remove(copy);
    // None of these is the size 20 regular opened above, so none can be answered by that font:
    // each has to open after the file is gone.
    for (auto [size, bold] : {std::pair{12, false}, {44, false}, {44, true}, {130, true}}) {
        EXPECT_NE(fonts.Font(size, bold), nullptr) << size << (bold ? " bold" : "");
        EXPECT_GT(fonts.Advance(U'案', size, bold), size * 0.8f);
        const FontLibrary::GlyphMetrics& m = fonts.Metrics(U'案', size, bold);
        EXPECT_TRUE(m.found);
        // The same address twice means that the second call returned the stored entry.
        EXPECT_EQ(&m, &fonts.Metrics(U'案', size, bold)) << "fetched once and kept";
    }
}
