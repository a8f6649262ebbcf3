#pragma once
// Puts interface elements over world objects: a world point as an offset
// from the canvas centre, in canvas units.
#include "engine/core/Component.h"
#include "engine/scene/Camera.h"
#include "engine/ui/RectTransform.h"

class WorldToViewportTransformer : public eng::Component {
public:
    eng::Ref<eng::Camera> _mainCamera;  // the main camera when unset
    eng::Ref<eng::RectTransform> _canvasRectTransform;

    eng::Vec2 GetViewportPos(eng::Vec3 worldPos) const;
};
