// The cost of one headless frame of a picture like the game's busiest
// screens: 50 sprites (some nine-sliced, tinted or filled), 20 Chinese text
// labels and a few rotated or flipping cards, on a 1080x1920 surface.
// --picture=FILE.png saves that frame.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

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

void BM_Frame(benchmark::State& state) {
    auto r = Renderer::Headless(1080, 1920);
    DrawFrame(*r);  // warm the sprite and glyph caches
    for (auto _ : state) {
        DrawFrame(*r);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--picture=", 10) == 0) {
            auto r = Renderer::Headless(1080, 1920);
            DrawFrame(*r);
            return r->SavePng(argv[i] + 10) ? 0 : 1;
        }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
