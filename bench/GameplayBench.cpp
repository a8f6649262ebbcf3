// The gameplay scene with the largest shipped main level running: one frame
// (the engine's step alone, and the step with the drawing), and a level start
// in place, beside yardsticks of the same run: the demo scene's frame at the
// same size, and setting up the same level from its template alone.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "PlainLoop.h"
#include "Yardstick.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/TextMeasure.h"
#include "gameplay/GameplayContent.h"
#include "gameplay/GameplayManager.h"
#include "level/GameMainLevelManager.h"
#include "level/Level.h"
#include "level/LevelTemplate.h"
#include "level/MainLevelLinks.h"
#include "services/GameInventoryManager.h"
#include "support/DemoScene.h"

namespace {

using namespace eng;

// The main level (Level_NN) with the most slot records; the first of them on a tie.
int LargestLevelNumber() {
    static const int number = [] {
        int best = 1;
        size_t most = 0;
        for (int n = 1; n < 1000; ++n) {
            char name[16];
            std::snprintf(name, sizeof name, "Level_%02d", n);
            if (!std::filesystem::exists(LevelTemplate::PathOf(name))) break;
            auto t = LevelTemplate::Load(name);
            if (t && t->SlotCardsData().size() > most) most = t->SlotCardsData().size(), best = n;
        }
        return best;
    }();
    return number;
}

std::string LargestLevelName() {
    char name[16];
    std::snprintf(name, sizeof name, "Level_%02d", LargestLevelNumber());
    return name;
}

struct Record : IPersonalDataLevelNumber {
    int32_t level = LargestLevelNumber();
    int32_t GetLevelNumber() override { return level; }
    void SetLevelNumber(int32_t n) override { level = n; }
    bool SavePersonalData() override { return true; }
};

struct PlayScene {
    std::unique_ptr<Engine> engine;
    GameplayManager* gameplay = nullptr;

    explicit PlayScene(int w, int h) {
        engine = std::make_unique<Engine>();
        Screen::SetSize(w, h);
        MainLevelLinks::SetPersonalData(std::make_shared<Record>());
        GameplayContent::RegisterStandaloneScene("PlayBench");
        SceneManager::LoadScene("PlayBench");
        engine->RunFrames(300);  // past the intro: taps are taken
        gameplay = FindObjectOfType<GameplayManager>();
    }
    ~PlayScene() {
        engine.reset();
        MainLevelLinks::SetPersonalData(nullptr);
    }
};

// A surface to draw the scene on; nullptr (the run skipped) without one or without a level.
std::unique_ptr<Renderer> HeadlessFor(const PlayScene& play, benchmark::State& state, int w, int h) {
    auto renderer = Renderer::Headless(w, h);
    if (!renderer || !play.gameplay || !play.gameplay->CurrentLevel()) {
        state.SkipWithError("no renderer or no level");
        return nullptr;
    }
    return renderer;
}

void BM_GameplayFrameStep(benchmark::State& state) {
    PlayScene play(1080, 1920);
    if (!play.gameplay || !play.gameplay->CurrentLevel()) {
        state.SkipWithError("no level in play");
        return;
    }
    for (auto _ : state) play.engine->Step();
    state.counters["slots"] = static_cast<double>(play.gameplay->CurrentLevel()->Slots().size());
}

void BM_GameplayFrameStepAndDraw(benchmark::State& state) {
    int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    PlayScene play(w, h);
    auto renderer = HeadlessFor(play, state, w, h);
    if (!renderer) return;
    SceneRenderer scenes(*renderer);
    scenes.DrawFrame(*renderer);
    for (auto _ : state) {
        play.engine->Step();
        scenes.DrawFrame(*renderer);
    }
    state.counters["elements"] = static_cast<double>(scenes.drawn().size());
    TextMeasure::Install(nullptr);
}

// The gameplay frame with every pixel painted again, with the caches of
// the third argument (as BM_Frame's), beside its yardstick: the plain loop blending the
// areas that frame drew.
void BM_GameplayFramePainted(benchmark::State& state) {
    int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    PlayScene play(w, h);
    auto renderer = HeadlessFor(play, state, w, h);
    if (!renderer) return;
    renderer->SetDrawCaches(static_cast<unsigned>(state.range(2)) & 3);
    renderer->Text().SetKeepRuns(state.range(2) & 4);
    SceneRenderer scenes(*renderer);
    scenes.DrawFrame(*renderer);
    renderer->Finish();
    for (auto _ : state) {
        renderer->Invalidate();
        scenes.DrawFrame(*renderer);
        renderer->Finish();
        benchmark::ClobberMemory();
    }
    state.SetLabel(std::to_string(renderer->CachedDraws()) + " cached pictures");
    TextMeasure::Install(nullptr);
}

void BM_GameplayYardstick(benchmark::State& state) {
    int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    std::unique_ptr<bench::Yardstick> y;
    {
        PlayScene play(w, h);
        auto renderer = Renderer::Headless(w, h);
        if (!renderer || !play.gameplay) return state.SkipWithError("no renderer or no level");
        SceneRenderer scenes(*renderer);
        y = std::make_unique<bench::Yardstick>(w, h, bench::CaptureFrame(*renderer, [&] {
                                                   scenes.DrawFrame(*renderer);
                                                   renderer->Finish();
                                               }));
        TextMeasure::Install(nullptr);
    }
    for (auto _ : state) {
        y->Blend();
        benchmark::ClobberMemory();
    }
    state.SetLabel(std::to_string(y->Areas()) + " areas, " + std::to_string(y->Pixels()) + " px");
}

// The plain C loop over the same areas: the check on the yardstick.
void BM_GameplayPlainLoop(benchmark::State& state) {
    int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    std::vector<eng::DrawnArea> areas;
    {
        PlayScene play(w, h);
        auto renderer = Renderer::Headless(w, h);
        if (!renderer || !play.gameplay) return state.SkipWithError("no renderer or no level");
        SceneRenderer scenes(*renderer);
        areas = bench::CaptureFrame(*renderer, [&] {
            scenes.DrawFrame(*renderer);
            renderer->Finish();
        });
        TextMeasure::Install(nullptr);
    }
    bench::Yardstick held(w, h, areas);  // the same areas, held to the frame
    std::vector<uint32_t> frame(static_cast<size_t>(w) * h);
    for (auto _ : state) {
        bench::PlainLoopBlend(frame.data(), w, h, held.AreaList(), {{0, 0, w, h}}, bench::Yardstick::Source().data());
        benchmark::ClobberMemory();
    }
    held.Blend();
    if (frame != held.Frame()) state.SkipWithError("the yardstick and the plain loop paint different pixels");
    state.SetLabel(std::to_string(held.Areas()) + " areas, " + std::to_string(held.Pixels()) + " px");
}

// Yardstick: the demo scene's frame at the same size, same run.
void BM_DemoSceneStepAndDraw(benchmark::State& state) {
    int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    auto engine = std::make_unique<Engine>();
    Screen::SetSize(w, h);
    auto renderer = Renderer::Headless(w, h);
    if (!renderer) {
        state.SkipWithError("no headless renderer");
        return;
    }
    SceneRenderer scenes(*renderer);
    testsupport::RegisterDemoScene();
    SceneManager::LoadScene(testsupport::kDemoScene);
    engine->RunFrames(40);
    scenes.DrawFrame(*renderer);
    for (auto _ : state) {
        engine->Step();
        scenes.DrawFrame(*renderer);
    }
    TextMeasure::Install(nullptr);
}

void BM_GameplayStartLevel(benchmark::State& state) {
    PlayScene play(1080, 1920);
    if (!play.gameplay) {
        state.SkipWithError("no gameplay manager");
        return;
    }
    for (auto _ : state) {
        play.gameplay->RestartLevelAtOnce();
        state.PauseTiming();
        play.engine->Step();  // the previous level's memory goes at the end of a frame
        state.ResumeTiming();
    }
}

// Yardstick: the same level set up from its template and destroyed, alone.
void BM_LevelSetUpAlone(benchmark::State& state) {
    auto engine = std::make_unique<Engine>();
    auto t = LevelTemplate::Load(LargestLevelName());
    if (!t) {
        state.SkipWithError("no largest level");
        return;
    }
    for (auto _ : state) {
        Level* level = t->Instantiate(nullptr);
        DestroyImmediate(&level->gameObject());
        state.PauseTiming();
        engine->Step();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_GameplayFrameStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameplayFrameStepAndDraw)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameplayFramePainted)
    ->Args({1080, 1920, 0})->Args({1080, 1920, 1})->Args({1080, 1920, 3})->Args({1080, 1920, 7})
    ->Args({540, 960, 0})->Args({540, 960, 1})->Args({540, 960, 3})->Args({540, 960, 7})
    ->Args({1170, 2532, 0})->Args({1170, 2532, 7})
    ->ArgNames({"w", "h", "caches"})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameplayYardstick)->Args({1080, 1920})->Args({540, 960})->Args({1170, 2532})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameplayPlainLoop)->Args({1080, 1920})->Args({540, 960})->Args({1170, 2532})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DemoSceneStepAndDraw)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameplayStartLevel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LevelSetUpAlone)->Unit(benchmark::kMicrosecond);

} // namespace
