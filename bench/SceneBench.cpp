// One headless frame of a scene through the scene renderer (the tree walk,
// sorting and every draw), caches warm, at the phone's full size and at half
// size, beside its yardstick measured in the same run: a plain loop blending
// the areas that frame drew, and one memset of the frame. The scenes: the
// engine's demo scene and a grid of person cards like the game's busiest.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "CardGridScene.h"
#include "Yardstick.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/TextMeasure.h"
#include "support/DemoScene.h"

namespace {

using namespace eng;

// A scene loaded and settled, drawn once to warm the caches.
struct LoadedScene {
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<SceneRenderer> scenes;

    LoadedScene(const std::string& name, int w, int h) : engine(std::make_unique<Engine>()) {
        Screen::SetSize(w, h);
        renderer = Renderer::Headless(w, h);
        if (!renderer) return;
        scenes = std::make_unique<SceneRenderer>(*renderer);
        testsupport::RegisterDemoScene();
        bench::RegisterCardGridScene();
        SceneManager::LoadScene(name);
        engine->RunFrames(40);
        scenes->DrawFrame(*renderer);
        renderer->Finish();
    }
    ~LoadedScene() {
        TextMeasure::Install(nullptr);
        scenes.reset();
        renderer.reset();
        engine.reset();
    }
    // Every pixel painted again, as for a picture that changed all over.
    void Draw() {
        renderer->Invalidate();
        scenes->DrawFrame(*renderer);
        renderer->Finish();
    }
};

const char* SceneName(int64_t which) { return which == 0 ? testsupport::kDemoScene : bench::kCardGridScene; }

// The fourth argument: the caches, as BM_Frame's.
void BM_SceneFrame(benchmark::State& state) {
    LoadedScene s(SceneName(state.range(0)), static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
    if (!s.renderer) return state.SkipWithError("no headless renderer");
    s.renderer->SetDrawCaches(static_cast<unsigned>(state.range(3)) & 3);
    s.renderer->Text().SetKeepRuns(state.range(3) & 4);
    s.Draw();
    for (auto _ : state) {
        s.Draw();
        benchmark::ClobberMemory();
    }
    state.SetLabel(std::to_string(s.scenes->drawn().size()) + " elements");
}

void BM_SceneYardstick(benchmark::State& state) {
    int w = static_cast<int>(state.range(1)), h = static_cast<int>(state.range(2));
    std::unique_ptr<bench::Yardstick> y;
    {
        LoadedScene s(SceneName(state.range(0)), w, h);
        if (!s.renderer) return state.SkipWithError("no headless renderer");
        y = std::make_unique<bench::Yardstick>(w, h, bench::CaptureFrame(*s.renderer, [&] { s.Draw(); }));
    }
    for (auto _ : state) {
        y->Blend();
        benchmark::ClobberMemory();
    }
    state.SetLabel(std::to_string(y->Areas()) + " areas, " + std::to_string(y->Pixels()) + " px");
}

// The same scene drawn again unchanged: walked, recorded, compared, nothing painted.
void BM_SceneUnchanged(benchmark::State& state) {
    LoadedScene s(SceneName(state.range(0)), static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
    if (!s.renderer) return state.SkipWithError("no headless renderer");
    for (auto _ : state) {
        s.scenes->DrawFrame(*s.renderer);
        s.renderer->Finish();
        benchmark::ClobberMemory();
    }
    state.SetLabel(std::to_string(s.renderer->LastPaintedPixels()) + " px painted");
}

void BM_FrameMemset(benchmark::State& state) {
    bench::Yardstick y(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), {});
    for (auto _ : state) {
        y.Memset();
        benchmark::ClobberMemory();
    }
}

// 0: the demo scene, 1: the card grid.
void SceneArgs(benchmark::internal::Benchmark* b) {
    for (int64_t which : {0, 1})
        for (auto [w, h] : {std::pair{1080, 1920}, {540, 960}}) b->Args({which, w, h});
    b->ArgNames({"scene", "w", "h"})->Unit(benchmark::kMillisecond);
}

void SceneCacheArgs(benchmark::internal::Benchmark* b) {
    for (int64_t which : {0, 1})
        for (auto [w, h] : {std::pair{1080, 1920}, {540, 960}})
            for (int64_t caches : {0, 1, 3, 7}) b->Args({which, w, h, caches});
    b->ArgNames({"scene", "w", "h", "caches"})->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_SceneFrame)->Apply(SceneCacheArgs);
BENCHMARK(BM_SceneYardstick)->Apply(SceneArgs);
BENCHMARK(BM_SceneUnchanged)->Apply(SceneArgs);
BENCHMARK(BM_FrameMemset)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond);

} // namespace
