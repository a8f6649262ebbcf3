// Each engine owns its state, and replacing one leaves a working current engine.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Task.h"

using namespace eng;

namespace {

struct SeesItsEngine : Component {
    Engine** seen = nullptr;
    void OnDestroy() override { *seen = Engine::TryCurrent(); }
};

TEST(EngineLifetimeTest, ReplacingAnEngineLeavesTheNewOneCurrent) {
    auto e = std::make_unique<Engine>();
    Engine* old = e.get();
    Engine* seenByOldHook = nullptr;
    GameObject::Create("Old")->AddComponent<SeesItsEngine>()->seen = &seenByOldHook;
    Screen::SetSize(720, 1280);

    e = std::make_unique<Engine>();
    EXPECT_EQ(seenByOldHook, old);  // its shutdown hooks reach their own engine
    ASSERT_EQ(Engine::TryCurrent(), e.get());
    EXPECT_EQ(Screen::width(), 1080);  // a fresh screen
    e->Step();
    e.reset();
    EXPECT_EQ(Engine::TryCurrent(), nullptr);
}

TEST(EngineLifetimeTest, PostsGoToTheEngineTheyWereMadeFor) {
    auto first = std::make_unique<Engine>();
    auto second = std::make_unique<Engine>();
    int ran = 0;
    MainThread::Post(Unbound, [&] { ++ran; });  // for the current engine, the second
    first.reset();  // shutting down, the first drains its own queue only
    EXPECT_EQ(ran, 0);
    second->Step();
    EXPECT_EQ(ran, 1);
}

TEST(EngineLifetimeTest, AnOlderEngineGoingLeavesTheCurrentOneAlone) {
    auto first = std::make_unique<Engine>();
    auto second = std::make_unique<Engine>();
    first.reset();
    EXPECT_EQ(Engine::TryCurrent(), second.get());
    auto third = std::make_unique<Engine>();
    third.reset();
    EXPECT_EQ(Engine::TryCurrent(), second.get());  // the newest survivor takes over
}

TEST(EngineLifetimeTest, RunSecondsOutOfRangeRunsNothing) {
    Engine e;
    LogCapture logs;
    e.RunSeconds(1e30);
    e.RunSeconds(-5);
    EXPECT_EQ(e.GetTime().frameCount, 0);
    EXPECT_EQ(logs.Count("is out of range"), 1);  // a negative span is simply empty
}

// Hooks that make objects while the engine shuts down (a report object, a
// runner made again) must not leave them behind in freed state (ASan).
TEST(EngineLifetimeTest, ObjectsMadeDuringShutdownGoWithTheEngine) {
    struct Maker : Component {
        int* made = nullptr;
        int depth = 0;
        void OnDestroy() override {
            ++*made;
            if (depth >= 3) return;
            GameObject* go = GameObject::Create("MadeOnTheWayOut");
            DontDestroyOnLoad(go);
            auto* next = go->AddComponent<Maker>();
            next->made = made;
            next->depth = depth + 1;
        }
    };
    int made = 0;
    {
        Engine e;
        GameObject* go = GameObject::Create("First");
        DontDestroyOnLoad(go);
        go->AddComponent<Maker>()->made = &made;
        GameObject::Create("InTheScene")->AddComponent<Maker>()->made = &made;
    }
    EXPECT_EQ(made, 8);  // two chains of four, every hook run once
}

TEST(EngineLifetimeTest, ObjectsMadeForEverDuringShutdownAreCutOff) {
    struct Forever : Component {
        void OnDestroy() override {
            GameObject* go = GameObject::Create("Again");
            DontDestroyOnLoad(go);
            go->AddComponent<Forever>();
        }
    };
    LogCapture logs;
    {
        Engine e;
        GameObject::Create("Start")->AddComponent<Forever>();
    }
    EXPECT_EQ(logs.Count("kept being made while the engine shut down"), 1);
}

// Work that must land before the process ends (an upload in flight) holds
// the quit: frames go on with the game clock stopped, so only real-time work
// (the transport, pumped before Update) moves, for at most the engine's limit.
TEST(EngineLifetimeTest, TheQuitWaitsForItsHoldsOnRealTimeWithTheGameClockStopped) {
    using Clock = std::chrono::steady_clock;
    struct Counter : Component {
        int updates = 0;
        void Update() override { ++updates; }
    };
    struct Case {
        const char* name;
        double busyFor;  // real seconds the hold stays busy; -1: for ever
        bool ownerGone;  // the hold's owner is destroyed before the quit
        double atLeast, atMost;  // real seconds the quit takes
        bool framesRun, warned;
    };
    const std::vector<Case> cases = {
        {"nothing busy", 0, false, 0, 0.1, false, false},
        {"busy for 0.3 s", 0.3, false, 0.3, 0.45, true, false},
        {"busy for ever: the limit", -1, false, 0.5, 0.65, true, true},
        {"its owner is gone", -1, true, 0, 0.1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine e;
        e.exitWaitSeconds = 0.5;
        int pumps = 0;
        e.AddSystem(SystemStage::PreUpdate, 0, "pump", [&] { ++pumps; });
        GameObject* go = GameObject::Create("Uploader");
        auto* counter = go->AddComponent<Counter>();
        e.Step();
        const auto until = Clock::now() + std::chrono::duration<double>(c.busyFor);
        e.HoldExit(counter, [&] { return c.busyFor < 0 || Clock::now() < until; });
        if (c.ownerGone) {
            Destroy(go);
            e.Step();
        }
        const int pumpsBefore = pumps;
        const double gameTime = Time::time();
        LogCapture log;
        const auto start = Clock::now();
        e.SendApplicationQuit();
        const double took = std::chrono::duration<double>(Clock::now() - start).count();
        EXPECT_GE(took, c.atLeast);
        EXPECT_LE(took, c.atMost * CASETOWN_SLOWDOWN);
        EXPECT_EQ(pumps > pumpsBefore, c.framesRun);
        EXPECT_EQ(Time::time(), gameTime) << "game time moved during the quit";
        EXPECT_EQ(log.Count("[Engine] The quit stopped waiting"), c.warned ? 1 : 0);
        e.SendApplicationQuit();  // once only: no second wait
        EXPECT_LT(std::chrono::duration<double>(Clock::now() - start).count(), c.atMost * CASETOWN_SLOWDOWN);
    }
}

} // namespace
