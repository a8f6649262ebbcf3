/*
 * Builds the two projections as closures that read the screen size or look up the camera on each
 * call, so a stored CanvasCamera follows resizes and camera changes. Default returns one shared
 * slot, which SetDefault overwrites in place.
 */
#include "engine/ui/CanvasCamera.h"

#include "engine/core/Screen.h"
#include "engine/scene/Camera.h"

namespace eng {

CanvasCamera CanvasCamera::Orthographic(Vec2 center, float orthographicSize, float z) {
    CanvasCamera c;
    // Pixels per world unit follow the screen at call time.
    auto ppu = [orthographicSize] { return Screen::height() / (2.f * orthographicSize); };
    // With a half-height of 5 on a screen 1920 high, k is 192, so a point one unit above the
    // centre lands at 960 + 192 = 1152.
    c.worldToScreen = [=](Vec3 w) {
        float k = ppu();
        return Vec3{(w.x - center.x) * k + Screen::width() / 2.f, (w.y - center.y) * k + Screen::height() / 2.f, w.z - z};
    };
    c.screenToRay = [=](Vec2 s, Vec3& origin, Vec3& dir) {
        float k = ppu();
        origin = {(s.x - Screen::width() / 2.f) / k + center.x, (s.y - Screen::height() / 2.f) / k + center.y, z};
        dir = {0, 0, 1};
    };
    return c;
}

CanvasCamera CanvasCamera::Of(Camera* camera) {
    // The closures hold this Ref instead of the raw pointer, so once the camera is gone Get()
    // yields null and the fallback answers.
    Ref<Camera> ref(camera);
    static const CanvasCamera fallback = Orthographic({0, 0}, 5);
    CanvasCamera c;
    c.worldToScreen = [ref](Vec3 w) {
        Camera* cam = ref.Get();
        return cam ? cam->WorldToScreenPoint(w) : fallback.worldToScreen(w);
    };
    c.screenToRay = [ref](Vec2 s, Vec3& origin, Vec3& dir) {
        if (Camera* cam = ref.Get()) {
            Ray r = cam->ScreenPointToRay(s);
            origin = r.origin;
            dir = r.direction;
            return;
        }
        fallback.screenToRay(s, origin, dir);
    };
    return c;
}

namespace {
CanvasCamera MainOrFallback() {
    static const CanvasCamera fallback = CanvasCamera::Orthographic({0, 0}, 5);
    CanvasCamera c;
    c.worldToScreen = [](Vec3 w) {
        // Looked up anew each time, so a change of main camera takes effect on the next
        // projection.
        Camera* cam = Camera::main();
        return cam ? cam->WorldToScreenPoint(w) : fallback.worldToScreen(w);
    };
    c.screenToRay = [](Vec2 s, Vec3& origin, Vec3& dir) {
        if (Camera* cam = Camera::main()) {
            Ray r = cam->ScreenPointToRay(s);
            origin = r.origin;
            dir = r.direction;
            return;
        }
        fallback.screenToRay(s, origin, dir);
    };
    return c;
}

CanvasCamera& DefaultSlot() {
    static CanvasCamera c = MainOrFallback();
    return c;
}
} // namespace

const CanvasCamera& CanvasCamera::Default() { return DefaultSlot(); }
// An argument lacking either projection tests false and restores the main camera closures; holders
// of the reference from Default see the change.
void CanvasCamera::SetDefault(CanvasCamera camera) { DefaultSlot() = camera ? std::move(camera) : MainOrFallback(); }

} // namespace eng
