#pragma once
// A sprite as the interface model sees it: where its picture lives and how big
// it is. The pixels stay with the renderer.
#include <string>

#include "engine/core/Math.h"

namespace eng {

struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;  // 9-slice insets, pixels
    constexpr bool operator==(const SpriteBorder&) const = default;
};

struct Sprite {
    std::string path;          // asset path of the picture
    Vec2 size;                 // pixels
    SpriteBorder border;
    float pixelsPerUnit = 100;

    bool HasBorder() const { return border.left > 0 || border.bottom > 0 || border.right > 0 || border.top > 0; }
    bool operator==(const Sprite& o) const {
        return path == o.path && size == o.size && border == o.border && pixelsPerUnit == o.pixelsPerUnit;
    }
};

} // namespace eng
