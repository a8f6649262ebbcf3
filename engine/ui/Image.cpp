#include "engine/ui/Image.h"

#include <cmath>

#include "engine/ui/Canvas.h"

namespace eng {

void Image::SetSprite(std::optional<Sprite> s) {
    if (s == sprite_) return;
    sprite_ = std::move(s);
    SetLayoutDirty();
}

void Image::SetFillAmount(float v) { fillAmount_ = std::isfinite(v) ? math::Clamp01(v) : 0.f; }

Vec2 Image::NativeSize() const {
    if (!sprite_) return {0, 0};
    Canvas* c = canvas();
    float ref = c ? c->referencePixelsPerUnit() : 100.f;
    float ppu = sprite_->pixelsPerUnit > 0 ? sprite_->pixelsPerUnit : 100.f;
    return sprite_->size * (ref / ppu);
}

void Image::SetNativeSize() {
    if (!sprite_) return;
    RectTransform& rt = rectTransform();
    rt.SetAnchorMax(rt.anchorMin());
    rt.SetSizeDelta(NativeSize());
}

Rect Image::DrawRect() const { return DrawRectIn(rectTransform().rect()); }

Rect Image::DrawRectIn(Rect r) const {
    if (!preserveAspect_ || !sprite_ || sprite_->size.x <= 0 || sprite_->size.y <= 0 || r.width <= 0 || r.height <= 0)
        return r;
    float spriteAspect = sprite_->size.x / sprite_->size.y, rectAspect = r.width / r.height;
    Vec2 pivot = rectTransform().pivot();
    if (spriteAspect > rectAspect) {
        float h = r.width / spriteAspect;
        return {r.x, r.y + (r.height - h) * pivot.y, r.width, h};
    }
    float w = r.height * spriteAspect;
    return {r.x + (r.width - w) * pivot.x, r.y, w, r.height};
}

} // namespace eng
