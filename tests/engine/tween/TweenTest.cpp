/*
 * Drives single tweens frame by frame, at 60 frames a second, and checks value, callbacks and
 * handle after chosen times. Most tests move the fixture's plain float through a getter and a
 * setter, so they need no scene object; others tween transforms to see what destroying the target
 * does. A tween does nothing in the call that makes it, so tests advance frames before they look,
 * unless they complete it by hand. Bad input is checked through captured log lines.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

class TweenTest : public testsupport::EngineTest {
protected:
    // A plain float the tweens move.
    Tween FloatTo(float end, float duration) {
        return tween::To<float>(Unbound, [this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    // A new engine for the next case of a table.
    void Fresh() {
        // Resets the engine only; `value` keeps what the last case left, so tests set it again
        // themselves where the start matters.
        TearDown();
        SetUp();
    }
    float value = 0;
};

TEST_F(TweenTest, StartsOnTheNextUpdateAndEndsOnTime) {
    int starts = 0, updates = 0, completes = 0;
    Tween t = FloatTo(10, 1).SetEase(Ease::Linear).OnStart(Unbound, [&] { ++starts; }).OnUpdate(Unbound, [&] { ++updates; }).OnComplete(Unbound, [&] {
        ++completes;
    });
    EXPECT_TRUE(t);
    EXPECT_EQ(starts + updates, 0);  // nothing in the call that makes it
    EXPECT_EQ(value, 0);
    // Thirty frames are half of the 1 s duration, so a linear tween to 10 stands at 5.
    Frames(30);
    EXPECT_NEAR(value, 5, 1e-3f);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(updates, 30);
    Frames(30);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t);
    EXPECT_TRUE(t.IsDone());
    Frames(5);
    EXPECT_EQ(completes, 1);
    // A finished handle is a harmless no-op.
    t.SetDelay(1).OnComplete(Unbound, [&] { ++completes; }).Kill(true);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, TweenMadeByACallbackWaitsForTheNextUpdate) {
    float other = 0;
    // A duration of 0 finishes on the first update, so the inner tween is made in the middle of
    // that update. It must wait for the next one, which is why `other` is still 0 after one frame.
    FloatTo(1, 0).OnComplete(Unbound, [&] {
        tween::To<float>(Unbound, [&] { return other; }, [&](float v) { other = v; }, 1, 0);
    });
    Frames(1);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_EQ(other, 0);
    Frames(1);
    EXPECT_FLOAT_EQ(other, 1);
}

TEST_F(TweenTest, FailingSetterKillsOnlyItsTween) {
    LogCapture log;
    // The throw comes from the setter during an update. It ends this tween with one log line and
    // must not stop the others in the same update.
    Tween bad = tween::To<float>(Unbound, [] { return 0.f; }, [](float) { throw NullReferenceError("gone"); }, 1, 1);
    Tween good = FloatTo(1, 0.5f);
    Seconds(0.6);
    EXPECT_FALSE(bad);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_EQ(log.Count("[TweenManager] a tween failed and was killed: gone"), 1);
    (void)good;
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    FloatTo(1, 1);
    Frames(30);
    // An out-quad at half time is 1 - 0.5 * 0.5 = 0.75, where a linear tween would show 0.5.
    EXPECT_NEAR(value, 0.75f, 1e-3f);
}

TEST_F(TweenTest, DelayHoldsStartAndCallbacks) {
    int starts = 0;
    FloatTo(1, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart(Unbound, [&] { ++starts; });
    // One frame short of the 0.5 s delay, so neither the start callback nor the value may have
    // moved.
    Frames(29);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(value, 0);
    Frames(16);  // 0.25 s into the tween
    EXPECT_EQ(starts, 1);
    EXPECT_NEAR(value, 0.25f / 0.5f, 0.02f);
}

TEST_F(TweenTest, Loops) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        double seconds;
        float expected;
        bool alive;
    };
    const std::vector<Case> cases = {
        {"restart, mid second cycle", 2, LoopType::Restart, 1.5, 5, true},
        {"restart, done", 2, LoopType::Restart, 2.1, 10, false},
        {"yoyo, mid way back", 2, LoopType::Yoyo, 1.5, 5, true},
        {"yoyo, back at start", 2, LoopType::Yoyo, 2.1, 0, false},
        {"yoyo, three cycles end at the end", 3, LoopType::Yoyo, 3.1, 10, false},
        {"endless restart", -1, LoopType::Restart, 10.25, 2.5f, true},
        {"endless yoyo", -1, LoopType::Yoyo, 11.25, 7.5f, true},
    };
    for (const auto& c : cases) {
        Fresh();
        value = 0;
        int completes = 0;
        Tween t = FloatTo(10, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete(Unbound, [&] { ++completes; });
        Seconds(c.seconds);
        // A frame moves the value by about 0.17, so the tolerance covers one frame of difference.
        EXPECT_NEAR(value, c.expected, 0.2f) << c.name;
        EXPECT_EQ(static_cast<bool>(t), c.alive) << c.name;
        EXPECT_EQ(completes, c.alive ? 0 : 1) << c.name;
    }
}

TEST_F(TweenTest, EndlessLoopOfTinyCyclesKeepsRunning) {
    // More cycles pass in a frame than a long can count.
    Tween t = FloatTo(10, 1e-30f).SetLoops(-1);
    Frames(3);
    EXPECT_TRUE(t);
    EXPECT_TRUE(std::isfinite(value));
}

// The duration argument is read as units per second, and the time is the distance divided by it,
// whatever the direction. For a relative tween the distance is the offset itself: -30 at 30 a
// second takes 1 s and ends at 10 - 30 = -20.
TEST_F(TweenTest, SpeedBasedDurations) {
    struct Case {
        const char* name;
        float start, end;
        bool relative;
        float speed;
        double expectedSeconds;
    };
    const std::vector<Case> cases = {
        {"100 units at 50 a second", 0, 100, false, 50, 2},
        {"backwards too", 100, 40, false, 60, 1},
        {"relative offset", 10, -30, true, 30, 1},
        {"already there", 5, 5, false, 10, 0},
    };
    for (const auto& c : cases) {
        Fresh();
        value = c.start;
        Tween t = FloatTo(c.end, c.speed).SetSpeedBased().SetRelative(c.relative).SetEase(Ease::Linear);
        // The duration is known only after the first update, since the distance depends on the
        // start value read then. Without any distance the tween is over in this same frame.
        Frames(1);
        if (c.expectedSeconds > 0) {
            EXPECT_NEAR(t.Duration(), c.expectedSeconds, 1e-4) << c.name;
            // Together with the frame above this stops one frame before the end, where the tween
            // must still be alive; the two frames below carry it over.
            Seconds(c.expectedSeconds - 2.0 / 60);
            EXPECT_TRUE(t) << c.name;
            Frames(2);
        }
        EXPECT_FALSE(t) << c.name;
        EXPECT_FLOAT_EQ(value, c.relative ? c.start + c.end : c.end) << c.name;
    }
}

TEST_F(TweenTest, SpeedBelowZeroEndsAtOnceWithALogLine) {
    LogCapture log;
    // A speed of 0 would never arrive, so the tween jumps to its end value instead.
    Tween t = FloatTo(5, 0).SetSpeedBased();
    Frames(1);
    EXPECT_FALSE(t);
    EXPECT_FLOAT_EQ(value, 5);
    EXPECT_EQ(log.Count("[Tween] a speed-based tween needs a speed above 0"), 1);
}

TEST_F(TweenTest, RelativeAndFromResolveWhenTheTweenStarts) {
    struct Case {
        const char* name;
        std::function<void(Tween&)> setup;
        // Tells a From value, which is shown right away even during the delay, from a start that
        // is read only when the delay is over.
        float shownAtFirstUpdate;  // during the delay
        float atEnd;
    };
    // The value is 0 when the tween is made and 100 when its 1 s delay is over.
    const std::vector<Case> cases = {
        {"to", [](Tween&) {}, 0, 10},
        {"relative", [](Tween& t) { t.SetRelative(); }, 0, 110},
        {"from a value", [](Tween& t) { t.From(50.f); }, 50, 10},
        {"from a value, relative end", [](Tween& t) { t.From(50.f).SetRelative(); }, 50, 60},
        {"from the end back to the current value", [](Tween& t) { t.From(); }, 10, 0},
    };
    for (const auto& c : cases) {
        Fresh();
        value = 0;
        // A mark that no case produces; it still being there at the end would mean OnStart never
        // ran.
        float atStart = -1;
        Tween t = FloatTo(10, 1).SetDelay(1).SetEase(Ease::Linear);
        c.setup(t);
        t.OnStart(Unbound, [&] { atStart = value; });
        Frames(1);
        EXPECT_FLOAT_EQ(value, c.shownAtFirstUpdate) << c.name;
        // Changes the value behind the tween's back during the delay, to show at which moment its
        // start is read.
        value = 100;
        Seconds(2.1);
        EXPECT_FLOAT_EQ(value, c.atEnd) << c.name;
        EXPECT_FALSE(t) << c.name;
        EXPECT_NE(atStart, -1) << c.name;
    }
}

TEST_F(TweenTest, FromValueOfAnotherTypeIsIgnoredWithALogLine) {
    LogCapture log;
    // A Vec2 cannot be the start of a float tween, so this From is refused.
    FloatTo(10, 1).From(Vec2{1, 2});
    EXPECT_EQ(log.Count("[Tween] the From value does not match"), 1);
}

TEST_F(TweenTest, KillWithAndWithoutCompletion) {
    struct Case {
        bool complete;
        float expected;
        int completes;
    };
    for (Case c : std::vector<Case>{{false, 5, 0}, {true, 10, 1}}) {
        Fresh();
        value = 0;
        int completes = 0, updates = 0;
        Tween t = FloatTo(10, 1).SetEase(Ease::Linear).OnComplete(Unbound, [&] { ++completes; }).OnUpdate(Unbound, [&] { ++updates; });
        Frames(30);
        // Taken before the kill, so the last check also shows that completing through Kill does
        // not run OnUpdate.
        int updatesBefore = updates;
        t.Kill(c.complete);
        EXPECT_FALSE(t);
        EXPECT_NEAR(value, c.expected, 1e-3f) << c.complete;
        Frames(60);
        EXPECT_NEAR(value, c.expected, 1e-3f) << c.complete;
        EXPECT_EQ(completes, c.completes) << c.complete;
        EXPECT_EQ(updates, updatesBefore) << c.complete;
    }
}

TEST_F(TweenTest, CompleteBeforeTheFirstUpdateReadsTheStartThen) {
    value = 3;
    int completes = 0;
    Tween t = FloatTo(4, 1).SetRelative().SetDelay(5).OnComplete(Unbound, [&] { ++completes; });
    // Complete skips the 5 s delay but still has to read the start first: 3 plus the relative 4
    // gives 7.
    t.Complete();
    EXPECT_FLOAT_EQ(value, 7);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t);
}

TEST_F(TweenTest, EndlessCompleteEndsTheCycleItIsIn) {
    // There is no last cycle to jump to, so Complete ends the current one. At 1.5 s that is the
    // way back, whose end is 0 and not 10.
    Tween t = FloatTo(10, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    Seconds(1.5);  // on the way back
    t.Complete();
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_FALSE(t);
}

TEST_F(TweenTest, KillAndCompleteFromItsOwnCallbacks) {
    int completes = 0;
    // The handle is declared first because the callbacks use it by reference. They run only in
    // later updates, when it has been assigned.
    Tween t;
    t = FloatTo(10, 1).SetEase(Ease::Linear).OnUpdate(Unbound, [&] {
        if (value >= 5) t.Complete();
    }).OnComplete(Unbound, [&] {
        ++completes;
        // The completion calls Complete again; a second round would raise the count to 2.
        t.Complete();  // already finishing: nothing more
    });
    Frames(40);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t);

    value = 0;
    Tween k;
    k = FloatTo(10, 1).SetEase(Ease::Linear).OnUpdate(Unbound, [&] {
        if (value >= 5) k.Kill();
    });
    Frames(60);
    // Kill without completion leaves the value where the callback saw it, at 5 or up to one frame
    // beyond.
    EXPECT_NEAR(value, 5, 0.2f);
    EXPECT_FALSE(k);
}

TEST_F(TweenTest, PauseAndPlay) {
    Tween t = FloatTo(10, 1).SetEase(Ease::Linear);
    Frames(30);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    // A full second passes while paused, which would finish the tween if the time counted.
    Frames(60);
    EXPECT_NEAR(value, 5, 1e-3f);
    EXPECT_TRUE(t);
    t.Play();
    Frames(30);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_FALSE(t);
}

TEST_F(TweenTest, ScaledAndUnscaledTime) {
    float unscaledValue = 0;
    FloatTo(10, 1).SetEase(Ease::Linear);
    tween::To<float>(Unbound, [&] { return unscaledValue; }, [&](float v) { unscaledValue = v; }, 10, 1)
        .SetEase(Ease::Linear)
        .SetUnscaledTime();
    Time::SetTimeScale(0.5f);
    // Sixty frames are 1 s of real time but only 0.5 s of scaled time, so the scaled tween is
    // halfway when the unscaled one is done.
    Frames(60);
    EXPECT_NEAR(value, 5, 1e-3f);
    EXPECT_FLOAT_EQ(unscaledValue, 10);
}

TEST_F(TweenTest, CountReportsEachWholeNumberOnce) {
    std::vector<int> steps;
    // Some 60 updates produce five calls: the callback runs only when the whole number changes,
    // and the first number counts as a change.
    tween::Count(Unbound, 3, 7, 1, [&](int v) { steps.push_back(v); }).SetEase(Ease::Linear);
    Seconds(1.1);
    EXPECT_EQ(steps, (std::vector<int>{3, 4, 5, 6, 7}));

    // A count to the same number still runs and shows that number.
    steps.clear();
    Tween same = tween::Count(Unbound, 9, 9, 0.5f, [&](int v) { steps.push_back(v); });
    // The count has nothing to change, yet it has to stay alive for its full 0.5 s.
    Frames(10);
    EXPECT_TRUE(same);
    Seconds(1);
    EXPECT_EQ(steps, (std::vector<int>{9}));
}

TEST_F(TweenTest, DelayedCallRepeatsWhenLooped) {
    int once = 0, ticks = 0;
    tween::DelayedCall(Unbound, 0.5f, [&] { ++once; });
    // A delayed call is a sequence, so looping it forever turns it into a timer that ticks once a
    // second.
    Sequence tick = tween::DelayedCall(Unbound, 1, [&] { ++ticks; }).SetLoops(-1);
    Seconds(0.45);
    EXPECT_EQ(once, 0);
    // Now at 3.55 s in total: the single call ran once at 0.5, and the ticks came at 1, 2 and 3.
    Seconds(3.1);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(ticks, 3);
    tick.Kill();
    Seconds(2);
    EXPECT_EQ(ticks, 3);
}

TEST_F(TweenTest, DestroyedTargetKillsTheTweenWithNoCallback) {
    GameObject* go = GameObject::Create("Mover");
    int updates = 0, completes = 0;
    Tween t = tween::LocalMove(&go->transform(), {10, 0, 0}, 1)
                  .OnUpdate(Unbound, [&] { ++updates; })
                  .OnComplete(Unbound, [&] { ++completes; });
    Frames(10);
    EXPECT_EQ(updates, 10);
    // Destruction is deferred here, so the tween may still get an eleventh update in the coming
    // frame.
    Destroy(go);
    Frames(1);  // the destroy happens at the end of a frame
    int atDestroy = updates;
    EXPECT_LE(atDestroy, 11);
    Frames(60);
    EXPECT_EQ(updates, atDestroy);
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(t);
    t.Complete();  // gone: no completion either
    EXPECT_EQ(completes, 0);
}

TEST_F(TweenTest, TargetDestroyedByItsOwnCallbackStopsAtOnce) {
    GameObject* go = GameObject::Create("Mover");
    int updates = 0, completes = 0;
    Tween t = tween::LocalMove(&go->transform(), {10, 0, 0}, 1).OnUpdate(Unbound, [&] {
        // Destroys the target while its own tween is updating, so the tween has to notice before
        // it touches the transform again.
        if (++updates == 3) DestroyImmediate(go);
    }).OnComplete(Unbound, [&] { ++completes; });
    Frames(60);
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(t);
}

TEST_F(TweenTest, LinkedGenericTweenDiesWithItsObject) {
    GameObject* go = GameObject::Create("Owner");
    int updates = 0;
    // This tween only knows a getter and a setter; the link is what ties its life to the object.
    Tween t = FloatTo(10, 1).SetLink(go).OnUpdate(Unbound, [&] { ++updates; });
    Frames(5);
    DestroyImmediate(go);
    Frames(5);
    EXPECT_EQ(updates, 5);
    EXPECT_FALSE(t);
}

TEST_F(TweenTest, MissingTargetsAndBadInputGiveLogLinesNotCrashes) {
    LogCapture log;
    EXPECT_FALSE(tween::Scale(nullptr, 2.f, 1));
    EXPECT_FALSE(tween::ShakePosition(nullptr, 1, {1, 1, 1}));
    EXPECT_FALSE(tween::To<float>(Unbound, nullptr, [](float) {}, 1, 1));
    Tween t = FloatTo(10, -1);  // a negative duration ends at once
    t.SetLoops(0).SetDelay(NAN);
    Frames(1);
    EXPECT_FALSE(t);
    EXPECT_FLOAT_EQ(value, 10);
    // Three missing targets or functions, a negative duration, zero loops and a delay that is not
    // a number make six bad inputs, so at least six lines.
    EXPECT_GE(log.Count("[Tween]"), 6);
}

TEST_F(TweenTest, ThrowingCallbackIsLoggedAndTheTweenGoesOn) {
    LogCapture log;
    // Unlike a throwing setter, a throwing callback doesn't end the tween: the error is logged and
    // the value still reaches 10.
    FloatTo(10, 1).SetEase(Ease::Linear).OnStart(Unbound, [] { throw std::runtime_error("boom"); });
    Seconds(1.1);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Tween] a callback threw: boom"));
}

TEST_F(TweenTest, NoEngineGivesANullHandle) {
    // Removes the engine before anything is made, so creating a tween or a sequence has nowhere to
    // register and returns a null handle.
    engine.reset();
    LogCapture log;
    EXPECT_FALSE(FloatTo(1, 1));
    EXPECT_FALSE(Sequence::Create(Unbound));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[TweenManager] no engine is running; the tween is ignored"));
}

TEST_F(TweenTest, CapacityIsASetting) {
    auto& m = engine->GetService<TweenManager>();
    tween::SetCapacity(400, 100);
    EXPECT_EQ(m.TweenCapacity(), 400);
    EXPECT_EQ(m.SequenceCapacity(), 100);
    LogCapture log;
    // A negative number is refused with a log line, and the earlier tween capacity stays in force.
    m.SetCapacity(-1, 5);
    EXPECT_EQ(m.TweenCapacity(), 400);
    EXPECT_EQ(log.Count("[TweenManager] capacity must not be negative"), 1);
}

TEST_F(TweenTest, TransformShortcuts) {
    GameObject* go = GameObject::Create("T");
    Transform& t = go->transform();
    t.SetLocalPosition({1, 2, 3});
    // Both tweens run on the same transform at once, and moving along x must leave y and z as they
    // were.
    tween::MoveX(&t, 5, 1);
    tween::Scale(&t, 2.f, 1);
    Seconds(1.1);
    EXPECT_EQ(t.position(), (Vec3{5, 2, 3}));
    EXPECT_EQ(t.localScale(), (Vec3{2, 2, 2}));
    tween::LocalMove(&t, {0, 0, 0}, 0.5f);
    tween::Scale(&t, Vec3{1, 3, 1}, 0.5f);
    Seconds(0.6);
    EXPECT_EQ(t.localPosition(), (Vec3{0, 0, 0}));
    EXPECT_EQ(t.localScale(), (Vec3{1, 3, 1}));
}

// The fast mode takes the shorter way: 350 to 10 is 20 degrees forward through 360, and 10 to 300
// is 70 degrees back, with 335 halfway. The other mode keeps the angle as given, so 720 makes two
// full turns.
TEST_F(TweenTest, RotationModes) {
    struct Case {
        const char* name;
        float from, to;
        RotateMode mode;
        float halfWay, end;
    };
    const std::vector<Case> cases = {
        {"short way across zero", 350, 10, RotateMode::Fast, 360, 10},
        {"short way back", 10, 300, RotateMode::Fast, 335, 300},
        {"beyond 360 spins whole turns", 0, 720, RotateMode::FastBeyond360, 360, 720},
        {"beyond 360 backwards", 0, -540, RotateMode::FastBeyond360, -270, -540},
    };
    for (const auto& c : cases) {
        Fresh();
        Transform& t = GameObject::Create("Wheel")->transform();
        t.SetLocalEulerAngles({0, 0, c.from});
        tween::LocalRotate(&t, {0, 0, c.to}, 1, c.mode).SetEase(Ease::Linear);
        Seconds(0.5);
        float half = t.localEulerAngles().z;
        // The same direction can be read as 0 or 360, so the difference is taken modulo 360, which
        // gives a value near 0 for equal directions.
        EXPECT_NEAR(std::remainder(half - c.halfWay, 360.f), 0, 0.5f) << c.name;
        Seconds(0.6);
        float end = t.localEulerAngles().z;
        if (c.mode == RotateMode::FastBeyond360)
            EXPECT_NEAR(end, c.end, 1e-3f) << c.name;  // the wheel reads its whole turns
        else
            EXPECT_NEAR(std::remainder(end - c.end, 360.f), 0, 1e-3f) << c.name;
    }
}

TEST_F(TweenTest, WorldRotation) {
    Transform& t = GameObject::Create("R")->transform();
    tween::Rotate(&t, {0, 0, 90}, 1);
    Seconds(1.1);
    EXPECT_NEAR(t.eulerAngles().z, 90, 1e-3f);
}

} // namespace
