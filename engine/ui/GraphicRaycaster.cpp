/*
 * Walks the object tree under a canvas and reports each graphic the screen point lands on. Parents
 * come before children and siblings in order, with one counter running through the walk, so a
 * larger depth means later in the hierarchy. EventSystem sorts the hits by it.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace eng {

namespace {
bool IsOverlay(const Canvas* c) { return c && c->renderMode() == RenderMode::ScreenSpaceOverlay; }

void Collect(GameObject& go, GraphicRaycaster& self, Vec2 screen, int& depth, std::vector<RaycastResult>& out) {
    // Cuts off the whole subtree, not just this object.
    if (!go.activeInHierarchy()) return;
    // A nested canvas with its own raycaster answers for itself.
    if (auto* other = go.GetComponent<GraphicRaycaster>(); other && other != &self && other->isActiveAndEnabled())
        return;
    for (auto* g : go.GetComponents<Graphic>()) {
        // Counted before the checks, so skipped graphics use up a number too; only the order
        // matters.
        ++depth;
        if (!g->isActiveAndEnabled() || !g->raycastTarget()) continue;
        Vec3 world;
        float distance = 0;
        if (!g->Raycast(screen, world, distance)) continue;
        if (!CanvasGroup::AllowsRaycasts(go)) continue;
        Canvas* c = g->canvas();
        RaycastResult r;
        r.gameObject = &go;
        r.module = &self;
        r.distance = distance;
        r.sortingOrder = c ? c->sortingOrder() : 0;
        r.depth = depth;
        r.screenPosition = screen;
        r.worldPosition = world;
        out.push_back(r);
    }
    std::vector<Ref<GameObject>> kids;
    for (GameObject* k : go.children()) kids.emplace_back(k);
    // Held by reference, so a child that is gone when its turn comes is skipped.
    for (auto& k : kids)
        if (GameObject* g = k.Get()) Collect(*g, self, screen, depth, out);
}
} // namespace

void GraphicRaycaster::Raycast(Vec2 screen, std::vector<RaycastResult>& results) {
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->isActiveAndEnabled()) return;
    int depth = 0;
    Collect(gameObject(), *this, screen, depth, results);
}

int GraphicRaycaster::sortOrderPriority() const {
    Canvas* c = GetComponent<Canvas>();
    // INT_MIN keeps other canvases below even an overlay with sorting order -5.
    return IsOverlay(c) ? c->sortingOrder() : INT_MIN;
}

int GraphicRaycaster::renderOrderPriority() const {
    Canvas* c = GetComponent<Canvas>();
    return IsOverlay(c) ? 0 : INT_MIN;
}

} // namespace eng
