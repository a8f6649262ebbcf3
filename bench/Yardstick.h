#pragma once
// The floor a frame's drawing is measured against, in the same run: a plain
// loop that clears a frame and blends exactly the areas the frame drew (its
// captured DrawnAreas), one tinted source pixel at a time, bilinear where the
// frame stretched; and one memset of the whole frame, the memory's own pace.
#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/TextRenderer.h"

namespace bench {

class Yardstick {
public:
    Yardstick(int width, int height, std::vector<eng::DrawnArea> areas);
    void Blend();   // clear, then every area
    void Memset();  // one full-frame memset
    size_t Areas() const { return areas_.size(); }
    // Pixels blended per Blend(), to set beside the frame's.
    int64_t Pixels() const;

private:
    int width_, height_;
    std::vector<eng::DrawnArea> areas_;
    std::vector<uint32_t> frame_;
    std::vector<uint32_t> source_;  // 64x64, premultiplied
};

// Draws `frame` once into `renderer` with its draws captured, as drawn
// without kept pictures (a kept picture replaces draws by a copy).
template <class Frame>
std::vector<eng::DrawnArea> CaptureFrame(eng::Renderer& renderer, Frame&& frame) {
    std::vector<eng::DrawnArea> areas;
    unsigned caches = renderer.DrawCaches();
    bool keepRuns = renderer.Text().KeepsRuns();
    renderer.SetDrawCaches(0);
    renderer.Text().SetKeepRuns(false);
    renderer.CaptureDraws(&areas);
    frame();
    renderer.CaptureDraws(nullptr);
    renderer.SetDrawCaches(caches);
    renderer.Text().SetKeepRuns(keepRuns);
    return areas;
}

} // namespace bench
