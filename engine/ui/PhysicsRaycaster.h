#pragma once
// Pointer hits on world colliders, through the camera on the same object:
// every collider the ray from the camera through the screen point meets,
// nearest first, within the camera's far plane and the event mask.
#include "engine/scene/Physics.h"
#include "engine/ui/BaseRaycaster.h"

namespace eng {

class PhysicsRaycaster : public BaseRaycaster {
public:
    int eventMask() const { return eventMask_; }
    void SetEventMask(int mask) { eventMask_ = mask; }
    void Raycast(Vec2 screen, std::vector<RaycastResult>& results) override;

private:
    int eventMask_ = Physics::kDefaultRaycastLayers;
};

} // namespace eng
