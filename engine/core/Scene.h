#pragma once
// Scenes: named builders (C++ functions that create a scene's objects) loaded
// alone or additively, at once or in the background with progress and an
// activation gate.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Multicast.h"

namespace eng {

class GameObject;

enum class LoadSceneMode { Single, Additive };

class Scene {
public:
    const std::string& name() const { return name_; }
    int handle() const { return handle_; }
    bool isLoaded() const { return loaded_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

private:
    friend class Engine;
    friend class GameObject;
    friend class SceneManager;
    friend GameObject* detail::CreateGameObject(std::string, GameObject*, std::unique_ptr<Transform>);
    std::string name_;
    int handle_ = 0;
    bool loaded_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

// A background scene load or unload. Progress climbs to 0.9 while loading and
// stays there until allowSceneActivation is true; then the scene is built,
// progress becomes 1 and IsDone() true.
class AsyncOperation {
public:
    struct State {
        float progress = 0;
        bool done = false;
        bool allowSceneActivation = true;
        Multicast<> completed;
    };
    AsyncOperation() = default;
    explicit AsyncOperation(std::shared_ptr<State> s) : s_(std::move(s)) {}
    bool Valid() const { return static_cast<bool>(s_); }
    bool IsDone() const { return !s_ || s_->done; }
    float progress() const { return s_ ? s_->progress : 1.f; }
    bool allowSceneActivation() const { return s_ && s_->allowSceneActivation; }
    void SetAllowSceneActivation(bool allow) const {
        if (s_) s_->allowSceneActivation = allow;
    }
    // Runs `fn` when done (at once when already done), unless its owner is gone.
    void OnCompleted(Owner owner, std::function<void()> fn) const;

private:
    std::shared_ptr<State> s_;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static void RegisterScene(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);
    // Completes before the next frame starts (at once outside a frame).
    static bool LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperation LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperation UnloadSceneAsync(const std::string& name);
    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(const std::string& name);
    static int sceneCount();
    // Raised after a scene has been built (its objects awake).
    static Multicast<Scene*, LoadSceneMode>& sceneLoaded();
    static Multicast<Scene*>& sceneUnloaded();
};

} // namespace eng
