#pragma once
// The town camera: what a tap hits in the 3D town (a lot, a building, the
// town ground or nothing), and the camera's moves between towns (its parent
// slides sideways) and between its reference poses (home page, town page,
// completion show). A tap counts in the frame the finger goes down, unless
// an interface element lies under it. It only raises callbacks; the town
// page decides what follows.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Multicast.h"
#include "engine/core/Object.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Physics.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

class Building;
class Town;
class TownLot;

class TownCameraManager : public eng::Component {
public:
    eng::Ref<eng::Transform> _cameraParent;
    eng::Ref<eng::Camera> _camera;
    // Poses in the camera parent's space.
    eng::Ref<eng::Transform> _homeRefTransform;
    eng::Ref<eng::Transform> _activeRefTransform;
    eng::Ref<eng::Transform> _completeRefTransform;
    float _poseAnimDuration = 0.25f;
    bool _isSelectEnabled = true;
    float _tapRadius = 0.02f;
    float _tapMaxDistance = 600;
    int _tapLayerMask = eng::Physics::kDefaultRaycastLayers;

    eng::Multicast<Town*> SelectTownCallback;
    eng::Multicast<TownLot*> SelectTownLotCallback;
    eng::Multicast<Building*> SelectBuildingCallback;
    eng::Multicast<> SelectNothingCallback;

    eng::Camera* Camera() const { return _camera.Get(); }
    eng::Transform* HomeRefTransform() const { return _homeRefTransform.Get(); }
    eng::Transform* ActiveRefTransform() const { return _activeRefTransform.Get(); }
    eng::Transform* CompleteRefTransform() const { return _completeRefTransform.Get(); }

    // The camera parent's world x at once; y and z stay.
    void UpdateCameraX(float x);
    // To the pose's local position and rotation (the short way) together,
    // over `duration` or the pose animation duration.
    eng::Sequence AnimateDisplacement(eng::Transform* pose, std::optional<float> duration = std::nullopt);
    eng::Tween AnimateCameraX(float x, float duration);
    void SetSelectEnabled(bool value) { _isSelectEnabled = value; }
    bool IsSelectEnabled() const { return _isSelectEnabled; }

    // Whether an interface element lies under a screen point.
    static bool IsOverInterface(eng::Vec2 screen);
    // What a tap at a screen point selects, by the tag of the collider the
    // probe hits: "TownLot", "Building", "Town"; anything else is nothing.
    void SelectAt(eng::Vec2 screen);

protected:
    void Update() override;
};
