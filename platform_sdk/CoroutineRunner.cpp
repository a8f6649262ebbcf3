#include "platform_sdk/CoroutineRunner.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace Brelith {
namespace {

// Reads null once the runner is destroyed, and for a runner of an engine
// that is gone.
eng::Ref<CoroutineRunnerMb>& Current() {
    static eng::Ref<CoroutineRunnerMb> runner;
    return runner;
}

} // namespace

void CoroutineRunnerMb::Awake() { eng::DontDestroyOnLoad(&gameObject()); }

void CoroutineRunnerMb::OnDestroy() { onDestroy.Invoke(); }

CoroutineRunnerMb& CoroutineRunner::Runner() {
    eng::Ref<CoroutineRunnerMb>& runner = Current();
    // One already queued for destruction would take new routines down with it.
    if (!runner || runner->gameObject().IsDestroyQueued()) {
        eng::GameObject* go = eng::GameObject::Create("CoroutineRunner");
        CoroutineRunnerMb* made = go->AddComponent<CoroutineRunnerMb>();
        made->onDestroy.Add(made, [made] {
            if (Current().Get() == made) Current().Reset();
        });
        runner = made;
    }
    return *runner;
}

eng::RoutineHandle CoroutineRunner::StartCoroutine(eng::Routine routine) {
    return Runner().StartRoutine(std::move(routine));
}

void CoroutineRunner::StopCoroutine(const eng::RoutineHandle& handle) { Runner().StopRoutine(handle); }

void CoroutineRunner::StopAllCoroutines() { Runner().StopAllRoutines(); }

} // namespace Brelith
