#pragma once
// Draws into a window through SDL's 2D renderer where the machine has a GPU
// or, headless and in a window without one, with our own blending into a
// software surface. In a window without a GPU the surface is the size the
// picture has in the window (letterboxed), so nothing is scaled: the scene
// is drawn at that size and only the rectangles that changed are copied into
// the window. Coordinates are surface pixels with the origin top-left and y
// down; FromScreen converts the engine's bottom-left screen positions.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Affine.h"
#include "engine/render/Mesh.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Raster.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace eng {

class SpriteCache;
class TextRenderer;

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

struct SpriteDraw {
    const Texture* texture = nullptr;  // none: a flat colour
    Rect uv{0, 0, 1, 1};               // the part of the texture, 0..1, top-left origin
    Rect rect;                         // before `transform`
    Affine transform;
    Color color = Color::White();
    // Nine-slice: the border keeps its size (times `borderScale`), the middle stretches.
    bool sliced = false;
    SpriteBorder border;  // texture pixels
    float borderScale = 1;
    FillMethod fill = FillMethod::None;
    float fillAmount = 1;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    // Radial360: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;
};

struct Vertex2D {
    Vec2 position;
    Color color = Color::White();
    Vec2 uv;
};

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
};

// The surface pixels one draw touched (clipped), for benchmarks that replay a
// frame's blending with a plain loop.
struct DrawnArea {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool textured = false;
    bool stretched = false;  // sampled other than 1:1
};

class Renderer {
public:
    // nullptr (logged) when SDL cannot make the surface.
    static std::unique_ptr<Renderer> Headless(int width, int height);
    // The window shows the logical `width` x `height` picture scaled to fit
    // and letterboxed, whatever the window's own size. Without a GPU the
    // surface (width(), height()) is that fitted size, and follows the window.
    static std::unique_ptr<Renderer> ForWindow(SDL_Window* window, int width, int height);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // True when our own blending draws (headless, or a window without a GPU).
    bool headless() const { return surface_ != nullptr; }
    bool windowed() const { return window_ != nullptr || renderer_ != nullptr; }
    SDL_Renderer* sdl() const { return renderer_; }
    Vec2 FromScreen(Vec2 screenBottomLeft) const { return {screenBottomLeft.x, height_ - screenBottomLeft.y}; }
    // A mouse position in the window to the logical picture's pixels (SDL's
    // renderer maps them itself; the window's own surface is letterboxed here).
    Vec2 FromWindow(int x, int y) const;
    // The box around the window pixels the last Present showed again (empty: none).
    raster::IntRect LastWindowUpdate() const { return lastWindowUpdate_; }
    // Those window pixels, as the rectangles sent.
    const std::vector<raster::IntRect>& LastWindowRects() const { return lastWindowRects_; }

    void Clear(Color color);
    void Present();

    void Draw(const SpriteDraw& sprite);
    void FillRect(Rect rect, Color color, const Affine& transform = {});
    // Triangles in surface pixels; `indices` empty draws `vertices` three at a time.
    void DrawTriangles(const std::vector<Vertex2D>& vertices, const std::vector<int>& indices,
                       const Texture* texture = nullptr);
    // `project` maps a world point to surface pixels with z the distance in
    // front of the camera; triangles behind it are skipped and the rest are
    // painted back to front.
    void DrawMesh(const std::vector<MeshTriangle>& triangles, const std::function<Vec3(Vec3)>& project,
                  const Texture* texture = nullptr);

    // Masks: drawing is limited to the intersection of every pushed rectangle
    // and, where a shape is given (a mask's own picture, as it would be
    // drawn), to the pixels that picture covers, by their alpha: a rounded
    // button clips its shine to its rounded face. Software drawing only; with
    // a GPU the rectangle alone clips.
    struct MaskShape;
    struct Clip {
        Rect rect;
        std::shared_ptr<const MaskShape> shape;  // every shape pushed so far, combined; none: rectangles only
    };
    void PushClip(Rect rect, const SpriteDraw* shape = nullptr);
    void PopClip();
    int ClipDepth() const { return static_cast<int>(clips_.size()); }
    // The coverage (0..255) the shapes in force give a surface pixel; 255
    // with none.
    int ShapeCoverage(int x, int y) const;

    std::unique_ptr<Texture> CreateTexture(const PixelImage& image);
    // Software surface only: `draws` (in picture pixels, textures of this
    // renderer) painted over clear into a new picture, as they would paint
    // onto the surface. nullptr in a window with a GPU.
    std::unique_ptr<Texture> PaintPicture(int width, int height, const std::vector<SpriteDraw>& draws) const;
    SpriteCache& Sprites() { return *sprites_; }
    TextRenderer& Text() { return *text_; }

    // On the software surface draws are recorded and painted when the
    // picture is read. The draws are matched against those of the picture
    // painted last (alike and in the same order); the boxes of those that
    // came, went or changed are merged into a few rectangles, and only those
    // are painted again. An unchanged picture costs nothing.
    PixelImage ReadPixels() const;
    bool SavePng(const std::filesystem::path& path) const;
    // Paints what was recorded now (reading the picture does it by itself).
    void Finish() const { Flush(); }
    // The next paint draws every pixel again, as if the surface were new.
    void Invalidate() { shownValid_ = false; }
    // Pixels the last paint drew again: all of them the first time, none for an unchanged picture.
    int64_t LastPaintedPixels() const { return lastPainted_; }
    // The rectangles the last paint drew again, in surface pixels.
    const std::vector<raster::IntRect>& LastPaintedRects() const { return lastRects_; }

    // Software drawing keeps what does not change as pictures at the size
    // drawn (tint included, upright draws only): nine-sliced panels, radial
    // fills while their amount holds, once drawn alike a second time. A
    // changed size, scale, tint, amount, texture or fraction of a pixel
    // makes another picture; pictures unused for a while go.
    enum DrawCache : unsigned { kCachePanels = 1, kCacheRadial = 2 };
    void SetDrawCaches(unsigned caches) { caches_ = caches; }
    unsigned DrawCaches() const { return caches_; }
    size_t CachedDraws() const {
        return static_cast<size_t>(std::count_if(drawCache_.begin(), drawCache_.end(), [](const auto& e) { return e.second.picture != nullptr; }));
    }

    // For draws put off and slotted back in their place (a batch of texts):
    // how many draws are recorded, the clips in force, and moving blocks of
    // draws recorded last back into the order. Software drawing only, while
    // draws are recorded rather than painted as they come.
    bool CanReorder() const { return !renderer_ && !painting_; }
    size_t Recorded() const;
    const std::vector<Clip>& Clips() const { return clips_; }
    void SetClips(std::vector<Clip> clips) {
        clips_ = std::move(clips);
        ApplyClip();
    }
    // The draws from `base` on are blocks, in order: block i runs up to
    // ends[i] (ends ascending) and goes before the draw that was at ats[i]
    // (ats ascending, each at most `base`). One pass, however many blocks.
    void PlaceRecorded(size_t base, const std::vector<size_t>& ats, const std::vector<size_t>& ends);

    const RenderStats& Stats() const { return stats_; }
    void ResetStats() { stats_ = {}; }
    // Every later draw appends its area to `sink` (nullptr stops); the caller keeps it alive.
    void CaptureDraws(std::vector<DrawnArea>* sink) { capture_ = sink; }
    int TexturesCreated() const { return texturesCreated_; }

private:
    struct Piece;
    struct Command;
    Renderer(SDL_Renderer* renderer, SDL_Surface* surface, int width, int height);
    void PresentToWindowSurface();
    // Without a GPU: the surface follows the window's size (at the start of a frame).
    void FitWindow();
    void ApplyClip();
    bool Submit(const std::vector<Vertex2D>& vertices, const std::vector<int>& indices, const Texture* texture);
    // The software surface's own drawing.
    raster::Target Target() const;
    void Record(Command command, const Vec2* points, size_t count);
    void Flush() const;
    // The boxes of the draws that differ between the picture painted last and this one.
    void ChangedBoxes(std::vector<raster::IntRect>& out) const;
    void SoftDraw(const Command& command, raster::IntRect clip) const { SoftDraw(command, clip, Target()); }
    // `offset` is taken off every position: the target's corner on the surface.
    void SoftDraw(const Command& command, raster::IntRect clip, raster::Target target, Vec2 offset = {}) const;
    std::vector<Piece> PiecesOf(const SpriteDraw& s, float amount) const;
    bool DrawCached(const SpriteDraw& s, float amount);
    void SoftTriangles(const Command& command, raster::IntRect clip, raster::Target target, Vec2 offset = {}) const;
    // Paints a recorded draw, through its mask shape when it has one.
    void Paint(const Command& command, raster::IntRect clip) const;
    std::shared_ptr<const MaskShape> MakeShape(const SpriteDraw& shape, Rect bounds);

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    // A window without a GPU: its surface, what was painted since it was
    // last shown, and where the picture sits in it.
    SDL_Window* window_ = nullptr;
    mutable std::vector<raster::IntRect> unshown_;
    int shownWindowW_ = 0, shownWindowH_ = 0;
    bool windowFresh_ = true;  // the whole window to fill and show
    raster::IntRect letterbox_;
    raster::IntRect lastWindowUpdate_;
    std::vector<raster::IntRect> lastWindowRects_;
    int width_ = 0, height_ = 0;
    int logicalW_ = 0, logicalH_ = 0;  // the picture's own size (a window's is fitted)
    std::vector<Clip> clips_;
    // Shapes are kept while frames push them alike.
    struct CachedShape {
        std::shared_ptr<const MaskShape> shape;
        uint64_t lastUsed = 0;
    };
    std::map<std::string, CachedShape> shapeCache_;
    bool clipEmpty_ = false;
    raster::IntRect clipRect_;
    // Recorded since the last Clear, and what the surface shows now: shown_,
    // or frame_'s first paintedCount_ draws once it is painted.
    mutable std::vector<Command> frame_;
    mutable std::vector<Command> shown_;
    mutable bool frameShown_ = false;
    mutable size_t paintedCount_ = 0;
    // A masked draw's picture, kept between paints.
    mutable std::vector<uint32_t> scratch_;
    uint32_t clearWord_ = 0;
    mutable uint32_t shownClear_ = 0;
    mutable bool shownValid_ = false;
    mutable int64_t lastPainted_ = 0;
    mutable std::vector<raster::IntRect> lastRects_;
    // Past this many draws without a Clear, draws are painted as they come.
    static constexpr size_t kMaxRecorded = 20000;
    bool painting_ = false;
    void Capture(const Vec2* points, size_t count, bool textured, bool stretched);

    struct CachedDraw {
        std::unique_ptr<Texture> picture;
        uint64_t lastUsed = 0;
    };
    unsigned caches_ = kCachePanels | kCacheRadial;
    std::map<std::string, CachedDraw> drawCache_;
    size_t drawCacheBytes_ = 0;
    uint64_t frames_ = 0;
    static constexpr size_t kMaxCacheBytes = 48u << 20;

    RenderStats stats_;
    std::vector<DrawnArea>* capture_ = nullptr;
    int texturesCreated_ = 0;
    std::unique_ptr<SpriteCache> sprites_;
    std::unique_ptr<TextRenderer> text_;
};

} // namespace eng
