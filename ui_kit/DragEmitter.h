#pragma once
// A pointer drag in world space (dragging a person across the town): start,
// each move of at least a threshold since the last reported point, and end,
// at the pointer's world point at a depth in front of the input camera.
// With the interface check a press on an interface element starts no drag,
// and moves over one are skipped.
#include "engine/core/Component.h"
#include "engine/core/Json.h"
#include "engine/core/Multicast.h"
#include "engine/scene/Camera.h"

class DragEmitter : public eng::Component {
public:
    bool _isEmit = true;
    bool _isCheckUI = true;
    eng::Ref<eng::Camera> _inputCamera;  // the main camera when unset
    float _cameraDepth = 0;
    float _dragDistanceThreshold = 0;
    void Read(eng::JsonReader& r) {
        r.Read("_isEmit", _isEmit);
        r.Read("_isCheckUI", _isCheckUI);
        r.Read("_cameraDepth", _cameraDepth);
        r.Read("_dragDistanceThreshold", _dragDistanceThreshold);
    }

    eng::Multicast<eng::Vec3> DragStartCallback;
    eng::Multicast<eng::Vec3, eng::Vec3> DraggingCallback;  // previous and new point
    eng::Multicast<eng::Vec3> DragEndCallback;

    bool IsDragging() const { return _isDragging; }
    bool IsEmit() const { return _isEmit; }
    void SetIsEmit(bool value) { _isEmit = value; }

protected:
    void Update() override;

private:
    bool PointerOverUi() const;
    bool _isDragging = false;
    eng::Vec3 _dragLastPosition{};
};
