/*
 * Works out a graphic's drawn colour and its hit test on demand from its own state and the objects
 * above it, storing neither result.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransformUtility.h"

namespace eng {

Canvas* Graphic::canvas() const { return Canvas::Of(gameObject()); }

Color Graphic::EffectiveColor() const {
    return EffectiveColor(CanvasGroup::EffectiveTint(gameObject()), CanvasGroup::EffectiveSaturation(gameObject()));
}

Color Graphic::EffectiveColor(Color group, float s) const {
    Color c{color_.r * tint_.r * group.r, color_.g * tint_.g * group.g, color_.b * tint_.b * group.b,
            color_.a * tint_.a * group.a};
    if (s < 1) {
        // Each channel moves towards the weighted grey: pure red at saturation 0.5 has grey 0.299
        // and becomes about (0.65, 0.15, 0.15). Alpha is untouched.
        const float grey = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
        c = {grey + (c.r - grey) * s, grey + (c.g - grey) * s, grey + (c.b - grey) * s, c.a};
    }
    return c;
}

void Graphic::SetLayoutDirty() { LayoutRebuilder::MarkLayoutForRebuild(rectTransform()); }

bool Graphic::Raycast(Vec2 screen, Vec3& world, float& distance) const {
    const RectTransform& rt = rectTransform();
    if (!RectTransformUtility::ScreenPointToWorldPointInRectangle(rt, screen, world, &distance)) return false;
    // Tested in local space, so rotation and scale count. The outputs may already be written when
    // this returns false. Masks are sought from the parent up, so one on the graphic's own object
    // does not clip it.
    if (!rt.rect().Contains(rt.InverseTransformPoint(world).xy())) return false;
    for (GameObject* g = gameObject().parent(); g; g = g->parent())
        for (auto* m : g->GetComponents<Mask>())
            if (m->isActiveAndEnabled() && !m->ContainsScreenPoint(screen)) return false;
    return true;
}

} // namespace eng
