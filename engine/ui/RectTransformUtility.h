#pragma once
// Screen pixels to and from interface rectangles, through the canvas the
// rectangle belongs to (directly for screen-space canvases, through the
// canvas camera for world-space ones).
#include "engine/ui/RectTransform.h"

namespace eng {

class RectTransformUtility {
public:
    // Where the ray through `screen` meets the rectangle's plane; false when it
    // runs parallel or the plane is behind the camera. `distance` is along the
    // ray for world-space canvases and 0 for screen-space ones.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rt, Vec2 screen, Vec3& world,
                                                   float* distance = nullptr);
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rt, Vec2 screen, Vec2& local);
    static bool RectangleContainsScreenPoint(const RectTransform& rt, Vec2 screen);
    static Vec3 WorldToScreenPoint(const RectTransform& onCanvas, Vec3 world);
    // The screen-pixel bounding box of the rectangle's corners.
    static Rect ScreenRect(const RectTransform& rt);
};

} // namespace eng
