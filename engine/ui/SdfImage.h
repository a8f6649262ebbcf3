#pragma once
// A portrait layer drawn from a distance field of its sprite: the fill in the
// graphic's colour and an outline around the shape in its own colour.
#include <optional>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace eng {

class SdfImage : public Graphic {
public:
    static constexpr float kDefaultOutlineWidth = 6;

    const std::optional<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::optional<Sprite> s) { sprite_ = std::move(s); }
    // Shown instead of the sprite while set (an expression over the base face).
    const std::optional<Sprite>& overrideSprite() const { return overrideSprite_; }
    void SetOverrideSprite(std::optional<Sprite> s) { overrideSprite_ = std::move(s); }
    const std::optional<Sprite>& activeSprite() const { return overrideSprite_ ? overrideSprite_ : sprite_; }
    // Alpha 0 draws no outline.
    Color outlineColor() const { return outlineColor_; }
    void SetOutlineColor(Color c) { outlineColor_ = c; }
    // Sprite pixels; the distance field is baked once per sprite and width.
    float outlineWidth() const { return outlineWidth_; }
    void SetOutlineWidth(float w);

private:
    std::optional<Sprite> sprite_;
    std::optional<Sprite> overrideSprite_;
    Color outlineColor_ = Color::Clear();
    float outlineWidth_ = kDefaultOutlineWidth;
};

} // namespace eng
