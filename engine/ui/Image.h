#pragma once
// A sprite (or a plain colour block when it has none) filling its rectangle.
#include <optional>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Sprite.h"

namespace eng {

class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    const std::optional<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::optional<Sprite> s);
    // Shown instead of the sprite while set (a button's pressed look).
    const std::optional<Sprite>& overrideSprite() const { return overrideSprite_; }
    void SetOverrideSprite(std::optional<Sprite> s) { overrideSprite_ = std::move(s); }
    const std::optional<Sprite>& activeSprite() const { return overrideSprite_ ? overrideSprite_ : sprite_; }
    Type type() const { return type_; }
    void SetType(Type t) { type_ = t; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int o) { fillOrigin_ = o; }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool v) { fillClockwise_ = v; }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float v);
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool v) { preserveAspect_ = v; }

    // The sprite's size in canvas units (pixels scaled by the canvas's
    // reference pixels per unit over the sprite's own).
    Vec2 NativeSize() const;
    // Sizes the rectangle to the sprite, keeping its anchors together.
    void SetNativeSize();
    // Where the sprite is drawn inside the rectangle: all of it, or the
    // largest box of the sprite's aspect, centred on the pivot's side.
    Rect DrawRect() const;
    // The same inside the rectangle `r` (the image's own, found by a walk).
    Rect DrawRectIn(Rect r) const;

    float minWidth() const override { return 0; }
    float preferredWidth() const override { return NativeSize().x; }
    float minHeight() const override { return 0; }
    float preferredHeight() const override { return NativeSize().y; }

private:
    std::optional<Sprite> sprite_;
    std::optional<Sprite> overrideSprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float fillAmount_ = 1;
    bool preserveAspect_ = false;
};

// A texture by asset path, with the part of it shown (uv rectangle).
class RawImage : public Graphic {
public:
    const std::string& texture() const { return texture_; }
    void SetTexture(std::string path) { texture_ = std::move(path); }
    Rect uvRect() const { return uvRect_; }
    void SetUvRect(Rect r) { uvRect_ = r; }

private:
    std::string texture_;
    Rect uvRect_{0, 0, 1, 1};
};

} // namespace eng
