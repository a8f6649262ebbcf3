#pragma once
// How a world-space canvas meets the screen: the two projections the
// interface needs from a camera. By default the scene's main camera; with no
// camera at all, an orthographic view of 5 units half-height looking down +z
// from z = -10 stands in.
#include <functional>

#include "engine/core/Math.h"

namespace eng {

class Camera;

struct CanvasCamera {
    // World point to screen pixels; z is the distance in front of the camera.
    std::function<Vec3(Vec3)> worldToScreen;
    // Screen pixels to a world ray (origin, unit direction).
    std::function<void(Vec2, Vec3&, Vec3&)> screenToRay;

    explicit operator bool() const { return worldToScreen && screenToRay; }

    // An orthographic camera at (center, z) looking down +z, showing
    // 2 * orthographicSize world units of the screen's height.
    static CanvasCamera Orthographic(Vec2 center, float orthographicSize, float z = -10);
    // Through `camera` while it lives, the stand-in after.
    static CanvasCamera Of(Camera* camera);
    // The camera of world-space canvases that have none of their own.
    static const CanvasCamera& Default();
    // An empty one brings back the main camera.
    static void SetDefault(CanvasCamera camera);
};

} // namespace eng
