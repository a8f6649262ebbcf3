/*
 * Runs an Animator through hand-built and JSON-read controllers and checks which states it reaches
 * and which events it raises. Make puts the Animator and an EventLog on one object. The tests then
 * move time on in one of two ways: Seconds and Frames step the engine, while a disabled Animator
 * is moved by direct Advance calls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Animator.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

// Keeps the engine time beside each name, so a test can check when an event came and not just its
// order.
struct EventLog : Component, AnimationEventHandler {
    std::vector<std::pair<std::string, double>> heard;
    void OnAnimationEvent(const std::string& name) override { heard.emplace_back(name, Time::time()); }
};

// The loading animation of the boot: a loop until "isComplete", then a closing
// part that raises its event as it ends.
AnimatorController Loading() {
    AnimatorController c;
    c.parameters = {{"isComplete", false, false}};
    // A condition pairs a parameter with the value it must have, and the transition's last flag
    // makes it wait for the end of the round. With isComplete set at 2.2 s, this one-second loop
    // is left at 3 s, not at once.
    AnimatorStateDef loop{"Loop", 1.f, true, {}, "", {{"Closing", {{"isComplete", true}}, true}}};
    AnimatorStateDef closing{"Closing", 0.5f, false, {{0.5f, "LoadingDone"}}, "", {}};
    c.states = {loop, closing};
    return c;
}

class AnimatorTest : public testsupport::EngineTest {
protected:
    // Overwrites events, so Names reads the log of the newest animator alone and must not be
    // called before the first Make. The object's name turns up in the warnings checked further
    // down.
    Animator* Make(AnimatorController c) {
        auto* go = GameObject::Create("anim");
        auto* a = go->AddComponent<Animator>();
        events = go->AddComponent<EventLog>();
        a->SetController(std::move(c));
        return a;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (auto& e : events->heard) out.push_back(e.first);
        return out;
    }
    EventLog* events = nullptr;
};

TEST_F(AnimatorTest, ClosingPartRaisesItsEventAtItsEnd) {
    Animator* a = Make(Loading());
    std::vector<std::string> relayed;
    a->eventRaised.Add(Unbound, [&](const std::string& n) { relayed.push_back(n); });
    Seconds(2.2);
    EXPECT_TRUE(a->IsInState("Loop"));
    EXPECT_TRUE(events->heard.empty());
    a->SetBool("isComplete", true);
    // The loop finishes its round (at 3 s), then the closing part runs for 0.5 s.
    Seconds(1.0);
    EXPECT_TRUE(a->IsInState("Closing"));
    EXPECT_TRUE(events->heard.empty());
    Seconds(1.0);
    ASSERT_EQ(events->heard.size(), 1u);
    EXPECT_EQ(events->heard[0].first, "LoadingDone");
    // The event is due at 3.5 s but is heard in a frame, so it may come up to 1/60 s late; the
    // next check keeps it from coming early.
    EXPECT_NEAR(events->heard[0].second, 3.5, 1.0 / 60 + 1e-6);
    EXPECT_GE(events->heard[0].second, 3.5 - 1e-4);
    EXPECT_EQ(relayed, (std::vector<std::string>{"LoadingDone"}));
    Seconds(1.0);
    EXPECT_EQ(events->heard.size(), 1u);  // it holds its end
}

TEST_F(AnimatorTest, EventsFireOnceEachAsTimePassesThem) {
    struct Case {
        std::string what;
        bool loop;
        std::vector<float> steps;
        std::vector<std::string> heard;
        float normalized;
    };
    // The state below lists its events out of time order, yet they must be heard sorted by time.
    // Normalized time stops at 1 without looping, even after a 5 s step, and counts rounds with
    // it: 2.5 s gives two full rounds plus the start and middle of a third.
    const std::vector<Case> cases = {
        {"in small steps", false, {0.25f, 0.25f, 0.25f, 0.25f, 0.25f}, {"start", "middle", "end"}, 1},
        {"one big step", false, {5}, {"start", "middle", "end"}, 1},
        {"zero step still raises the start", false, {0}, {"start"}, 0},
        {"looping twice and a half", true, {2.5f}, {"start", "middle", "end", "start", "middle", "end", "start", "middle"}, 2.5f},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        AnimatorController ctl;
        ctl.states = {{"S", 1.f, c.loop, {{1.f, "end"}, {0.f, "start"}, {0.5f, "middle"}}, "", {}}};
        Animator* a = Make(ctl);
        a->SetEnabled(false);  // driven by hand only
        for (float s : c.steps) a->Advance(s);
        EXPECT_EQ(Names(), c.heard);
        EXPECT_NEAR(a->normalizedTime(), c.normalized, 1e-4);
        DestroyImmediate(&a->gameObject());
    }
}

TEST_F(AnimatorTest, TriggersAndBoolsChooseTransitions) {
    AnimatorController c;
    c.parameters = {{"go", true, false}, {"fast", false, false}};
    // With go and fast both set, both of Idle's transitions match and Run is taken, being listed
    // first. Swapping the two would let Walk win. Walk names Idle as the state to enter when it
    // ends.
    c.states = {
        {"Idle", 1.f, true, {}, "", {{"Run", {{"go"}, {"fast", true}}, false}, {"Walk", {{"go"}}, false}}},
        {"Walk", 0.2f, false, {{0.2f, "walked"}}, "Idle", {}},
        {"Run", 1.f, true, {}, "", {{"Idle", {{"fast", false}}, false}}},
    };
    Animator* a = Make(c);
    a->SetEnabled(false);
    a->Advance(0.1f);
    EXPECT_TRUE(a->IsInState("Idle"));
    a->SetTrigger("go");
    a->Advance(0.1f);
    EXPECT_TRUE(a->IsInState("Walk"));
    a->Advance(0.3f);  // walk ends and goes back to idle; the trigger was used up
    EXPECT_TRUE(a->IsInState("Idle"));
    EXPECT_EQ(Names(), (std::vector<std::string>{"walked"}));
    a->SetBool("fast", true);
    a->SetTrigger("go");
    a->Advance(0.1f);
    EXPECT_TRUE(a->IsInState("Run"));
    a->SetBool("fast", false);
    a->Advance(0.1f);
    EXPECT_TRUE(a->IsInState("Idle"));
    a->SetTrigger("go");
    a->ResetTrigger("go");
    a->Advance(0.1f);
    EXPECT_TRUE(a->IsInState("Idle"));
}

TEST_F(AnimatorTest, PlayDisableAndBadNames) {
    AnimatorController c;
    c.parameters = {{"flag", false, true}};
    c.states = {{"A", 1.f, true, {}, "", {}}, {"B", 2.f, false, {{0.f, "b0"}, {1.5f, "b1"}}, "", {}}};
    c.defaultState = "A";
    Animator* a = Make(c);
    EXPECT_TRUE(a->GetBool("flag"));
    LogCapture log;
    a->Play("B", 0.5f);  // from 1 s on: only the later event is still to come
    Frames(1);
    EXPECT_TRUE(events->heard.empty());
    a->SetEnabled(false);
    // B stands at about 1 s and b1 is due at 1.5 s, so this second would raise it if a disabled
    // Animator still advanced.
    Seconds(1.0);
    EXPECT_TRUE(events->heard.empty());
    a->SetEnabled(true);
    Seconds(1.0);
    EXPECT_EQ(Names(), (std::vector<std::string>{"b1"}));

    a->Play("Nowhere");
    a->SetBool("nothing", true);
    a->SetTrigger("flag");  // a bool, not a trigger: no change
    EXPECT_TRUE(a->IsInState("B"));
    EXPECT_FALSE(a->GetBool("nothing"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Animator] anim: Play: no state \"Nowhere\""));
    // Play, SetBool, SetTrigger and GetBool were each called once with an unusable name, which
    // accounts for the four messages.
    EXPECT_EQ(log.Count("[Animator]"), 4);
}

TEST_F(AnimatorTest, AHandlerThatChangesStateStopsTheOldStatesEvents) {
    AnimatorController c;
    c.states = {{"A", 1.f, false, {{0.1f, "first"}, {0.2f, "second"}}, "", {}}, {"B", 1.f, false, {}, "", {}}};
    Animator* a = Make(c);
    // Play runs here from inside Advance, while that 1 s step still has the event at 0.2 s ahead
    // of it. The rest of A's events must then be dropped.
    a->eventRaised.Add(Unbound, [a](const std::string& n) {
        if (n == "first") a->Play("B");
    });
    a->SetEnabled(false);
    a->Advance(1.f);
    EXPECT_EQ(Names(), (std::vector<std::string>{"first"}));
    EXPECT_TRUE(a->IsInState("B"));
}

TEST_F(AnimatorTest, ControllerReadsFromJsonLeniently) {
    LogCapture log;
    auto j = ParseJson(R"({"parameters":[{"name":"isComplete"}],
        "states":[{"name":"Loop","length":1,"loop":true,
                   "transitions":[{"to":"Closing","atEnd":"yes","conditions":[{"parameter":"isComplete"}]}]},
                  {"name":"Closing","length":-3,"events":[{"time":0,"name":"Done"}]}]})", "loading.json");
    ASSERT_TRUE(j);
    AnimatorController c;
    JsonReader r(*j, "loading.json");
    c.Read(r);
    EXPECT_EQ(log.Count("member \"atEnd\" has the wrong type"), 1);
    Animator* a = Make(c);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Animator] anim: state \"Closing\" has a bad length; 0 used"));
    a->SetBool("isComplete", true);
    Frames(1);  // "atEnd" kept its default, so the loop is left at once
    // Closing's event lies at time 0, so the frame that enters the state also raises it, although
    // the state's length was replaced by 0.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Done"}));
}

} // namespace
