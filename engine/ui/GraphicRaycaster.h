#pragma once
// Hits on the graphics of its canvas: enabled graphics that are raycast
// targets, under canvas groups that block raycasts, inside every mask above
// them. Graphics later in the hierarchy are drawn on top and come first.
// Nested canvases with a raycaster of their own are left to it.
#include "engine/ui/BaseRaycaster.h"

namespace eng {

class Canvas;

class GraphicRaycaster : public BaseRaycaster {
public:
    void Raycast(Vec2 screen, std::vector<RaycastResult>& results) override;
    // Screen-space overlay canvases sit above everything, by sorting order.
    int sortOrderPriority() const override;
    int renderOrderPriority() const override;
    bool hitsInterface() const override { return true; }

protected:
    void Awake() override;
};

} // namespace eng
