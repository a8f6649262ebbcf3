/*
 * Passes the static scene calls to the current Engine, which holds the loaded scenes and both
 * events, so nothing is stored here. Subscribers to those events therefore belong to one engine.
 * The remaining code lists a scene's roots and attaches a callback to a background operation.
 */
#include "engine/core/Scene.h"

#include "engine/core/Engine.h"

namespace eng {

// The pointers are borrowed, as the scene keeps ownership. Roots queued for destruction are left
// out, so the list can be shorter than roots().
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (auto& r : roots_)
        if (!r->IsDestroyQueued()) out.push_back(r.get());
    return out;
}

void AsyncOperation::OnCompleted(Owner owner, std::function<void()> fn) const {
    Delegate<void()> d(std::move(owner), std::move(fn));
    // An operation without state counts as done, so s_ is non-null in the branch that queues.
    if (IsDone())
        Guarded("[Scene] a load completion threw", [&] { d.Run(); });
    else
        s_->completed.Add(std::move(d));
}

void SceneManager::RegisterScene(const std::string& name, Builder builder) {
    Engine::Current().RegisterScene(name, std::move(builder));
}
bool SceneManager::IsRegistered(const std::string& name) { return Engine::Current().IsSceneRegistered(name); }
bool SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    return Engine::Current().LoadScene(name, mode);
}
AsyncOperation SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    return Engine::Current().LoadSceneAsync(name, mode);
}
AsyncOperation SceneManager::UnloadSceneAsync(const std::string& name) {
    return Engine::Current().UnloadSceneAsync(name);
}
Scene* SceneManager::GetActiveScene() { return &Engine::Current().ActiveScene(); }
bool SceneManager::SetActiveScene(Scene* scene) { return Engine::Current().SetActiveScene(scene); }
Scene* SceneManager::GetSceneByName(const std::string& name) { return Engine::Current().FindScene(name); }
// Leaves one entry out of the count: three entries give 2.
int SceneManager::sceneCount() { return static_cast<int>(Engine::Current().LoadedScenes().size()) - 1; }
Multicast<Scene*, LoadSceneMode>& SceneManager::sceneLoaded() { return Engine::Current().sceneLoaded; }
Multicast<Scene*>& SceneManager::sceneUnloaded() { return Engine::Current().sceneUnloaded; }

} // namespace eng
