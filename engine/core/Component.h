#pragma once
// A component on a GameObject, with the engine's lifecycle hooks:
// Awake on creation (or first activation), OnEnable/OnDisable with the active
// and enabled flags, Start before the first Update, Update and LateUpdate each
// frame, application pause/resume and quit, OnDestroy.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace eng {

class Engine;
class GameObject;
class Transform;
class Routine;
class RoutineHandle;
namespace detail {
GameObject* CreateGameObject(std::string name, GameObject* parent, std::unique_ptr<Transform> transform);
}

class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled, on an object active in the hierarchy, and awake.
    bool isActiveAndEnabled() const { return enabledState_; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false, int maxDepth = -1) const;

    // Starts a step-wise routine owned by this component: it runs at once to its
    // first wait, and stops when this component is destroyed or its object is
    // deactivated (disabling the component alone does not stop it).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Engine;
    friend class RoutineScheduler;
    friend class Transform;
    friend GameObject* detail::CreateGameObject(std::string, GameObject*, std::unique_ptr<Transform>);

    GameObject* gameObject_ = nullptr;
    Engine* engine_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledState_ = false;  // OnEnable delivered, OnDisable not yet
    bool destroying_ = false;
    bool destroyQueued_ = false;
    int routineCount_ = 0;
    size_t registryIndex_ = static_cast<size_t>(-1);
};

} // namespace eng
