#pragma once
// The plainest loop doing the yardstick's pixels, written as anyone would in
// C and built for this very processor (-O3 -march=native): the check that the
// yardstick is a floor and not a handicap.
#include <cstdint>
#include <vector>

#include "engine/render/Raster.h"
#include "engine/render/Renderer.h"

namespace bench {

// Clears each of `rects` in `frame` (rows of `width` pixels) and blends the
// part of every area inside it, exactly as Yardstick::Blend does.
void PlainLoopBlend(uint32_t* frame, int width, int height, const std::vector<eng::DrawnArea>& areas,
                    const std::vector<eng::raster::IntRect>& rects, const uint32_t* source);

} // namespace bench
