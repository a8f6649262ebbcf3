#pragma once
// The scene tree: a GameObject has a name, tag, layer, active flag, a
// transform, children and components. The tree owns them all; everything else
// holds Ref<T>.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace eng {

class Scene;
class Engine;

class GameObject final : public Object {
public:
    ~GameObject() override;

    // A new object under `parent`, or a root of the active scene. The transform
    // type can be a subclass (the interface's rect transform); it is the
    // object's for life, so handles to it and tweens on it never lapse.
    template <class TTransform = Transform>
    static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    Transform& transform() const { return *transform_; }
    template <class T>
    T* transformAs() const { return dynamic_cast<T*>(transform_); }

    GameObject* parent() const { return parent_; }
    // A copy of the children as they are now: moving or destroying them while
    // walking it is safe.
    std::vector<GameObject*> children() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int index) const;
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    // A descendant by name or a '/'-separated path of names; inactive ones too.
    GameObject* FindChild(std::string_view path) const;
    // "Root/Child/Grandchild" from the scene root.
    std::string Path() const;
    Scene* scene() const { return scene_; }
    bool IsDestroyQueued() const { return destroyQueued_; }

    // A component type that names a `RequiredTransform` is refused, with an
    // error, on an object whose transform is not one (null is returned).
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetOrAddComponent();
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Walks up from this object; `maxDepth` caps the levels above it (-1: all).
    template <class T>
    T* GetComponentInParent(bool includeInactive = false, int maxDepth = -1) const;
    // A copy of the components as they are now (the transform first).
    std::vector<Component*> components() const;

    // Visits this object and every descendant, parents first; the tree may
    // change on the way.
    void Walk(const std::function<void(GameObject&)>& fn, bool includeInactive = true);

    // Search of the loaded scenes. Find takes a name, or a path when it has a '/',
    // and sees active objects only (unless asked), like the tag searches.
    static GameObject* Find(std::string_view nameOrPath, bool includeInactive = false);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class Engine;
    friend class Scene;
    friend class Component;
    friend class Transform;
    friend GameObject* detail::CreateGameObject(std::string, GameObject*, std::unique_ptr<Transform>);
    GameObject(std::string name, Engine& engine);

    void AttachComponent(std::unique_ptr<Component> c);
    void RefuseComponent(const std::type_info& component, const std::type_info& transform) const;
    void UpdateActiveInHierarchy();
    void SetScene(Scene* scene);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyQueued_ = false;
    bool destroying_ = false;
    Engine* engine_;
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

// Destroys at the end of the frame (children with it).
void Destroy(Object* object);
inline void Destroy(GameObject& go) { Destroy(&go); }
// Destroys at once: hooks run now, handles read null now.
void DestroyImmediate(Object* object);
// Keeps a root object (or the root of this object) across scene loads.
void DontDestroyOnLoad(GameObject* go);

template <class T>
T* FindObjectOfType(bool includeInactive = false);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);

// ---- templates ----

namespace detail {
void ForEachLoadedRoot(const std::function<void(GameObject&)>& fn);
} // namespace detail

template <class TTransform>
GameObject* GameObject::Create(std::string name, GameObject* parent) {
    return detail::CreateGameObject(std::move(name), parent, std::make_unique<TTransform>());
}

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    if constexpr (requires { typename T::RequiredTransform; }) {
        if (!transformAs<typename T::RequiredTransform>()) {
            RefuseComponent(typeid(T), typeid(typename T::RequiredTransform));
            return nullptr;
        }
    }
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    AttachComponent(std::move(c));
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : components_)
        if (!c->destroyQueued_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
T* GameObject::GetOrAddComponent() {
    if (T* t = GetComponent<T>()) return t;
    return AddComponent<T>();
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (!c->destroyQueued_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (auto& ch : children_)
        if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    const_cast<GameObject*>(this)->Walk(
        [&](GameObject& g) {
            if (!includeInactive && !g.activeInHierarchy()) return;
            for (T* t : g.GetComponents<T>()) out.push_back(t);
        },
        true);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive, int maxDepth) const {
    const GameObject* g = this;
    for (int depth = 0; g && (maxDepth < 0 || depth <= maxDepth); ++depth, g = g->parent_) {
        if (!includeInactive && !g->activeInHierarchy_) continue;
        if (T* t = g->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive, int maxDepth) const {
    return gameObject_->GetComponentInParent<T>(includeInactive, maxDepth);
}

template <class T>
T* FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    detail::ForEachLoadedRoot([&](GameObject& root) {
        if (!found) found = root.GetComponentInChildren<T>(includeInactive);
    });
    return found;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    detail::ForEachLoadedRoot([&](GameObject& root) {
        auto v = root.GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), v.begin(), v.end());
    });
    return out;
}

} // namespace eng
