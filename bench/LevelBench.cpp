// Parsing and setting up the largest shipped level from its template,
// beside two yardsticks of the same run: reading the template's file, and
// parsing its JSON text alone.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "level/Level.h"
#include "level/LevelTemplate.h"

using namespace eng;

namespace {

// The shipped template with the most slot records.
const std::string& LargestLevel() {
    static const std::string name = [] {
        std::string best;
        size_t most = 0;
        for (const auto& e : std::filesystem::directory_iterator(Assets::Root() / "levels")) {
            if (e.path().extension() != ".json") continue;
            auto t = LevelTemplate::Load(e.path().stem().string());
            if (t && t->SlotCardsData().size() > most) {
                most = t->SlotCardsData().size();
                best = t->Name();
            }
        }
        return best;
    }();
    return name;
}

void BM_LevelReadFile(benchmark::State& state) {
    const std::string path = LevelTemplate::PathOf(LargestLevel());
    for (auto _ : state) benchmark::DoNotOptimize(Assets::ReadText(path));
}

void BM_LevelParseJsonOnly(benchmark::State& state) {
    const std::string text = *Assets::ReadText(LevelTemplate::PathOf(LargestLevel()));
    for (auto _ : state) benchmark::DoNotOptimize(ParseJson(text, "bench"));
}

void BM_LevelLoadTemplate(benchmark::State& state) {
    const std::string text = *Assets::ReadText(LevelTemplate::PathOf(LargestLevel()));
    for (auto _ : state) benchmark::DoNotOptimize(LevelTemplate::FromText(LargestLevel(), text, "bench"));
}

// The template's text to a level whose grid is set up, holes and answers
// included, and that level destroyed again, as the next level replaces it.
void BM_LevelLoadAndSetUp(benchmark::State& state) {
    Engine engine;
    const std::string text = *Assets::ReadText(LevelTemplate::PathOf(LargestLevel()));
    size_t slots = 0;
    int made = 0;
    for (auto _ : state) {
        auto levelTemplate = LevelTemplate::FromText(LargestLevel(), text, "bench");
        Level* level = levelTemplate->Instantiate(nullptr);
        slots = level->Slots().size();
        DestroyImmediate(&level->gameObject());
        if (++made % 64 == 0) {
            state.PauseTiming();
            engine.Step();  // frees the destroyed objects
            state.ResumeTiming();
        }
    }
    state.SetLabel(std::to_string(slots) + " slots");
}

} // namespace

BENCHMARK(BM_LevelReadFile);
BENCHMARK(BM_LevelParseJsonOnly);
BENCHMARK(BM_LevelLoadTemplate);
BENCHMARK(BM_LevelLoadAndSetUp);
