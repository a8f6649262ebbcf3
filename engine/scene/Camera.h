#pragma once
// A camera: where the view is and how the world maps onto the screen. It
// looks along its transform's +z with +y up; scale plays no part. Viewport
// points run 0..1 from the bottom-left, screen points are pixels from the
// bottom-left, and z of either is the depth along the camera's forward axis.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene/Physics.h"

namespace eng {

class Camera : public Component {
public:
    bool orthographic = false;
    float orthographicSize = 5;  // half the view's height, world units
    float fieldOfView = 60;      // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;  // drawn in increasing order
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    int cullingMask = LayerMask::kEverything;

    // Screen width / height.
    float aspect() const;

    // The first enabled camera tagged "MainCamera", else the first enabled one.
    static Camera* main();
    // Enabled cameras by depth (ties in the order they were enabled).
    static std::vector<Camera*> allCameras();

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;
    // From the near plane through the point; unit direction.
    Ray ScreenPointToRay(Vec2 screen) const;
    Ray ViewportPointToRay(Vec2 viewport) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Half the view's size at depth 1 (perspective) or in world units (orthographic).
    Vec2 HalfExtent() const;
};

} // namespace eng
