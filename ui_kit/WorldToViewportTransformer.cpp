/*
 * Viewport coordinates run from 0 to 1, so subtracting 0.5 centres them: x 0.75 on a 1920-wide
 * canvas gives 480.
 */
#include "ui_kit/WorldToViewportTransformer.h"

using namespace eng;

Vec2 WorldToViewportTransformer::GetViewportPos(Vec3 worldPos) const {
    Camera* camera = _mainCamera.Get() ? _mainCamera.Get() : Camera::main();
    RectTransform* canvas = _canvasRectTransform.Get();
    // This zero result equals that of a centred point.
    if (!camera || !canvas) return {};
    Vec3 v = camera->WorldToViewportPoint(worldPos);
    Vec2 size = canvas->rect().size();
    return {(v.x - 0.5f) * size.x, (v.y - 0.5f) * size.y};
}
