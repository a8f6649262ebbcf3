#pragma once
// A portrait layer drawn from a distance field: the fill and an outline
// around the shape are baked on the CPU once, when the sprite loads, and
// drawn as two white masks tinted with the layer's colour and outline colour.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Affine.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Texture.h"

namespace eng {

class Renderer;

struct SdfMasks {
    PixelImage fill, outline;
    int pad = 0;  // the masks are this much larger than the source on every side
};

class SdfSprite {
public:
    static constexpr float kDefaultOutline = 6;

    // Distance in pixels from each pixel centre to the shape's edge (alpha
    // at least half), negative inside; row-major, the source's size.
    static std::vector<float> DistanceField(const PixelImage& source);
    static SdfMasks Bake(const PixelImage& source, float outlineWidth = kDefaultOutline);

    SdfSprite(Renderer& renderer, const PixelImage& source, float outlineWidth = kDefaultOutline);

    int width() const { return width_; }
    int height() const { return height_; }
    int pad() const { return pad_; }
    const Texture* fill() const { return fill_.get(); }
    const Texture* outline() const { return outline_.get(); }

    // `rect` frames the source picture; the outline may reach beyond it.
    // An outline colour with alpha 0 draws no outline.
    void Draw(Renderer& renderer, Rect rect, const Affine& transform, Color color, Color outlineColor) const;

private:
    int width_ = 0, height_ = 0, pad_ = 0;
    std::unique_ptr<Texture> fill_, outline_;
};

} // namespace eng
