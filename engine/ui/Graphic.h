#pragma once
// Base of everything drawn on a canvas: a colour, whether touches stop at
// it, and the hit test of its rectangle (clipped by masks above it).
#include "engine/ui/UiBehaviour.h"

namespace eng {

class Canvas;

class Graphic : public UiBehaviour {
public:
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool v) { raycastTarget_ = v; }
    // A multiplier on the colour that selectables use for their states.
    Color tint() const { return tint_; }
    void SetTint(Color c) { tint_ = c; }
    Canvas* canvas() const;
    // The colour as drawn: colour times tint times the canvas groups' tints,
    // alpha times their alphas, greyed by their saturation.
    Color EffectiveColor() const;
    // The same from the groups' tint and saturation found by a walk
    // (CanvasGroup::EffectiveTint and EffectiveSaturation of its object).
    Color EffectiveColor(Color groupTint, float groupSaturation) const;

    // Whether a touch at `screen` lands on this graphic's rectangle inside
    // every mask above it; gives where and at what distance along the ray.
    bool Raycast(Vec2 screen, Vec3& world, float& distance) const;

protected:
    void OnEnable() override { SetLayoutDirty(); }
    void OnDisable() override { SetLayoutDirty(); }
    // Its preferred size changed, or it came or went.
    void SetLayoutDirty();

private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
    bool raycastTarget_ = true;
};

} // namespace eng
