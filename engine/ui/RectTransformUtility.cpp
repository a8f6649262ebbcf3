/*
 * Casts a ray from a screen pixel onto a rectangle's plane, and maps world points back to pixels.
 * The local-point and containment tests build on that cast, so they report false when it fails.
 * The canvas found for the rectangle decides the mapping in both directions.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/ui/Canvas.h"

namespace eng {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rt, Vec2 screen, Vec3& world,
                                                              float* distance) {
    Canvas* canvas = Canvas::Of(rt.gameObject());
    // With no canvas the ray keeps these values and runs along +z through the pixel, which agrees
    // with WorldToScreenPoint returning x and y unchanged in that case.
    Vec3 origin{screen.x, screen.y, -1e4f}, dir{0, 0, 1};
    bool worldSpace = canvas && canvas->renderMode() == RenderMode::WorldSpace;
    if (canvas) canvas->ScreenPointToRay(screen, origin, dir);
    Affine3 m = rt.LocalToWorld();
    Vec3 p0 = m.t, n = Vec3::Cross(m.cx, m.cy);
    float denom = Vec3::Dot(dir, n);
    // A zero-scaled axis gives a zero normal, so a flattened rectangle also stops here, before the
    // division by denom.
    if (std::fabs(denom) < 1e-12f) return false;
    float t = Vec3::Dot(p0 - origin, n) / denom;
    if (worldSpace && t < 0) return false;
    world = origin + dir * t;
    if (distance) *distance = worldSpace ? t : 0.f;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rt, Vec2 screen, Vec2& local) {
    Vec3 world;
    if (!ScreenPointToWorldPointInRectangle(rt, screen, world)) return false;
    local = rt.InverseTransformPoint(world).xy();
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rt, Vec2 screen) {
    Vec2 local;
    return ScreenPointToLocalPointInRectangle(rt, screen, local) && rt.rect().Contains(local);
}

Vec3 RectTransformUtility::WorldToScreenPoint(const RectTransform& onCanvas, Vec3 world) {
    Canvas* canvas = Canvas::Of(onCanvas.gameObject());
    return canvas ? canvas->WorldToScreenPoint(world) : Vec3{world.x, world.y, 0};
}

Rect RectTransformUtility::ScreenRect(const RectTransform& rt) {
    auto corners = rt.GetWorldCorners();
    // Inverted infinities let the first corner set all four bounds.
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (auto& c : corners) {
        Vec3 s = WorldToScreenPoint(rt, c);
        x0 = std::min(x0, s.x);
        y0 = std::min(y0, s.y);
        x1 = std::max(x1, s.x);
        y1 = std::max(y1, s.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

} // namespace eng
