/*
 * Checks 2D overlap tests and the enter, stay and exit calls that follow from them. Make builds
 * one collider per object, and Listen adds a Recorder that writes what it hears into the fixture's
 * shared log. Tests change the scene, let frames run and compare that log, clearing it where
 * earlier lines would get in the way.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Collider2D.h"
#include "engine/scene/Physics.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

// Writes one line per call, own name first, then the event, then the other object's name. It stays
// silent until Listen has set log. Changes relies on the spaces around the word stay to filter
// lines.
struct Recorder : Component, TriggerHandler2D {
    std::vector<std::string>* log = nullptr;
    void Say(const char* what, Collider2D& other) {
        if (log) log->push_back(gameObject().name() + " " + what + " " + other.gameObject().name());
    }
    void OnTriggerEnter2D(Collider2D& o) override { Say("enter", o); }
    void OnTriggerStay2D(Collider2D& o) override { Say("stay", o); }
    void OnTriggerExit2D(Collider2D& o) override { Say("exit", o); }
};

struct Spinner : Component {
    float degreesPerFrame = 5;
    void Update() override {
        Vec3 e = transform().localEulerAngles();
        transform().SetLocalEulerAngles({0, 0, e.z - degreesPerFrame});
    }
};

// The members are public because the shape makers further down call Make through a Trigger2DTest
// reference, which a test class derived from this one could not do with protected members.
class Trigger2DTest : public testsupport::EngineTest {
public:
    template <class C>
    C* Make(std::string name, Vec2 pos, GameObject* parent = nullptr) {
        auto* go = GameObject::Create(std::move(name), parent);
        go->transform().SetLocalPosition(pos);
        return go->AddComponent<C>();
    }
    std::vector<std::string> log;
    Recorder* Listen(Component* c) {
        auto* r = c->gameObject().AddComponent<Recorder>();
        r->log = &log;
        return r;
    }
    // Only enters and exits, in order.
    std::vector<std::string> Changes() const {
        std::vector<std::string> out;
        for (auto& l : log)
            if (l.find(" stay ") == std::string::npos) out.push_back(l);
        return out;
    }
};

TEST_F(Trigger2DTest, WheelSlotsEnterAndLeaveThePointerInTurn) {
    auto* wheel = GameObject::Create("wheel");
    wheel->AddComponent<Spinner>();
    for (int i = 0; i < 8; ++i) {
        auto* slot = GameObject::Create("slot" + std::to_string(i), wheel);
        // Slot i sits where a turn of i * 45 degrees about -z brings it under the pointer.
        float a = (90 + i * 45.f) * kDeg2Rad;
        // Slot 2, for example, starts at 90 + 90 = 180 degrees, at {-100, 0}. After 18 frames of 5
        // degrees clockwise it stands at {0, 100}, on the pointer.
        slot->transform().SetLocalPosition({100 * std::cos(a), 100 * std::sin(a), 0});
        slot->transform().SetLocalEulerAngles({0, 0, i * 45.f});
        slot->AddComponent<BoxCollider2D>()->size = {20, 10};
    }
    auto* pointer = Make<CircleCollider2D>("pointer", {0, 100});
    pointer->isTrigger = true;
    pointer->radius = 4;
    Listen(pointer);

    Frames(72);  // one full turn, 5 degrees a frame
    // Slots are 45 degrees apart and overlap the small pointer for only a few degrees, so one
    // leaves before the next arrives. Slot 0 starts under the pointer and comes back at the end of
    // the turn, so its enter appears twice but its exit once.
    std::vector<std::string> expected;
    expected.push_back("pointer enter slot0");
    for (int i = 1; i < 8; ++i) {
        expected.push_back("pointer exit slot" + std::to_string(i - 1));
        expected.push_back("pointer enter slot" + std::to_string(i));
    }
    expected.push_back("pointer exit slot7");
    expected.push_back("pointer enter slot0");
    EXPECT_EQ(Changes(), expected);
    EXPECT_GT(log.size(), Changes().size());  // stays between enter and exit
}

TEST_F(Trigger2DTest, ShapesOverlapAsTheirTransformsPlaceThem) {
    struct Case {
        std::string what;
        std::function<Collider2D*(Trigger2DTest&)> a, b;
        bool overlap;
    };
    auto box = [](Vec2 pos, Vec2 size, float angle = 0) {
        return [=](Trigger2DTest& t) {
            auto* c = t.Make<BoxCollider2D>("box", pos);
            c->size = size;
            c->transform().SetLocalEulerAngles({0, 0, angle});
            return c;
        };
    };
    auto circle = [](Vec2 pos, float r, Vec2 offset = {}) {
        return [=](Trigger2DTest& t) {
            auto* c = t.Make<CircleCollider2D>("circle", pos);
            c->radius = r;
            c->offset = offset;
            return c;
        };
    };
    // The numbers sit close to the limit. The box turned by 45 degrees reaches 1.41 instead of 1,
    // so 2.3 is still within 1 + 1.41. The thin bar misses the small box although their upright
    // bounds overlap. The circle at {1.6, 1.6} is 0.85 from the corner, more than its radius 0.8.
    // The offset of -4 brings the last circle's centre from 5 to 1.
    const std::vector<Case> cases = {
        {"boxes apart", box({0, 0}, {2, 2}), box({2.5f, 0}, {2, 2}), false},
        {"boxes touching", box({0, 0}, {2, 2}), box({1.9f, 0}, {2, 2}), true},
        {"turned box reaches further", box({0, 0}, {2, 2}), box({2.3f, 0}, {2, 2}, 45), true},
        {"turned boxes miss on a diagonal", box({0, 0}, {4, 0.5f}, 45), box({1.2f, -1.2f}, {0.5f, 0.5f}), false},
        {"circles", circle({0, 0}, 1), circle({1.9f, 0}, 1), true},
        {"circles apart", circle({0, 0}, 1), circle({2.1f, 0}, 1), false},
        {"circle near a box corner", box({0, 0}, {2, 2}), circle({1.6f, 1.6f}, 0.8f), false},
        {"circle on a box side", box({0, 0}, {2, 2}), circle({1.6f, 0}, 0.8f), true},
        {"offset moves the circle", box({0, 0}, {2, 2}), circle({5, 0}, 0.5f, {-4, 0}), true},
    };
    for (auto& c : cases) {
        Collider2D* a = c.a(*this);
        Collider2D* b = c.b(*this);
        EXPECT_EQ(a->Overlaps(*b), c.overlap) << c.what;
        // Asked both ways round, because the answer must not depend on which shape is the caller.
        EXPECT_EQ(b->Overlaps(*a), c.overlap) << c.what;
        DestroyImmediate(&a->gameObject());
        DestroyImmediate(&b->gameObject());
    }
    auto* scaled = Make<BoxCollider2D>("scaled", {10, 10});
    scaled->transform().SetLocalScale({3, 1, 1});
    // The scale of 3 must carry the box at least 1.4 to the side, while upwards, where it is 1,
    // the box must end before 0.6.
    EXPECT_TRUE(scaled->OverlapPoint({11.4f, 10}));
    EXPECT_FALSE(scaled->OverlapPoint({10, 10.6f}));
    EXPECT_EQ(Physics2D::OverlapPoint({11.4f, 10}), scaled);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
}

TEST_F(Trigger2DTest, EnterStayExitAndSwitchingOff) {
    auto* trigger = Make<BoxCollider2D>("trigger", {0, 0});
    trigger->isTrigger = true;
    auto* other = Make<CircleCollider2D>("other", {5, 0});
    Listen(trigger);
    Listen(other);
    struct Step {
        std::string what;
        std::function<void()> change;
        std::vector<std::string> heard;
    };
    // Each step starts from the scene the previous one left, and heard lists what its change and
    // the one frame after it add to the log.
    const std::vector<Step> steps = {
        {"apart", [] {}, {}},
        {"moved in", [&] { other->transform().SetLocalPosition({0.5f, 0, 0}); },
         {"trigger enter other", "other enter trigger"}},
        {"still in", [] {}, {"trigger stay other", "other stay trigger"}},
        {"a switched-off handler hears nothing",
         [&] { other->GetComponent<Recorder>()->SetEnabled(false); }, {"trigger stay other"}},
        {"collider switched off: exit at once",
         [&] { other->GetComponent<Recorder>()->SetEnabled(true); other->SetEnabled(false);
               // The exits must arrive inside SetEnabled, before a frame runs. Clearing the log
               // here then lets the empty list of this step prove that the frame does not report
               // them again. The Recorder was switched on first so that it hears its exit.
               EXPECT_EQ(log, (std::vector<std::string>{"trigger exit other", "other exit trigger"})); log.clear(); },
         {}},
        {"switched on again", [&] { other->SetEnabled(true); }, {"trigger enter other", "other enter trigger"}},
        {"neither a trigger", [&] { trigger->isTrigger = false; }, {"trigger exit other", "other exit trigger"}},
        {"moved out while a trigger", [&] { trigger->isTrigger = true; other->transform().SetLocalPosition({9, 0, 0}); }, {}},
    };
    for (auto& s : steps) {
        log.clear();
        s.change();
        Frames(1);
        EXPECT_EQ(log, s.heard) << s.what;
    }
}

TEST_F(Trigger2DTest, DestroyingOneSideTellsTheOther) {
    auto* trigger = Make<CircleCollider2D>("trigger", {0, 0});
    trigger->isTrigger = true;
    auto* other = Make<CircleCollider2D>("other", {0.5f, 0});
    Listen(trigger);
    Frames(1);
    log.clear();
    // The Recorder reads the other object's name during the exit call, so the object being
    // destroyed must still be usable at that moment.
    Destroy(other->gameObject());  // at the end of the frame, after this frame's stay
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"trigger stay other", "trigger exit other"}));
}

TEST_F(Trigger2DTest, AFailingHandlerDoesNotSilenceTheOthers) {
    struct Thrower : Component, TriggerHandler2D {
        void OnTriggerEnter2D(Collider2D&) override { throw std::runtime_error("boom"); }
    };
    auto* trigger = Make<CircleCollider2D>("trigger", {0, 0});
    trigger->isTrigger = true;
    // Added before the Recorder, so the exception has a chance to cut off a later handler. It must
    // be caught and logged for the throwing handler alone, and the Recorder still gets its enter.
    trigger->gameObject().AddComponent<Thrower>();
    Listen(trigger);
    Make<CircleCollider2D>("other", {0.5f, 0});
    LogCapture capture;
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"trigger enter other"}));
    EXPECT_EQ(capture.Count("[PhysicsWorld] trigger handler on trigger: boom"), 1);
}

} // namespace
