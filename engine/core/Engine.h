#pragma once
// The runtime: owns the scenes, time, routines, the random source, the stored
// preferences, the main-thread queue and the screen, and runs one frame at a
// time. One is current (the newest live one, and an engine while it shuts
// down); game code reaches it through the static facades (Time, SceneManager,
// Random::Shared, Prefs, Screen) and tests make a fresh one per case.
//
// One frame, in order: time advances; main-thread posts and timers run;
// pre-update systems (input); background scene loads advance; Start for
// components new this frame; Update; routines; update systems (tweens);
// LateUpdate; late systems (layout, drawing); end-of-frame routines; deferred
// destroys, scene swaps, and the memory of destroyed objects is freed.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Multicast.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"

namespace eng {

class PrefsStore;
class Engine;
namespace detail {
class MainThreadQueue;
}

// A per-engine subsystem (tweens, input, event system, drawing, sound), made
// on first use and destroyed with its engine after the scenes are unloaded.
class EngineService {
public:
    virtual ~EngineService() = default;
};

struct EngineOptions {
    uint64_t seed = 1;
    // Where the stored preferences live; empty keeps them in memory.
    std::filesystem::path dataDir;
    // Real clock for a window; tests and --headless use a virtual one.
    bool realClock = false;
};

enum class SystemStage { PreUpdate, Update, LateUpdate, Render };

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* TryCurrent();

    // Change notices for what caches the drawn picture, counted for the whole
    // process so a count never repeats, whichever engine moved it. The
    // hierarchy: objects made, moved among parents or siblings, turned on or
    // off, queued for destruction or destroyed; components added, enabled,
    // disabled or destroyed; scenes loaded or unloaded; a canvas's order or
    // mode. The look: what the interface model multiplies down its trees (a
    // canvas group's alpha, tint or saturation).
    static uint64_t HierarchyRevision() { return hierarchyRevision_.load(std::memory_order_relaxed); }
    static uint64_t LookRevision() { return lookRevision_.load(std::memory_order_relaxed); }
    static void NoteHierarchyChange() { hierarchyRevision_.fetch_add(1, std::memory_order_relaxed); }
    static void NoteLookChange() { lookRevision_.fetch_add(1, std::memory_order_relaxed); }

    // One frame. With a virtual clock the clock first advances by `virtualDt`.
    void Step(double virtualDt = 1.0 / 60.0);
    void RunFrames(int frames, double dt = 1.0 / 60.0);
    // Whole frames of 1/60 s until `seconds` of virtual time have passed.
    void RunSeconds(double seconds);

    TimeState& GetTime() { return time_; }
    Random& GetRandom() { return random_; }
    PrefsStore& GetPrefs() { return *prefs_; }
    void SetPrefs(std::unique_ptr<PrefsStore> prefs);
    RoutineScheduler& Routines() { return routines_; }
    VirtualClock* GetVirtualClock() { return virtualClock_; }
    ScreenState& GetScreen() { return screen_; }

    // The engine's one T (constructed as T(Engine&) on first use).
    template <class T>
    T& GetService() {
        static_assert(std::is_base_of_v<EngineService, T>);
        auto it = services_.find(std::type_index(typeid(T)));
        if (it != services_.end()) return static_cast<T&>(*it->second);
        auto made = std::make_unique<T>(*this);
        T& ref = *made;
        services_.emplace(std::type_index(typeid(T)), std::move(made));
        serviceOrder_.push_back(std::type_index(typeid(T)));
        return ref;
    }
    template <class T>
    T* FindService() {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // Engine systems (input, tweens, layout, drawing) hook into the frame here.
    // Lower order runs first within a stage.
    void AddSystem(SystemStage stage, int order, std::string name, std::function<void()> fn);
    void RemoveSystem(const std::string& name);

    // Application events, from the window or scripted when headless.
    void SendApplicationPause(bool paused);
    // The quit hooks (once), then frames while an exit hold is busy, for at
    // most exitWaitSeconds of real time. Those frames stop the game clock, so
    // only real-time work (transfers, real-time waits) moves on.
    void SendApplicationQuit();
    // Holds the exit while `busy` reads true and its owner lives: work that
    // must land before the process ends. One hold per owner; a second call
    // replaces the first.
    void HoldExit(Owner owner, std::function<bool()> busy);
    double exitWaitSeconds = 3;
    // Asks the main loop to end after this frame (the game's "quit").
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    int targetFrameRate = 60;

    Scene& ActiveScene();
    Scene& DontDestroyScene() { return *dontDestroy_; }
    std::vector<Scene*> LoadedScenes() const;  // the keep-alive scene last
    bool InFrame() const { return inFrame_; }
    // While a scope lives, Awake/OnEnable of new components wait until it ends,
    // so builders can set values first (as templates do).
    class BuildScope {
    public:
        explicit BuildScope(Engine& e) : e_(e) { ++e_.buildDepth_; }
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Engine& e_;
    };
    bool Building() const { return buildDepth_ > 0; }

    // Scene management (the SceneManager facade forwards here). Every load
    // goes through one queue, run between frames (at once when asked outside
    // a frame): loads asked for by hooks during a load wait their turn, so a
    // single load always ends with one scene besides the keep-alive one.
    void RegisterScene(const std::string& name, SceneManager::Builder b);
    bool IsSceneRegistered(const std::string& name) const { return builders_.count(name) != 0; }
    bool LoadScene(const std::string& name, LoadSceneMode mode);
    AsyncOperation LoadSceneAsync(const std::string& name, LoadSceneMode mode);
    AsyncOperation UnloadSceneAsync(const std::string& name);
    Scene* FindScene(const std::string& name) const;
    bool SetActiveScene(Scene* s);
    Multicast<Scene*, LoadSceneMode> sceneLoaded;
    Multicast<Scene*> sceneUnloaded;
    // Frames a background load takes before it reaches 0.9.
    int asyncLoadFrames = 3;

    // Runs `fn` after `unscaledSeconds` of unscaled time, unless its owner is gone.
    void PostAfter(double unscaledSeconds, Owner owner, std::function<void()> fn);

private:
    static inline std::atomic<uint64_t> hierarchyRevision_{1};
    static inline std::atomic<uint64_t> lookRevision_{1};
    // ---- the object model's internals ----
    // The engine a scene object lives in (the current one for anything else).
    static Engine& Of(Object* o);
    void Register(Component* c);
    void Unregister(Component* c);
    void QueueAwake(Component* c);
    void QueueStart(Component* c);
    void QueueDestroy(Object* o);
    void DestroyNow(Object* o);
    void MoveRootToScene(GameObject* root, Scene& to);
    void Bury(std::unique_ptr<GameObject> go);
    void Bury(std::unique_ptr<Component> c);
    friend void Destroy(Object* object);
    friend void DestroyImmediate(Object* object);
    friend void DontDestroyOnLoad(GameObject* go);

    struct System {
        SystemStage stage;
        int order;
        std::string name;
        std::function<void()> fn;
    };
    struct PendingLoad {
        std::string name;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation::State> op;
        int framesLeft;
    };
    struct Timer {
        double due;
        uint64_t seq;
        Delegate<void()> fn;
    };
    struct ExitHold {
        Owner owner;
        std::function<bool()> busy;
    };

    void AdvanceTime();
    void RunSystems(SystemStage stage);
    void RunStarts();
    void ForEachComponent(const std::function<void(Component*)>& fn);
    void AdvanceLoads();
    void ActivateLoad(PendingLoad& load);
    void RunQueuedLoads();
    void UnloadEverything();
    Scene& BuildScene(const std::string& name, LoadSceneMode mode);
    void UnloadScene(Scene* s);
    void ProcessDestroyQueue();
    void CollectGarbage();
    void FlushAwakes();
    void RunTimers();
    // Drops the holds that are no longer busy; true while one is.
    bool ExitHeld();
    void WaitForExitHolds();
    void Invoke(Component* c, void (Component::*hook)(), const char* hookName);
    void RefreshComponent(Component* c);
    void RefreshActive(GameObject* go);
    friend class GameObject;
    friend class Component;
    friend GameObject* detail::CreateGameObject(std::string, GameObject*, std::unique_ptr<Transform>);

    EngineOptions options_;
    std::shared_ptr<detail::MainThreadQueue> mainQueue_;
    ScreenState screen_;
    std::unique_ptr<Clock> clock_;
    VirtualClock* virtualClock_ = nullptr;
    double lastClock_ = 0;
    TimeState time_;
    Random random_;
    std::unique_ptr<PrefsStore> prefs_;
    RoutineScheduler routines_;

    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> dontDestroy_;
    Scene* activeScene_ = nullptr;
    Scene* buildTarget_ = nullptr;
    int nextSceneHandle_ = 1;
    std::map<std::string, SceneManager::Builder> builders_;
    std::vector<PendingLoad> pendingLoads_;
    std::vector<std::pair<std::string, std::shared_ptr<AsyncOperation::State>>> pendingUnloads_;

    std::vector<Component*> registry_;
    size_t registryHoles_ = 0;
    std::vector<Ref<Component>> pendingAwake_;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<std::unique_ptr<GameObject>> graveyardObjects_;
    std::vector<std::unique_ptr<Component>> graveyardComponents_;
    std::vector<std::unique_ptr<Scene>> graveyardScenes_;
    // Copied on change, not per frame: a stage runs the list as it was when
    // the stage began, even if a system adds or removes one.
    std::shared_ptr<const std::vector<System>> systems_ = std::make_shared<std::vector<System>>();
    std::vector<Timer> timers_;
    uint64_t timerSeq_ = 0;
    std::vector<ExitHold> exitHolds_;

    std::map<std::type_index, std::unique_ptr<EngineService>> services_;
    std::vector<std::type_index> serviceOrder_;
    int buildDepth_ = 0;
    bool inFrame_ = false;
    bool quitRequested_ = false;
    bool quitSent_ = false;
    bool loadingScenes_ = false;
    bool silent_ = false;  // the last shutdown pass runs no hooks
};

// The stored preferences of the current engine.
class Prefs {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue = 0.f);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static bool Save();
};

} // namespace eng
