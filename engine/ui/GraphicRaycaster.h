#pragma once
// Hits on the graphics of its canvas: enabled graphics that are raycast
// targets, under canvas groups that block raycasts, inside every mask above
// them. Graphics later in the hierarchy are drawn on top and come first.
// Nested canvases with a raycaster of their own are left to it.
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class Canvas;

class GraphicRaycaster : public BaseRaycaster {
public:
    using RequiredTransform = RectTransform;  // it sits on a canvas
    void Raycast(Vec2 screen, std::vector<RaycastResult>& results) override;
    // Screen-space overlay canvases sit above everything, by sorting order.
    int sortOrderPriority() const override;
    int renderOrderPriority() const override;
    bool hitsInterface() const override { return true; }
};

} // namespace eng
