/*
 * Builds the object tree and keeps it consistent: each object is owned by its parent's child list,
 * or by its scene's root list when it has no parent, and every move passes that ownership along.
 * Parent, scene and active-in-hierarchy state are stored on the object, so changes here must
 * update them together and bump the engine's hierarchy revision. Component hooks and destruction
 * are handed to the engine. The lookups at the end walk the loaded scenes of the current engine.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace eng {

namespace {
// Empty parts are dropped, so "a//b/" gives "a" and "b", and "/" gives nothing. The parts are
// views into the caller's text and must not outlive it.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        if (slash > start) parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}
} // namespace

namespace detail {

// The transform is wired by hand instead of through AttachComponent: it is already marked awoken,
// is not registered with the engine here, and sits first in the component list.
GameObject* CreateGameObject(std::string name, GameObject* parent, std::unique_ptr<Transform> transform) {
    Engine& e = Engine::Current();
    std::unique_ptr<GameObject> go(new GameObject(std::move(name), e));
    GameObject* raw = go.get();
    transform->gameObject_ = raw;
    transform->engine_ = &e;
    transform->awoken_ = true;
    raw->transform_ = transform.get();
    raw->components_.push_back(std::move(transform));
    Engine::NoteHierarchyChange();
    // A null or dead parent makes the object a root, in the scene being built if there is one,
    // else in the active scene.
    if (parent && parent->IsAlive()) {
        raw->parent_ = parent;
        raw->scene_ = parent->scene_;
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(go));
    } else {
        Scene& s = e.buildTarget_ ? *e.buildTarget_ : e.ActiveScene();
        raw->scene_ = &s;
        s.roots_.push_back(std::move(go));
    }
    return raw;
}

// Does nothing without a current engine. The keep-alive scene is listed last, so a first-match
// search prefers objects in the other scenes.
void ForEachLoadedRoot(const std::function<void(GameObject&)>& fn) {
    Engine* e = Engine::TryCurrent();
    if (!e) return;
    for (Scene* s : e->LoadedScenes())
        for (GameObject* root : s->GetRootGameObjects()) fn(*root);
}

} // namespace detail

GameObject::GameObject(std::string name, Engine& engine) : name_(std::move(name)), engine_(&engine) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value || destroying_) return;
    activeSelf_ = value;
    Engine::NoteHierarchyChange();
    UpdateActiveInHierarchy();
    if (parent_) parent_->transform().OnTransformChanged();
}

// An object is active only if it and its parent are. Turning on a child of an inactive parent
// therefore changes activeSelf_ but stops at the early return. The new state is stored before
// RefreshActive, which can then read it.
void GameObject::UpdateActiveInHierarchy() {
    bool now = activeSelf_ && (parent_ ? parent_->activeInHierarchy_ : true);
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    Engine::NoteHierarchyChange();
    engine_->RefreshActive(this);
}

std::vector<GameObject*> GameObject::children() const {
    std::vector<GameObject*> out;
    out.reserve(children_.size());
    for (auto& c : children_) out.push_back(c.get());
    return out;
}

std::vector<Component*> GameObject::components() const {
    std::vector<Component*> out;
    out.reserve(components_.size());
    for (auto& c : components_) out.push_back(c.get());
    return out;
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)].get();
}

// Passing null makes the object a root of the active scene, which may differ from the scene it was
// in.
void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_ || destroying_) return;
    if (newParent && !newParent->IsAlive()) {
        // Its memory is freed at the end of the frame, with no hooks for what lies under it.
        Log::Error("[GameObject] cannot parent \"" + name_ + "\" under a destroyed object");
        return;
    }
    // Starts at newParent itself, so parenting an object to itself is refused too. A cycle would
    // leave the objects owning each other and make upward walks such as Path() endless.
    for (GameObject* p = newParent; p; p = p->parent_) {
        if (p == this) {
            Log::Error("[GameObject] cannot parent \"" + name_ + "\" under its own descendant");
            return;
        }
    }
    // World values have to be read while the old parent is still linked, since they depend on it.
    Vec3 worldPos = transform_->position();
    Quat worldRot = transform_->rotation();
    Vec3 worldScale = transform_->lossyScale();

    // Holds ownership between the two lists; erasing the entry without moving it out first would
    // delete this object.
    std::unique_ptr<GameObject> self;
    auto& from = parent_ ? parent_->children_ : scene_->roots_;
    for (auto it = from.begin(); it != from.end(); ++it) {
        if (it->get() == this) {
            self = std::move(*it);
            from.erase(it);
            break;
        }
    }
    if (!self) return;
    Engine::NoteHierarchyChange();
    GameObject* oldParent = parent_;
    parent_ = newParent;
    if (newParent) {
        newParent->children_.push_back(std::move(self));
        SetScene(newParent->scene_);
    } else {
        Scene& s = engine_->ActiveScene();
        s.roots_.push_back(std::move(self));
        SetScene(&s);
    }
    if (worldPositionStays) {
        transform_->SetPosition(worldPos);
        transform_->SetRotation(worldRot);
        Vec3 ps = newParent ? newParent->transform().lossyScale() : Vec3::One();
        // Local scale is world scale over the parent's: 6 under a parent of 2 becomes 3. A parent
        // axis near zero keeps the world value instead of dividing by it.
        auto div = [](float a, float b) { return std::fabs(b) > 1e-8f ? a / b : a; };
        transform_->SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
    }
    Walk([](GameObject& g) { g.transform().OnParentChanged(); });
    if (oldParent) oldParent->transform().OnTransformChanged();
    if (newParent) newParent->transform().OnTransformChanged();
    // Runs last, so any activation change is acted on with parent, scene and transform already in
    // place.
    UpdateActiveInHierarchy();
}

void GameObject::SetScene(Scene* scene) {
    Walk([scene](GameObject& g) { g.scene_ = scene; });
}

int GameObject::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return 0;
}

// The index is the final position, counted after removal: in A, B, C, D, moving A to 2 gives B, C,
// A, D. Out-of-range values are clamped to the ends.
void GameObject::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    int cur = GetSiblingIndex();
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (cur == index) return;
    auto self = std::move(list[static_cast<size_t>(cur)]);
    list.erase(list.begin() + cur);
    list.insert(list.begin() + index, std::move(self));
    Engine::NoteHierarchyChange();
    if (parent_) parent_->transform().OnTransformChanged();
}

// Follows the first matching child at each level and doesn't back up to try a later one of the
// same name. An empty path returns this object.
GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* cur = this;
    for (std::string_view part : SplitPath(path)) {
        const GameObject* next = nullptr;
        for (auto& c : cur->children_)
            if (!c->destroying_ && c->name_ == part) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<GameObject*>(cur);
}

std::string GameObject::Path() const {
    std::string p = name_;
    for (GameObject* g = parent_; g; g = g->parent_) p = g->name_ + "/" + p;
    return p;
}

void GameObject::Walk(const std::function<void(GameObject&)>& fn, bool includeInactive) {
    if (!includeInactive && !activeInHierarchy_) return;
    fn(*this);
    // Taken after fn has run, so children it added here are visited. Weak references let fn
    // destroy or move objects without breaking the loop.
    std::vector<Ref<GameObject>> kids;
    kids.reserve(children_.size());
    for (auto& c : children_) kids.emplace_back(c.get());
    for (auto& k : kids)
        if (GameObject* g = k.Get()) g->Walk(fn, includeInactive);
}

// The back pointers are set before the engine sees the component. Inside a BuildScope its awake is
// queued until the scope ends; otherwise it is refreshed at once.
void GameObject::AttachComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    raw->engine_ = engine_;
    components_.push_back(std::move(c));
    Engine::NoteHierarchyChange();
    engine_->Register(raw);
    if (destroying_) {
        // Goes with its object, without hooks: it was never part of the live scene.
        raw->destroying_ = true;
        Log::Warning("[GameObject] a component was added to \"" + name_ + "\" while it is being destroyed");
    } else if (engine_->Building())
        engine_->QueueAwake(raw);
    else
        engine_->RefreshComponent(raw);
}

void GameObject::RefuseComponent(const std::type_info& component, const std::type_info& transform) const {
    Log::Error("[GameObject] " + TypeName(component) + " not added to \"" + name_ + "\": it needs a " +
               TypeName(transform) + ", and an object keeps the transform it was made with (GameObject::Create<" +
               TypeName(transform) + ">)");
}

namespace {
// The first part must name a root. If the rest fails under one root, the next root of that name is
// tried.
GameObject* FindByPath(std::string_view path, bool includeInactive) {
    auto parts = SplitPath(path);
    if (parts.empty()) return nullptr;
    GameObject* found = nullptr;
    detail::ForEachLoadedRoot([&](GameObject& root) {
        if (found || root.name() != parts[0] || root.IsDestroyQueued()) return;
        if (!includeInactive && !root.activeInHierarchy()) return;
        GameObject* cur = &root;
        for (size_t i = 1; i < parts.size() && cur; ++i) {
            GameObject* next = nullptr;
            for (int k = 0; k < cur->childCount(); ++k) {
                GameObject* c = cur->GetChild(k);
                if ((includeInactive || c->activeInHierarchy()) && !c->IsDestroyQueued() && c->name() == parts[i]) {
                    next = c;
                    break;
                }
            }
            cur = next;
        }
        found = cur;
    });
    return found;
}
} // namespace

// Any slash selects the path search, so an object whose own name holds a slash can't be found by
// that name.
GameObject* GameObject::Find(std::string_view nameOrPath, bool includeInactive) {
    if (nameOrPath.find('/') != std::string_view::npos) return FindByPath(nameOrPath, includeInactive);
    GameObject* found = nullptr;
    detail::ForEachLoadedRoot([&](GameObject& root) {
        if (found) return;
        root.Walk(
            [&](GameObject& g) {
                if (!found && g.name() == nameOrPath && !g.destroyQueued_) found = &g;
            },
            includeInactive);
    });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

// Active objects only, parents before their children, scene by scene.
std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    detail::ForEachLoadedRoot([&](GameObject& root) {
        root.Walk(
            [&](GameObject& g) {
                if (g.tag_ == tag && !g.destroyQueued_) out.push_back(&g);
            },
            false);
    });
    return out;
}

void Destroy(Object* object) {
    if (object) Engine::Of(object).QueueDestroy(object);
}

void DestroyImmediate(Object* object) {
    if (object) Engine::Of(object).DestroyNow(object);
}

void DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    while (go->parent()) go = go->parent();
    Engine& e = Engine::Of(go);
    Scene* from = go->scene();
    Scene& to = e.DontDestroyScene();
    if (from == &to) return;
    e.MoveRootToScene(go, to);
}

} // namespace eng
