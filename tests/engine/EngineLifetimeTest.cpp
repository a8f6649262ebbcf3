// Each engine owns its state, and replacing one leaves a working current engine.
#include <gtest/gtest.h>

#include <memory>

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

} // namespace
