// Multicast dispatch against its yardstick, a plain loop over the same
// std::function handlers, and after a long run of subscribers that came and
// went (a view subscribing on enable, destroyed on close).
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Multicast.h"

namespace {

using namespace eng;

struct Counter : Component {
    long hits = 0;
};

void BM_PlainLoop(benchmark::State& state) {
    long hits = 0;
    std::vector<std::function<void()>> fns(static_cast<size_t>(state.range(0)), [&hits] { ++hits; });
    for (auto _ : state)
        for (auto& f : fns) f();
    benchmark::DoNotOptimize(hits);
}

void BM_MulticastInvoke(benchmark::State& state) {
    Engine engine;
    Multicast<> m;
    for (long i = 0; i < state.range(0); ++i) {
        auto* c = GameObject::Create("Owner")->AddComponent<Counter>();
        m.Add(c, [c] { ++c->hits; });
    }
    for (auto _ : state) m();
}

void BM_MulticastAfterChurn(benchmark::State& state) {
    Engine engine;
    Multicast<> m;
    for (long i = 0; i < state.range(0); ++i) {
        auto* c = GameObject::Create("Gone")->AddComponent<Counter>();
        m.Add(c, [c] { ++c->hits; });
        Destroy(&c->gameObject());
        if (i % 100 == 0) engine.Step();
    }
    engine.Step();
    auto* live = GameObject::Create("Live")->AddComponent<Counter>();
    m.Add(live, [live] { ++live->hits; });
    for (auto _ : state) m();
    state.SetLabel(std::to_string(m.Count()) + " handlers");
}

BENCHMARK(BM_PlainLoop)->Arg(1)->Arg(100);
BENCHMARK(BM_MulticastInvoke)->Arg(1)->Arg(100);
BENCHMARK(BM_MulticastAfterChurn)->Arg(10000);

} // namespace
