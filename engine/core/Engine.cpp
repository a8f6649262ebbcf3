/*
 * Runs the game loop and owns what it works on: scenes, services, systems, timers and the
 * component registry. Step drives one frame in a fixed order, from time, posts and timers through
 * Start, Update, LateUpdate and rendering to destruction and scene changes. Destroyed objects are
 * marked dead and moved to a graveyard, which CollectGarbage empties later, so a hook can destroy
 * its own object and still return into it. Hooks may change nearly any list here, so lists are
 * moved out, copied or walked by index before user code runs.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <thread>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Task.h"
#include "engine/prefs/PrefsStore.h"

namespace eng {

namespace {
// The current engine, and every live one, newest last: when the current one
// goes, the newest survivor takes over.
Engine* g_current = nullptr;
std::vector<Engine*> g_live;

// Clears the in-frame mark however the frame ends.
struct FrameMark {
    bool& flag;
    explicit FrameMark(bool& f) : flag(f) { flag = true; }
    ~FrameMark() { flag = false; }
};
} // namespace

Engine::Engine(EngineOptions options)
    : options_(std::move(options)), mainQueue_(std::make_shared<detail::MainThreadQueue>()), random_(options_.seed) {
    if (g_current) Log::Warning("[Engine] a second engine replaces the current one");
    g_current = this;
    g_live.push_back(this);
    detail::MainThreadQueue::SetCurrent(mainQueue_);
    if (options_.realClock) {
        clock_ = std::make_unique<SystemClock>();
    } else {
        auto v = std::make_unique<VirtualClock>();
        // A plain pointer into clock_, which owns the clock. It stays null with a real clock, and
        // Step uses that to know whether there is anything to advance.
        virtualClock_ = v.get();
        clock_ = std::move(v);
    }
    // Taken here so that the first frame measures from construction and not from the clock's own
    // zero.
    lastClock_ = clock_->Now();
    prefs_ = options_.dataDir.empty() ? std::make_unique<PrefsStore>() : std::make_unique<PrefsStore>(options_.dataDir);
    // Held outside scenes_, so single loads, FindScene and the fallback in ActiveScene do not come
    // across it.
    dontDestroy_ = std::make_unique<Scene>();
    dontDestroy_->name_ = "DontDestroyOnLoad";
    dontDestroy_->handle_ = -1;
    dontDestroy_->loaded_ = true;
    auto first = std::make_unique<Scene>();
    first->name_ = "Empty";
    first->handle_ = nextSceneHandle_++;
    first->loaded_ = true;
    activeScene_ = first.get();
    scenes_.push_back(std::move(first));
    NoteHierarchyChange();
}

Engine::~Engine() {
    NoteHierarchyChange();
    // Hooks that run while this engine shuts down reach this engine, even when
    // a newer one is current.
    Engine* outer = g_current;
    g_current = this;
    auto outerQueue = detail::MainThreadQueue::Current();
    detail::MainThreadQueue::SetCurrent(mainQueue_);
    // Pending timers and posts may hold task sources: dropping them cancels their
    // tasks, whose awaiters must resume while everything is still alive.
    timers_.clear();
    mainQueue_->Drain();
    UnloadEverything();
    // Newest first: a service may use older ones while it shuts down.
    for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) services_.erase(*it);
    systems_ = std::make_shared<std::vector<System>>();
    UnloadEverything();  // what services made on their way out
    timers_.clear();
    mainQueue_->Drain();
    mainQueue_->Close();

    std::erase(g_live, this);
    // With A and B alive and B current, destroying A leaves B current, while destroying B hands
    // over to A. The current main queue follows the same choice.
    g_current = outer != this ? outer : (g_live.empty() ? nullptr : g_live.back());
    if (outer != this)
        detail::MainThreadQueue::SetCurrent(outerQueue);
    else
        detail::MainThreadQueue::SetCurrent(g_current ? g_current->mainQueue_ : nullptr);
}

void Engine::UnloadEverything() {
    // Hooks that run on the way out may make objects (a runner made again, a
    // report object): unload until a pass finds nothing, so none outlives the
    // registry it is in.
    for (int pass = 0;; ++pass) {
        // Passes 0 to 15 run hooks as usual. From pass 16 on, Invoke returns at once, so lifecycle
        // hooks can no longer feed the loop with new objects.
        if (pass == 16) {
            Log::Error("[Engine] objects kept being made while the engine shut down; the rest go without their hooks");
            silent_ = true;
        }
        routines_.StopAll();
        // Noted before anything is unloaded: a pass that found something is followed by another,
        // which looks for what the hooks made meanwhile.
        bool any = !dontDestroy_->roots_.empty();
        while (!scenes_.empty()) {
            any = true;
            UnloadScene(scenes_.front().get());
        }
        UnloadScene(dontDestroy_.get());
        routines_.StopAll();
        CollectGarbage();
        if (!any) break;
    }
    silent_ = false;
}

Engine& Engine::Current() {
    if (!g_current) {
        Log::Error("[Engine] no engine is running");
        std::abort();
    }
    return *g_current;
}

Engine* Engine::TryCurrent() { return g_current; }

// A component with no engine yet, any other kind of object and null all fall back to the current
// engine.
Engine& Engine::Of(Object* o) {
    if (auto* go = dynamic_cast<GameObject*>(o)) return *go->engine_;
    if (auto* c = dynamic_cast<Component*>(o); c && c->engine_) return *c->engine_;
    return Current();
}

void Engine::SetPrefs(std::unique_ptr<PrefsStore> prefs) {
    if (prefs) prefs_ = std::move(prefs);
}

// ---- the frame ----

void Engine::Step(double virtualDt) {
    if (inFrame_) {
        Log::Error("[Engine] Step called from inside a frame; ignored");
        return;
    }
    if (virtualClock_) virtualClock_->Advance(virtualDt);
    // While the mark is set, LoadScene and UnloadSceneAsync queue their work for the end of the
    // frame, and a nested Step is refused.
    FrameMark mark(inFrame_);
    AdvanceTime();
    mainQueue_->Drain();
    RunTimers();
    RunSystems(SystemStage::PreUpdate);
    AdvanceLoads();
    RunStarts();
    // The count is fixed first, so components registered during the walk are not visited by it.
    // Register may move the vector's storage, hence the index; Unregister leaves a null in the
    // slot, so no neighbour shifts and gets skipped.
    size_t n = registry_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = registry_[i];
        if (c && c->enabledState_ && c->started_ && !c->destroying_) Invoke(c, &Component::Update, "Update");
    }
    routines_.Tick(RoutinePhase::Update);
    RunSystems(SystemStage::Update);
    n = registry_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = registry_[i];
        if (c && c->enabledState_ && c->started_ && !c->destroying_) Invoke(c, &Component::LateUpdate, "LateUpdate");
    }
    RunSystems(SystemStage::LateUpdate);
    RunSystems(SystemStage::Render);
    routines_.Tick(RoutinePhase::EndOfFrame);
    ProcessDestroyQueue();
    RunQueuedLoads();
    // Moved out, so an unload asked for by a completion handler waits for the next frame. The
    // scene is looked up again by name because it may have gone since the request; the operation
    // completes either way.
    auto unloads = std::move(pendingUnloads_);
    pendingUnloads_.clear();
    for (auto& [name, op] : unloads) {
        if (Scene* s = FindScene(name)) UnloadScene(s);
        op->progress = 1;
        op->done = true;
        op->completed.Invoke();
    }
    // Unload handlers may have queued more destruction; it is carried out before the graveyard is
    // emptied.
    ProcessDestroyQueue();
    CollectGarbage();
}

void Engine::RunFrames(int frames, double dt) {
    for (int i = 0; i < frames; ++i) Step(dt);
}

void Engine::RunSeconds(double seconds) {
    // Rounds up to whole sixtieths: 0.25 s gives 15 frames, and 0.26 s gives 15.6, so 16. The
    // small subtraction keeps a product that lands a hair above a whole number from adding a
    // frame.
    double frames = std::ceil(seconds * 60.0 - 1e-9);
    // Written as a negated test so that NaN is caught too; converting NaN or a value beyond int
    // would be undefined.
    if (!(frames <= std::numeric_limits<int>::max())) {
        Log::Error("[Engine] RunSeconds(" + std::to_string(seconds) + ") is out of range; nothing run");
        return;
    }
    if (frames > 0) RunFrames(static_cast<int>(frames));
}

void Engine::AdvanceTime() {
    double now = clock_->Now();
    // A clock that steps back counts as no time passed.
    double raw = std::max(0.0, now - lastClock_);
    lastClock_ = now;
    ++time_.frameCount;
    time_.unscaledDeltaTime = static_cast<float>(raw);
    // The cap comes before the scale and touches scaled time only. With a cap of 0.1 and a scale
    // of 0.5, a stall of 2 s gives a deltaTime of 0.05, while unscaledTime moves on by the full 2.
    time_.deltaTime = std::min(time_.unscaledDeltaTime, time_.maximumDeltaTime) * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.unscaledTime += raw;
    time_.realtimeSinceStartup = now;
}

// A name is unique across all stages: adding it again replaces the old system, even one in another
// stage. The list stays sorted by stage, then order, and upper_bound puts a newcomer after those
// of equal order, so ties run in the order they were added.
void Engine::AddSystem(SystemStage stage, int order, std::string name, std::function<void()> fn) {
    auto next = std::make_shared<std::vector<System>>(*systems_);
    std::erase_if(*next, [&](const System& s) { return s.name == name; });
    System s{stage, order, std::move(name), std::move(fn)};
    auto it = std::upper_bound(next->begin(), next->end(), s, [](const System& a, const System& b) {
        return a.stage != b.stage ? a.stage < b.stage : a.order < b.order;
    });
    next->insert(it, std::move(s));
    systems_ = std::move(next);
}

void Engine::RemoveSystem(const std::string& name) {
    auto next = std::make_shared<std::vector<System>>(*systems_);
    std::erase_if(*next, [&](const System& s) { return s.name == name; });
    systems_ = std::move(next);
}

void Engine::RunSystems(SystemStage stage) {
    // Holds on to the list as it was when the stage began. AddSystem and RemoveSystem swap in a
    // new vector and leave this one untouched, so a system may change the list while it runs; the
    // change shows from the next stage run.
    auto list = systems_;
    for (const auto& s : *list) {
        if (s.stage != stage) continue;
        try {
            s.fn();
        } catch (...) {
            Log::Error("[Engine] system " + s.name + ": " + DescribeCurrentException());
        }
    }
}

// Each hook call is caught and logged by itself, so a component that throws does not keep the
// others from their turn.
void Engine::Invoke(Component* c, void (Component::*hook)(), const char* hookName) {
    if (silent_) return;
    try {
        (c->*hook)();
    } catch (...) {
        Log::Error("[Engine] " + TypeName(typeid(*c)) + "." + hookName + " on \"" + c->gameObject().name() +
                   "\": " + DescribeCurrentException());
    }
}

void Engine::RunStarts() {
    // A Start may enable further components, which queue up and start in this same frame. After 16
    // passes the rest stay queued for the next frame, so a chain that keeps growing cannot hang
    // this one.
    for (int pass = 0; pass < 16 && !pendingStart_.empty(); ++pass) {
        auto list = std::move(pendingStart_);
        pendingStart_.clear();
        for (auto& r : list) {
            Component* c = r.Get();
            // A component switched off and on before its first Start is queued twice; started_
            // lets only the first entry through. One that is disabled now is dropped here, and
            // RefreshComponent queues it again when it is next enabled.
            if (!c || c->started_ || !c->enabledState_ || c->destroying_) continue;
            c->started_ = true;
            Invoke(c, &Component::Start, "Start");
        }
    }
}

void Engine::ForEachComponent(const std::function<void(Component*)>& fn) {
    size_t n = registry_.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = registry_[i]; c && !c->destroying_) fn(c);
}

void Engine::SendApplicationPause(bool paused) {
    ForEachComponent([&](Component* c) {
        if (!c->enabledState_) return;
        try {
            c->OnApplicationPause(paused);
        } catch (...) {
            Log::Error("[Engine] " + TypeName(typeid(*c)) + ".OnApplicationPause on \"" + c->gameObject().name() +
                       "\": " + DescribeCurrentException());
        }
    });
    // Saved after the hooks, so that what they wrote on pausing is included.
    if (paused) prefs_->Save();
}

void Engine::SendApplicationQuit() {
    if (quitSent_) return;
    // Set before the hooks run, so one that asks to quit again cannot start a second round.
    quitSent_ = true;
    ForEachComponent([&](Component* c) {
        if (!c->enabledState_) return;
        Invoke(c, &Component::OnApplicationQuit, "OnApplicationQuit");
    });
    // Saved before the wait as well as after it, so settings are already written if the work being
    // waited for never ends.
    prefs_->Save();
    WaitForExitHolds();
}

void Engine::HoldExit(Owner owner, std::function<bool()> busy) {
    if (!busy) return;
    // A bound owner has at most one hold: a new one replaces the earlier. Unbound holds cannot be
    // told apart, so they add up.
    std::erase_if(exitHolds_, [&](const ExitHold& h) {
        return !h.owner.Alive() || (owner.Bound() && h.owner.Bound() && h.owner.Life() == owner.Life());
    });
    exitHolds_.push_back({std::move(owner), std::move(busy)});
}

bool Engine::ExitHeld() {
    // A hold's test may add holds: judge a copy.
    auto holds = std::move(exitHolds_);
    exitHolds_.clear();
    for (auto& h : holds) {
        bool busy = false;
        if (h.owner.Alive()) Guarded("[Engine] exit hold", [&] { busy = h.busy(); });
        // Only holds still busy are kept. One that answers false, throws or has lost its owner is
        // dropped for good, and holds added by the tests are already in the new list.
        if (busy) exitHolds_.push_back(std::move(h));
    }
    return !exitHolds_.empty();
}

void Engine::WaitForExitHolds() {
    if (!ExitHeld()) return;
    // Step refuses to run inside a frame, so the loop below could make no progress here.
    if (inFrame_) {
        Log::Warning("[Engine] The quit came inside a frame: the work still running is not waited for");
        return;
    }
    using WaitClock = std::chrono::steady_clock;
    // Measured in real time even under a virtual clock, which Step(0) does not move. A negative
    // limit counts as zero.
    const auto deadline = WaitClock::now() + std::chrono::duration<double>(std::max(0.0, exitWaitSeconds));
    // The game stands still (no timer, tween or level moves on after the quit);
    // the transport and real-time waits go on.
    const float scale = time_.timeScale;
    time_.timeScale = 0;
    while (WaitClock::now() < deadline && ExitHeld()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Step(0);
    }
    time_.timeScale = scale;
    if (ExitHeld()) {
        char limit[32];
        std::snprintf(limit, sizeof limit, "%.1f", exitWaitSeconds);
        Log::Warning(std::string("[Engine] The quit stopped waiting after ") + limit + " s with work still running");
    }
    prefs_->Save();  // what the answers wrote
}

// ---- components ----

void Engine::Register(Component* c) {
    c->registryIndex_ = registry_.size();
    registry_.push_back(c);
}

void Engine::Unregister(Component* c) {
    // The index doubles as the mark of being registered. After the first call it is the largest
    // size_t, which fails the range test, so a second call changes nothing.
    if (c->registryIndex_ < registry_.size() && registry_[c->registryIndex_] == c) {
        registry_[c->registryIndex_] = nullptr;
        ++registryHoles_;
    }
    c->registryIndex_ = static_cast<size_t>(-1);
}

// Both queues hold weak references: a component destroyed before its turn reads as null and is
// passed over.
void Engine::QueueAwake(Component* c) { pendingAwake_.emplace_back(c); }
void Engine::QueueStart(Component* c) { pendingStart_.emplace_back(c); }

Engine::BuildScope::~BuildScope() {
    // Nested scopes only count down; the outermost one delivers the awakes, once everything under
    // construction is in place.
    if (--e_.buildDepth_ == 0) e_.FlushAwakes();
}

void Engine::FlushAwakes() {
    // Runs again for as long as an Awake or OnEnable queues more.
    while (!pendingAwake_.empty()) {
        auto list = std::move(pendingAwake_);
        pendingAwake_.clear();
        for (auto& r : list)
            if (Component* c = r.Get()) RefreshComponent(c);
    }
}

// Brings the delivered hooks in line with the flags: Awake once, on first being active, then
// OnEnable or OnDisable when the wanted state differs from enabledState_. Calling it with nothing
// changed does nothing, so callers need not check first.
void Engine::RefreshComponent(Component* c) {
    if (c->destroying_ || !c->IsAlive()) return;
    GameObject& go = *c->gameObject_;
    if (!c->awoken_ && go.activeInHierarchy_) {
        if (Building()) return;  // flushed when the build scope ends
        c->awoken_ = true;
        Invoke(c, &Component::Awake, "Awake");
        if (c->destroying_ || !c->IsAlive()) return;
    }
    // Read after Awake, which may have disabled the component or deactivated its object; in that
    // case OnEnable is not delivered.
    bool want = c->awoken_ && c->enabled_ && go.activeInHierarchy_;
    if (want && !c->enabledState_) {
        // Set before the hook, so that a component disabling itself inside OnEnable is seen as
        // enabled and gets its OnDisable.
        c->enabledState_ = true;
        NoteHierarchyChange();
        Invoke(c, &Component::OnEnable, "OnEnable");
        if (!c->started_) QueueStart(c);
    } else if (!want && c->enabledState_) {
        c->enabledState_ = false;
        NoteHierarchyChange();
        Invoke(c, &Component::OnDisable, "OnDisable");
    }
}

void Engine::RefreshActive(GameObject* go) {
    Ref<GameObject> self(go);
    bool active = go->activeInHierarchy_;
    // Weak references, because each hook may destroy components, children or the object itself.
    std::vector<Ref<Component>> comps;
    for (auto& c : go->components_) comps.emplace_back(c.get());
    for (auto& r : comps) {
        Component* c = r.Get();
        if (!c) continue;
        // Routines end with deactivation, before OnDisable runs. Disabling the component alone
        // does not come through here, so its routines go on.
        if (!active && c->routineCount_ > 0) routines_.StopAllOf(c);
        RefreshComponent(c);
        if (!self) return;
    }
    std::vector<Ref<GameObject>> kids;
    for (auto& k : go->children_) kids.emplace_back(k.get());
    for (auto& k : kids)
        if (GameObject* g = k.Get()) g->UpdateActiveInHierarchy();
}

// ---- destruction ----

void Engine::QueueDestroy(Object* o) {
    NoteHierarchyChange();
    if (auto* go = dynamic_cast<GameObject*>(o)) {
        if (go->destroyQueued_ || go->destroying_) return;
        // The whole subtree is marked, so a later request for a child below it is not queued
        // again. A child queued earlier keeps its entry, which reads as null if the parent goes
        // first.
        go->Walk([](GameObject& g) { g.destroyQueued_ = true; });
    } else if (auto* c = dynamic_cast<Component*>(o)) {
        if (dynamic_cast<Transform*>(c)) {
            Log::Error("[Engine] a Transform cannot be destroyed; destroy its GameObject instead");
            return;
        }
        if (c->destroyQueued_ || c->destroying_) return;
        c->destroyQueued_ = true;
    }
    destroyQueue_.emplace_back(o);
}

void Engine::ProcessDestroyQueue() {
    // OnDestroy hooks may queue more objects, which are destroyed in this same call.
    while (!destroyQueue_.empty()) {
        auto list = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& r : list)
            if (Object* o = r.Get()) DestroyNow(o);
    }
}

// Destroys at once, hooks included, but frees no memory. A component is handled alone; an object
// takes its whole subtree along. The destroying_ flags are set before any hook runs, so a hook
// that destroys the same thing again returns early.
void Engine::DestroyNow(Object* o) {
    NoteHierarchyChange();
    if (auto* c = dynamic_cast<Component*>(o)) {
        if (dynamic_cast<Transform*>(c)) {
            Log::Error("[Engine] a Transform cannot be destroyed; destroy its GameObject instead");
            return;
        }
        if (c->destroying_) return;
        c->destroying_ = true;
        if (c->enabledState_) {
            c->enabledState_ = false;
            Invoke(c, &Component::OnDisable, "OnDisable");
        }
        // A component that never woke gets no OnDestroy, so the two hooks stay paired.
        if (c->awoken_) Invoke(c, &Component::OnDestroy, "OnDestroy");
        if (c->routineCount_ > 0) routines_.StopAllOf(c);
        Unregister(c);
        GameObject& go = *c->gameObject_;
        c->MarkDead();
        for (auto it = go.components_.begin(); it != go.components_.end(); ++it) {
            if (it->get() == c) {
                Bury(std::move(*it));
                go.components_.erase(it);
                break;
            }
        }
        return;
    }
    auto* go = dynamic_cast<GameObject*>(o);
    if (!go || go->destroying_) return;
    // Hooks may build more under the dying objects; those go the same way, so
    // walk again until a pass finds nothing new.
    std::vector<GameObject*> subtree;
    for (size_t done = 0;;) {
        go->Walk([&](GameObject& g) {
            if (g.destroying_) return;
            g.destroying_ = true;
            g.destroyQueued_ = true;
            subtree.push_back(&g);
        });
        // `done` is how many objects were already handled. For a root with two children the first
        // walk finds 3; if a hook adds a child, the second finds 1 more, and the third finds none
        // and ends the loop.
        if (subtree.size() == done) break;
        std::vector<GameObject*> batch(subtree.begin() + static_cast<long>(done), subtree.end());
        done = subtree.size();
        // Everything in the batch is disabled before the first OnDestroy, so no OnDestroy meets a
        // batch member still enabled from before. Walked by index, as a hook may add components.
        for (GameObject* g : batch)
            for (size_t i = 0; i < g->components_.size(); ++i) {
                Component* c = g->components_[i].get();
                if (!c->enabledState_) continue;
                c->enabledState_ = false;
                Invoke(c, &Component::OnDisable, "OnDisable");
            }
        for (GameObject* g : batch)
            for (size_t i = 0; i < g->components_.size(); ++i) {
                Component* c = g->components_[i].get();
                if (c->destroying_) continue;
                c->destroying_ = true;
                if (c->awoken_ && !dynamic_cast<Transform*>(c)) Invoke(c, &Component::OnDestroy, "OnDestroy");
            }
    }
    // Marked dead only after all the hooks have run, so that during them the dying objects can
    // still reach one another.
    for (GameObject* g : subtree) {
        for (auto& c : g->components_) {
            if (c->routineCount_ > 0) routines_.StopAllOf(c.get());
            Unregister(c.get());
            c->MarkDead();
        }
        g->MarkDead();
    }
    // Detach the root; its children go with it.
    auto& list = go->parent_ ? go->parent_->children_ : go->scene_->roots_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == go) {
            // Taken out of the list before the parent is told of the change, so the parent no
            // longer counts it among its children.
            std::unique_ptr<GameObject> owned = std::move(*it);
            list.erase(it);
            if (go->parent_ && go->parent_->IsAlive()) go->parent_->transform().OnTransformChanged();
            Bury(std::move(owned));
            break;
        }
    }
}

void Engine::Bury(std::unique_ptr<GameObject> go) { graveyardObjects_.push_back(std::move(go)); }

void Engine::Bury(std::unique_ptr<Component> c) {
    c->MarkDead();
    graveyardComponents_.push_back(std::move(c));
}

void Engine::CollectGarbage() {
    // Destructors of buried objects may bury more (a component owning objects).
    while (!graveyardObjects_.empty() || !graveyardComponents_.empty()) {
        // The locals free their contents at the end of each pass, while the member lists are empty
        // and ready to take what the destructors bury.
        auto objs = std::move(graveyardObjects_);
        auto comps = std::move(graveyardComponents_);
        graveyardObjects_.clear();
        graveyardComponents_.clear();
    }
    graveyardScenes_.clear();
    // Compacts only when holes exceed 64 and a quarter of the registry: with 400 entries, 100
    // holes stay and 101 are removed. This moves entries and rewrites their indexes, so it must
    // not run during a walk over the registry; Step calls it after its own.
    if (registryHoles_ > 64 && registryHoles_ * 4 > registry_.size()) {
        std::erase(registry_, nullptr);
        for (size_t i = 0; i < registry_.size(); ++i) registry_[i]->registryIndex_ = i;
        registryHoles_ = 0;
    }
}

// ---- scenes ----

Scene& Engine::ActiveScene() {
    if (activeScene_ && activeScene_->loaded_) return *activeScene_;
    // The active scene can be gone after an unload: the first loaded scene takes its place and is
    // remembered.
    for (auto& s : scenes_)
        if (s->loaded_) return *(activeScene_ = s.get());
    // Every scene was unloaded: start an empty one so objects always have a home.
    auto fresh = std::make_unique<Scene>();
    fresh->name_ = "Empty";
    fresh->handle_ = nextSceneHandle_++;
    fresh->loaded_ = true;
    activeScene_ = fresh.get();
    scenes_.push_back(std::move(fresh));
    NoteHierarchyChange();
    return *activeScene_;
}

std::vector<Scene*> Engine::LoadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_)
        if (s->loaded_) out.push_back(s.get());
    out.push_back(dontDestroy_.get());
    return out;
}

Scene* Engine::FindScene(const std::string& name) const {
    for (auto& s : scenes_)
        if (s->loaded_ && s->name_ == name) return s.get();
    return nullptr;
}

bool Engine::SetActiveScene(Scene* s) {
    if (!s || !s->loaded_ || s == dontDestroy_.get()) return false;
    activeScene_ = s;
    return true;
}

void Engine::MoveRootToScene(GameObject* root, Scene& to) {
    Scene* from = root->scene_;
    // Only roots move; a child belongs to its parent's list. The test for the same scene also
    // matters because push_back on the list being walked would invalidate the iterator.
    if (!from || from == &to || root->parent_) return;
    for (auto it = from->roots_.begin(); it != from->roots_.end(); ++it) {
        if (it->get() == root) {
            to.roots_.push_back(std::move(*it));
            from->roots_.erase(it);
            NoteHierarchyChange();
            root->SetScene(&to);
            return;
        }
    }
}

void Engine::RegisterScene(const std::string& name, SceneManager::Builder b) { builders_[name] = std::move(b); }

bool Engine::LoadScene(const std::string& name, LoadSceneMode mode) {
    if (!builders_.count(name)) {
        Log::Error("[Scene] scene \"" + name + "\" is not registered");
        return false;
    }
    // A framesLeft of -1 marks a direct load: RunQueuedLoads takes only these, and AdvanceLoads
    // steps over them. Outside a frame it is normally built before this returns, inside one at the
    // frame's end.
    pendingLoads_.push_back({name, mode, std::make_shared<AsyncOperation::State>(), -1});
    if (!inFrame_) RunQueuedLoads();
    return true;
}

void Engine::RunQueuedLoads() {
    // Hooks of a load (OnDestroy of the old scene, Awake of the new, the
    // loaded event) may ask for more: those join the queue and run after it.
    if (loadingScenes_) return;
    loadingScenes_ = true;
    for (;;) {
        auto it = std::find_if(pendingLoads_.begin(), pendingLoads_.end(),
                               [](const PendingLoad& l) { return l.framesLeft < 0; });
        if (it == pendingLoads_.end()) break;
        // Moved out and erased before it is activated, since the hooks may add to pendingLoads_
        // and invalidate the iterator.
        PendingLoad load = std::move(*it);
        pendingLoads_.erase(it);
        ActivateLoad(load);
    }
    loadingScenes_ = false;
}

AsyncOperation Engine::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation::State>();
    if (!builders_.count(name)) {
        Log::Error("[Scene] scene \"" + name + "\" is not registered");
        op->done = true;
        op->progress = 1;
        return AsyncOperation(op);
    }
    pendingLoads_.push_back({name, mode, op, std::max(1, asyncLoadFrames)});
    return AsyncOperation(op);
}

void Engine::AdvanceLoads() {
    // Background loads finish in the order they were asked for.
    for (size_t i = 0; i < pendingLoads_.size();) {
        PendingLoad& load = pendingLoads_[i];
        if (load.framesLeft < 0) {
            ++i;
            continue;
        }
        if (load.framesLeft > 0) --load.framesLeft;
        int total = std::max(1, asyncLoadFrames);
        // Climbs to 0.9 and leaves the last step to activation. Over 4 frames it reads 0.225,
        // 0.45, 0.675 and 0.9, and it stays at 0.9 while allowSceneActivation is off.
        load.op->progress = 0.9f * static_cast<float>(total - load.framesLeft) / static_cast<float>(total);
        // The first background load that is not ready stops the loop, so those behind it do not
        // count down yet. After an activation the next one moves up and takes its first step in
        // the same frame.
        if (load.framesLeft > 0 || !load.op->allowSceneActivation || i != 0) break;
        PendingLoad ready = std::move(load);
        pendingLoads_.erase(pendingLoads_.begin() + static_cast<long>(i));
        loadingScenes_ = true;
        ActivateLoad(ready);
        loadingScenes_ = false;
    }
}

void Engine::ActivateLoad(PendingLoad& load) {
    BuildScene(load.name, load.mode);
    load.op->progress = 1;
    load.op->done = true;
    load.op->completed.Invoke();
}

Scene& Engine::BuildScene(const std::string& name, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        // Collected first, because UnloadScene erases from scenes_.
        std::vector<Scene*> old;
        for (auto& s : scenes_)
            if (s->loaded_) old.push_back(s.get());
        for (Scene* s : old) UnloadScene(s);
    }
    auto fresh = std::make_unique<Scene>();
    fresh->name_ = name;
    fresh->handle_ = nextSceneHandle_++;
    Scene& s = *fresh;
    scenes_.push_back(std::move(fresh));
    if (mode == LoadSceneMode::Single || !activeScene_ || !activeScene_->loaded_) activeScene_ = &s;
    // Restored afterwards, so a build started inside another gives the outer one its target back.
    Scene* prevTarget = buildTarget_;
    buildTarget_ = &s;
    {
        BuildScope scope(*this);
        // A builder that throws leaves what it had made so far: the scene still counts as loaded,
        // and sceneLoaded is still raised.
        try {
            builders_[name](s);
        } catch (...) {
            Log::Error("[Scene] building \"" + name + "\" failed: " + DescribeCurrentException());
        }
        // Done inside the scope: the awakes are flushed when an outermost scope closes, and their
        // hooks should find the scene loaded and the target back in place.
        buildTarget_ = prevTarget;
        s.loaded_ = true;
        NoteHierarchyChange();
    }
    sceneLoaded.Invoke(&s, mode);
    return s;
}

void Engine::UnloadScene(Scene* s) {
    if (!s) return;
    std::vector<Ref<GameObject>> roots;
    for (auto& r : s->roots_) roots.emplace_back(r.get());
    for (auto& r : roots)
        if (GameObject* g = r.Get()) DestroyNow(g);
    // The persistent scene is emptied but stays in place, with no event raised.
    if (s == dontDestroy_.get()) return;
    bool wasLoaded = s->loaded_;
    s->loaded_ = false;
    NoteHierarchyChange();
    for (auto it = scenes_.begin(); it != scenes_.end(); ++it) {
        if (it->get() == s) {
            // Kept until the next CollectGarbage, so the pointer passed to the sceneUnloaded
            // handlers below is still valid.
            graveyardScenes_.push_back(std::move(*it));
            scenes_.erase(it);
            break;
        }
    }
    if (activeScene_ == s) activeScene_ = nullptr;
    if (wasLoaded) sceneUnloaded.Invoke(s);
}

AsyncOperation Engine::UnloadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation::State>();
    if (!FindScene(name)) {
        Log::Error("[Scene] cannot unload \"" + name + "\": it is not loaded");
        op->done = true;
        op->progress = 1;
        return AsyncOperation(op);
    }
    // Inside a frame the scene lives on until the frame's end. Outside one it is gone before the
    // caller has the operation; no handler can be attached yet, so completed is not raised.
    if (inFrame_) {
        pendingUnloads_.emplace_back(name, op);
    } else {
        UnloadScene(FindScene(name));
        op->done = true;
        op->progress = 1;
    }
    return AsyncOperation(op);
}

// ---- timers ----

void Engine::PostAfter(double unscaledSeconds, Owner owner, std::function<void()> fn) {
    Delegate<void()> d(std::move(owner), std::move(fn));
    // Due times are in unscaled time, so neither timeScale nor the delta cap delays a timer. The
    // sequence number records the order of posting.
    if (d.Alive()) timers_.push_back({time_.unscaledTime + unscaledSeconds, timerSeq_++, std::move(d)});
}

void Engine::RunTimers() {
    if (timers_.empty()) return;
    // Due timers leave timers_ before any of them runs, so a callback may post new ones. Even one
    // with no delay then waits for the next frame.
    std::vector<Timer> due;
    // Timers whose owner is gone go now, not when they fall due.
    std::erase_if(timers_, [](const Timer& t) { return !t.fn.Alive(); });
    for (auto it = timers_.begin(); it != timers_.end();) {
        // The small allowance lets a timer fire on the intended frame when summed frame times fall
        // just short of its due time.
        if (it->due <= time_.unscaledTime + 1e-9) {
            due.push_back(std::move(*it));
            it = timers_.erase(it);
        } else {
            ++it;
        }
    }
    // Several timers can fall due in one long frame; they run by due time, and those due together
    // in the order posted.
    std::sort(due.begin(), due.end(), [](const Timer& a, const Timer& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    // Run checks the owner again, so a timer is dropped if an earlier one in this batch destroyed
    // its owner.
    for (auto& t : due) Guarded("[Engine] timer", [&] { t.fn.Run(); });
}

// ---- facades ----

int Prefs::GetInt(const std::string& k, int d) { return Engine::Current().GetPrefs().GetInt(k, d); }
// These go to the store of whichever engine is current at the call, and abort when none is
// running, as Current does.
void Prefs::SetInt(const std::string& k, int v) { Engine::Current().GetPrefs().SetInt(k, v); }
float Prefs::GetFloat(const std::string& k, float d) { return Engine::Current().GetPrefs().GetFloat(k, d); }
void Prefs::SetFloat(const std::string& k, float v) { Engine::Current().GetPrefs().SetFloat(k, v); }
std::string Prefs::GetString(const std::string& k, const std::string& d) {
    return Engine::Current().GetPrefs().GetString(k, d);
}
void Prefs::SetString(const std::string& k, const std::string& v) { Engine::Current().GetPrefs().SetString(k, v); }
bool Prefs::HasKey(const std::string& k) { return Engine::Current().GetPrefs().HasKey(k); }
void Prefs::DeleteKey(const std::string& k) { Engine::Current().GetPrefs().DeleteKey(k); }
void Prefs::DeleteAll() { Engine::Current().GetPrefs().DeleteAll(); }
bool Prefs::Save() { return Engine::Current().GetPrefs().Save(); }

} // namespace eng
