#pragma once
// The floor a frame's drawing is measured against, in the same run: a plain
// loop that clears a frame and blends exactly the areas the frame drew (its
// captured DrawnAreas), one tinted source pixel at a time, bilinear where the
// frame stretched; and one memset of the whole frame, the memory's own pace.
// It is built as the fills are (an AVX2 version beside the baseline, picked
// on the machine it runs) and written for the compiler to vectorise, so it is
// as fast as the plainest loop doing the same pixels (PlainLoop.h), not slower.
#include <cstdint>
#include <vector>

#include "engine/render/Raster.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRenderer.h"

namespace bench {

class Yardstick {
public:
    Yardstick(int width, int height, std::vector<eng::DrawnArea> areas);
    void Blend();   // clear, then every area
    // Only inside `rects` (a frame's repainted rectangles): each cleared,
    // then the part of every area inside it blended.
    void Blend(const std::vector<eng::raster::IntRect>& rects);
    void Memset();  // one full-frame memset
    size_t Areas() const { return areas_.size(); }
    const std::vector<eng::DrawnArea>& AreaList() const { return areas_; }
    void SetAreas(std::vector<eng::DrawnArea> areas) { areas_ = std::move(areas); }
    // Pixels blended per Blend(), to set beside the frame's.
    int64_t Pixels() const;
    const std::vector<uint32_t>& Frame() const { return frame_; }
    // The 64x64 premultiplied source every textured area samples.
    static const std::vector<uint32_t>& Source();

private:
    int width_, height_;
    std::vector<eng::DrawnArea> areas_;
    std::vector<uint32_t> frame_;
};

// The draws `frame` makes once the renderer's kept pictures are made (it
// is drawn twice first): the areas the frame itself paints, copies of kept
// pictures included, so the loop does the frame's own pixels.
template <class Frame>
std::vector<eng::DrawnArea> CaptureFrame(eng::Renderer& renderer, Frame&& frame) {
    std::vector<eng::DrawnArea> areas;
    frame();
    frame();
    renderer.CaptureDraws(&areas);
    frame();
    renderer.CaptureDraws(nullptr);
    return areas;
}

} // namespace bench
