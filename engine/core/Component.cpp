#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace eng {

Component::~Component() {
    // A component freed without going through destroy (it was added to an
    // object already being destroyed) must not stay in the update list.
    if (registryIndex_ != static_cast<size_t>(-1) && engine_) engine_->Unregister(this);
}

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (IsAlive() && !destroying_ && engine_) engine_->RefreshComponent(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return (engine_ ? *engine_ : Engine::Current()).Routines().Start(std::move(routine), this);
}

void Component::StopRoutine(const RoutineHandle& handle) {
    if (handle.Valid()) (engine_ ? *engine_ : Engine::Current()).Routines().Stop(handle.State());
}

void Component::StopAllRoutines() {
    if (routineCount_ > 0) (engine_ ? *engine_ : Engine::Current()).Routines().StopAllOf(this);
}

} // namespace eng
