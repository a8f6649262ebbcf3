/*
 * Registers a raycaster with the event system while it is enabled.
 */
#include "engine/ui/BaseRaycaster.h"

#include "engine/ui/EventSystem.h"

namespace eng {

const std::string& RaycastResult::tag() const {
    // The returned reference must outlive the call, so hits without an object share this string.
    static const std::string none;
    GameObject* g = gameObject.Get();
    return g ? g->tag() : none;
}

void BaseRaycaster::OnEnable() { EventSystem::Current().AddRaycaster(this); }

void BaseRaycaster::OnDisable() {
    if (Engine* e = Engine::TryCurrent())
        if (auto* es = e->FindService<EventSystem>()) es->RemoveRaycaster(this);
}

} // namespace eng
