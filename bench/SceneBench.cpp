// One headless frame of the demo scene through the scene renderer (the tree
// walk, sorting and every draw), with warm sprite and glyph caches, at the
// phone's full size and at the half size the picture test uses.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/TextMeasure.h"
#include "support/DemoScene.h"

namespace {

using namespace eng;

void BM_DemoSceneFrame(benchmark::State& state) {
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
    for (auto _ : state) scenes.DrawFrame(*renderer);
    state.counters["elements"] = static_cast<double>(scenes.drawn().size());
    TextMeasure::Install(nullptr);
    renderer.reset();
    engine.reset();
}

BENCHMARK(BM_DemoSceneFrame)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond);

} // namespace
