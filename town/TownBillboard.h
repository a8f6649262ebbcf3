#pragma once
// Keeps a world-space icon turned like the camera, so it faces the screen
// square and upright while the camera moves between towns and poses.
#include "engine/core/Component.h"
#include "engine/scene/Camera.h"

class TownBillboard : public eng::Component {
public:
    eng::Ref<eng::Camera> _camera;  // the main camera when unset

    void Face();

protected:
    void Start() override { Face(); }
    void LateUpdate() override { Face(); }
};
