/*
 * Drives coroutines step by step. Start takes the handle out of a Routine, lists its state and
 * resumes it to the first wait; each Tick then checks the stored waits of its phase and resumes
 * the ones that are over. Finish marks a state done, destroys the coroutine and stops its child. A
 * routine that is executing can't be destroyed under itself, so stopping it only sets a flag that
 * Resume acts on. Finished entries stay listed until Tick or StopAll sweeps them.
 */
#include "engine/core/Routine.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

namespace {
// A stack, because a routine can start another while it runs; the back is the innermost one.
std::vector<RoutineState*>& Running() {
    static std::vector<RoutineState*> stack;
    return stack;
}
} // namespace

namespace detail {

RoutineWait MakeWait(NextFrame) {
    // A wait made in frame 10 is ready from frame 11, however often Update is ticked in between.
    int64_t frame = Time::frameCount();
    return {RoutinePhase::Update, [frame] { return Time::frameCount() > frame; }};
}
RoutineWait MakeWait(EndOfFrame) { return {RoutinePhase::EndOfFrame, {}}; }
RoutineWait MakeWait(WaitForSeconds w) {
    double due = Time::time() + w.seconds;
    // The small margin lets a clock that rounding left just short of the due time count as due.
    return {RoutinePhase::Update, [due] { return Time::time() + 1e-7 >= due; }};
}
RoutineWait MakeWait(WaitForSecondsRealtime w) {
    double due = Time::realtimeSinceStartup() + w.seconds;
    return {RoutinePhase::Update, [due] { return Time::realtimeSinceStartup() + 1e-7 >= due; }};
}
RoutineWait MakeWait(WaitUntil w) { return {RoutinePhase::Update, std::move(w.predicate)}; }
RoutineWait MakeWait(WaitWhile w) {
    auto p = std::move(w.predicate);
    return {RoutinePhase::Update, [p] { return !p(); }};
}

std::shared_ptr<RoutineState> StartChild(Routine r, const Ref<Component>& owner, bool hasOwner) {
    Engine* e = Engine::TryCurrent();
    if (!e) return nullptr;
    Component* o = hasOwner ? owner.Get() : nullptr;
    // Without this check a dead owner would look like no owner, and the child would run unowned.
    if (hasOwner && !o) return nullptr;
    RoutineHandle h = e->Routines().Start(std::move(r), o);
    // Start has already run the child's first step and popped it, so the current routine is the
    // parent again. The link lets Finish stop the child along with it.
    if (RoutineState* cur = CurrentRoutine()) cur->child = h.State();
    return h.IsDone() ? nullptr : h.State();
}

RoutineState* CurrentRoutine() { return Running().empty() ? nullptr : Running().back(); }

} // namespace detail

void RoutineHandle::Stop() {
    if (s_ && !s_->done)
        if (Engine* e = Engine::TryCurrent()) e->Routines().Stop(s_);
}

RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner, std::string name) {
    // The handle is owned by hand from here on, so a path that doesn't store it must destroy it.
    Routine::Handle h = routine.Release();
    if (!h) return {};
    if (owner && (!owner->IsAlive() || !owner->gameObject().activeInHierarchy())) {
        Log::Error("[Routine] cannot start a routine on \"" + owner->gameObject().name() +
                   "\": the object is inactive");
        h.destroy();
        return {};
    }
    auto s = std::make_shared<RoutineState>();
    s->handle = h;
    s->owner = owner;
    s->hasOwner = owner != nullptr;
    s->name = std::move(name);
    if (owner) ++owner->routineCount_;
    // Listed before the first step, so a StopAllOf called from within that step finds it.
    routines_.push_back(s);
    Resume(s);
    return RoutineHandle(s);
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& s) {
    if (s->done || s->stopRequested || !s->handle) return;
    Running().push_back(s.get());
    s->running = true;
    s->handle.resume();
    s->running = false;
    Running().pop_back();
    // This refers into the coroutine itself, so it must not be used after Finish.
    auto& p = s->handle.promise();
    if (p.error) {
        try {
            std::rethrow_exception(p.error);
        } catch (...) {
            std::string where = s->hasOwner && s->owner ? " on \"" + s->owner->gameObject().name() + "\"" : "";
            Log::Error("[Routine] a routine" + where + " threw: " + DescribeCurrentException());
        }
        Finish(*s);
        return;
    }
    // A stop requested during the step takes effect here: the routine still runs on to its next
    // suspension.
    if (s->handle.done() || s->stopRequested) Finish(*s);
}

void RoutineScheduler::Finish(RoutineState& s) {
    if (s.done) return;
    // Set before destroying: destructors of the coroutine's locals may call Stop on this routine
    // again, which then returns at once.
    s.done = true;
    if (s.handle) {
        auto h = std::exchange(s.handle, {});
        h.destroy();
    }
    if (s.hasOwner)
        if (Component* o = s.owner.Get()) --o->routineCount_;
    // Only routines started by the wait itself are linked here; one awaited through a
    // RoutineHandle keeps running.
    if (auto child = std::move(s.child)) Stop(child);
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& s) {
    if (!s || s->done) return;
    if (s->running)
        s->stopRequested = true;
    else
        Finish(*s);
}

void RoutineScheduler::StopAllOf(const Component* owner) {
    // Collected first, because stopping runs destructors that may start routines and reallocate
    // routines_.
    std::vector<std::shared_ptr<RoutineState>> mine;
    for (auto& s : routines_)
        if (!s->done && s->hasOwner && s->owner.Get() == owner) mine.push_back(s);
    for (auto& s : mine) Stop(s);
}

void RoutineScheduler::StopAll() {
    auto all = routines_;
    for (auto& s : all) Stop(s);
    std::erase_if(routines_, [](const auto& s) { return s->done; });
}

void RoutineScheduler::Tick(RoutinePhase phase) {
    // Routines started during this pass are appended beyond n and are first checked on a later
    // Tick.
    size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        auto s = routines_[i];
        if (s->done) continue;
        if (s->hasOwner) {
            Component* o = s->owner.Get();
            // Deactivating the owner ends the routine for good; reactivating does not resume it.
            if (!o || !o->gameObject().activeInHierarchy()) {
                Stop(s);
                continue;
            }
        }
        auto& wait = s->handle.promise().wait;
        if (wait.phase != phase) continue;
        bool ready = true;
        if (wait.ready) {
            try {
                ready = wait.ready();
            } catch (...) {
                Log::Error(std::string("[Routine] a wait condition threw: ") + DescribeCurrentException());
                Stop(s);
                continue;
            }
        }
        // A parent is listed before its child, so it notices the child's end on the next Update
        // tick.
        if (ready) Resume(s);
    }
    std::erase_if(routines_, [](const auto& s) { return s->done; });
}

size_t RoutineScheduler::RunningCount() const {
    // Finished entries may still be listed until the next sweep, so the list size would count too
    // many.
    return static_cast<size_t>(std::count_if(routines_.begin(), routines_.end(), [](const auto& s) { return !s->done; }));
}

} // namespace eng
