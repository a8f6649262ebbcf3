/*
 * Turns a finger press into one selection callback and builds the camera's moves. Update drops
 * presses while selecting is off or over the interface, and SelectAt probes the scene for the
 * rest. Sideways moves go to the camera's parent while poses act on the camera's local transform,
 * so the two can run without overwriting each other.
 */
#include "town/TownCameraManager.h"

#include <cmath>
#include <memory>

#include "core/GameConstants.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/scene/Collider.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "town/Building.h"
#include "town/Town.h"
#include "town/TownLot.h"

using namespace eng;

namespace {

// Turns from a to b at an even rate for t from 0 to 1. Both must be unit quaternions, since the
// dot product is used as the cosine of the angle between them.
Quat Slerp(Quat a, Quat b, float t) {
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // The short way round.
    if (dot < 0) {
        // A quaternion and its negative are the same rotation, so flipping one changes only the
        // path taken, not the end.
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    // Close to 1 the sine below nears 0 and the division would break down, so nearly equal
    // rotations are mixed linearly and brought back to unit length.
    if (dot > 0.9995f) {
        Quat q{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
        float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
        return {q.x / n, q.y / n, q.z / n, q.w / n};
    }
    const float theta = std::acos(dot);
    const float s = std::sin(theta);
    // At t = 0 the weights are 1 and 0, at t = 1 they are 0 and 1.
    const float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

} // namespace

void TownCameraManager::Update() {
    if (!_isSelectEnabled || !Input::GetMouseButtonDown(0)) return;
    const Vec2 pointer = Input::mousePosition();
    if (IsOverInterface(pointer)) return;
    SelectAt(pointer);
}

bool TownCameraManager::IsOverInterface(Vec2 screen) {
    Engine* engine = Engine::TryCurrent();
    if (!engine) return false;
    for (const RaycastResult& r : EventSystem::Current().RaycastAll(screen)) {
        // World colliders seen by a physics raycaster are the town, not the interface.
        if (dynamic_cast<PhysicsRaycaster*>(r.module.Get())) continue;
        if (r.isValid()) return true;
    }
    return false;
}

// Raises exactly one callback per call. A collider with a known tag but no matching component
// drops out of its branch and ends as a selection of nothing.
void TownCameraManager::SelectAt(Vec2 screen) {
    eng::Camera* camera = _camera.Get();
    RaycastHit hit;
    if (!camera || !Physics::SphereCast(camera->ScreenPointToRay(screen), _tapRadius, hit, _tapMaxDistance, _tapLayerMask) ||
        !hit.collider) {
        SelectNothingCallback.Invoke();
        return;
    }
    const Collider& collider = *hit.collider;
    const std::string& tag = collider.gameObject().tag();
    if (tag == GameConstants::TagTownLot) {
        if (TownLot* lot = TownLot::GetFromCollider(collider)) return SelectTownLotCallback.Invoke(lot);
    } else if (tag == GameConstants::TagBuilding) {
        if (Building* building = Building::GetFromCollider(collider)) return SelectBuildingCallback.Invoke(building);
    } else if (tag == GameConstants::TagTown) {
        if (Town* town = Town::GetFromCollider(collider)) return SelectTownCallback.Invoke(town);
    }
    SelectNothingCallback.Invoke();
}

void TownCameraManager::UpdateCameraX(float x) {
    Transform* parent = _cameraParent.Get();
    if (!parent) return;
    Vec3 p = parent->position();
    parent->SetPosition({x, p.y, p.z});
}

Sequence TownCameraManager::AnimateDisplacement(Transform* pose, std::optional<float> duration) {
    eng::Camera* camera = _camera.Get();
    if (!camera || !pose) return {};
    const float d = duration.value_or(_poseAnimDuration);
    Transform* t = &camera->transform();
    const Quat to = pose->localRotation();
    // The turn starts from where the camera faces when the move begins.
    auto from = std::make_shared<Quat>(t->localRotation());
    Sequence s = Sequence::Create(this);
    s.Append(tween::LocalMove(t, pose->localPosition(), d));
    s.Join(tween::To<float>(
               camera, [] { return 0.f; }, [t, from, to](float k) { t->SetLocalRotation(Slerp(*from, to, k)); }, 1.f, d)
               .OnStart(camera, [t, from] { *from = t->localRotation(); }));
    return s;
}

Tween TownCameraManager::AnimateCameraX(float x, float duration) {
    return tween::MoveX(_cameraParent.Get(), x, duration);
}
