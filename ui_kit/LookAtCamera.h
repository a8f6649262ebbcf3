#pragma once
// Keeps its object facing a camera (name tags over the town's people).
#include "engine/core/Component.h"
#include "engine/scene/Camera.h"

class LookAtCamera : public eng::Component {
public:
    eng::Ref<eng::Camera> _mainCamera;  // the main camera when unset
    bool _lookAtOnStart = true;
    bool _lookAtOnUpdate = true;

    void UpdateLookAt();

protected:
    void Start() override {
        if (_lookAtOnStart) UpdateLookAt();
    }
    void Update() override {
        if (_lookAtOnUpdate) UpdateLookAt();
    }
};
