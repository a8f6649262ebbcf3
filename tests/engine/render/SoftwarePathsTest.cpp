// The software drawing's shortcuts against the plain way: cached pictures of
// panels and radial fills, glyphs rasterised ahead on threads, and the
// window's own surface when the machine has no GPU.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextRenderer.h"

using namespace eng;
using namespace rendertest;

namespace {

// The largest channel difference between two pictures of one size, and where.
// Also how many pixels differ by more than `levels`.
struct Difference {
    int most = 0, x = 0, y = 0;
    Rgba8 a, b;
    int beyond = 0;
};
Difference Compare(const PixelImage& a, const PixelImage& b, int levels = 0) {
    Difference d;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            Rgba8 p = a.At(x, y), q = b.At(x, y);
            int most = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
            d.beyond += most > levels;
            if (most > d.most) d = {most, x, y, p, q, d.beyond};
        }
    return d;
}
int MaxDifference(const PixelImage& a, const PixelImage& b) { return Compare(a, b).most; }
std::string Describe(const Difference& d) {
    return std::to_string(d.most) + " at (" + std::to_string(d.x) + "," + std::to_string(d.y) + "): " +
           rendertest::Describe(d.a) + " against " + rendertest::Describe(d.b);
}

SpriteDraw Panel(Renderer& r, Rect rect, Color color) {
    SpriteDraw s;
    s.texture = &r.Sprites().Get("builtin/panel");
    s.sliced = true;
    const float b = SpriteCache::kPanelBorder;
    s.border = {b, b, b, b};
    s.rect = rect;
    s.color = color;
    return s;
}

SpriteDraw Radial(Renderer& r, Rect rect, Color color, float amount) {
    SpriteDraw s;
    s.texture = &r.Sprites().Get("builtin/circle");
    s.fill = FillMethod::Radial360;
    s.fillAmount = amount;
    s.fillOrigin = 2;
    s.rect = rect;
    s.color = color;
    return s;
}

} // namespace

// Each step changes one thing a cached picture depends on; the cached
// renderer must follow it, drawn beside one that keeps no pictures.
TEST(DrawCacheTest, CachedPicturesFollowEveryChange) {
    auto cached = Renderer::Headless(160, 120), plain = Renderer::Headless(160, 120);
    ASSERT_TRUE(cached && plain);
    plain->SetDrawCaches(0);
    cached->SetDrawCaches(Renderer::kCachePanels | Renderer::kCacheRadial);
    struct Step {
        const char* name;
        Rect panel;
        Color panelColor;
        Rect radial;
        float amount;
        Color radialColor;
        Affine move;
        Rect clip;
    } steps[] = {
        {"first", {10, 10, 90, 60}, Color::Hex(0x6a8cff), {100, 50, 50, 50}, 0.3f, Color::White(), {}, {0, 0, 160, 120}},
        {"same again", {10, 10, 90, 60}, Color::Hex(0x6a8cff), {100, 50, 50, 50}, 0.3f, Color::White(), {}, {0, 0, 160, 120}},
        {"wider", {10, 10, 120, 60}, Color::Hex(0x6a8cff), {100, 50, 50, 50}, 0.3f, Color::White(), {}, {0, 0, 160, 120}},
        {"new tint", {10, 10, 120, 60}, Color(1, 0.2f, 0.1f, 0.6f), {100, 50, 50, 50}, 0.3f, Color(0, 1, 0, 0.5f), {}, {0, 0, 160, 120}},
        {"more filled", {10, 10, 120, 60}, Color(1, 0.2f, 0.1f, 0.6f), {100, 50, 50, 50}, 0.71f, Color(0, 1, 0, 0.5f), {}, {0, 0, 160, 120}},
        {"a fraction of a pixel on", {10.4f, 10.7f, 120, 60}, Color::Hex(0x6a8cff), {100.25f, 50.5f, 50, 50}, 0.71f, Color::White(), {}, {0, 0, 160, 120}},
        {"moved by the transform", {10, 10, 90, 60}, Color::Hex(0x6a8cff), {100, 50, 50, 50}, 0.5f, Color::White(), Affine::Translate({-7.5f, 13.25f}), {0, 0, 160, 120}},
        {"clipped", {10, 10, 90, 60}, Color::Hex(0x6a8cff), {100, 50, 50, 50}, 0.5f, Color::White(), {}, {20, 15, 100, 50}},
        {"scaled", {10, 10, 90, 60}, Color::Hex(0x6a8cff), {100, 50, 50, 50}, 0.5f, Color::White(), Affine::Scale(0.5f, 0.75f, {3, 7}), {0, 0, 160, 120}},
        {"turned: drawn as it is", {10, 10, 90, 60}, Color::Hex(0x6a8cff), {100, 50, 50, 50}, 0.5f, Color::White(), Affine::Rotate(15, {50, 40}), {0, 0, 160, 120}},
    };
    for (const Step& s : steps) {
        // Each picture drawn twice: a picture is kept the second time.
        for (Renderer* r : {cached.get(), cached.get(), plain.get()}) {
            r->Clear(Color::Hex(0x232a3a));
            r->PushClip(s.clip);
            SpriteDraw p = Panel(*r, s.panel, s.panelColor);
            p.transform = s.move;
            r->Draw(p);
            SpriteDraw q = Radial(*r, s.radial, s.radialColor, s.amount);
            q.transform = s.move;
            r->Draw(q);
            r->PopClip();
        }
        // Blended once over clear and then over the frame, a pixel may round
        // a level or two apart; a sampling position on a texel's very edge
        // may take the neighbour (each draw computes it by its own steps).
        Difference d = Compare(cached->ReadPixels(), plain->ReadPixels(), 2);
        EXPECT_LE(d.beyond, 160 * 120 / 200) << s.name << ": worst " << Describe(d);
        EXPECT_GT(cached->CachedDraws(), 0u) << s.name;
    }
    // A timer whose amount moves every frame makes no pictures.
    auto timer = Renderer::Headless(160, 120);
    timer->SetDrawCaches(Renderer::kCacheRadial);
    for (int frame = 0; frame < 10; ++frame) {
        timer->Clear(Color::Black());
        timer->Draw(Radial(*timer, {10, 10, 50, 50}, Color::White(), 0.05f + 0.09f * frame));
        timer->Finish();
        EXPECT_EQ(timer->CachedDraws(), 0u) << frame;
    }
}

// Glyphs rasterised ahead on threads, each with its own font, are the
// glyphs one thread makes: the pictures are the same to the byte.
TEST(TextAheadTest, GlyphsFromThreadsMatchOneThread) {
    auto ahead = Renderer::Headless(400, 160), serial = Renderer::Headless(400, 160);
    ASSERT_TRUE(ahead && serial);
    if (!ahead->Text().Fonts().available()) GTEST_SKIP() << "no CJK font on this machine";
    serial->Text().SetRasterThreads(1);
    TextRun plain, bold;
    plain.text = "镇上的钟表店昨夜失窃三位目击者说法不一找出说谎的人医生说他整晚都在家里Aa1!";
    bold.text = "厨师看见一个穿红衣服的男人从后门跑了出去";
    bold.bold = true;
    bold.color = Color::Hex(0xffd34d);
    for (Renderer* r : {ahead.get(), serial.get()}) {
        r->Clear(Color::Hex(0x232a3a));
        r->Text().Draw({plain, bold}, {4, 4, 392, 150}, 26, TextAnchor::UpperLeft, true);
    }
    EXPECT_GT(ahead->Text().LastRasterThreads(), 1);
    EXPECT_EQ(serial->Text().LastRasterThreads(), 1);
    EXPECT_EQ(ahead->Text().CachedGlyphs(), serial->Text().CachedGlyphs());
    PixelImage a = ahead->ReadPixels(), b = serial->ReadPixels();
    EXPECT_EQ(MaxDifference(a, b), 0);
    EXPECT_FALSE(a.empty());
}

// The threads share the library's faces, each face on one thread: a face
// of a size and weight is opened once, however many threads rasterise, and
// the pictures are still one thread's to the byte.
TEST(TextAheadTest, EverySizeAndWeightIsOneFaceForAllThreads) {
    auto ahead = Renderer::Headless(420, 300), serial = Renderer::Headless(420, 300);
    ASSERT_TRUE(ahead && serial);
    if (!ahead->Text().Fonts().available()) GTEST_SKIP() << "no CJK font on this machine";
    serial->Text().SetRasterThreads(1);
    ahead->Text().SetRasterThreads(TextRenderer::kMaxThreads);
    struct Line {
        const char* text;
        float size;
        bool bold;
    } lines[] = {{"镇上的钟表店昨夜失窃三位目击者说法不一", 26, false},
                 {"找出说谎的人医生说他整晚都在家里", 26, true},
                 {"厨师看见一个穿红衣服的男人从后门跑了出去", 20, false},
                 {"警察在现场发现了一只手套和半张车票", 34, false}};
    for (Renderer* r : {ahead.get(), serial.get()}) {
        r->Clear(Color::Hex(0x232a3a));
        r->Text().BeginBatch();
        float y = 4;
        for (const Line& l : lines) {
            TextRun run;
            run.text = l.text;
            run.bold = l.bold;
            r->Text().Draw({run}, {4, y, 412, 70}, l.size, TextAnchor::UpperLeft, true);
            y += 72;
        }
        r->Text().EndBatch();
        r->Finish();
    }
    EXPECT_GT(ahead->Text().LastRasterThreads(), 1);
    EXPECT_EQ(ahead->Text().Fonts().OpenedFaces(), std::size(lines)) << "one face per size and weight";
    EXPECT_EQ(MaxDifference(ahead->ReadPixels(), serial->ReadPixels()), 0);
    // More glyphs of the same sizes and weights open nothing more.
    ahead->Text().BeginBatch();
    for (const Line& l : lines) {
        TextRun run;
        run.text = "老板娘记得那天晚上下着大雨街上几乎没有人只有对面的书店还亮着灯";
        run.bold = l.bold;
        ahead->Text().Draw({run}, {4, 4, 412, 290}, l.size, TextAnchor::UpperLeft, true);
    }
    ahead->Text().EndBatch();
    EXPECT_GT(ahead->Text().LastRasterThreads(), 1);
    EXPECT_EQ(ahead->Text().Fonts().OpenedFaces(), std::size(lines));
}

// A window without a GPU shows our own picture drawn at the size it has in
// the window (nothing is scaled after), letterboxed; an unchanged picture
// sends nothing, a small change a small part.
TEST(WindowSurfaceTest, ShowsTheSoftwarePictureAndOnlyWhatChanged) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    struct Case {
        int windowW, windowH;
        int x0, y0, shownW;  // where the picture sits in the window
    } cases[] = {{54, 96, 0, 0, 54}, {108, 192, 0, 0, 108}, {100, 96, 23, 0, 54}, {54, 120, 0, 12, 54}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.windowW) + "x" + std::to_string(c.windowH));
        SDL_Window* window = SDL_CreateWindow("t", 0, 0, c.windowW, c.windowH, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        {
            auto r = Renderer::ForWindow(window, 108, 192);
            ASSERT_NE(r, nullptr);
            EXPECT_TRUE(r->headless() && r->windowed()) << "our own blending draws";
            EXPECT_EQ(r->width(), c.shownW) << "drawn at the window's own size";
            EXPECT_EQ(r->height(), c.shownW * 16 / 9);
            // Drawn in the picture's own units, as the scene's mapping does.
            auto paint = [&](Renderer& to, float squareY) {
                to.Clear(Color::Hex(0x000040));  // takes up a new window size first
                const float k = static_cast<float>(to.width()) / 108;
                to.FillRect({20 * k, 40 * k, 60 * k, 80 * k}, Color(1, 0, 0, 1));
                to.FillRect({70 * k, squareY * k, 10 * k, 10 * k}, Color(0, 1, 0, 1));
            };
            paint(*r, 150);
            r->Present();
            auto headless = Renderer::Headless(r->width(), r->height());
            paint(*headless, 150);
            EXPECT_EQ(MaxDifference(r->ReadPixels(), headless->ReadPixels()), 0) << "the same picture as headless";
            SDL_Surface* ws = SDL_GetWindowSurface(window);
            ASSERT_NE(ws, nullptr);
            auto at = [&](float lx, float ly) {
                int x = c.x0 + static_cast<int>(lx * c.shownW / 108), y = c.y0 + static_cast<int>(ly * c.shownW / 108);
                Uint8 cr, cg, cb;
                SDL_GetRGB(static_cast<const Uint32*>(ws->pixels)[y * ws->pitch / 4 + x], ws->format, &cr, &cg, &cb);
                return Rgba8{cr, cg, cb, 255};
            };
            EXPECT_TRUE(Near(at(50, 80), kRed, 2)) << Describe(at(50, 80));
            EXPECT_TRUE(Near(at(5, 5), {0, 0, 64, 255}, 2)) << Describe(at(5, 5));
            EXPECT_TRUE(Near(at(74, 154), kGreen, 2)) << Describe(at(74, 154));
            if (c.x0 > 0 || c.y0 > 0) {
                Uint8 cr, cg, cb;
                SDL_GetRGB(static_cast<const Uint32*>(ws->pixels)[0], ws->format, &cr, &cg, &cb);
                EXPECT_EQ(cr + cg + cb, 0) << "the letterbox is black";
            }
            raster::IntRect all = r->LastWindowUpdate();
            EXPECT_EQ(all.x1 - all.x0, c.shownW);
            // A mouse position in the window lands on the picture's own pixel under it.
            Vec2 p = r->FromWindow(c.x0 + c.shownW / 2, c.y0 + c.shownW * 16 / 9 / 2);
            EXPECT_NEAR(p.x, 54, 2);
            EXPECT_NEAR(p.y, 96, 2);

            paint(*r, 150);
            r->Present();
            EXPECT_TRUE(r->LastWindowUpdate().empty()) << "unchanged: nothing sent";
            paint(*r, 160);
            r->Present();
            raster::IntRect part = r->LastWindowUpdate();
            EXPECT_FALSE(part.empty());
            EXPECT_LE(part.x1 - part.x0, c.shownW / 4) << "only the square's part";
            EXPECT_TRUE(Near(at(74, 164), kGreen, 2)) << Describe(at(74, 164));
            EXPECT_TRUE(Near(at(74, 152), {0, 0, 64, 255}, 2)) << Describe(at(74, 152));

            // A window made larger is drawn at its new size from the next frame on.
            SDL_SetWindowSize(window, c.windowW * 2, c.windowH * 2);
            paint(*r, 160);
            r->Present();
            EXPECT_EQ(r->width(), c.shownW * 2);
            auto larger = Renderer::Headless(r->width(), r->height());
            paint(*larger, 160);
            EXPECT_EQ(MaxDifference(r->ReadPixels(), larger->ReadPixels()), 0) << "the same picture as headless, resized";
            raster::IntRect resized = r->LastWindowUpdate();
            EXPECT_EQ(resized.x1 - resized.x0, c.shownW * 2) << "all of it shown again";
        }
        SDL_DestroyWindow(window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Texts of a batch are drawn at its end, yet land in their place in the
// drawing order, under the clips that held when they were drawn.
TEST(TextAheadTest, BatchedTextsKeepTheirPlaceAndClips) {
    auto batched = Renderer::Headless(300, 120), direct = Renderer::Headless(300, 120);
    ASSERT_TRUE(batched && direct);
    if (!batched->Text().Fonts().available()) GTEST_SKIP() << "no CJK font on this machine";
    TextRun a, b;
    a.text = "镇上的钟表店昨夜失窃三位目击者";
    b.text = "说法不一找出说谎的人";
    b.color = Color::Hex(0xffd34d);
    for (Renderer* r : {batched.get(), direct.get()}) {
        r->Clear(Color::Black());
        if (r == batched.get()) r->Text().BeginBatch();
        r->FillRect({0, 0, 300, 40}, Color(0.6f, 0, 0, 1));
        r->Text().Draw({a}, {4, 4, 292, 36}, 24);
        r->FillRect({100, 0, 60, 120}, Color(0, 0, 1, 0.8f));  // over the first text
        r->PushClip({0, 50, 150, 30});
        r->Text().Draw({b}, {4, 50, 292, 60}, 28);
        r->PopClip();
        r->FillRect({0, 100, 300, 20}, Color(0, 0.5f, 0, 1));
        if (r == batched.get()) r->Text().EndBatch();
    }
    PixelImage p = batched->ReadPixels(), q = direct->ReadPixels();
    EXPECT_EQ(MaxDifference(p, q), 0) << Describe(Compare(p, q));
    EXPECT_EQ(batched->Clips().size(), 0u);
}

// A text drawn alike a second time is copied from a kept picture; each step
// changes one thing that picture depends on, and it must follow.
TEST(DrawCacheTest, KeptTextsFollowEveryChange) {
    auto kept = Renderer::Headless(320, 100), plain = Renderer::Headless(320, 100);
    ASSERT_TRUE(kept && plain);
    if (!kept->Text().Fonts().available()) GTEST_SKIP() << "no CJK font on this machine";
    plain->Text().SetKeepRuns(false);
    struct Step {
        const char* name;
        std::string text;
        Color color;
        float size, alpha;
        Rect box;
        bool underline;
    } steps[] = {
        {"first", "目击者说法不", Color::White(), 28, 1, {10, 10, 300, 40}, false},
        {"other text", "找出说谎的人", Color::White(), 28, 1, {10, 10, 300, 40}, false},
        {"other colour", "找出说谎的人", Color::Hex(0xffd34d), 28, 1, {10, 10, 300, 40}, false},
        {"fainter", "找出说谎的人", Color::Hex(0xffd34d), 28, 0.4f, {10, 10, 300, 40}, false},
        {"larger", "找出说谎的人", Color::Hex(0xffd34d), 36, 0.4f, {10, 10, 300, 40}, false},
        {"a fraction of a pixel on", "找出说谎的人", Color::Hex(0xffd34d), 36, 0.4f, {10.6f, 12.7f, 300, 40}, false},
        {"whole pixels on", "找出说谎的人", Color::Hex(0xffd34d), 36, 0.4f, {41.6f, 37.3f, 300, 40}, false},
        {"underlined", "找出说谎的人", Color::Hex(0xffd34d), 36, 0.4f, {41.6f, 37.3f, 300, 40}, true},
    };
    for (const Step& s : steps) {
        TextRun run;
        run.text = s.text;
        run.color = s.color;
        run.underline = s.underline;
        for (Renderer* r : {kept.get(), kept.get(), plain.get()}) {
            r->Clear(Color::Hex(0x232a3a));
            r->FillRect({0, 30, 320, 20}, Color(0.2f, 0.5f, 0.3f, 1));
            r->Text().Draw({run}, s.box, s.size, TextAnchor::MiddleLeft, false, {}, s.alpha);
            r->Finish();
        }
        Difference d = Compare(kept->ReadPixels(), plain->ReadPixels(), 2);
        EXPECT_LE(d.beyond, 320 * 100 / 200) << s.name << ": worst " << Describe(d);
        EXPECT_GT(kept->Text().KeptRuns(), 0u) << s.name;
    }
}
