#pragma once
// The root of a tree of interface elements. Screen-space canvases cover the
// screen (their rectangle is the screen in canvas units, scaled by the
// scaler's factor, so world coordinates below them are screen pixels);
// world-space canvases sit in the scene at 100 interface pixels per world
// unit and meet the screen through a camera.
#include "engine/core/Engine.h"
#include "engine/ui/CanvasCamera.h"
#include "engine/ui/UiBehaviour.h"

namespace eng {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public UiBehaviour {
public:
    static constexpr float kWorldPixelsPerUnit = 100;

    RenderMode renderMode() const;
    // Switching to world space scales the canvas to 1/100 so that interface
    // pixels become hundredths of a world unit.
    void SetRenderMode(RenderMode mode);
    // Higher sorts draw, and take touches, above lower ones.
    int sortingOrder() const;
    void SetSortingOrder(int order) {
        if (order != sortingOrder_) Engine::NoteHierarchyChange();
        sortingOrder_ = order;
    }
    // Nested canvases share their root's order unless this is set.
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool v) {
        if (v != overrideSorting_) Engine::NoteHierarchyChange();
        overrideSorting_ = v;
    }
    // The scaler's factor when the canvas has one, else the one set here.
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float s);
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float v) { referencePixelsPerUnit_ = v; }

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The nearest enabled canvas at or above `go`.
    static Canvas* Of(const GameObject& go);

    // The camera of a world-space canvas; the default one when unset.
    const CanvasCamera& worldCamera() const;
    void SetWorldCamera(CanvasCamera camera) {
        camera_ = std::move(camera);
        Engine::NoteHierarchyChange();
    }

    Vec3 WorldToScreenPoint(Vec3 world) const;
    void ScreenPointToRay(Vec2 screen, Vec3& origin, Vec3& direction) const;

    // Covers the screen again (root screen-space canvases; others ignore it).
    void FitToScreen();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1;
    float ownScale_ = 1;
    float referencePixelsPerUnit_ = 100;
    CanvasCamera camera_;
};

} // namespace eng
