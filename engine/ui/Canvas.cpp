/*
 * Registers the canvas with the interface system and keeps a root screen-space canvas covering the
 * screen. Nested canvases take their mode, their camera and, unless they override it, their
 * sorting order from the topmost enabled canvas above them. Changes of mode or scale end in
 * FitToScreen, which writes the scale, anchors, size and position.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiSystem.h"

namespace eng {

void Canvas::OnEnable() {
    UiSystem::Current().AddCanvas(this);
    FitToScreen();
}

void Canvas::OnDisable() {
    if (Engine* e = Engine::TryCurrent())
        if (UiSystem* ui = e->FindService<UiSystem>()) ui->RemoveCanvas(this);
}

RenderMode Canvas::renderMode() const {
    Canvas* root = rootCanvas();
    return root && root != this ? root->renderMode_ : renderMode_;
}

void Canvas::SetRenderMode(RenderMode mode) {
    if (mode == renderMode_) return;
    renderMode_ = mode;
    Engine::NoteHierarchyChange();
    if (mode == RenderMode::WorldSpace) {
        float s = 1.f / kWorldPixelsPerUnit;
        rectTransform().SetLocalScale({s, s, s});
    }
    // Returns early for world space, so the 1/100 scale set above survives; on the way back to
    // screen space it overwrites that scale.
    FitToScreen();
}

int Canvas::sortingOrder() const {
    if (overrideSorting_ || isRootCanvas()) return sortingOrder_;
    Canvas* root = rootCanvas();
    return root ? root->sortingOrder_ : sortingOrder_;
}

void Canvas::SetScaleFactor(float s) {
    ownScale_ = std::isfinite(s) && s > 1e-4f ? s : 1.f;
    FitToScreen();
}

Canvas* Canvas::Of(const GameObject& go) {
    for (const GameObject* g = &go; g; g = g->parent())
        for (auto* c : g->GetComponents<Canvas>())
            if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

bool Canvas::isRootCanvas() const {
    GameObject* p = gameObject().parent();
    // Of skips disabled canvases, so a canvas below only disabled ones counts as a root.
    return !p || !Of(*p);
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    for (GameObject* p = gameObject().parent(); p; p = p->parent())
        if (Canvas* c = Of(*p)) {
            root = c;
            // Resumes from the object of the canvas just found, so the last one found is the
            // topmost; with none above, the result is this canvas.
            p = &c->gameObject();
        }
    return const_cast<Canvas*>(root);
}

const CanvasCamera& Canvas::worldCamera() const {
    Canvas* root = rootCanvas();
    const CanvasCamera& own = root && root != this ? root->camera_ : camera_;
    return own ? own : CanvasCamera::Default();
}

Vec3 Canvas::WorldToScreenPoint(Vec3 world) const {
    if (renderMode() != RenderMode::WorldSpace) return {world.x, world.y, 0};
    return worldCamera().worldToScreen(world);
}

void Canvas::ScreenPointToRay(Vec2 screen, Vec3& origin, Vec3& direction) const {
    if (renderMode() != RenderMode::WorldSpace) {
        origin = {screen.x, screen.y, -1e4f};
        direction = {0, 0, 1};
        return;
    }
    worldCamera().screenToRay(screen, origin, direction);
}

void Canvas::FitToScreen() {
    if (!isRootCanvas() || renderMode_ == RenderMode::WorldSpace) return;
    auto* scaler = GetComponent<CanvasScaler>();
    // While a scaler is being disabled, Applies() is already false, so this falls back to
    // ownScale_.
    scaleFactor_ = scaler && scaler->Applies() ? scaler->ComputeScaleFactor() : ownScale_;
    if (!std::isfinite(scaleFactor_) || scaleFactor_ <= 1e-4f) scaleFactor_ = 1;
    RectTransform& rt = rectTransform();
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    float s = scaleFactor_;
    if (!(rt.localScale() == Vec3{s, s, s})) rt.SetLocalScale({s, s, s});
    if (!(rt.anchorMin() == Vec2{0, 0}) || !(rt.anchorMax() == Vec2{0, 0}) || !(rt.pivot() == Vec2{0.5f, 0.5f}))
        rt.Set({0, 0}, {0, 0}, {0.5f, 0.5f}, rt.anchoredPosition(), rt.sizeDelta());
    // The size is in canvas units: a 2160x3840 screen at factor 2 gives 1080x1920, which the scale
    // brings back to full pixels.
    rt.SetSizeDelta({w / s, h / s});
    Vec3 centre{w / 2, h / 2, 0};
    if (Vec3::Distance(rt.position(), centre) > 1e-4f) rt.SetPosition(centre);
}

} // namespace eng
