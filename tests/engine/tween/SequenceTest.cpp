/*
 * Runs sequences frame by frame on a fresh engine and checks when their steps start, what values
 * they leave and which callbacks fire. The fixture's steps write into shared maps and its notes
 * into a shared event list, and the tests compare these records with hand-made timelines. Table
 * tests build a sequence, let the clock run past its end and then compare. Changes are made before
 * the first update, because from then on a sequence refuses them, and the refusals are checked
 * through captured log lines.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

// Holds the records that steps and notes write through a captured `this`. The members are public
// because the capture-free build functions in the case tables reach them through a SequenceTest
// reference.
class SequenceTest : public testsupport::EngineTest {
public:
    // Gives a table case its own engine and empty records. Start times are compared directly with
    // places in the sequence, so the clock has to begin again for a new case, and leftover names
    // would upset the checks on starts.size().
    void Fresh() {
        TearDown();
        SetUp();
        starts.clear();
        events.clear();
        values.clear();
    }
    // A linear tween of values[name] to `end`, noting when it starts.
    Tween Step(const std::string& name, float duration, float end = 1) {
        // Reading values[name] creates a missing entry as 0, so a step whose name has not been set
        // runs from 0 to `end`. The start time is engine time, not time within the sequence.
        return tween::To<float>(Unbound, [this, name] { return values[name]; }, [this, name](float v) { values[name] = v; }, end,
                                duration)
            .SetEase(Ease::Linear)
            .OnStart(Unbound, [this, name] { starts[name] = Time::time(); });
    }
    std::function<void()> Note(const std::string& what) {
        return [this, what] { events.push_back(what); };
    }

    std::map<std::string, double> starts;
    std::map<std::string, float> values;
    std::vector<std::string> events;
};

TEST_F(SequenceTest, PlacesStepsByAppendJoinInsertAndPrepend) {
    // `starts` gives the expected engine time at which a named step begins, and `duration` the
    // length the sequence should report before it runs.
    struct Case {
        const char* name;
        std::function<void(Sequence&, SequenceTest&)> build;
        std::map<std::string, double> starts;
        float duration;
    };
    const std::vector<Case> cases = {
        {"append", [](Sequence& s, SequenceTest& t) { s.Append(t.Step("a", 1)).Append(t.Step("b", 0.5f)); },
         {{"a", 0}, {"b", 1}}, 1.5f},
        {"join runs with the last appended",
         [](Sequence& s, SequenceTest& t) { s.Append(t.Step("a", 1)).Append(t.Step("b", 1)).Join(t.Step("c", 0.5f)); },
         {{"a", 0}, {"b", 1}, {"c", 1}}, 2},
        {"insert at a time, append after the longest",
         [](Sequence& s, SequenceTest& t) { s.Insert(0.5f, t.Step("a", 1)).Append(t.Step("b", 1)); },
         {{"a", 0.5}, {"b", 1.5}}, 2.5f},
        {"prepend moves the rest later",
         [](Sequence& s, SequenceTest& t) { s.Append(t.Step("a", 1)).Prepend(t.Step("b", 0.5f)).Join(t.Step("c", 0.25f)); },
         {{"a", 0.5}, {"b", 0}, {"c", 0}}, 1.5f},
        {"intervals",
         [](Sequence& s, SequenceTest& t) {
             // The step first lands at 0.5, then the prepended 0.25 moves it to 0.75. The total is
             // 0.25 + 0.5 + 1 + 0.25 = 2.
             s.AppendInterval(0.5f).Append(t.Step("a", 1)).PrependInterval(0.25f).AppendInterval(0.25f);
         },
         {{"a", 0.75}}, 2},
        {"a step's delay adds to its place; join uses the place",
         [](Sequence& s, SequenceTest& t) { s.Append(t.Step("a", 1).SetDelay(0.5f)).Join(t.Step("b", 0.25f)); },
         {{"a", 0.5}, {"b", 0}}, 1.5f},
        {"nested sequence",
         [](Sequence& s, SequenceTest& t) {
             // The inner sequence is 1 s long and sits at 0.25, so its steps begin at 0.25 and
             // 0.75 and the step after it at 1.25.
             Sequence inner = Sequence::Create(Unbound);
             inner.Append(t.Step("a", 0.5f)).Append(t.Step("b", 0.5f));
             s.AppendInterval(0.25f).Append(inner).Append(t.Step("c", 0.5f));
         },
         {{"a", 0.25}, {"b", 0.75}, {"c", 1.25}}, 1.75f},
        {"sequence delay",
         [](Sequence& s, SequenceTest& t) { s.SetDelay(0.5f).Append(t.Step("a", 1)); }, {{"a", 0.5}}, 1},
    };
    for (const auto& c : cases) {
        Fresh();
        Sequence s = Sequence::Create(Unbound);
        bool done = false;
        c.build(s, *this);
        s.OnComplete(Unbound, [&] { done = true; });
        // The length leaves out the sequence's own delay: the last case starts its step at 0.5 yet
        // reports 1.
        EXPECT_FLOAT_EQ(s.Duration(), c.duration) << c.name;
        // Longer than the longest case, 2.5 s, so a sequence still unfinished here has failed.
        Seconds(3);
        EXPECT_TRUE(done) << c.name;
        // This must come before the loop, where starts[name] would quietly add a missing name as
        // 0.
        ASSERT_EQ(starts.size(), c.starts.size()) << c.name;
        for (const auto& [name, at] : c.starts) {
            // Steps start on the first frame at or after their place (frame 1 at the earliest).
            EXPECT_GE(starts[name], at - 1e-6) << c.name << " " << name;
            // A frame lasts 1/60 s, so a step may begin up to one frame after its place, with a
            // little room for rounding.
            EXPECT_LE(starts[name], at + 1.0 / 60 + 1e-6) << c.name << " " << name;
            EXPECT_FLOAT_EQ(values[name], 1) << c.name << " " << name;
        }
    }
}

// A nested sequence may still grow after it was added, as long as nothing has run. The outer
// sequence then has to take on the new length and move what comes after it.
TEST_F(SequenceTest, NestedSequenceGrownAfterJoiningPlaysItsNewSteps) {
    struct Case {
        const char* name;
        // Builds `inner` into `s` (and maybe `mid`), then grows `inner`.
        std::function<void(Sequence& s, Sequence& mid, Sequence& inner, SequenceTest&)> build;
        std::map<std::string, double> starts;
        float duration;
    };
    const std::vector<Case> cases = {
        {"appended empty, then filled",
         [](Sequence& s, Sequence&, Sequence& inner, SequenceTest& t) {
             // The inner sequence has length 0 when it is appended, so the outer length of 1 can
             // only come from the steps added afterwards.
             s.Append(inner);
             inner.Append(t.Step("a", 0.5f)).Append(t.Step("b", 0.5f));
         },
         {{"a", 0}, {"b", 0.5}}, 1},
        {"steps after it move later",
         [](Sequence& s, Sequence&, Sequence& inner, SequenceTest& t) {
             inner.Append(t.Step("a", 0.5f));
             // When added, the step after the interval belongs at 0.5 + 0.25 = 0.75. The inner
             // sequence then grows by 0.5, which moves that step, and the one joined to it, to
             // 1.25.
             s.Append(inner).AppendInterval(0.25f).Append(t.Step("c", 0.5f)).Join(t.Step("d", 0.25f));
             inner.Append(t.Step("b", 0.5f));
         },
         {{"a", 0}, {"b", 0.5}, {"c", 1.25}, {"d", 1.25}}, 1.75f},
        {"steps with its start or inside it stay",
         [](Sequence& s, Sequence&, Sequence& inner, SequenceTest& t) {
             inner.Append(t.Step("a", 1));
             // One step shares the inner sequence's start and the other sits at 0.5, inside its
             // first second. Neither comes after it, so the later growth moves neither, and only
             // the total rises, from 1 to 1.5.
             s.Append(inner).Join(t.Step("j", 0.25f)).Insert(0.5f, t.Step("i", 0.25f));
             inner.Append(t.Step("b", 0.5f));
         },
         {{"a", 0}, {"b", 1}, {"j", 0}, {"i", 0.5}}, 1.5f},
        {"join, insert, prepend and intervals inside",
         [](Sequence& s, Sequence&, Sequence& inner, SequenceTest& t) {
             s.Append(inner).Append(t.Step("c", 0.5f));
             // The first three steps make the inner sequence 1.25 long, with the inserted one at
             // 1. The two prepends below move them all by 0.5 and the last interval adds 0.5,
             // giving 2.25, which is where the outer step must start.
             inner.Append(t.Step("a", 0.5f)).Join(t.Step("b", 1)).Insert(1, t.Step("i", 0.25f));
             inner.Prepend(t.Step("p", 0.25f)).PrependInterval(0.25f).AppendInterval(0.5f);
         },
         {{"p", 0.25}, {"a", 0.5}, {"b", 0.5}, {"i", 1.5}, {"c", 2.25}}, 2.75f},
        {"a callback past its end",
         [](Sequence& s, Sequence&, Sequence& inner, SequenceTest& t) {
             s.Append(inner).Append(t.Step("c", 0.5f));
             // A callback takes no time itself, but placing it at 0.5 stretches the empty inner
             // sequence to 0.5. The lambda captures the fixture by reference, which outlives the
             // sequence's run.
             inner.InsertCallback(0.5f, Unbound, [&t] { t.starts["callback"] = Time::time(); });
         },
         {{"callback", 0.5}, {"c", 0.5}}, 1},
        {"looped: the loops grow too",
         [](Sequence& s, Sequence&, Sequence& inner, SequenceTest& t) {
             // Two loops of a 0.25 s step take 0.5 s. The step's start is expected at 0 only, so
             // its OnStart must not fire again in the second loop, which would overwrite the
             // recorded time with 0.25.
             inner.SetLoops(2);
             s.Append(inner).Append(t.Step("c", 0.5f));
             inner.Append(t.Step("a", 0.25f));
         },
         {{"a", 0}, {"c", 0.5}}, 1},
        {"two levels deep",
         [](Sequence& s, Sequence& mid, Sequence& inner, SequenceTest& t) {
             // The growth has to travel through two parents: the innermost 0.5 moves the middle
             // step to 0.5, makes the middle sequence 0.75 long and so moves the outer step to
             // 0.75.
             mid.Append(inner).Append(t.Step("m", 0.25f));
             s.Append(mid).Append(t.Step("c", 0.5f));
             inner.Append(t.Step("a", 0.5f));
         },
         {{"a", 0}, {"m", 0.5}, {"c", 0.75}}, 1.25f},
    };
    for (const auto& c : cases) {
        Fresh();
        LogCapture logs;
        Sequence s = Sequence::Create(Unbound);
        // Cases that don't use this one leave it empty and on its own; it records nothing, so it
        // cannot disturb the checks.
        Sequence mid = Sequence::Create(Unbound);
        Sequence inner = Sequence::Create(Unbound);
        bool done = false;
        c.build(s, mid, inner, *this);
        s.OnComplete(Unbound, [&] { done = true; });
        EXPECT_FLOAT_EQ(s.Duration(), c.duration) << c.name;
        Seconds(3);
        EXPECT_TRUE(done) << c.name;
        // Growing before the first update is allowed, so it must not log a refusal.
        EXPECT_EQ(logs.Count("[Tween]"), 0) << c.name;
        EXPECT_EQ(starts.size(), c.starts.size()) << c.name;
        for (const auto& [name, at] : c.starts) {
            EXPECT_GE(starts[name], at - 1e-6) << c.name << " " << name;
            EXPECT_LE(starts[name], at + 1.0 / 60 + 1e-6) << c.name << " " << name;
            // The callback records a start time but moves no value, so there is no end value to
            // check for it.
            if (name != "callback") {
                EXPECT_FLOAT_EQ(values[name], 1) << c.name << " " << name;
            }
        }
    }
}

TEST_F(SequenceTest, EveryChangeToARunningSequenceIsRefusedWithALogLine) {
    // The names double as the expected log text, so they must match the method names that the
    // sequence puts into its messages.
    const std::vector<std::pair<const char*, std::function<void(Sequence&, SequenceTest&)>>> changes = {
        {"Append", [](Sequence& q, SequenceTest& t) { q.Append(t.Step("x", 1)); }},
        {"Join", [](Sequence& q, SequenceTest& t) { q.Join(t.Step("x", 1)); }},
        {"Insert", [](Sequence& q, SequenceTest& t) { q.Insert(0.5f, t.Step("x", 1)); }},
        {"Prepend", [](Sequence& q, SequenceTest& t) { q.Prepend(t.Step("x", 1)); }},
        {"AppendCallback", [](Sequence& q, SequenceTest& t) { q.AppendCallback(Unbound, t.Note("x")); }},
        {"InsertCallback", [](Sequence& q, SequenceTest& t) { q.InsertCallback(0.5f, Unbound, t.Note("x")); }},
        {"PrependCallback", [](Sequence& q, SequenceTest& t) { q.PrependCallback(Unbound, t.Note("x")); }},
        {"AppendInterval", [](Sequence& q, SequenceTest&) { q.AppendInterval(1); }},
        {"PrependInterval", [](Sequence& q, SequenceTest&) { q.PrependInterval(1); }},
    };
    // Which sequence is changed once the outer one runs.
    enum class Target { Outer, Nested, NestedWithDeadLink };
    for (Target target : {Target::Outer, Target::Nested, Target::NestedWithDeadLink}) {
        for (const auto& [what, change] : changes) {
            Fresh();
            SCOPED_TRACE(what);
            SCOPED_TRACE(static_cast<int>(target));
            GameObject* holder = GameObject::Create("Holder");
            Sequence s = Sequence::Create(Unbound);
            Sequence inner = Sequence::Create(Unbound);
            // The link is set before the object is destroyed, and the destruction comes before the
            // first update, so the nested sequence is dead before its turn while its handle is
            // still used for the change.
            if (target == Target::NestedWithDeadLink) inner.SetLink(holder);
            inner.Append(Step("a", 0.5f));
            s.Append(inner).Append(Step("b", 0.5f));
            if (target == Target::NestedWithDeadLink) DestroyImmediate(holder);
            // One update is enough to make the sequence count as running.
            Frames(1);
            LogCapture logs;
            Sequence& changed = target == Target::Outer ? s : inner;
            change(changed, *this);
            EXPECT_EQ(logs.Count(std::string("[Tween] ") + what + ": a sequence cannot change once it runs"), 1);
            // The length stays 0.5 + 0.5 whatever was refused, and also when the nested sequence
            // has lost its linked object: its place in the timeline is kept.
            EXPECT_FLOAT_EQ(s.Duration(), 1);
            Seconds(1.1);
            EXPECT_FALSE(s);
            // A refused callback must not run on its own either, so its note never appears.
            EXPECT_TRUE(events.empty());
            EXPECT_FLOAT_EQ(values["b"], 1);
        }
    }
}

TEST_F(SequenceTest, StepsEndingWithTheSequenceReachTheirEnd) {
    // The sequence keeps its length in single precision, its steps' places in
    // double: a last step or callback placed where the rounding falls below
    // it must still finish when the sequence does.
    for (int k = 0; k < 40; ++k) {
        SCOPED_TRACE(k);
        Fresh();
        // Spreads the place over many fractions, from 0.85 at k = 0 up to 9.54 at k = 29, so that
        // rounding goes both ways.
        const float at = 0.35f + 0.5f + 0.6f * static_cast<float>(k % 15) + 0.01f * static_cast<float>(k);
        int stepDone = 0, callbacks = 0;
        bool done = false;
        Sequence s = Sequence::Create(Unbound);
        s.Append(Step("pulse", 0.35f))
            .Insert(at, Step("fly", 0.9f).OnComplete(Unbound, [&] { ++stepDone; }))
            .InsertCallback(at + 0.9f, Unbound, [&] { ++callbacks; })
            .OnComplete(Unbound, [&] { done = true; });
        // The last step ends 0.9 after its place, so waiting 2 s past the place leaves more than a
        // second to spare.
        Seconds(static_cast<double>(at) + 2);
        EXPECT_TRUE(done);
        // Exactly one completion: finishing the step together with the sequence must neither miss
        // it nor run it twice.
        EXPECT_EQ(stepDone, 1);
        EXPECT_EQ(callbacks, 1);
        EXPECT_FLOAT_EQ(values["fly"], 1);
    }
}

TEST_F(SequenceTest, CallbacksRunInPlaceOrder) {
    Sequence s = Sequence::Create(Unbound);
    // Two callbacks share place 0, where the prepended one goes in front although it was added
    // last. OnStart comes before both, and OnComplete comes after the callback that sits at the
    // very end.
    s.AppendCallback(Unbound, Note("append@0"))
        .Append(Step("a", 0.5f))
        .AppendCallback(Unbound, Note("append@0.5"))
        .InsertCallback(0.25f, Unbound, Note("insert@0.25"))
        .PrependCallback(Unbound, Note("prepend@0"))
        .OnStart(Unbound, Note("start"))
        .OnComplete(Unbound, Note("complete"));
    // The first frame covers 1/60 s and so reaches only the callbacks at 0.
    Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "prepend@0", "append@0"}));
    Seconds(1);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "prepend@0", "append@0", "insert@0.25", "append@0.5", "complete"}));
}

TEST_F(SequenceTest, EmptyAndMissingSteps) {
    int done = 0;
    Sequence s = Sequence::Create(Unbound);
    // Null handles are ignored without taking up time; even the insert at 1 leaves the length at
    // 0.
    s.Append(Tween()).Join(Tween()).Insert(1, Tween()).Prepend(Tween()).OnComplete(Unbound, [&] { ++done; });
    EXPECT_EQ(done, 0);  // not in the call that made it
    EXPECT_FLOAT_EQ(s.Duration(), 0);
    Frames(1);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(s);
}

TEST_F(SequenceTest, StepsThatCannotJoinAreRefusedWithALogLine) {
    LogCapture log;
    // Running on its own for a frame is what bars this tween from joining; it then goes on alone
    // to its end.
    Tween running = Step("a", 1);
    Frames(1);
    Sequence s = Sequence::Create(Unbound);
    s.Append(running);
    s.Append(s);
    // The endless step counts as a single 1 s cycle, which is the whole length of the sequence
    // since the other additions were refused.
    Tween endless = Step("b", 1).SetLoops(-1);
    s.Append(endless);
    Sequence other = Sequence::Create(Unbound);
    other.Append(endless);  // already in s
    // The kill is refused, as the step's final value of 1 below confirms.
    endless.Kill();         // controlled by s
    EXPECT_EQ(log.Count("[Tween] a tween that already runs cannot join a sequence"), 1);
    EXPECT_EQ(log.Count("[Tween] a sequence cannot hold itself"), 1);
    EXPECT_EQ(log.Count("[Tween] an endless tween inside a sequence plays once"), 1);
    EXPECT_EQ(log.Count("[Tween] a tween already in a sequence cannot join another"), 1);
    EXPECT_EQ(log.Count("[Tween] a tween inside a sequence is controlled by its sequence"), 1);
    EXPECT_FLOAT_EQ(s.Duration(), 1);
    Frames(1);
    s.AppendInterval(1);
    EXPECT_EQ(log.Count("a sequence cannot change once it runs"), 1);
    Seconds(1.1);
    EXPECT_FALSE(running);
    EXPECT_FALSE(s);
    EXPECT_FLOAT_EQ(values["b"], 1);
}

// The timeline is c1 at 0, the first tween from 0 to 1, c2 at 1, then the second tween and the
// inner sequence together from 1, which puts c3 at 1.5.
TEST_F(SequenceTest, KillWithAndWithoutCompletion) {
    struct Case {
        const char* name;
        double runFirst;
        bool complete;
        std::vector<std::string> events;
        float a, b;
    };
    const std::vector<Case> cases = {
        {"without completion, values stay", 0.5, false, {"c1"}, 0.5f, 0},
        {"with completion, every step jumps to its end", 0.5, true, {"c1", "sequence done"}, 1, 1},
        {"with completion before the first update", 0, true, {"sequence done"}, 1, 1},
    };
    for (const auto& c : cases) {
        Fresh();
        Sequence inner = Sequence::Create(Unbound);
        inner.InsertCallback(0.5f, Unbound, Note("c3")).OnComplete(Unbound, Note("inner done"));
        Sequence s = Sequence::Create(Unbound);
        Tween a = Step("a", 1).OnComplete(Unbound, Note("a done"));
        s.AppendCallback(Unbound, Note("c1"))
            .Append(a)
            .AppendCallback(Unbound, Note("c2"))
            .Append(Step("b", 1).OnUpdate(Unbound, Note("b update")))
            .Join(inner)
            .OnComplete(Unbound, Note("sequence done"));
        if (c.runFirst > 0) Seconds(c.runFirst);
        s.Kill(c.complete);
        EXPECT_FALSE(s) << c.name;
        EXPECT_FALSE(a) << c.name;  // its steps go with it
        // The sequence would have ended at 2 s, so anything left alive would show up in the events
        // by now.
        Seconds(3);
        EXPECT_EQ(events, c.events) << c.name;
        EXPECT_NEAR(values["a"], c.a, 0.02f) << c.name;
        EXPECT_NEAR(values["b"], c.b, 0.02f) << c.name;
    }
}

TEST_F(SequenceTest, CompletingFromInsideItsOwnCallback) {
    Sequence s = Sequence::Create(Unbound);
    // The callback completes the sequence while it is in the middle of updating. The step jumps to
    // its end, the callback at 1 is skipped and the completion runs once.
    s.Append(Step("a", 1)).InsertCallback(0.5f, Unbound, [&] { s.Complete(); }).AppendCallback(Unbound, Note("late")).OnComplete(Unbound, Note("done"));
    // Stops short of the step's natural end at 1 s, so a value of 1 can only come from Complete.
    Seconds(0.6);
    EXPECT_EQ(events, (std::vector<std::string>{"done"}));
    EXPECT_FLOAT_EQ(values["a"], 1);
    EXPECT_FALSE(s);
}

// With restart, 1.25 s is 0.25 into the second cycle, before the step's place, so it shows 0
// again. With yoyo the same moment plays position 0.75 backwards, halfway through the step. The
// endless case has passed cycle starts at 0, 1, 2, 3, 4 and 5, hence six callbacks.
TEST_F(SequenceTest, Loops) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        double seconds;
        float a;
        int callbacks;
        bool alive;
    };
    // One cycle: a callback at 0, then a 0→1 tween inserted at 0.5 for 0.5 s.
    const std::vector<Case> cases = {
        {"restart: a later step is back at its start", 2, LoopType::Restart, 1.25, 0, 2, true},
        {"restart, done", 2, LoopType::Restart, 2.1, 1, 2, false},
        {"yoyo: callbacks only going forward", 2, LoopType::Yoyo, 1.25, 0.5f, 1, true},
        {"yoyo, done back at the start", 2, LoopType::Yoyo, 2.1, 0, 1, false},
        {"endless restart", -1, LoopType::Restart, 5.8, 0.6f, 6, true},
    };
    for (const auto& c : cases) {
        Fresh();
        int callbacks = 0;
        Sequence s = Sequence::Create(Unbound);
        s.AppendCallback(Unbound, [&] { ++callbacks; }).Insert(0.5f, Step("a", 0.5f)).SetLoops(c.loops, c.type);
        Seconds(c.seconds);
        // One frame moves the step by about 0.033, so the tolerance allows for being one frame
        // off.
        EXPECT_NEAR(values["a"], c.a, 0.04f) << c.name;
        EXPECT_EQ(callbacks, c.callbacks) << c.name;
        EXPECT_EQ(static_cast<bool>(s), c.alive) << c.name;
    }
}

TEST_F(SequenceTest, SpeedBasedStepMeasuresWhenAdded) {
    values["a"] = 0;
    Sequence s = Sequence::Create(Unbound);
    // Here 50 is a speed, not a time: 100 units at 50 a second take 2 s. The length is already
    // known after Append, because the callback behind the step needs a place.
    s.Append(Step("a", 50, 100).SetSpeedBased()).AppendCallback(Unbound, Note("after"));
    EXPECT_FLOAT_EQ(s.Duration(), 2);
    Seconds(1.9);
    EXPECT_TRUE(events.empty());
    Seconds(0.2);
    EXPECT_EQ(events, (std::vector<std::string>{"after"}));
    EXPECT_FLOAT_EQ(values["a"], 100);
}

TEST_F(SequenceTest, FromValuesShowFromTheFirstUpdate) {
    values["a"] = 1;
    Sequence s = Sequence::Create(Unbound);
    // The step's place is 0.5, yet its From value shows at the first update, so the old value does
    // not stay visible during the interval.
    s.AppendInterval(0.5f).Append(Step("a", 0.5f).From(3.f));
    Frames(1);
    EXPECT_FLOAT_EQ(values["a"], 3);
    Seconds(1.1);
    EXPECT_FLOAT_EQ(values["a"], 1);
}

TEST_F(SequenceTest, ChainedStepsReadTheValueTheEarlierStepLeft) {
    Sequence s = Sequence::Create(Unbound);
    // The relative step adds 2 to what it finds when it starts, 4, not to the 0 of the moment it
    // was added. Halfway through it shows 5 and it ends at 6.
    s.Append(Step("a", 0.5f, 4)).Append(Step("a", 0.5f, 2).SetRelative());
    Seconds(0.75);
    EXPECT_NEAR(values["a"], 5, 0.1f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(values["a"], 6);
}

TEST_F(SequenceTest, DestroyedStepTargetIsSkippedWhileTheSequenceGoesOn) {
    GameObject* token = GameObject::Create("Token");
    Sequence s = Sequence::Create(Unbound);
    s.Append(tween::LocalMove(&token->transform(), {10, 0, 0}, 1).OnUpdate(Unbound, Note("move")).OnComplete(Unbound, Note("moved")))
        .AppendCallback(Unbound, Note("after"))
        .OnComplete(Unbound, Note("done"));
    Seconds(0.5);
    DestroyImmediate(token);
    // Drops the update notes from the first half second, so the final check also proves that the
    // dead step neither updates nor completes.
    events.clear();
    Seconds(1);
    EXPECT_EQ(events, (std::vector<std::string>{"after", "done"}));
}

TEST_F(SequenceTest, LinkedSequenceDiesWithItsObject) {
    GameObject* owner = GameObject::Create("Popup");
    Sequence s = Sequence::Create(Unbound);
    s.SetLink(owner).Append(Step("a", 1)).AppendCallback(Unbound, Note("after")).OnComplete(Unbound, Note("done"));
    Seconds(0.5);
    Destroy(owner);
    Seconds(1);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(s);
    // Destroy takes effect at the end of a frame, so the step may move slightly past 0.5 but no
    // further.
    EXPECT_LT(values["a"], 0.6f);
}

TEST_F(SequenceTest, OnUpdateRunsEveryFrame) {
    int updates = 0;
    Sequence s = Sequence::Create(Unbound);
    s.AppendInterval(0.5f).OnUpdate(Unbound, [&] { ++updates; });
    // Ten frames are about 0.17 s, well inside the interval, and the first frame counts as an
    // update too.
    Frames(10);
    EXPECT_EQ(updates, 10);
}

TEST_F(SequenceTest, RoutineCanWaitForASequence) {
    class Host : public Component {};
    Host* host = GameObject::Create("Host")->AddComponent<Host>();
    Sequence s = Sequence::Create(Unbound);
    s.AppendInterval(0.5f);
    bool resumed = false;
    // The sequence and the flag are passed as parameters instead of captured: the lambda object is
    // gone after this statement, while a coroutine keeps its parameters until it ends.
    host->StartRoutine([](Sequence seq, bool* flag) -> Routine {
        co_await seq;
        *flag = true;
    }(s, &resumed));
    Seconds(0.4);
    EXPECT_FALSE(resumed);
    Seconds(0.2);
    EXPECT_TRUE(resumed);
}

} // namespace
