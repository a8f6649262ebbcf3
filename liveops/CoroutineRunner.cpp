/*
 * Creates the host object on the first request, keeps it across scene loads and returns the same
 * component for as long as its reference holds.
 */
#include "liveops/CoroutineRunner.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace Services {

CoroutineRunner* CoroutineRunner::Instance() {
    if (CoroutineRunner* host = instance_.Get()) return host;
    if (!eng::Engine::TryCurrent()) return nullptr;
    auto* go = eng::GameObject::Create(ObjectName);
    auto* host = go->AddComponent<CoroutineRunner>();
    eng::DontDestroyOnLoad(go);
    instance_ = eng::Ref<CoroutineRunner>(host);
    return host;
}

} // namespace Services
