/*
 * Checks how coroutines started on a component, and the tasks they wait for, advance as the test
 * steps the engine. A test starts its coroutine, calls Frames(n) to run n frames, then reads what
 * the coroutine wrote through pointers into the test's locals. Time moves with those calls at 1/60
 * s a frame, so a wait in seconds becomes a frame count. Work completed on another thread is
 * checked both before and after the next frame, because its waiters run only in that frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Task.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

class Host : public Component {};

class RoutineTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        host = GameObject::Create("Host")->AddComponent<Host>();
    }
    Ref<Host> host;
};

// Records the frame on which each step resumed.
Routine Steps(std::vector<int64_t>* frames, std::function<Routine()> inner = {}) {
    frames->push_back(Time::frameCount());
    co_await NextFrame{};
    frames->push_back(Time::frameCount());
    co_await WaitForSeconds{0.5f};
    frames->push_back(Time::frameCount());
    co_await WaitForSecondsRealtime{0.25f};
    frames->push_back(Time::frameCount());
    // An empty function skips this wait, so the nested copy of Steps, which gets no inner, writes
    // its fifth entry in the same step as its fourth.
    if (inner) co_await inner();
    frames->push_back(Time::frameCount());
}

TEST_F(RoutineTest, EveryWaitKindResumesOnTheRightFrame) {
    std::vector<int64_t> frames, innerFrames;
    // The capturing lambda is a plain function that calls Steps, not a coroutine, so no suspended
    // body depends on its captures.
    RoutineHandle h = host->StartRoutine(Steps(&frames, [&innerFrames] { return Steps(&innerFrames); }));
    // Runs at once to its first wait.
    EXPECT_THAT(frames, ::testing::ElementsAre(0));
    Frames(1);
    EXPECT_THAT(frames, ::testing::ElementsAre(0, 1));
    Frames(29);  // 0.5 s at 1/60 s a frame, counted from frame 1
    EXPECT_EQ(frames.size(), 2u);
    Frames(1);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[2], 31);
    Frames(15);
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(frames[3], 46);
    EXPECT_FALSE(h.IsDone());  // waiting for the nested routine
    // The nested run starts on frame 46 and needs 1 + 30 + 15 = 46 frames, so both routines end on
    // frame 92. This step goes on to frame 106.
    Frames(60);
    EXPECT_TRUE(h.IsDone());
    EXPECT_EQ(frames.size(), 5u);
}

TEST_F(RoutineTest, ScaledWaitStandsStillAtTimeScaleZero) {
    bool done = false;
    // The lambda captures nothing and takes a pointer instead. Parameters are copied into the
    // coroutine frame, while captures stay in the temporary lambda, which is gone by the time the
    // body resumes.
    host->StartRoutine([](bool* d) -> Routine {
        co_await WaitForSeconds{0.1f};
        *d = true;
    }(&done));
    Time::SetTimeScale(0);
    // 30 frames are 0.5 s of unscaled time, five times the wait, so a wait that ignored the time
    // scale would have ended here.
    Frames(30);
    EXPECT_FALSE(done);
    Time::SetTimeScale(1);
    // 0.1 s is 6 frames at normal speed; the seventh leaves room for float rounding.
    Frames(7);
    EXPECT_TRUE(done);
}

TEST_F(RoutineTest, WaitUntilWhileAndEndOfFrame) {
    int flag = 0;
    std::vector<std::string> log;
    host->StartRoutine([](int* f, std::vector<std::string>* l) -> Routine {
        co_await WaitUntil{[f] { return *f >= 1; }};
        l->push_back("until");
        co_await WaitWhile{[f] { return *f < 2; }};
        l->push_back("while");
        co_await EndOfFrame{};
        l->push_back("eof");
    }(&flag, &log));
    Frames(3);
    EXPECT_TRUE(log.empty());
    // A flag of 1 ends the first wait but still satisfies the WaitWhile condition (below 2), so
    // the routine stops again after a single log entry.
    flag = 1;
    Frames(1);
    EXPECT_THAT(log, ::testing::ElementsAre("until"));
    flag = 2;
    Frames(1);
    // The while-wait ends and the end-of-frame wait resumes in the same frame.
    EXPECT_THAT(log, ::testing::ElementsAre("until", "while", "eof"));
}

TEST_F(RoutineTest, StopsWhenOwnerIsDestroyedOrDeactivatedNotWhenDisabled) {
    // The guard is copied into the coroutine frame, so its use count shows whether that frame
    // still exists: 2 while the routine lives, 1 once it is freed.
    auto loop = [](int* steps, std::shared_ptr<int> guard) -> Routine {
        while (true) {
            ++*steps;
            co_await NextFrame{};
        }
        (void)guard;
    };
    int steps = 0;
    auto guard = std::make_shared<int>(1);
    host->StartRoutine(loop(&steps, guard));
    EXPECT_EQ(guard.use_count(), 2);
    host->SetEnabled(false);
    Frames(2);
    // One step at the start plus one for each of the two frames.
    EXPECT_EQ(steps, 3);  // disabled components keep their routines
    host->gameObject().SetActive(false);
    EXPECT_EQ(guard.use_count(), 1);  // the coroutine frame is freed at once
    Frames(2);
    EXPECT_EQ(steps, 3);

    host->gameObject().SetActive(true);
    host->StartRoutine(loop(&steps, guard));
    // Destroy is checked only after a frame has run, unlike SetActive(false) above, whose effect
    // on the guard is read at once.
    Destroy(&host->gameObject());
    Frames(1);
    EXPECT_EQ(guard.use_count(), 1);
    EXPECT_EQ(engine->Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, RoutineThatDestroysItsOwnerEndsSafely) {
    Ref<Host> h = host;
    host->StartRoutine([](Ref<Host> self) -> Routine {
        co_await NextFrame{};
        // The owner goes away while its own routine is executing. The body still runs on to the
        // next co_await, and that wait must never resume.
        DestroyImmediate(&self->gameObject());
        co_await NextFrame{};
        ADD_FAILURE() << "resumed after its owner was destroyed";
    }(host));
    Frames(3);
    EXPECT_FALSE(h);
}

TEST_F(RoutineTest, StartOnInactiveObjectIsRefused) {
    host->gameObject().SetActive(false);
    LogCapture logs;
    // The refused start still returns a usable handle that reads as done, so code that waits on it
    // does not hang.
    RoutineHandle h = host->StartRoutine([]() -> Routine { co_return; }());
    EXPECT_TRUE(h.IsDone());
    EXPECT_EQ(logs.Count("the object is inactive"), 1);
}

TEST_F(RoutineTest, ThrowingRoutineIsLoggedAndStopped) {
    LogCapture logs;
    host->StartRoutine([]() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("bad step");
    }());
    // The throw happens on the first frame. The second shows that the routine is not run or logged
    // again.
    Frames(2);
    EXPECT_EQ(logs.Count("threw: bad step"), 1);
    EXPECT_EQ(engine->Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, WaitsForAnotherRoutineHandleAndATask) {
    TaskSource<int> source;
    Task<int> task = source.GetTask();
    RoutineHandle first = host->StartRoutine([]() -> Routine { co_await WaitForSeconds{0.2f}; }());
    std::vector<std::string> log;
    // The task is passed by value, yet the copy sees the result set later through source, because
    // copies of a Task share one state.
    host->StartRoutine([](RoutineHandle f, Task<int> t, std::vector<std::string>* l) -> Routine {
        co_await f;
        l->push_back("handle");
        co_await t;
        l->push_back("task " + std::to_string(t.Result()));
    }(first, task, &log));
    // The 0.2 s wait takes 12 frames, and the extra one lets the second routine notice that the
    // first has ended.
    Frames(13);
    EXPECT_THAT(log, ::testing::ElementsAre("handle"));
    source.SetResult(7);
    Frames(1);
    EXPECT_THAT(log, ::testing::ElementsAre("handle", "task 7"));
}

// ---- tasks ----

Task<int> AddLater(Task<int> a, int b) {
    int v = co_await a;
    co_return v + b;
}

TEST_F(RoutineTest, TasksChainAndResumeOnTheMainThread) {
    TaskSource<int> source;
    Task<int> sum = AddLater(source.GetTask(), 5);
    EXPECT_FALSE(sum.IsDone());
    // A default thread id matches no running thread, so the comparison at the end can hold only if
    // the watcher really resumed.
    std::thread::id resumedOn;
    auto watcher = [](Task<int> t, std::thread::id* on) -> Task<> {
        co_await t;
        *on = std::this_thread::get_id();
    }(sum, &resumedOn);
    // The lambda holds its own copy of the source, which completes the same task. Joining first
    // makes sure SetResult has returned before the next check, so the pending state is not a
    // matter of timing.
    std::thread worker([source] { source.SetResult(10); });
    worker.join();
    EXPECT_FALSE(sum.IsDone());  // posted, not yet run
    // One frame is enough for the whole chain: AddLater resumes with 10, returns 10 + 5 = 15, and
    // the watcher waiting on that sum resumes too.
    Frames(1);
    ASSERT_TRUE(sum.IsDone());
    EXPECT_EQ(sum.Result(), 15);
    EXPECT_TRUE(watcher.IsDone());
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
}

TEST_F(RoutineTest, DroppedSourceCancelsAndDelayCompletes) {
    Task<std::string> t;
    {
        TaskSource<std::string> source;
        t = source.GetTask();
    }
    // Canceled counts as done, so a caller has to ask IsCanceled to tell the two endings apart.
    EXPECT_TRUE(t.IsDone());
    EXPECT_TRUE(t.IsCanceled());
    EXPECT_EQ(t.Result(), "");

    Task<> d = Delay(0.5f);
    // 0.5 s is 30 frames: 29 must be too few, and 31 leaves one frame for rounding.
    Frames(29);
    EXPECT_FALSE(d.IsDone());
    Frames(2);
    EXPECT_TRUE(d.IsDone());
    EXPECT_FALSE(d.IsCanceled());
}

TEST_F(RoutineTest, MainThreadPostRunsNextFrame) {
    int ran = 0;
    // The thread is joined within this statement, so the post has been made, but the posted
    // function still waits for the main thread's next frame.
    std::thread([&] { MainThread::Post(Unbound, [&] { ++ran; }); }).join();
    EXPECT_EQ(ran, 0);
    Frames(1);
    EXPECT_EQ(ran, 1);
}

// A source dropped in its holder's destructor cancels at once, but the code
// that waits runs later, on the main thread, never inside that destructor.
TEST_F(RoutineTest, SourceDroppedInADestructorResumesItsAwaitersLater) {
    struct Holder {
        TaskSource<int> source;
        std::vector<int> data{1, 2, 3};  // destroyed before the source
    };
    auto holder = std::make_unique<Holder>();
    int resumed = 0;
    bool canceled = false;
    auto waiter = [](Task<int> t, int* n, bool* c) -> Task<> {
        // A canceled task resumes its waiter normally instead of throwing, so the code after the
        // wait has to look at IsCanceled itself.
        co_await t;
        ++*n;
        *c = t.IsCanceled();
    }(holder->source.GetTask(), &resumed, &canceled);
    Task<int> task = holder->source.GetTask();
    holder.reset();
    EXPECT_TRUE(task.IsDone());
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(resumed, 0);
    Frames(1);
    EXPECT_EQ(resumed, 1);
    EXPECT_TRUE(canceled);
    EXPECT_TRUE(waiter.IsDone());
}

// A member coroutine of an object dropped while it waits is freed, not resumed,
// and its own task reads canceled.
TEST_F(RoutineTest, MemberTaskOfADeadObjectIsFreedNotResumed) {
    struct Owner : Object {
        std::vector<int> seen;
        Task<int> Twice(Task<int> t) {
            int v = co_await t;
            // Resuming after the owner is gone would write into a destroyed vector, which is why
            // the coroutine has to be freed instead.
            seen.push_back(v);
            co_return v * 2;
        }
    };
    TaskSource<int> source;
    auto owner = std::make_unique<Owner>();
    Task<int> result = owner->Twice(source.GetTask());
    int continued = 0;
    // The continuation is bound to no object, so it outlives the owner and still runs once when
    // the task turns canceled.
    result.Then(Unbound, [&] { ++continued; });
    owner.reset();
    source.SetResult(4);
    Frames(1);
    EXPECT_TRUE(result.IsDone());
    EXPECT_TRUE(result.IsCanceled());
    EXPECT_EQ(continued, 1);
}

// A wait written in place, `co_await WaitUntil{...}`, holds its predicate
// exactly once: built once, destroyed once (a compiler fault destroyed the
// members of such temporaries twice).
TEST_F(RoutineTest, AWaitBuiltInTheAwaitHoldsItsPredicateOnce) {
    struct Probe {
        int* alive;
        char padding[64] = {};  // too big for std::function's small buffer: a double free shows
        explicit Probe(int* a) : alive(a) { ++*alive; }
        // Declaring a copy constructor leaves the class without a move constructor, so moves are
        // counted here as well. A balance of 0 at the end means one destruction for each
        // construction, and a negative one means a double destruction.
        Probe(const Probe& o) : alive(o.alive) { ++*alive; }
        ~Probe() { --*alive; }
        bool operator()() const { return true; }
    };
    int alive = 0;
    bool done = false;
    host->StartRoutine([](int* a, bool* d) -> Routine {
        co_await WaitUntil{Probe(a)};
        co_await WaitWhile{[] { return false; }};
        *d = true;
    }(&alive, &done));
    Frames(3);
    EXPECT_TRUE(done);
    EXPECT_EQ(alive, 0);
}

} // namespace
