#include "engine/ui/PhysicsRaycaster.h"

#include "engine/scene/Camera.h"

namespace eng {

void PhysicsRaycaster::Raycast(Vec2 screen, std::vector<RaycastResult>& results) {
    auto* cam = GetComponent<Camera>();
    if (!cam || !cam->isActiveAndEnabled()) return;
    Ray ray = cam->ScreenPointToRay(screen);
    for (const RaycastHit& hit : Physics::RaycastAll(ray, cam->farClipPlane, eventMask_ & cam->cullingMask)) {
        GameObject* go = hit.gameObject();
        if (!go) continue;
        RaycastResult r;
        r.gameObject = go;
        r.module = this;
        r.distance = hit.distance;
        r.screenPosition = screen;
        r.worldPosition = hit.point;
        results.push_back(r);
    }
}

} // namespace eng
