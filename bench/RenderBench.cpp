// The cost of one headless frame of a picture like the game's busiest
// screens: 50 sprites (some nine-sliced, tinted or filled), 20 Chinese text
// labels and a few rotated or flipping cards, on a 1080x1920 surface.
// --picture=FILE.png saves that frame.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "PlainLoop.h"
#include "Yardstick.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextRenderer.h"

namespace {

using namespace eng;

const char* kLabels[] = {"第一关", "线索：他在说谎", "金币 1200", "继续", "目击者", "罪犯就在这里", "提示",
                         "每日挑战", "小镇", "设置", "恭喜过关！", "再试一次", "商店", "体力已满",
                         "请选择一个嫌疑人", "今天的案件", "侦探", "医生和厨师", "奖励", "开始"};

void DrawFrame(Renderer& r) {
    SpriteCache& sprites = r.Sprites();
    const Texture& panel = sprites.Get("builtin/panel");
    const Texture& circle = sprites.Get("builtin/circle");
    const Texture& white = sprites.Get("builtin/white");
    r.Clear(Color::Hex(0x232a3a));
    for (int i = 0; i < 50; ++i) {
        SpriteDraw s;
        int col = i % 5, row = i / 5;
        s.rect = {40.f + col * 205, 200.f + row * 160, 190, 140};
        s.color = Color::Hex(0x6a8cff + i * 0x0a0503 % 0x404040);
        if (i % 3 == 0) {
            s.texture = &panel;
            s.sliced = true;
            s.border = {SpriteCache::kPanelBorder, SpriteCache::kPanelBorder, SpriteCache::kPanelBorder,
                        SpriteCache::kPanelBorder};
        } else if (i % 3 == 1) {
            s.texture = &circle;
            s.rect.width = s.rect.height;
        } else {
            s.texture = &white;
            s.fill = FillMethod::Radial360;
            s.fillAmount = 0.2f + 0.015f * i;
            s.fillOrigin = 2;
        }
        r.Draw(s);
    }
    TextRenderer& text = r.Text();
    for (int i = 0; i < 20; ++i) {
        TextRun run;
        run.text = kLabels[i];
        run.color = i % 4 == 0 ? Color::Hex(0xffd34d) : Color::White();
        run.underline = i % 7 == 0;
        text.Draw({run}, {60.f + (i % 2) * 500, 40.f + i * 90, 460, 80}, 44, TextAnchor::MiddleCenter);
    }
    for (int i = 0; i < 4; ++i) {
        SpriteDraw card;
        card.texture = &panel;
        card.sliced = true;
        card.border = {24, 24, 24, 24};
        card.rect = {120.f + i * 230, 1700, 200, 150};
        Vec2 c = card.rect.center();
        card.transform = i % 2 ? Affine::Rotate(12.f * i, c) : Affine::FlipAboutVertical(35.f * i, c);
        card.color = Color::Hex(0xf2efe6);
        r.Draw(card);
    }
}

// Every pixel painted again each time (the picture is invalidated first),
// with the caches the argument names: Renderer::DrawCache bits (1 panels,
// 2 radial fills) and 4 for texts kept as pictures.
void BM_Frame(benchmark::State& state) {
    auto r = Renderer::Headless(1080, 1920);
    r->SetDrawCaches(static_cast<unsigned>(state.range(0)) & 3);
    r->Text().SetKeepRuns(state.range(0) & 4);
    DrawFrame(*r);  // warm the sprite and glyph caches
    r->Finish();
    for (auto _ : state) {
        r->Invalidate();
        DrawFrame(*r);
        r->Finish();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Frame)->ArgName("caches")->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Arg(7)->Unit(benchmark::kMillisecond);

// The same picture again: recorded, compared, nothing painted.
void BM_FrameUnchanged(benchmark::State& state) {
    auto r = Renderer::Headless(1080, 1920);
    DrawFrame(*r);
    r->Finish();
    for (auto _ : state) {
        DrawFrame(*r);
        r->Finish();
        benchmark::ClobberMemory();
    }
    state.SetLabel(std::to_string(r->LastPaintedPixels()) + " px painted");
}
BENCHMARK(BM_FrameUnchanged)->Unit(benchmark::kMillisecond);

void BM_FrameYardstick(benchmark::State& state) {
    auto r = Renderer::Headless(1080, 1920);
    bench::Yardstick y(1080, 1920, bench::CaptureFrame(*r, [&] { DrawFrame(*r); }));
    r.reset();
    for (auto _ : state) {
        y.Blend();
        benchmark::ClobberMemory();
    }
    state.SetLabel(std::to_string(y.Areas()) + " areas, " + std::to_string(y.Pixels()) + " px");
}
BENCHMARK(BM_FrameYardstick)->Unit(benchmark::kMillisecond);

// The plain C loop over the same areas: the check that the yardstick is no slower.
void BM_FramePlainLoop(benchmark::State& state) {
    auto r = Renderer::Headless(1080, 1920);
    bench::Yardstick held(1080, 1920, bench::CaptureFrame(*r, [&] { DrawFrame(*r); }));
    r.reset();
    std::vector<uint32_t> frame(1080u * 1920u);
    for (auto _ : state) {
        bench::PlainLoopBlend(frame.data(), 1080, 1920, held.AreaList(), {{0, 0, 1080, 1920}}, bench::Yardstick::Source().data());
        benchmark::ClobberMemory();
    }
    held.Blend();
    if (frame != held.Frame()) state.SkipWithError("the yardstick and the plain loop paint different pixels");
    state.SetLabel(std::to_string(held.Areas()) + " areas, " + std::to_string(held.Pixels()) + " px");
}
BENCHMARK(BM_FramePlainLoop)->Unit(benchmark::kMillisecond);

// Saving the bench frame as a PNG file (into the temporary folder).
void BM_ScreenshotPng(benchmark::State& state) {
    auto r = Renderer::Headless(1080, 1920);
    DrawFrame(*r);
    r->Finish();
    std::string file = (std::filesystem::temp_directory_path() / "casetown_bench_shot.png").string();
    for (auto _ : state) benchmark::DoNotOptimize(r->SavePng(file));
    state.SetLabel(std::to_string(std::filesystem::file_size(file) / 1024) + " KB");
    std::filesystem::remove(file);
}
BENCHMARK(BM_ScreenshotPng)->Unit(benchmark::kMillisecond);

// A page of 920 glyphs (28 lines of 33, some 300 different characters, 32 px):
// cold with a new renderer (font, metrics and glyphs all first used), warm
// drawn again by the same one.
std::vector<std::string> PageLines() {
    static const char32_t kText[] =
        U"镇上的钟表店昨夜失窃三位目击者说法不一找出说谎的人医生说他整晚都在家里厨师看见一个穿红衣服的男人从后门"
        U"跑了出去警察在现场发现了一只手套和半张车票老板娘记得那天晚上下着大雨街上几乎没有人只有对面的书店还亮着灯"
        U"学生们说他们听到了玻璃碎裂的声音时间大约是午夜十二点左右侦探仔细检查了每一个人的证词发现其中有两处矛盾"
        U"第一处是关于时间的第二处是关于天气的如果真的在下雨那么地上应该有脚印可是门口却干干净净这说明有人在说谎"
        U"请你根据线索选择一个嫌疑人并说明理由答对可以获得金币和体力奖励答错则需要重新开始本关今天的案件就到这里";
    std::vector<std::string> lines;
    size_t n = sizeof(kText) / sizeof(kText[0]) - 1, at = 0;
    for (int l = 0; l < 28; ++l) {
        std::u32string line;
        for (int i = 0; i < 33; ++i) line += kText[at++ % n];
        std::string utf8;
        for (char32_t c : line) {
            utf8 += static_cast<char>(0xe0 | (c >> 12));
            utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
            utf8 += static_cast<char>(0x80 | (c & 0x3f));
        }
        lines.push_back(utf8);
    }
    return lines;
}

// Drawn as one batch, as the scene renderer draws a frame's texts.
void DrawPage(Renderer& r, const std::vector<std::string>& lines) {
    r.Clear(Color::Hex(0x232a3a));
    r.Text().BeginBatch();
    for (size_t i = 0; i < lines.size(); ++i) {
        TextRun run;
        run.text = lines[i];
        run.bold = i % 5 == 0;
        r.Text().Draw({run}, {12, 20.f + i * 66, 1056, 60}, 32, TextAnchor::MiddleLeft, false);
    }
    r.Text().EndBatch();
}

// The argument: threads that may rasterise glyphs ahead (1: none).
void BM_TextPageCold(benchmark::State& state) {
    std::vector<std::string> lines = PageLines();
    for (auto _ : state) {
        auto r = Renderer::Headless(1080, 1920);
        r->Text().SetRasterThreads(static_cast<int>(state.range(0)));
        DrawPage(*r, lines);
        r->Finish();
        benchmark::ClobberMemory();
        state.PauseTiming();
        r.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TextPageCold)->ArgName("threads")->Arg(1)->Arg(2)->Arg(4)->Arg(TextRenderer::kMaxThreads)->Unit(benchmark::kMillisecond);

// The argument: 1 with the lines kept as pictures, 0 drawn glyph by glyph.
void BM_TextPageWarm(benchmark::State& state) {
    std::vector<std::string> lines = PageLines();
    auto r = Renderer::Headless(1080, 1920);
    r->Text().SetKeepRuns(state.range(0) != 0);
    DrawPage(*r, lines);
    r->Finish();
    for (auto _ : state) {
        r->Invalidate();
        DrawPage(*r, lines);
        r->Finish();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TextPageWarm)->ArgName("kept")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--picture=", 10) == 0) {
            auto r = Renderer::Headless(1080, 1920);
            DrawFrame(*r);
            r->Finish();
            r->Invalidate();
            DrawFrame(*r);  // the second time with the pictures kept the first time
            return r->SavePng(argv[i] + 10) ? 0 : 1;
        }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
