// Every place that keeps a callback for later drops it once its owner is
// destroyed: the callbacks below capture `this` of a component that is freed
// before they would run, the way a popup's callbacks outlive the popup.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Multicast.h"
#include "engine/core/Scene.h"
#include "engine/core/Task.h"
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

class Probe : public Component {
public:
    // The counter behind `calls` lives in the test body and stays valid after the probe is gone.
    // Writing to this vector is what reaches into the probe's own memory.
    std::vector<int> touched;
    auto Hit(int* calls) {
        return [this, calls] {
            ++*calls;
            touched.push_back(1);  // freed memory if the owner is gone (ASan)
        };
    }
    // A member coroutine: it belongs to this component.
    Task<> Await(Task<int> t, int* calls) {
        // The source has no result yet when this starts, so the coroutine suspends here. The lines
        // below run only if it is resumed after `fire`.
        co_await t;
        ++*calls;
        touched.push_back(1);
    }
};

struct Sink {
    const char* name;
    // Registers a callback owned by `p`, before `p` may be destroyed.
    std::function<void(Probe* p, int* calls)> connect;
    // Makes the callback due, after `p` may be destroyed.
    std::function<void()> fire;
};

class OwnedCallbackTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::RegisterScene("Extra", [](Scene&) { GameObject::Create("ExtraRoot"); });
        survivor = GameObject::Create("Survivor");
        // The tweens on this object keep a live target in both rounds, so the one thing that
        // differs is whether the callback's owner still exists.
        DontDestroyOnLoad(survivor);
    }
    GameObject* survivor = nullptr;
    TaskSource<int> source;
    Multicast<> event;
};

TEST_F(OwnedCallbackTest, CallbacksOfADestroyedOwnerNeverRun) {
    const std::vector<Sink> sinks = {
        {"scene load completion",
         [](Probe* p, int* c) { SceneManager::LoadSceneAsync("Extra", LoadSceneMode::Additive).OnCompleted(p, p->Hit(c)); },
         [] {}},
        {"task continuation", [this](Probe* p, int* c) { source.GetTask().Then(p, p->Hit(c)); },
         [this] { source.SetResult(1); }},
        {"member coroutine of a component",
         [this](Probe* p, int* c) { p->Await(source.GetTask(), c); }, [this] { source.SetResult(1); }},
        {"main-thread post", [](Probe* p, int* c) { MainThread::Post(p, p->Hit(c)); }, [] {}},
        {"timer", [this](Probe* p, int* c) { engine->PostAfter(0.05, p, p->Hit(c)); }, [] {}},
        {"multicast handler", [this](Probe* p, int* c) { event.Add(p, p->Hit(c)); }, [this] { event(); }},
        {"tween completion",
         [this](Probe* p, int* c) { tween::Scale(&survivor->transform(), 2.f, 0.05f).OnComplete(p, p->Hit(c)); },
         [] {}},
        {"tween update",
         [this](Probe* p, int* c) {
             // An update callback can run on many frames, but the test expects exactly one call.
             // The flag sits behind a pointer because the lambda is not mutable and cannot change
             // a captured bool.
             auto done = std::make_shared<bool>(false);
             tween::Scale(&survivor->transform(), 2.f, 0.05f).OnUpdate(p, [p, c, done] {
                 if (!std::exchange(*done, true)) p->Hit(c)();
             });
         },
         [] {}},
        {"sequence callback",
         [](Probe* p, int* c) { Sequence::Create(Unbound).AppendInterval(0.05f).AppendCallback(p, p->Hit(c)); },
         [] {}},
        {"delayed call", [](Probe* p, int* c) { tween::DelayedCall(p, 0.05f, p->Hit(c)); }, [] {}},
        {"generic tween setter",
         [](Probe* p, int* c) {
             // The setter sees the values on the way from 0 to 1. The guard ignores one such as
             // 0.4 and counts the end value.
             tween::To<float>(p, [] { return 0.f; }, [p, c](float v) { if (v >= 1.f) p->Hit(c)(); }, 1.f, 0.05f);
         },
         [] {}},
        {"sequence of an owner",
         [](Probe* p, int* c) {
             // The steps are unbound; the sequence itself ends with its owner.
             Sequence::Create(p).AppendInterval(0.05f).AppendCallback(Unbound, [c] { ++*c; });
         },
         [] {}},
    };
    for (const Sink& sink : sinks) {
        // The round with a living owner shows that the sink does deliver its callback. Without it,
        // zero calls after destruction would prove nothing.
        for (bool destroy : {false, true}) {
            SCOPED_TRACE(std::string(sink.name) + (destroy ? ", owner destroyed" : ", owner alive"));
            // An earlier round may have set a result on the old source. A new one is pending
            // again, so the callback is attached before it is due.
            source = TaskSource<int>();
            int calls = 0;
            auto* p = GameObject::Create("Probe")->AddComponent<Probe>();
            DontDestroyOnLoad(&p->gameObject());
            sink.connect(p, &calls);
            if (destroy) {
                DestroyImmediate(&p->gameObject());
                Frames(1);  // frees its memory
            }
            sink.fire();
            // Sinks with an empty `fire` become due through these frames alone, as loads, timers
            // and tweens advance.
            Frames(10);
            EXPECT_EQ(calls, destroy ? 0 : 1);
            // `calls` ends with this round, so the callbacks that point to it must go with their
            // probe first.
            if (!destroy) DestroyImmediate(&p->gameObject());
            // Just the scene sink loads this. Unloading it lets its second round load the same
            // name from a clean start.
            if (auto* extra = SceneManager::GetSceneByName("Extra")) SceneManager::UnloadSceneAsync(extra->name());
            Frames(1);
        }
    }
}

TEST_F(OwnedCallbackTest, UnboundCallbacksRunWithoutAnOwner) {
    int calls = 0;
    MainThread::Post(Unbound, [&] { ++calls; });
    engine->PostAfter(0, Unbound, [&] { ++calls; });
    Frames(1);
    EXPECT_EQ(calls, 2);
}

TEST_F(OwnedCallbackTest, ANullOwnerIsLoggedAndItsCallbackNeverRuns) {
    LogCapture logs;
    int calls = 0;
    // A null pointer is not the same as `Unbound`: the first is an owner that is missing, the
    // second says that none is wanted.
    const Object* none = nullptr;
    MainThread::Post(none, [&] { ++calls; });
    Frames(1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(logs.Count("null owner"), 1);
}

} // namespace
