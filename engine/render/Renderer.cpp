/*
 * Draws sprites, triangles and projected meshes along one of two routes: straight through an SDL
 * renderer when `renderer_` is set, or in software into `surface_`. On the software route a draw
 * becomes a Command; Record stamps it with the current clip, its box and a digest, and Flush later
 * compares the list with the one painted last and repaints the rectangles that differ. Clear
 * starts a new list, so it comes before a frame's draws, while reading, saving or showing in a
 * window surface sets off Flush. Both routes share the stack of clips. The caches of finished
 * pictures and mask shapes age by the frame count that Clear advances.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/PngWriter.h"
#include "engine/render/Raster.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextRenderer.h"

namespace eng {
namespace {

// A polygon corner: a position in the sprite's own space and the texture coordinate there, as a
// fraction of the texture. The transform is applied later, by Draw or SoftDraw, so cells can be
// cut while they are still upright.
struct PV {
    Vec2 p, uv;
};
using Poly = std::vector<PV>;

SDL_Color ToSdl(Color c) {
    Rgba8 q = Rgba8::From(c);
    return {q.r, q.g, q.b, q.a};
}

// The flag is set after a failure as well, so missing PNG support is logged once rather than for
// each renderer made.
void EnsureImageInit() {
    static bool done = false;
    if (!done) {
        if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) Log::Error(std::string("[Renderer] PNG support missing: ") + IMG_GetError());
        done = true;
    }
}

// A cell of the sprite: a local rectangle and the texture rectangle it shows.
struct Cell {
    Rect r, uv;
};

// Splits a sliced sprite into up to nine cells, row by row, so corners keep their shape while the
// middle stretches. Borders are counted in texels: `borderScale` changes how thick they are drawn
// but not which texels they show. A 30-texel border of a 100-texel wide texture at scale 0.5 is
// drawn 15 units wide and still covers 0.3 of the texture. Without slicing, a texture or a
// positive border, the whole rectangle is one cell.
std::vector<Cell> Cells(const SpriteDraw& s) {
    if (!s.sliced || !s.texture || !(s.border.left > 0 || s.border.bottom > 0 || s.border.right > 0 || s.border.top > 0)) return {{s.rect, s.uv}};
    float tw = static_cast<float>(s.texture->width()) , th = static_cast<float>(s.texture->height());
    float l = s.border.left * s.borderScale, r = s.border.right * s.borderScale;
    float t = s.border.top * s.borderScale, b = s.border.bottom * s.borderScale;
    // Borders wider than the rectangle shrink together, as phones draw them.
    if (l + r > s.rect.width && l + r > 0) { float f = s.rect.width / (l + r); l *= f; r *= f; }
    // With a height of 20 and borders of 30 and 10, f is 0.5 and the borders become 15 and 5. The
    // middle row is then left with no height and is skipped below.
    if (t + b > s.rect.height && t + b > 0) { float f = s.rect.height / (t + b); t *= f; b *= f; }
    float xs[4] = {s.rect.x, s.rect.x + l, s.rect.xMax() - r, s.rect.xMax()};
    float ys[4] = {s.rect.y, s.rect.y + t, s.rect.yMax() - b, s.rect.yMax()};
    // The texture edges use the unscaled borders, divided by the texture's size, even where the
    // drawn borders above were shrunk: the same texels are squeezed into less room.
    float us[4] = {s.uv.x, s.uv.x + s.border.left / tw, s.uv.xMax() - s.border.right / tw, s.uv.xMax()};
    float vs[4] = {s.uv.y, s.uv.y + s.border.top / th, s.uv.yMax() - s.border.bottom / th, s.uv.yMax()};
    std::vector<Cell> cells;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            Rect r2{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            // Flat cells have to go, because ClipCell and SoftDraw divide by a cell's width and
            // height.
            if (r2.width <= 0 || r2.height <= 0) continue;
            cells.push_back({r2, {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]}});
        }
    return cells;
}

// The corners run around the cell from its x, y corner, so corners 0 and 2 lie opposite each
// other. Draw's blitter path relies on that when it rebuilds the rectangle from those two.
Poly QuadOf(const Cell& c) {
    return {{{c.r.x, c.r.y}, {c.uv.x, c.uv.y}},
            {{c.r.xMax(), c.r.y}, {c.uv.xMax(), c.uv.y}},
            {{c.r.xMax(), c.r.yMax()}, {c.uv.xMax(), c.uv.yMax()}},
            {{c.r.x, c.r.yMax()}, {c.uv.x, c.uv.yMax()}}};
}

// Cuts a cell to the filled part of the whole rectangle.
bool ClipCell(Cell& c, Rect region) {
    // Returns false, leaving the cell as it was, when nothing of it lies in the region. Otherwise
    // the texture rectangle is cut in the same proportion as the local one, so the texels that
    // remain do not shift or stretch.
    float x0 = std::max(c.r.x, region.x), x1 = std::min(c.r.xMax(), region.xMax());
    float y0 = std::max(c.r.y, region.y), y1 = std::min(c.r.yMax(), region.yMax());
    if (x1 <= x0 || y1 <= y0) return false;
    auto u = [&](float x) { return c.uv.x + c.uv.width * (x - c.r.x) / c.r.width; };
    auto v = [&](float y) { return c.uv.y + c.uv.height * (y - c.r.y) / c.r.height; };
    // The new rectangle is complete before it is assigned, and `c.r` is replaced only afterwards,
    // because `u` and `v` read the old cell. A cell 100 wide showing 0 to 0.5 of the texture, cut
    // to its first 40 units, ends with a texture width of 0.2.
    c.uv = {u(x0), v(y0), u(x1) - u(x0), v(y1) - v(y0)};
    c.r = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

// A pie of the rectangle, as a fan around its centre.
Poly RadialPoly(const SpriteDraw& s, float amount) {
    // The outline starts at the centre, goes to the point on the rectangle's edge where the sweep
    // begins, takes in the corners the sweep passes and ends at the edge point where it stops.
    // Slicing plays no part: texture coordinates run evenly across the whole rectangle.
    const Rect& r = s.rect;
    Vec2 c = r.center();
    float hw = r.width / 2, hh = r.height / 2;
    // Surface y points down: "bottom" is +y.
    static const Vec2 kOrigins[4] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    // Origins 0 to 3 start the sweep at the bottom, right, top and left; values outside that range
    // are clamped to the nearest.
    Vec2 o = kOrigins[std::clamp(s.fillOrigin, 0, 3)];
    // With y pointing down, a positive rotation turns clockwise on the screen: the bottom
    // direction (0, 1) turned by +90 degrees becomes (-1, 0), the left.
    float sign = s.fillClockwise ? 1.f : -1.f;
    auto dirAt = [&](float deg) {
        float t = sign * deg * kDeg2Rad, cs = std::cos(t), sn = std::sin(t);
        return Vec2{o.x * cs - o.y * sn, o.x * sn + o.y * cs};
    };
    // Stretches a direction until it meets the nearer pair of sides. With half sizes 50 and 20,
    // direction (0.6, 0.8) reaches the side after 83.3 and the bottom after 25, so the point is
    // (15, 20) from the centre. The huge value stands for sides a parallel direction does not
    // meet.
    auto edgePoint = [&](Vec2 d) {
        float sx = std::fabs(d.x) > 1e-6f ? hw / std::fabs(d.x) : 1e30f;
        float sy = std::fabs(d.y) > 1e-6f ? hh / std::fabs(d.y) : 1e30f;
        return c + d * std::min(sx, sy);
    };
    // Measures how far the sweep has turned when it passes a point, in degrees from the origin and
    // in the direction of the fill, brought into 0 up to but not including 360.
    auto angleOf = [&](Vec2 p) {
        Vec2 d = p - c;
        float a = std::atan2(d.y, d.x) - std::atan2(o.y, o.x);
        float deg = sign * a * kRad2Deg;
        while (deg < 0) deg += 360.f;
        while (deg >= 360.f) deg -= 360.f;
        return deg;
    };
    float end = 360.f * amount;
    std::vector<std::pair<float, Vec2>> pts{{0.f, edgePoint(dirAt(0))}};
    for (Vec2 corner : {Vec2{r.x, r.y}, Vec2{r.xMax(), r.y}, Vec2{r.xMax(), r.yMax()}, Vec2{r.x, r.yMax()}}) {
        float a = angleOf(corner);
        // Corners exactly on the start or the end are left out, since the edge points already
        // stand there. Half a fill clockwise from the bottom ends at 180 degrees; on a square it
        // takes the corners at 45 and 135, giving five points with the centre.
        if (a > 0 && a < end) pts.push_back({a, corner});
    }
    pts.push_back({end, edgePoint(dirAt(end))});
    // The corners were tested in a fixed order around the rectangle, not in sweep order. Without
    // the sort the outline could cross itself.
    std::sort(pts.begin(), pts.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    auto uvAt = [&](Vec2 p) {
        return Vec2{s.uv.x + s.uv.width * (p.x - r.x) / r.width, s.uv.y + s.uv.height * (p.y - r.y) / r.height};
    };
    Poly poly{{c, uvAt(c)}};
    for (auto& [a, p] : pts) poly.push_back({p, uvAt(p)});
    return poly;
}

// A 64-bit digest of values, word by word.
struct Digest {
    uint64_t h = 0x84222325cbf29ce4ull;
    // The result depends on the order of the words as well as their values, since each step mixes
    // the next word into what came before. The shift carries the high half, where the product
    // gathers its bits, back into the low half.
    void Word(uint64_t v) {
        h = (h ^ v) * 0x9e3779b97f4a7c15ull;
        h ^= h >> 32;
    }
    void Float(float f) {
        uint32_t u;
        // Copying the bytes is the defined way to read a float's bits as an integer; a pointer
        // cast would break the aliasing rules.
        std::memcpy(&u, &f, 4);
        Word(u);
    }
    void Floats(std::initializer_list<float> fs) {
        for (float f : fs) Float(f);
    }
    // Going through 32 unsigned bits keeps a negative value from filling the upper half of the
    // word: -1 enters as 0xffffffff.
    void Int(int v) { Word(static_cast<uint32_t>(v)); }
};

} // namespace

// A polygon to fill and the cell whose texels it shows.
struct Renderer::Piece {
    Poly poly;
    Cell cell;    // maps local positions to texture coordinates
    // Sampling is limited to this uncut rectangle, so along the edge of a partial fill a bilinear
    // sample may still blend in the next texel of its own cell, while texels of the neighbouring
    // slices stay out.
    Rect bounds;  // the cell's texels before a fill cut it, 0..1
};

// What a mask's picture covers, a byte a surface pixel of its box (outside
// the box: nothing), already combined with the shapes pushed before it.
struct Renderer::MaskShape {
    raster::IntRect bounds;
    // Rows follow one another without padding, so the row stride is the width of `bounds`. Paint
    // and At both index it that way.
    std::vector<uint8_t> coverage;
    // The raw bytes of the mask's inputs followed by the key of the shape around it, so the same
    // picture inside two different masks gives two keys.
    std::string key;  // what it was drawn from: alike in two frames, the same shape
    uint64_t keyHash = 0;
    // Pixels outside the box read as 0, which also makes a shape with an empty box hide everything
    // and keeps the index within the vector.
    int At(int x, int y) const {
        if (x < bounds.x0 || y < bounds.y0 || x >= bounds.x1 || y >= bounds.y1) return 0;
        return coverage[static_cast<size_t>(y - bounds.y0) * static_cast<size_t>(bounds.x1 - bounds.x0) +
                        static_cast<size_t>(x - bounds.x0)];
    }
};

// One draw on the software surface, kept until the picture is read.
struct Renderer::Command {
    // Chooses which half of the command counts: `vertices` and `indices`, painted by
    // SoftTriangles, or `sprite` and `pieces`, painted by SoftDraw.
    bool triangles = false;
    SpriteDraw sprite;  // its texture pointer cleared: the texels are held below
    std::vector<Piece> pieces;
    std::vector<Vertex2D> vertices;
    std::vector<int> indices;
    // Shared ownership keeps the texels alive until the command is dropped, even when the Texture
    // they came from goes first, as when the draw cache is emptied in the middle of a frame.
    std::shared_ptr<const std::vector<uint32_t>> texels;
    int textureWidth = 0, textureHeight = 0;
    uint64_t textureId = 0;
    // `clip` limits what painting may touch. `area` is the draw's bounding box cut to that clip,
    // and serves to find which parts of the surface a changed draw affects.
    raster::IntRect clip, area;
    std::shared_ptr<const MaskShape> shape;
    uint64_t hash = 0;  // of everything SameAs compares: unequal hashes, different draws

    // Keeps a software texture's texels (an SDL texture has none here).
    void Hold(const Texture* t) {
        // A draw without texels keeps a null `texels` and id 0, which the painting code takes as a
        // flat colour.
        if (!t || !t->texels().pixels) return;
        texels = t->texelStore();
        textureWidth = t->width(), textureHeight = t->height();
        textureId = t->id();
    }
    raster::Texels View() const {
        return texels ? raster::Texels{texels->data(), textureWidth, textureHeight} : raster::Texels{};
    }
    // Equal for draws SameAs finds alike (floats by their bits: a zero of
    // either sign only digests apart, and reads as a change).
    void Digest() {
        // The namespace is spelled out because inside this member function the plain name means
        // the function itself. Record calls it after the clip and the shape are set, since both go
        // into the digest.
        eng::Digest d;
        const SpriteDraw& a = sprite;
        d.Int(triangles), d.Word(textureId), d.Int(clip.x0), d.Int(clip.y0), d.Int(clip.x1), d.Int(clip.y1);
        d.Word(shape ? shape->keyHash : 0);
        d.Floats({a.uv.x, a.uv.y, a.uv.width, a.uv.height, a.rect.x, a.rect.y, a.rect.width, a.rect.height});
        d.Floats({a.transform.a, a.transform.b, a.transform.c, a.transform.d, a.transform.tx, a.transform.ty});
        d.Floats({a.color.r, a.color.g, a.color.b, a.color.a, a.border.left, a.border.bottom, a.border.right, a.border.top});
        d.Floats({a.borderScale, a.fillAmount});
        d.Int(a.sliced), d.Int(static_cast<int>(a.fill)), d.Int(a.fillOrigin), d.Int(a.fillClockwise);
        // The counts go in ahead of the lists, so an index cannot pass for part of the vertices
        // that follow it.
        d.Word(indices.size());
        for (int i : indices) d.Int(i);
        d.Word(vertices.size());
        for (const Vertex2D& v : vertices)
            d.Floats({v.position.x, v.position.y, v.color.r, v.color.g, v.color.b, v.color.a, v.uv.x, v.uv.y});
        hash = d.h;
    }
    // The exact test behind the digest, which alone could match by chance. `pieces` and `area` are
    // not compared, as they follow from the fields that are. The sprite's texture pointer is left
    // out too; the texture's id stands for it.
    bool SameAs(const Command& o) const {
        auto same = [](const Affine& x, const Affine& y) {
            return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
        };
        auto sameRect = [](raster::IntRect x, raster::IntRect y) {
            return x.x0 == y.x0 && x.y0 == y.y0 && x.x1 == y.x1 && x.y1 == y.y1;
        };
        auto sameVertex = [](const Vertex2D& x, const Vertex2D& y) {
            return x.position == y.position && x.color == y.color && x.uv == y.uv;
        };
        const SpriteDraw &a = sprite, &b = o.sprite;
        // Equal keys count as the same shape even for two objects, because the shape cache may
        // have dropped a shape and built it again between two frames.
        const bool sameShape = shape == o.shape || (shape && o.shape && shape->key == o.shape->key);
        return triangles == o.triangles && textureId == o.textureId && sameRect(clip, o.clip) && sameShape && a.uv == b.uv &&
               a.rect == b.rect && same(a.transform, b.transform) && a.color == b.color && a.sliced == b.sliced &&
               a.border == b.border && a.borderScale == b.borderScale && a.fill == b.fill &&
               a.fillAmount == b.fillAmount && a.fillOrigin == b.fillOrigin && a.fillClockwise == b.fillClockwise &&
               indices == o.indices &&
               std::equal(vertices.begin(), vertices.end(), o.vertices.begin(), o.vertices.end(), sameVertex);
    }
};

Texture::~Texture() {
    if (texture_) SDL_DestroyTexture(texture_);
}

std::unique_ptr<Renderer> Renderer::Headless(int width, int height) {
    EnsureImageInit();
    // Zero and negative sizes become one pixel, so there is a surface to draw into and no later
    // division by a zero size.
    width = std::max(1, width), height = std::max(1, height);
    // A software surface needs neither a display nor SDL's video subsystem.
    // Our own blending draws into it; SDL only holds the pixels.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        Log::Error(std::string("[Renderer] cannot make a surface: ") + SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<Renderer>(new Renderer(nullptr, surface, width, height));
}

// Tries three ways in turn: a hardware renderer, this code's own blending into a surface copied to
// the window, and SDL's software renderer. Null comes back when the last of them fails too.
std::unique_ptr<Renderer> Renderer::ForWindow(SDL_Window* window, int width, int height) {
    EnsureImageInit();
    width = std::max(1, width), height = std::max(1, height);
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // A renderer that reports itself as software is given up here, so that the route below gets
    // its turn before SDL's own software drawing.
    if (SDL_RendererInfo info{}; r && SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) {
        SDL_DestroyRenderer(r);
        r = nullptr;
    }
    if (!r) {
        // No GPU: our own blending into a surface of the picture's size in
        // the window, copied into the window's own surface.
        if (SDL_GetWindowSurface(window)) {
            // Built without a surface on purpose: FitWindow makes one that fits the window's
            // pixels. If that fails, `out` is destroyed on leaving the block and the SDL renderer
            // is tried.
            auto out = std::unique_ptr<Renderer>(new Renderer(nullptr, nullptr, width, height));
            out->window_ = window;
            out->FitWindow();
            if (out->surface_) return out;
        }
        Log::Warning(std::string("[Renderer] no window surface, drawing through SDL's software renderer: ") +
                     SDL_GetError());
        r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!r) {
        Log::Error(std::string("[Renderer] cannot make a window renderer: ") + SDL_GetError());
        return nullptr;
    }
    // From here SDL scales and letterboxes the logical size into the window itself, so FitWindow
    // and `letterbox_` are not used on this route.
    SDL_RenderSetLogicalSize(r, width, height);
    return std::unique_ptr<Renderer>(new Renderer(r, nullptr, width, height));
}

// Takes ownership of the renderer and the surface; the destructor frees both. The sprite cache and
// text renderer are made last, when the members they might reach through the reference are set.
Renderer::Renderer(SDL_Renderer* renderer, SDL_Surface* surface, int width, int height)
    : renderer_(renderer), surface_(surface), width_(width), height_(height), logicalW_(width), logicalH_(height) {
    if (renderer_) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    clipRect_ = {0, 0, width_, height_};
    sprites_ = std::make_unique<SpriteCache>(*this);
    text_ = std::make_unique<TextRenderer>(*this);
}

Renderer::~Renderer() {
    // Textures go before the renderer that made them.
    drawCache_.clear();
    text_.reset();
    sprites_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

// A view of the surface, good until FitWindow replaces it, so it is fetched anew for each use. SDL
// counts the pitch in bytes and the rasteriser in pixels, hence the division by 4 bytes a pixel.
raster::Target Renderer::Target() const {
    return {static_cast<uint32_t*>(surface_->pixels), width_, height_, surface_->pitch / 4};
}

// On the software route nothing is painted here. The colour is kept and the list of draws started
// over; Flush fills with the colour where it has to repaint.
void Renderer::Clear(Color color) {
    SDL_Color c = ToSdl(color);
    if (!renderer_) {
        // Cached pictures no frame used for a while go.
        if (++frames_ % 64 == 0) {
            for (auto it = drawCache_.begin(); it != drawCache_.end();) {
                if (frames_ - it->second.lastUsed > 64) {
                    // An entry seen once has no picture yet and added nothing to the byte count,
                    // so nothing is taken off for it.
                    if (const Texture* p = it->second.picture.get())
                        drawCacheBytes_ -= static_cast<size_t>(p->width()) * p->height() * 4;
                    it = drawCache_.erase(it);
                } else {
                    ++it;
                }
            }
            std::erase_if(shapeCache_, [&](const auto& e) { return frames_ - e.second.lastUsed > 64; });
        }
        // Comes before the lists are swapped: a new picture size clears `shown_` and
        // `frameShown_`, so draws placed for the old size do not become the list to compare with.
        if (window_) FitWindow();
        // The picture painted last becomes the one the next is matched against.
        if (frameShown_) shown_.swap(frame_);
        frameShown_ = false;
        // A frame that was dropped before being painted is forgotten here, while `shown_` stays as
        // it was, because the surface still holds that earlier picture.
        frame_.clear();
        clearWord_ = uint32_t{c.a} << 24 | uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b;
        // After direct painting the surface matches no recorded list, so the next Flush has to
        // repaint it whole.
        if (painting_) shownValid_ = false;
        painting_ = false;
        return;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
    // Puts back the clip lifted above, so clips pushed before Clear still hold for the draws after
    // it.
    ApplyClip();
}

// A headless renderer has nothing to show. Its draws stay recorded until the pixels are read or
// saved.
void Renderer::Present() {
    if (renderer_ && !surface_) SDL_RenderPresent(renderer_);
    if (window_) PresentToWindowSurface();
}

// Turns a window position into the renderer's logical coordinates. Positions on the black borders
// give values below zero or beyond the logical size; they are not clamped.
Vec2 Renderer::FromWindow(int x, int y) const {
    if (!window_) return {static_cast<float>(x), static_cast<float>(y)};
    // Mouse positions come in window points, which a high-density screen
    // gives more than one pixel each.
    int pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &pw, &ph);
    float fx = pw > 0 && shownWindowW_ > 0 ? static_cast<float>(shownWindowW_) / pw : 1;
    float fy = ph > 0 && shownWindowH_ > 0 ? static_cast<float>(shownWindowH_) / ph : 1;
    const raster::IntRect& b = letterbox_;
    if (b.empty()) return {static_cast<float>(x), static_cast<float>(y)};
    // The half takes the middle of the point. With a window of 1000 points and 2000 pixels, a
    // picture from pixel 100 to 1900 and a logical width of 900, x = 500 becomes (1001 - 100) *
    // 900 / 1800 = 450.5.
    return {((x + 0.5f) * fx - b.x0) * logicalW_ / (b.x1 - b.x0), ((y + 0.5f) * fy - b.y0) * logicalH_ / (b.y1 - b.y0)};
}

// Fits the picture to the window's surface, and returns at once while the window keeps its size.
// Clear calls it between frames, when no draws of the new frame exist yet that would carry the old
// size's clips.
void Renderer::FitWindow() {
    SDL_Surface* ws = SDL_GetWindowSurface(window_);
    if (!ws || ws->w <= 0 || ws->h <= 0) return;
    if (surface_ && ws->w == shownWindowW_ && ws->h == shownWindowH_) return;
    // A new window size: the picture fitted and letterboxed again, drawn
    // anew at its new size, the borders black.
    shownWindowW_ = ws->w, shownWindowH_ = ws->h;
    // The smaller ratio lets the whole picture fit. A logical 800 by 600 in a window of 1920 by
    // 1080 scales by 1.8 to 1440 by 1080, leaving 240 black pixels on the left and right.
    float scale = std::min(static_cast<float>(ws->w) / logicalW_, static_cast<float>(ws->h) / logicalH_);
    int dw = std::clamp(static_cast<int>(std::lround(logicalW_ * scale)), 1, ws->w);
    int dh = std::clamp(static_cast<int>(std::lround(logicalH_ * scale)), 1, ws->h);
    letterbox_ = {(ws->w - dw) / 2, (ws->h - dh) / 2, (ws->w - dw) / 2 + dw, (ws->h - dh) / 2 + dh};
    windowFresh_ = true;
    // When just the borders changed, the surface and the recorded lists stay valid and
    // `windowFresh_` alone gets the picture copied to its new place.
    if (surface_ && surface_->w == dw && surface_->h == dh) return;
    SDL_Surface* made = SDL_CreateRGBSurfaceWithFormat(0, dw, dh, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!made) {
        Log::Error(std::string("[Renderer] cannot make a surface: ") + SDL_GetError());
        return;
    }
    // The old surface is freed after the new one exists, so a failure above leaves something to
    // draw into where there was one.
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = made;
    width_ = dw, height_ = dh;
    clipRect_ = raster::IntRect{0, 0, width_, height_};
    ApplyClip();
    // The new surface holds none of the old picture, and the boxes in the lists are in the old
    // size's pixels. Dropping them all makes the next Flush paint the whole surface.
    shownValid_ = false;
    frameShown_ = false;
    shown_.clear();
    unshown_.clear();
}

void Renderer::PresentToWindowSurface() {
    // The picture has to be painted first, because Flush also adds to `unshown_` the rectangles
    // that are copied below.
    Flush();
    lastWindowUpdate_ = {};
    lastWindowRects_.clear();
    SDL_Surface* ws = SDL_GetWindowSurface(window_);
    if (!ws || ws->w <= 0 || ws->h <= 0) return;
    if (ws->w != shownWindowW_ || ws->h != shownWindowH_ || !surface_) {
        // Resized since this frame began: the next frame is drawn at the new size.
        shownWindowW_ = shownWindowH_ = 0;
        return;
    }
    const raster::IntRect& b = letterbox_;
    std::vector<raster::IntRect> rects;
    // After a new layout the whole window is blackened and the whole picture copied, since the
    // borders may lie where the picture was before.
    if (windowFresh_) {
        SDL_FillRect(ws, nullptr, SDL_MapRGB(ws->format, 0, 0, 0));
        rects.push_back({0, 0, width_, height_});
    } else {
        // Holds what was painted since the last copy, over several Flush calls if the pixels were
        // read in between.
        rects = std::move(unshown_);
    }
    unshown_.clear();
    if (rects.empty()) return;
    raster::Target src = Target();
    if (SDL_MUSTLOCK(ws)) SDL_LockSurface(ws);
    // Both formats keep red, green and blue at the same places of a 32-bit word, so rows can be
    // copied as they are. Others are converted a row at a time.
    const bool sameLayout = ws->format->format == SDL_PIXELFORMAT_ARGB8888 || ws->format->format == SDL_PIXELFORMAT_RGB888;
    std::vector<SDL_Rect> sent;
    for (raster::IntRect r : rects) {
        r = r.Intersect({0, 0, width_, height_});
        if (r.empty()) continue;
        for (int y = r.y0; y < r.y1; ++y) {
            // Rectangles are in picture pixels; the window address adds the letterbox corner. Rows
            // are stepped separately because each surface has its own pitch.
            const uint32_t* from = src.pixels + static_cast<size_t>(y) * src.stride + r.x0;
            uint8_t* to = static_cast<uint8_t*>(ws->pixels) + static_cast<size_t>(b.y0 + y) * ws->pitch +
                          static_cast<size_t>(b.x0 + r.x0) * ws->format->BytesPerPixel;
            if (sameLayout)
                std::memcpy(to, from, static_cast<size_t>(r.x1 - r.x0) * 4);
            else
                SDL_ConvertPixels(r.x1 - r.x0, 1, SDL_PIXELFORMAT_ARGB8888, from, (r.x1 - r.x0) * 4, ws->format->format,
                                  to, ws->pitch);
        }
        raster::IntRect out{b.x0 + r.x0, b.y0 + r.y0, b.x0 + r.x1, b.y0 + r.y1};
        lastWindowRects_.push_back(out);
        lastWindowUpdate_ = lastWindowUpdate_.empty() ? out
                                                      : raster::IntRect{std::min(lastWindowUpdate_.x0, out.x0),
                                                                        std::min(lastWindowUpdate_.y0, out.y0),
                                                                        std::max(lastWindowUpdate_.x1, out.x1),
                                                                        std::max(lastWindowUpdate_.y1, out.y1)};
        sent.push_back({out.x0, out.y0, out.x1 - out.x0, out.y1 - out.y0});
    }
    if (SDL_MUSTLOCK(ws)) SDL_UnlockSurface(ws);
    if (windowFresh_) {
        // The borders were blackened outside the picture's rectangles, so the whole window is sent
        // rather than the list in `sent`.
        SDL_Rect all{0, 0, ws->w, ws->h};
        SDL_UpdateWindowSurfaceRects(window_, &all, 1);
        windowFresh_ = false;
    } else if (!sent.empty()) {
        SDL_UpdateWindowSurfaceRects(window_, sent.data(), static_cast<int>(sent.size()));
    }
}

void Renderer::FillRect(Rect rect, Color color, const Affine& transform) {
    SpriteDraw s;
    s.rect = rect;
    s.color = color;
    s.transform = transform;
    Draw(s);
}

// Drops draws that would leave nothing, tries the cached picture, then cuts the sprite into
// polygons. Those are recorded on the software route, or go to SDL as a plain copy where possible
// and as triangles otherwise.
void Renderer::Draw(const SpriteDraw& s) {
    if (clipEmpty_ || s.rect.width <= 0 || s.rect.height <= 0 || s.color.a <= 0) return;
    float amount = s.fill == FillMethod::None ? 1.f : math::Clamp01(s.fillAmount);
    // Written as a negation so that an amount that is not a number counts as nothing to draw.
    if (!(amount > 0)) return;

    // A hit is drawn by a nested Draw of the finished picture, which does its own capture and
    // recording, so returning here skips neither.
    if (!renderer_ && caches_ && DrawCached(s, amount)) return;
    std::vector<Piece> pieces = PiecesOf(s, amount);
    if (pieces.empty()) return;
    if (capture_) {
        std::vector<Vec2> pts;
        for (const Piece& piece : pieces)
            for (const PV& v : piece.poly) pts.push_back(s.transform.Apply(v.p));
        // Asks whether the texture lands texel for pixel: the transform must neither scale nor
        // turn, and each cell must be as large as its texels. A cell of 32 texels drawn 40 units
        // wide is reported as stretched.
        bool oneToOne = std::fabs(s.transform.a - 1) < 1e-3f && std::fabs(s.transform.d - 1) < 1e-3f &&
                        s.transform.b == 0 && s.transform.c == 0;
        if (oneToOne && s.texture)
            for (const Cell& c : Cells(s))
                oneToOne = oneToOne && std::fabs(c.uv.width * s.texture->width() - c.r.width) < 1e-2f &&
                           std::fabs(c.uv.height * s.texture->height() - c.r.height) < 1e-2f;
        Capture(pts.data(), pts.size(), s.texture != nullptr, s.texture && !oneToOne);
    }
    if (!renderer_) {
        Command c;
        c.sprite = s;
        // The command may outlive the caller's texture, so it holds the texels and drops the
        // pointer.
        c.sprite.texture = nullptr;
        c.Hold(s.texture);
        std::vector<Vec2> pts;
        int triangles = 0;
        for (const Piece& piece : pieces) {
            for (const PV& v : piece.poly) pts.push_back(s.transform.Apply(v.p));
            // A convex polygon of n corners makes n - 2 triangles, two for a quad. This only feeds
            // the statistics; the software fill takes the polygon whole.
            triangles += static_cast<int>(piece.poly.size()) - 2;
        }
        // Moved last, after the loop above has read the corners.
        c.pieces = std::move(pieces);
        ++stats_.drawCalls;
        stats_.triangles += triangles;
        Record(std::move(c), pts.data(), pts.size());
        return;
    }
    std::vector<Poly> polys;
    for (Piece& piece : pieces) polys.push_back(std::move(piece.poly));

    // Whole axis-aligned pictures go through SDL's blitter, which is cheaper.
    if (polys.size() == 1 && polys[0].size() == 4 && s.transform.IsAxisAligned()) {
        Vec2 p0 = s.transform.Apply(polys[0][0].p), p2 = s.transform.Apply(polys[0][2].p);
        SDL_FRect dst{p0.x, p0.y, p2.x - p0.x, p2.y - p0.y};
        SDL_Color c = ToSdl(s.color);
        if (!s.texture) {
            SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
            SDL_RenderFillRectF(renderer_, &dst);
            ++stats_.drawCalls;
            stats_.triangles += 2;
            return;
        }
        Vec2 uv0 = polys[0][0].uv, uv2 = polys[0][2].uv;
        float sx = uv0.x * s.texture->width(), sy = uv0.y * s.texture->height();
        float sw = (uv2.x - uv0.x) * s.texture->width(), sh = (uv2.y - uv0.y) * s.texture->height();
        // SDL's copy takes a source rectangle of whole texels. A source with fractions falls
        // through to the triangles, which carry exact texture coordinates.
        auto whole = [](float v) { return std::fabs(v - std::round(v)) < 1e-3f; };
        if (whole(sx) && whole(sy) && whole(sw) && whole(sh) && sw > 0 && sh > 0) {
            SDL_Rect src{static_cast<int>(std::lround(sx)), static_cast<int>(std::lround(sy)),
                         static_cast<int>(std::lround(sw)), static_cast<int>(std::lround(sh))};
            // The colour and alpha factors stay with the texture between draws, so they are set
            // for every copy, and Submit puts them back to 255.
            SDL_SetTextureColorMod(s.texture->get(), c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(s.texture->get(), c.a);
            SDL_RenderCopyF(renderer_, s.texture->get(), &src, &dst);
            ++stats_.drawCalls;
            stats_.triangles += 2;
            return;
        }
    }

    std::vector<Vertex2D> verts;
    std::vector<int> idx;
    // The software rasteriser leaves hairline gaps between neighbouring cells
    // whose shared edge falls between pixels (a narrowed, flipping card), so
    // unrotated cells get whole-pixel edges: shared edges round alike.
    bool snap = polys.size() > 1 && s.transform.b == 0 && s.transform.c == 0;
    for (const Poly& poly : polys) {
        int base = static_cast<int>(verts.size());
        for (const PV& v : poly) {
            Vec2 p = s.transform.Apply(v.p);
            if (snap) p = {std::round(p.x), std::round(p.y)};
            verts.push_back({p, s.color, v.uv});
        }
        // A fan around the polygon's first corner: four corners give (0, 1, 2) and (0, 2, 3),
        // shifted by the vertices already added.
        for (int i = 1; i + 1 < static_cast<int>(poly.size()); ++i) idx.insert(idx.end(), {base, base + i, base + i + 1});
    }
    Submit(verts, idx, s.texture);
}

// Turns a sprite into polygons in its local space, with the fill already cut. A partial radial
// fill is one polygon; anything else is one quad for each cell that the filled region reaches.
// `amount` is expected clamped and above zero, as the callers pass it.
std::vector<Renderer::Piece> Renderer::PiecesOf(const SpriteDraw& s, float amount) const {
    std::vector<Piece> pieces;
    if (s.fill == FillMethod::Radial360 && amount < 1) {
        pieces.push_back({RadialPoly(s, amount), {s.rect, s.uv}, s.uv});
    } else {
        Rect region = s.rect;
        if (s.fill == FillMethod::Horizontal && amount < 1) {
            // The fill shrinks the region and the cells are cut by it, so borders are cut off
            // rather than squeezed. At 0.25 of a width of 200 with origin 1, the region is the
            // last 50 units on the right.
            region.width *= amount;
            if (s.fillOrigin == 1) region.x = s.rect.xMax() - region.width;
        } else if (s.fill == FillMethod::Vertical && amount < 1) {
            region.height *= amount;
            if (s.fillOrigin == 0) region.y = s.rect.yMax() - region.height;  // grows up from the bottom
        }
        for (Cell c : Cells(s)) {
            // Saved before ClipCell narrows the texture rectangle, to become the sampling bounds
            // of the piece.
            Rect whole = c.uv;
            if (ClipCell(c, region)) pieces.push_back({QuadOf(c), c, whole});
        }
    }
    return pieces;
}

// Paints sprites at once into a new, initially clear texture, with positions counted in its
// pixels. The frame's list, the clip stack and the statistics are not touched. Null comes back on
// the SDL route and for an empty size.
std::unique_ptr<Texture> Renderer::PaintPicture(int width, int height, const std::vector<SpriteDraw>& draws) const {
    if (renderer_ || width <= 0 || height <= 0) return nullptr;
    std::vector<uint32_t> texels(static_cast<size_t>(width) * height, 0u);
    raster::Target target{texels.data(), width, height, width};
    for (const SpriteDraw& d : draws) {
        if (d.rect.width <= 0 || d.rect.height <= 0 || d.color.a <= 0) continue;
        float amount = d.fill == FillMethod::None ? 1.f : math::Clamp01(d.fillAmount);
        if (!(amount > 0)) continue;
        Command c;
        c.sprite = d;
        c.Hold(d.texture);
        c.pieces = PiecesOf(d, amount);
        SoftDraw(c, {0, 0, width, height}, target);
    }
    return std::make_unique<Texture>(std::move(texels), width, height);
}

// Replaces a sliced or radial sprite by a copy of a picture painted earlier. False means the
// caller draws the sprite itself, as happens the first time a key is seen.
bool Renderer::DrawCached(const SpriteDraw& s, float amount) {
    const Affine& a = s.transform;
    bool panel = (caches_ & kCachePanels) && s.sliced && s.fill == FillMethod::None &&
                 (s.border.left > 0 || s.border.bottom > 0 || s.border.right > 0 || s.border.top > 0);
    bool radial = (caches_ & kCacheRadial) && s.fill == FillMethod::Radial360 && amount < 1;
    if (!s.texture || !s.texture->texels().pixels || !(panel || radial) || !a.IsAxisAligned()) return false;
    // Upright, maybe scaled: the drawn rectangle's corner and size in pixels.
    float px = a.a * s.rect.x + a.tx, py = a.d * s.rect.y + a.ty;
    float dw = a.a * s.rect.width, dh = a.d * s.rect.height;
    // Keeps the conversions to whole numbers below in range and the pictures small. Positions that
    // are not numbers fail the comparison and are refused as well.
    if (!(std::fabs(px) < 1e6f && std::fabs(py) < 1e6f && dw < 4096 && dh < 4096)) return false;
    // The picture keeps the draw's fraction of a pixel, so it samples the
    // texels where the draw would.
    float ix = std::floor(px), iy = std::floor(py), fx = px - ix, fy = py - iy;
    // The 2 adds a clear pixel on either side. A left edge at 10.25 and a width of 20.5 give ix =
    // 10, fx = 0.25 and w = ceil(20.75) + 2 = 23.
    int w = static_cast<int>(std::ceil(fx + dw)) + 2, h = static_cast<int>(std::ceil(fy + dh)) + 2;
    std::string key;
    auto put = [&](const auto& v) { key.append(reinterpret_cast<const char*>(&v), sizeof v); };
    uint64_t id = s.texture->id();
    // The whole-pixel position is left out, so a panel moved by whole pixels finds the same
    // picture. The colour belongs in the key because the picture is painted already tinted.
    put(id), put(s.uv), put(s.rect.width), put(s.rect.height), put(a.a), put(a.d), put(fx), put(fy), put(s.color);
    put(s.sliced), put(s.border), put(s.borderScale), put(s.fill), put(amount), put(s.fillOrigin), put(s.fillClockwise);
    auto it = drawCache_.find(key);
    if (it == drawCache_.end()) {
        // Over the limit the whole cache goes at once. Draws already recorded keep their texels
        // through the command's shared pointer.
        if (drawCacheBytes_ > kMaxCacheBytes) {
            drawCache_.clear();
            drawCacheBytes_ = 0;
        }
        // Only what is drawn alike twice is kept: a panel growing or a
        // timer running makes a new key every frame.
        drawCache_.emplace(key, CachedDraw{nullptr, frames_});
        return false;
    }
    it->second.lastUsed = frames_;
    if (!it->second.picture) {
        SpriteDraw local = s;  // painted at once: its texture outlives it
        // Places the sprite's corner at fx + 1 within the picture, past the clear margin, and
        // keeps the scale.
        local.transform = {a.a, 0, 0, a.d, fx + 1 - a.a * s.rect.x, fy + 1 - a.d * s.rect.y};
        Command c;
        c.sprite = local;
        c.Hold(s.texture);
        c.pieces = PiecesOf(local, amount);
        std::vector<uint32_t> texels(static_cast<size_t>(w) * h, 0u);
        raster::Target target{texels.data(), w, h, w};
        SoftDraw(c, {0, 0, w, h}, target);
        // Four bytes a texel, the same sum Clear takes off when it drops the picture; the two have
        // to agree or the total drifts.
        drawCacheBytes_ += texels.size() * 4;
        it->second.picture = std::make_unique<Texture>(std::move(texels), w, h);
    }
    SpriteDraw blit;
    blit.texture = it->second.picture.get();
    // Starting one pixel early undoes the margin: in the example above the picture lands at 9, and
    // its content at 9 + 1.25 = 10.25, where the sprite was asked for.
    blit.rect = {ix - 1, iy - 1, static_cast<float>(w), static_cast<float>(h)};
    Draw(blit);
    return true;
}

// The smallest box holding `count` (> 0) points: x0, y0, x1, y1.
static std::array<float, 4> BoundsOf(const Vec2* points, size_t count) {
    float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (size_t i = 1; i < count; ++i) {
        x0 = std::min(x0, points[i].x), x1 = std::max(x1, points[i].x);
        y0 = std::min(y0, points[i].y), y1 = std::max(y1, points[i].y);
    }
    return {x0, y0, x1, y1};
}

// The box holding both; an empty one adds nothing.
static raster::IntRect Union(const raster::IntRect& a, const raster::IntRect& b) {
    if (b.empty()) return a;
    if (a.empty()) return b;
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// A whole upright picture (or flat rectangle) lands on whole pixels, its
// edges cut down to integers as a blitter places it, so a picture moved by a
// fraction of a pixel keeps its crisp edges.
static Affine OnWholePixels(const raster::Texels* texels, const Cell& cell, const Affine& a) {
    // A picture showing a fractional part of its texture keeps its transform, since moving its
    // edges would shift what it samples. Flat rectangles skip this test.
    if (texels) {
        auto whole = [](float v) { return std::fabs(v - std::round(v)) < 1e-3f; };
        float tw = static_cast<float>(texels->width), th = static_cast<float>(texels->height);
        if (!whole(cell.uv.x * tw) || !whole(cell.uv.y * th) || !whole(cell.uv.width * tw) || !whole(cell.uv.height * th))
            return a;
    }
    Vec2 p0 = a.Apply({cell.r.x, cell.r.y}), p2 = a.Apply({cell.r.xMax(), cell.r.yMax()});
    // Each edge on its own, so neighbours that share an edge still meet.
    auto cut = [](float v) { return std::floor(std::clamp(v, -1e7f, 1e7f)); };
    // Edges at 10.6 and 20.4 become 10 and 20, so a 9.8 wide cell is stretched a little to fill 10
    // pixels.
    float x0 = cut(p0.x), y0 = cut(p0.y), w = cut(p2.x) - x0, h = cut(p2.y) - y0;
    // The zero transform has a zero determinant, which makes SoftDraw return without painting.
    if (!(w > 0) || !(h > 0)) return {0, 0, 0, 0, 0, 0};  // narrower than a pixel: nothing
    float sx = w / cell.r.width, sy = h / cell.r.height;
    return {sx, 0, 0, sy, x0 - sx * cell.r.x, y0 - sy * cell.r.y};
}

void Renderer::Record(Command c, const Vec2* points, size_t count) {
    // The clip is copied now because the stack will have changed by the time Flush paints the
    // command.
    c.clip = clipRect_;
    if (!clips_.empty() && clips_.back().shape) {
        c.shape = clips_.back().shape;
        // Nothing shows outside the mask's box, so the smaller clip also shrinks the area that a
        // change makes Flush repaint.
        c.clip = c.clip.Intersect(c.shape->bounds);
    }
    // A draw with no points or with coordinates that are not finite keeps an empty area. It stays
    // in the list, but the comparing part of Flush passes over it.
    c.area = {};
    if (count > 0) {
        auto [x0, y0, x1, y1] = BoundsOf(points, count);
        // Converting a float beyond the range of int is undefined, so values are clamped first;
        // 1e8 leaves room for the extra pixel on each side.
        auto at = [](float v) { return static_cast<int>(std::clamp(v, -1e8f, 1e8f)); };
        // A pixel beyond the bounds on every side: whole-pixel placement cuts edges down.
        raster::IntRect box{at(std::floor(x0)) - 1, at(std::floor(y0)) - 1, at(std::ceil(x1)) + 1, at(std::ceil(y1)) + 1};
        if (std::isfinite(x0) && std::isfinite(x1) && std::isfinite(y0) && std::isfinite(y1)) c.area = box.Intersect(c.clip);
    }
    c.Digest();
    frame_.push_back(std::move(c));
    // Drawn on and on without a Clear: paint what there is and go on
    // painting over it, rather than keep every draw.
    if (frame_.size() >= kMaxRecorded) {
        Flush();
        frame_.clear();
        shown_.clear();
        frameShown_ = false;
        // Until the next Clear, Flush compares no lists: it paints what has been recorded since
        // the last time over the surface and empties the list.
        painting_ = true;
    }
}

// Read before a group of draws, this gives the `base` for PlaceRecorded; read after each block of
// the group, it gives that block's end.
size_t Renderer::Recorded() const { return frame_.size(); }

// Moves the blocks recorded from `base` on in among the draws before it: block i, which stops at
// `ends[i]`, goes in front of draw `ats[i]`. With base 4, ats {1, 3}, ends {6, 7} and seven draws,
// the new order is 0, 4, 5, 1, 2, 6, 3. Draws inside a block keep their order.
void Renderer::PlaceRecorded(size_t base, const std::vector<size_t>& ats, const std::vector<size_t>& ends) {
    // Past the recording limit the frame was painted and started over: the
    // draws stay where they are.
    if (!CanReorder() || base > frame_.size() || ats.size() != ends.size()) return;
    // Positions must not pass `base`, ends must not pass the list, and both must ascend. This is
    // checked before anything is moved, so a bad request leaves the frame as it was.
    for (size_t i = 0; i < ats.size(); ++i)
        if (ats[i] > base || ends[i] > frame_.size() || (i > 0 && (ats[i] < ats[i - 1] || ends[i] < ends[i - 1]))) return;
    std::vector<Command> placed;
    placed.reserve(frame_.size());
    size_t own = 0, block = base;
    for (size_t i = 0; i < ats.size(); ++i) {
        for (; own < ats[i]; ++own) placed.push_back(std::move(frame_[own]));
        for (; block < ends[i]; ++block) placed.push_back(std::move(frame_[block]));
    }
    // Whatever follows the last position, and blocks past the last end, are added too, so no
    // command is lost.
    for (; own < base; ++own) placed.push_back(std::move(frame_[own]));
    for (; block < frame_.size(); ++block) placed.push_back(std::move(frame_[block]));
    frame_ = std::move(placed);
}

// A few rectangles covering `boxes` (clipped to `bounds`), none overlapping
// another. Boxes are merged while the merged rectangle is at most half again
// the pixels its boxes cover (or wastes under kSmallWaste), and into at most
// kMaxRects; what then still overlaps is cut apart.
static std::vector<raster::IntRect> MergeDamage(std::vector<raster::IntRect> boxes, raster::IntRect bounds) {
    constexpr int64_t kSmallWaste = 32 * 32;
    constexpr size_t kMaxRects = 16;
    auto area = [](const raster::IntRect& r) {
        return r.empty() ? int64_t{0} : static_cast<int64_t>(r.x1 - r.x0) * (r.y1 - r.y0);
    };
    struct Part {
        raster::IntRect r;
        // A lower bound: overlaps between boxes merged earlier may be counted too high when a new
        // one is taken off, but not too low.
        int64_t covered;  // pixels of the boxes inside, at least
    };
    std::vector<Part> parts;
    // The rectangle `a` and `b` would merge into, and whether it is worth it.
    auto cost = [&](const Part& a, const Part& b, Part& merged) {
        merged.r = Union(a.r, b.r);
        // The two sums less their overlap, and at least the larger of the two. The caller gets the
        // waste back: pixels in the merged rectangle not known to be covered.
        merged.covered = std::max({a.covered, b.covered, a.covered + b.covered - area(a.r.Intersect(b.r))});
        return area(merged.r) - merged.covered;
    };
    // Two boxes of 100 by 100 that are 50 apart merge into 25000 pixels for 20000 covered, and
    // 50000 <= 60000 accepts it. At 150 apart the merged 35000 fail, as 70000 > 60000 and the
    // waste of 15000 is far above the small limit.
    auto worth = [&](int64_t waste, const Part& merged) { return waste <= kSmallWaste || 2 * area(merged.r) <= 3 * merged.covered; };
    std::sort(boxes.begin(), boxes.end(), [](const raster::IntRect& a, const raster::IntRect& b) {
        return a.y0 != b.y0 ? a.y0 < b.y0 : a.x0 < b.x0;
    });
    for (raster::IntRect box : boxes) {
        box = box.Intersect(bounds);
        if (box.empty()) continue;
        Part p{box, area(box)};
        bool placed = false;
        for (Part& q : parts) {
            Part merged;
            if (worth(cost(q, p, merged), merged)) {
                q = merged;
                placed = true;
                break;
            }
        }
        if (!placed) parts.push_back(p);
        // Merged rectangles may now reach others.
        for (bool again = placed; again;) {
            // After a merge the indices have shifted and the larger rectangle may suit one already
            // passed, so the search starts over. It ends because each merge takes one rectangle
            // away.
            again = false;
            for (size_t i = 0; i < parts.size() && !again; ++i)
                for (size_t j = i + 1; j < parts.size() && !again; ++j) {
                    Part merged;
                    if (worth(cost(parts[i], parts[j], merged), merged)) {
                        parts[i] = merged;
                        parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(j));
                        again = true;
                    }
                }
        }
        // Past the limit the pair that wastes the fewest pixels is merged even where it is not
        // worth it, which bounds the search for later boxes.
        while (parts.size() > kMaxRects) {
            size_t bi = 0, bj = 1;
            int64_t best = INT64_MAX;
            Part bestMerged;
            for (size_t i = 0; i < parts.size(); ++i)
                for (size_t j = i + 1; j < parts.size(); ++j) {
                    Part merged;
                    if (int64_t w = cost(parts[i], parts[j], merged); w < best) best = w, bi = i, bj = j, bestMerged = merged;
                }
            parts[bi] = bestMerged;
            parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(bj));
        }
    }
    // Overlaps cut away from the later rectangle: no pixel is painted twice.
    std::vector<raster::IntRect> out;
    for (const Part& p : parts) {
        std::vector<raster::IntRect> pieces{p.r};
        for (const raster::IntRect& o : out) {
            std::vector<raster::IntRect> next;
            for (const raster::IntRect& r : pieces) {
                // What remains of `r` is up to four strips: above and below at full width, left
                // and right between them. A square from 0 to 10 that loses its part from 4 on in
                // both directions leaves 40 pixels above and 24 on the left, which is 100 - 36.
                // Cutting can give more than `kMaxRects` rectangles.
                raster::IntRect x = r.Intersect(o);
                if (x.empty()) {
                    next.push_back(r);
                    continue;
                }
                if (r.y0 < x.y0) next.push_back({r.x0, r.y0, r.x1, x.y0});
                if (x.y1 < r.y1) next.push_back({r.x0, x.y1, r.x1, r.y1});
                if (r.x0 < x.x0) next.push_back({r.x0, x.y0, x.x0, x.y1});
                if (x.x1 < r.x1) next.push_back({x.x1, x.y0, r.x1, x.y1});
            }
            pieces = std::move(next);
        }
        out.insert(out.end(), pieces.begin(), pieces.end());
    }
    return out;
}

// Collects the boxes of draws that differ between the picture on the surface and the new frame. A
// removed draw adds its old box and a new one its own, so a moved sprite gives both places.
void Renderer::ChangedBoxes(std::vector<raster::IntRect>& out) const {
    const std::vector<Command>& a = shown_;
    const std::vector<Command>& b = frame_;
    // The digest settles almost all unequal pairs cheaply; the full comparison guards against two
    // draws sharing one.
    auto same = [](const Command& x, const Command& y) { return x.hash == y.hash && x.SameAs(y); };
    // Alike at both ends: most frames change a few draws in the middle.
    size_t p = 0;
    while (p < a.size() && p < b.size() && same(a[p], b[p])) ++p;
    size_t ea = a.size(), eb = b.size();
    while (ea > p && eb > p && same(a[ea - 1], b[eb - 1])) --ea, --eb;
    // Nothing is left to pair on one side, so the draws between the matching ends were purely
    // added or purely removed.
    if (p == ea || p == eb) {
        for (size_t i = p; i < ea; ++i) out.push_back(a[i].area);
        for (size_t i = p; i < eb; ++i) out.push_back(b[i].area);
        return;
    }
    // In between, each draw is paired with an alike one of the other picture
    // (the k-th of its kind with the k-th), and of those pairs the longest
    // run in the same order in both stays; every other draw changed. A pixel
    // outside the changed draws' boxes then has the same draws over it, in
    // the same order, in both pictures.
    std::vector<std::pair<uint64_t, uint32_t>> ka, kb;
    // Sorting by digest and then by index brings alike draws together in drawing order, which is
    // what pairs the k-th with the k-th.
    for (size_t i = p; i < ea; ++i) ka.emplace_back(a[i].hash, static_cast<uint32_t>(i));
    for (size_t i = p; i < eb; ++i) kb.emplace_back(b[i].hash, static_cast<uint32_t>(i));
    std::sort(ka.begin(), ka.end());
    std::sort(kb.begin(), kb.end());
    std::vector<std::pair<uint32_t, uint32_t>> pairs;  // (in b, in a)
    for (size_t i = 0, j = 0; i < ka.size() && j < kb.size();) {
        if (ka[i].first < kb[j].first) {
            ++i;
        } else if (kb[j].first < ka[i].first) {
            ++j;
        } else {
            // Two different draws with one digest stay unpaired and count as changed. That costs
            // some extra painting but leaves the picture right.
            if (a[ka[i].second].SameAs(b[kb[j].second])) pairs.emplace_back(kb[j].second, ka[i].second);
            ++i, ++j;
        }
    }
    std::sort(pairs.begin(), pairs.end());
    // The longest run of pairs ascending in both: patience sorting on a's order.
    std::vector<uint32_t> tails, tailAt, before(pairs.size(), UINT32_MAX);
    // `tails` holds, for each run length, the smallest last index in `a` found so far. For pairs
    // whose indices in `a` are 2, 0, 1 it goes {2}, {0}, {0, 1}: draws 0 and 1 stay, and draw 2
    // counts as moved. `before` links each pair to the one preceding it in its run.
    for (uint32_t k = 0; k < pairs.size(); ++k) {
        auto it = std::lower_bound(tails.begin(), tails.end(), pairs[k].second);
        size_t at = static_cast<size_t>(it - tails.begin());
        if (at > 0) before[k] = tailAt[at - 1];
        if (it == tails.end()) {
            tails.push_back(pairs[k].second);
            tailAt.push_back(k);
        } else {
            *it = pairs[k].second;
            tailAt[at] = k;
        }
    }
    std::vector<char> keptA(ea - p, 0), keptB(eb - p, 0);
    // Walks the longest run from its last pair backwards; UINT32_MAX marks the start, and also the
    // case of no pairs at all.
    for (uint32_t k = tailAt.empty() ? UINT32_MAX : tailAt.back(); k != UINT32_MAX; k = before[k]) {
        keptB[pairs[k].first - p] = 1;
        keptA[pairs[k].second - p] = 1;
    }
    for (size_t i = p; i < ea; ++i)
        if (!keptA[i - p]) out.push_back(a[i].area);
    for (size_t i = p; i < eb; ++i)
        if (!keptB[i - p]) out.push_back(b[i].area);
}

// Brings the surface up to date with the recorded draws. It can be called several times in a
// frame, and does nothing when no draw was added since the last call.
void Renderer::Flush() const {
    if (renderer_) return;
    const raster::IntRect whole{0, 0, width_, height_};
    if (painting_) {
        // Painted straight over what is there, without filling first: the earlier draws of this
        // frame are no longer in the list and could not be painted again.
        for (const Command& c : frame_) Paint(c, c.clip);
        lastPainted_ = static_cast<int64_t>(width_) * height_;
        lastRects_.assign(1, whole);
        unshown_.assign(1, whole);
        frame_.clear();
        return;
    }
    // Painted already: only draws recorded since then are new.
    if (frameShown_ && paintedCount_ == frame_.size()) {
        lastPainted_ = 0;
        lastRects_.clear();
        return;
    }
    std::vector<raster::IntRect> boxes;
    // With another clear colour, pixels that no draw covers change too, so comparing draws is not
    // enough.
    if (!shownValid_ || shownClear_ != clearWord_) {
        boxes.push_back(whole);
    } else if (frameShown_) {
        // Draws added after an earlier Flush of the same frame lie on top of it, so their own
        // boxes are all that can have changed.
        for (size_t i = paintedCount_; i < frame_.size(); ++i) boxes.push_back(frame_[i].area);
    } else {
        ChangedBoxes(boxes);
    }
    lastRects_ = MergeDamage(std::move(boxes), whole);
    lastPainted_ = 0;
    raster::Target t = Target();
    for (const raster::IntRect& r : lastRects_) {
        lastPainted_ += static_cast<int64_t>(r.x1 - r.x0) * (r.y1 - r.y0);
        // Each rectangle is rebuilt from the clear colour with every draw that reaches it, in
        // recorded order. Blending only the changed draws over the old pixels would leave their
        // former image and apply translucent ones twice.
        for (int y = r.y0; y < r.y1; ++y)
            std::fill(t.pixels + static_cast<size_t>(y) * t.stride + r.x0, t.pixels + static_cast<size_t>(y) * t.stride + r.x1,
                      clearWord_);
        for (const Command& c : frame_) {
            if (c.area.Intersect(r).empty()) continue;
            raster::IntRect clip = c.clip.Intersect(r);
            if (!clip.empty()) Paint(c, clip);
        }
    }
    // Kept until the window has received them; PresentToWindowSurface empties the list.
    unshown_.insert(unshown_.end(), lastRects_.begin(), lastRects_.end());
    // Shown more often than painted (a window that is not read) would grow without end.
    if (unshown_.size() > 64) unshown_.assign(1, whole);
    frameShown_ = true;
    // Lets the next call tell which draws came later, and makes `frame_` the list that Clear swaps
    // into `shown_`.
    paintedCount_ = frame_.size();
    shownClear_ = clearWord_;
    shownValid_ = true;
}

// Fills the sprite's polygons into `target`. `offset` is the surface position of the target's
// corner, taken off the transform so that a sprite can be painted into a small picture of its own.
void Renderer::SoftDraw(const Command& command, raster::IntRect clip, raster::Target target, Vec2 offset) const {
    const SpriteDraw& s = command.sprite;
    const std::vector<Piece>& pieces = command.pieces;
    raster::Texels view = command.View();
    const raster::Texels* texels = view.pixels ? &view : nullptr;
    Affine a = s.transform;
    a.tx -= offset.x;
    a.ty -= offset.y;
    // Sprites of several cells, turned ones and pies with other than four corners keep their exact
    // transform.
    if (pieces.size() == 1 && pieces[0].poly.size() == 4 && a.IsAxisAligned()) a = OnWholePixels(texels, pieces[0].cell, a);
    float det = a.a * a.d - a.b * a.c;
    // A quad squashed to nothing covers no pixel centre.
    if (!(std::fabs(det) > 1e-12f)) return;
    // The inverse takes a surface pixel back to the sprite's local space, which the texel map
    // below needs.
    Affine inv{a.d / det, -a.b / det, -a.c / det, a.a / det, (a.c * a.ty - a.d * a.tx) / det, (a.b * a.tx - a.a * a.ty) / det};
    raster::Paint paint;
    paint.tint = Rgba8::From(s.color);
    paint.texture = texels;
    float tw = texels ? static_cast<float>(texels->width) : 1, th = texels ? static_cast<float>(texels->height) : 1;
    Vec2 pts[16];
    for (const Piece& piece : pieces) {
        // Sixteen is ample: a quad has four corners, and the longest pie has its centre, two edge
        // points and four corners, which is seven.
        int n = std::min<int>(16, static_cast<int>(piece.poly.size()));
        for (int i = 0; i < n; ++i) pts[i] = a.Apply(piece.poly[static_cast<size_t>(i)].p);
        if (texels) {
            // Local position to texels, after surface pixel to local position.
            const Cell& c = piece.cell;
            // Texels per local unit. Cells and ClipCell drop empty cells, so the sizes divided by
            // are above zero there.
            float su = c.uv.width * tw / c.r.width, sv = c.uv.height * th / c.r.height;
            Affine local{su, 0, 0, sv, c.uv.x * tw - su * c.r.x, c.uv.y * th - sv * c.r.y};
            Affine m = local * inv;
            // Affine keeps x and y results in columns, so the u row of the map takes a, c and tx,
            // and the v row takes b, d and ty.
            paint.map = {m.a, m.c, m.tx, m.b, m.d, m.ty};
            const Rect& b = piece.bounds;
            // The small allowance absorbs rounding in the fractions: a left edge at 31.9999 counts
            // as texel 32, and a right edge at 64.0001 still ends at 64 instead of letting in a
            // neighbouring texel.
            paint.texelBounds = {static_cast<int>(std::floor(b.x * tw + 1e-3f)), static_cast<int>(std::floor(b.y * th + 1e-3f)),
                                 static_cast<int>(std::ceil(b.xMax() * tw - 1e-3f)),
                                 static_cast<int>(std::ceil(b.yMax() * th - 1e-3f))};
        }
        raster::FillPolygon(target, clip, pts, n, paint);
    }
}

// Paints one command within `clip`, directly when no mask applies and through a scratch picture
// when one does.
void Renderer::Paint(const Command& command, raster::IntRect clip) const {
    raster::Target target = Target();
    const MaskShape* shape = command.shape.get();
    if (!shape) {
        command.triangles ? SoftTriangles(command, clip, target) : SoftDraw(command, clip, target);
        return;
    }
    // Drawn alone into a clear picture of the part it may touch, then laid
    // over the surface through the shape's coverage. The picture's corner is
    // that of the whole part, whatever piece of it is painted now, so a
    // piece paints exactly as it would with the rest.
    const raster::IntRect part = command.clip.Intersect(shape->bounds).Intersect(command.area);
    const raster::IntRect box = clip.Intersect(part);
    if (box.empty()) return;
    const int w = part.x1 - part.x0, h = part.y1 - part.y0;
    // The scratch picture is reused between draws and may hold old pixels. Clearing just the box
    // is enough, because nothing outside it is drawn or read.
    scratch_.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = box.y0; y < box.y1; ++y)
        std::fill_n(scratch_.data() + static_cast<size_t>(y - part.y0) * w + (box.x0 - part.x0), box.x1 - box.x0, 0u);
    raster::Target local{scratch_.data(), w, h, w};
    const raster::IntRect inside{box.x0 - part.x0, box.y0 - part.y0, box.x1 - part.x0, box.y1 - part.y0};
    const Vec2 corner{static_cast<float>(part.x0), static_cast<float>(part.y0)};
    if (command.triangles)
        SoftTriangles(command, inside, local, corner);
    else
        SoftDraw(command, inside, local, corner);
    const int stride = shape->bounds.x1 - shape->bounds.x0;
    // The coverage rows start at the shape's own corner, so the pointer is moved to the box and
    // then steps by the shape's width.
    const uint8_t* coverage = shape->coverage.data() + static_cast<size_t>(box.y0 - shape->bounds.y0) * stride +
                              static_cast<size_t>(box.x0 - shape->bounds.x0);
    raster::BlendMasked(target, box, scratch_.data() + static_cast<size_t>(inside.y0) * w + inside.x0, w, coverage, stride);
}

// Turns a mask sprite's alpha into coverage, combined with the shape on top of the stack. Null
// means that no shape can be made, as on the SDL route or without texels; PushClip then keeps the
// surrounding one.
std::shared_ptr<const Renderer::MaskShape> Renderer::MakeShape(const SpriteDraw& s, Rect within) {
    if (renderer_ || !s.texture || !s.texture->texels().pixels || s.rect.width <= 0 || s.rect.height <= 0) return nullptr;
    std::shared_ptr<const MaskShape> parent = clips_.empty() ? nullptr : clips_.back().shape;
    std::string key;
    auto put = [&](const auto& v) { key.append(reinterpret_cast<const char*>(&v), sizeof v); };
    const float amount = s.fill == FillMethod::None ? 1.f : math::Clamp01(s.fillAmount);
    // The colour is not part of the key, as it does not change the coverage. `within` is, because
    // it limits the box that is stored.
    put(s.texture->id()), put(s.uv), put(s.rect), put(s.transform), put(s.sliced), put(s.border), put(s.borderScale);
    put(s.fill), put(amount), put(s.fillOrigin), put(s.fillClockwise), put(within);
    if (parent) key += parent->key;
    if (auto it = shapeCache_.find(key); it != shapeCache_.end()) {
        it->second.lastUsed = frames_;
        return it->second.shape;
    }
    auto shape = std::make_shared<MaskShape>();
    shape->key = key;
    shape->keyHash = std::hash<std::string>{}(key);
    // An amount of zero gives no pieces and so an empty box: a mask that hides everything, unlike
    // the null result above, which adds no mask.
    std::vector<Piece> pieces = amount > 0 ? PiecesOf(s, amount) : std::vector<Piece>{};
    std::vector<Vec2> pts;
    for (const Piece& piece : pieces)
        for (const PV& v : piece.poly) pts.push_back(s.transform.Apply(v.p));
    if (!pts.empty()) {
        auto [x0, y0, x1, y1] = BoundsOf(pts.data(), pts.size());
        // Not a number clamps to nothing: every conversion below stays defined.
        auto at = [](float v) { return std::isfinite(v) ? static_cast<int>(std::clamp(v, -1e8f, 1e8f)) : 0; };
        raster::IntRect box{at(std::floor(x0)) - 1, at(std::floor(y0)) - 1, at(std::ceil(x1)) + 1, at(std::ceil(y1)) + 1};
        raster::IntRect in{at(std::round(within.x)), at(std::round(within.y)), at(std::round(within.xMax())),
                           at(std::round(within.yMax()))};
        if (std::isfinite(x0) && std::isfinite(x1) && std::isfinite(y0) && std::isfinite(y1))
            shape->bounds = box.Intersect(in).Intersect({0, 0, width_, height_});
    }
    // Disjoint rectangles can intersect to negative sizes; resetting the box keeps the width and
    // height below at zero.
    if (shape->bounds.empty()) shape->bounds = {};
    const raster::IntRect& b = shape->bounds;
    const int w = b.x1 - b.x0, h = b.y1 - b.y0;
    if (!b.empty()) {
        std::vector<uint32_t> picture(static_cast<size_t>(w) * static_cast<size_t>(h), 0u);
        raster::Target target{picture.data(), w, h, w};
        Command c;
        c.sprite = s;
        c.sprite.color = Color::White();  // the picture's shape, not its colour
        // Shifts the sprite so that the box's corner becomes pixel 0, 0 of the small picture.
        c.sprite.transform.tx -= static_cast<float>(b.x0);
        c.sprite.transform.ty -= static_cast<float>(b.y0);
        c.Hold(s.texture);
        c.pieces = std::move(pieces);
        SoftDraw(c, {0, 0, w, h}, target);
        shape->coverage.resize(picture.size());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const size_t i = static_cast<size_t>(y) * w + x;
                uint32_t k = picture[i] >> 24;
                // Multiplies the two coverages and scales back to a byte. 255 leaves the other
                // value as it is; 128 with 128 gives (16384 + 127) / 255 = 64.
                if (parent) k = (k * static_cast<uint32_t>(parent->At(b.x0 + x, b.y0 + y)) + 127) / 255;
                shape->coverage[i] = static_cast<uint8_t>(k);
            }
    }
    // Shapes still on the clip stack or held by recorded commands survive this through their
    // shared pointers.
    if (shapeCache_.size() > 1024) shapeCache_.clear();
    shapeCache_[key] = {shape, frames_};
    return shape;
}

// Without a shape the answer is full coverage. The rectangular clip is not looked at here.
int Renderer::ShapeCoverage(int x, int y) const {
    if (clips_.empty() || !clips_.back().shape) return 255;
    return clips_.back().shape->At(x, y);
}

// Paints a list of triangles in order. Without indices the vertices are taken three at a time, and
// one or two left over are ignored.
void Renderer::SoftTriangles(const Command& command, raster::IntRect clip, raster::Target target, Vec2 offset) const {
    const std::vector<Vertex2D>& vertices = command.vertices;
    const std::vector<int>& indices = command.indices;
    raster::Texels view = command.View();
    const raster::Texels* texels = view.pixels ? &view : nullptr;
    float tw = texels ? static_cast<float>(texels->width) : 1, th = texels ? static_cast<float>(texels->height) : 1;
    int count = indices.empty() ? static_cast<int>(vertices.size()) : static_cast<int>(indices.size());
    for (int t = 0; t + 2 < count; t += 3) {
        const Vertex2D* v[3];
        bool valid = true;
        for (int i = 0; i < 3; ++i) {
            int k = indices.empty() ? t + i : indices[static_cast<size_t>(t + i)];
            // Once one index is out of range `valid` stays false, and that triangle alone is
            // skipped.
            valid = valid && k >= 0 && k < static_cast<int>(vertices.size());
            v[i] = valid ? &vertices[static_cast<size_t>(k)] : nullptr;
        }
        if (!valid) continue;
        Vec2 p[3] = {{v[0]->position.x - offset.x, v[0]->position.y - offset.y},
                     {v[1]->position.x - offset.x, v[1]->position.y - offset.y},
                     {v[2]->position.x - offset.x, v[2]->position.y - offset.y}};
        // Twice the signed area. Triangles with practically none cover nothing, and `solve` would
        // divide by it.
        float det = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
        if (!(std::fabs(det) > 1e-9f)) continue;
        raster::TexelMap map;
        if (texels) {
            // Texel coordinates as an affine function of the position, through the three corners.
            auto solve = [&](float t0, float t1, float t2, float& kx, float& ky, float& k0) {
                // For corners (0,0), (10,0) and (0,10) with texel values 0, 20 and 0, det is 100
                // and kx = 20 * 10 / 100 = 2: two texels a pixel along x, none along y.
                kx = ((t1 - t0) * (p[2].y - p[0].y) - (t2 - t0) * (p[1].y - p[0].y)) / det;
                ky = ((t2 - t0) * (p[1].x - p[0].x) - (t1 - t0) * (p[2].x - p[0].x)) / det;
                k0 = t0 - kx * p[0].x - ky * p[0].y;
            };
            solve(v[0]->uv.x * tw, v[1]->uv.x * tw, v[2]->uv.x * tw, map.ux, map.uy, map.u0);
            solve(v[0]->uv.y * th, v[1]->uv.y * th, v[2]->uv.y * th, map.vx, map.vy, map.v0);
        }
        raster::IntRect all{0, 0, texels ? texels->width : 0, texels ? texels->height : 0};
        // One colour at all corners takes the simpler fill with a flat tint. It also picks nearest
        // or bilinear sampling by scale, where the shaded fill is bilinear throughout.
        if (v[0]->color == v[1]->color && v[1]->color == v[2]->color) {
            raster::Paint paint;
            paint.texture = texels;
            paint.map = map;
            paint.texelBounds = all;
            paint.tint = Rgba8::From(v[0]->color);
            raster::FillPolygon(target, clip, p, 3, paint);
        } else {
            Color colors[3] = {v[0]->color, v[1]->color, v[2]->color};
            raster::FillShadedTriangle(target, clip, p, colors, texels, map, all);
        }
    }
}

// Notes where a draw ends up on the surface, cut to the picture and the current clip and rounded
// to pixels. Callers check `capture_` first; draws that are cut away entirely are not noted.
void Renderer::Capture(const Vec2* points, size_t count, bool textured, bool stretched) {
    if (count == 0) return;
    auto [x0, y0, x1, y1] = BoundsOf(points, count);
    float cx0 = 0, cy0 = 0, cx1 = static_cast<float>(width_), cy1 = static_cast<float>(height_);
    if (!clips_.empty()) {
        const Rect& c = clips_.back().rect;
        cx0 = std::max(cx0, c.x), cy0 = std::max(cy0, c.y), cx1 = std::min(cx1, c.xMax()), cy1 = std::min(cy1, c.yMax());
    }
    x0 = std::max(x0, cx0), y0 = std::max(y0, cy0), x1 = std::min(x1, cx1), y1 = std::min(y1, cy1);
    if (!(x1 > x0) || !(y1 > y0)) return;
    capture_->push_back({static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)),
                         static_cast<int>(std::lround(x1)), static_cast<int>(std::lround(y1)), textured, stretched});
}

void Renderer::DrawTriangles(const std::vector<Vertex2D>& vertices, const std::vector<int>& indices,
                             const Texture* texture) {
    if (clipEmpty_) return;
    if (capture_) {
        std::vector<Vec2> pts;
        for (const Vertex2D& v : vertices) pts.push_back(v.position);
        // The whole list is noted as one box, and a textured one counts as stretched without
        // looking at its scale.
        Capture(pts.data(), pts.size(), texture != nullptr, texture != nullptr);
    }
    Submit(vertices, indices, texture);
}

// Hands triangles in surface coordinates to the current route: recorded in software, sent at once
// through SDL. False means there were no vertices or SDL refused them.
bool Renderer::Submit(const std::vector<Vertex2D>& vertices, const std::vector<int>& indices, const Texture* texture) {
    if (vertices.empty()) return false;
    if (!renderer_) {
        Command c;
        c.triangles = true;
        c.vertices = vertices;
        c.indices = indices;
        c.Hold(texture);
        std::vector<Vec2> pts;
        for (const Vertex2D& v : vertices) pts.push_back(v.position);
        int n = indices.empty() ? static_cast<int>(vertices.size()) : static_cast<int>(indices.size());
        ++stats_.drawCalls;
        stats_.triangles += n / 3;
        Record(std::move(c), pts.data(), pts.size());
        return true;
    }
    std::vector<SDL_Vertex> sv;
    sv.reserve(vertices.size());
    for (const Vertex2D& v : vertices) sv.push_back({{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}});
    SDL_Texture* t = texture ? texture->get() : nullptr;
    if (t) {
        // Geometry modulates by the vertex colours only.
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
    }
    int n = indices.empty() ? static_cast<int>(sv.size()) : static_cast<int>(indices.size());
    // SDL walks the vertices in order when it gets no index pointer, the same meaning an empty
    // list has in SoftTriangles.
    int rc = SDL_RenderGeometry(renderer_, t, sv.data(), static_cast<int>(sv.size()),
                                indices.empty() ? nullptr : indices.data(), indices.empty() ? 0 : n);
    if (rc != 0) {
        // Shared by all renderers, so a driver that refuses geometry is reported once rather than
        // on each draw.
        static bool logged = false;
        if (!logged) Log::Warning(std::string("[Renderer] geometry refused: ") + SDL_GetError());
        logged = true;
        return false;
    }
    ++stats_.drawCalls;
    stats_.triangles += n / 3;
    return true;
}

// Projects triangles to the surface and draws them from back to front. `project` gives x and y in
// pixels and the depth in z. No depth is kept per pixel, so order is decided for whole triangles
// and crossing ones are not split.
void Renderer::DrawMesh(const std::vector<MeshTriangle>& triangles, const std::function<Vec3(Vec3)>& project,
                        const Texture* texture) {
    if (clipEmpty_ || !project) return;
    struct Projected {
        float depth;
        Vertex2D v[3];
    };
    std::vector<Projected> out;
    out.reserve(triangles.size());
    for (const MeshTriangle& t : triangles) {
        Projected p{};
        bool visible = true;
        for (int i = 0; i < 3; ++i) {
            Vec3 q = project(t.p[i]);
            // One corner at or behind the viewer, or without a finite position, drops the whole
            // triangle; nothing is cut at the near side.
            if (!(q.z > 0) || !std::isfinite(q.x) || !std::isfinite(q.y)) visible = false;
            // The mean depth of the three corners is what the sort goes by.
            p.depth += q.z / 3;
            p.v[i] = {{q.x, q.y}, t.color, t.uv[i]};
        }
        if (visible) out.push_back(p);
    }
    // Painter's order: the farthest first, ties in the order given.
    std::stable_sort(out.begin(), out.end(), [](const Projected& a, const Projected& b) { return a.depth > b.depth; });
    std::vector<Vertex2D> verts;
    verts.reserve(out.size() * 3);
    for (const Projected& p : out) verts.insert(verts.end(), p.v, p.v + 3);
    if (capture_)
        for (const Projected& p : out) {
            Vec2 pts[3] = {p.v[0].position, p.v[1].position, p.v[2].position};
            Capture(pts, 3, texture != nullptr, texture != nullptr);
        }
    Submit(verts, {}, texture);
}

// Narrows drawing until the matching PopClip. The new rectangle is cut to the one below it on the
// stack, so a nested clip cannot widen the outer one.
void Renderer::PushClip(Rect rect, const SpriteDraw* shape) {
    if (!clips_.empty()) {
        const Rect& o = clips_.back().rect;
        float x0 = std::max(o.x, rect.x), y0 = std::max(o.y, rect.y);
        float x1 = std::min(o.xMax(), rect.xMax()), y1 = std::min(o.yMax(), rect.yMax());
        // Rectangles that do not meet get a size of zero instead of a negative one, which
        // ApplyClip then reads as empty.
        rect = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
    }
    // An outer shape goes on applying inside a clip that brings none of its own.
    std::shared_ptr<const MaskShape> combined = clips_.empty() ? nullptr : clips_.back().shape;
    // The shape is made before the new entry is pushed, because MakeShape takes the top of the
    // stack as its parent.
    if (shape)
        if (auto made = MakeShape(*shape, rect)) combined = std::move(made);
    clips_.push_back({rect, std::move(combined)});
    ApplyClip();
}

void Renderer::PopClip() {
    if (clips_.empty()) {
        Log::Warning("[Renderer] PopClip without PushClip");
        return;
    }
    clips_.pop_back();
    ApplyClip();
}

// Derives the pixel clip from the top of the stack. It runs after each push, pop and change of
// size, so `clipRect_` and `clipEmpty_` stay in step with the stack.
void Renderer::ApplyClip() {
    clipEmpty_ = false;
    clipRect_ = {0, 0, width_, height_};
    if (clips_.empty()) {
        if (renderer_) SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const Rect& c = clips_.back().rect;
    // The edges are rounded, not the size, so two clips that share an edge meet on the same pixel.
    int x0 = static_cast<int>(std::lround(c.x)), y0 = static_cast<int>(std::lround(c.y));
    int x1 = static_cast<int>(std::lround(c.xMax())), y1 = static_cast<int>(std::lround(c.yMax()));
    // SDL reads an empty clip rectangle as no clipping at all.
    clipEmpty_ = x1 <= x0 || y1 <= y0;
    clipRect_ = clipRect_.Intersect({x0, y0, x1, y1});
    if (!renderer_) return;
    // SDL gets at least one pixel, so that it goes on clipping; the draws themselves return early
    // on `clipEmpty_`.
    SDL_Rect r{x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
    SDL_RenderSetClipRect(renderer_, &r);
}

// Takes straight RGBA bytes. The software route stores premultiplied words, as the rasteriser
// expects, while SDL gets the bytes unchanged and multiplies by alpha when it blends. An empty
// image gives null.
std::unique_ptr<Texture> Renderer::CreateTexture(const PixelImage& image) {
    if (image.empty()) return nullptr;
    if (!renderer_) {
        std::vector<uint32_t> texels(static_cast<size_t>(image.width()) * image.height());
        const uint8_t* p = image.data();
        for (uint32_t& t : texels) {
            t = raster::Premultiply({p[0], p[1], p[2], p[3]});
            p += 4;
        }
        ++texturesCreated_;
        return std::make_unique<Texture>(std::move(texels), image.width(), image.height());
    }
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width(), image.height());
    if (!t) {
        Log::Error(std::string("[Renderer] cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(t, nullptr, image.data(), image.pitch());
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    ++texturesCreated_;
    return std::make_unique<Texture>(t, image.width(), image.height());
}

// Returns the picture as R, G, B, A bytes. In software the recorded draws are painted first, and
// the channels are then copied out of the surface words without changing their values.
PixelImage Renderer::ReadPixels() const {
    if (!renderer_) {
        Flush();
        PixelImage img(width_, height_);
        raster::Target t = Target();
        uint8_t* out = img.data();
        for (int y = 0; y < height_; ++y) {
            const uint32_t* row = t.pixels + static_cast<size_t>(y) * t.stride;
            for (int x = 0; x < width_; ++x, out += 4) {
                uint32_t w = row[x];
                out[0] = static_cast<uint8_t>(w >> 16), out[1] = static_cast<uint8_t>(w >> 8);
                out[2] = static_cast<uint8_t>(w), out[3] = static_cast<uint8_t>(w >> 24);
            }
        }
        return img;
    }
    int w = width_, h = height_;
    // Reads at the renderer's real output size, which may differ from the logical size in `width_`
    // and `height_`.
    if (!surface_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    PixelImage img(w, h);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, img.data(), img.pitch()) != 0)
        Log::Error(std::string("[Renderer] cannot read pixels: ") + SDL_GetError());
    return img;
}

bool Renderer::SavePng(const std::filesystem::path& path) const {
    if (renderer_) return ReadPixels().SavePng(path);
    Flush();
    // Straight from the surface, a row at a time.
    raster::Target t = Target();
    // The writer asks for one row at a time, so no second copy of the whole picture is needed. The
    // surface must not change until it returns.
    return PngWriter::Write(path, width_, height_, [&](int y, uint8_t* out) {
        const uint32_t* row = t.pixels + static_cast<size_t>(y) * t.stride;
        for (int x = 0; x < width_; ++x) {
            // 0xAARRGGBB to bytes R, G, B, A: swap the outer colour bytes.
            uint32_t w = row[x];
            // Alpha and green stay, red and blue change places: 0xFF102030 becomes 0xFF302010,
            // which a little-endian machine stores as the bytes 10 20 30 FF.
            w = (w & 0xff00ff00u) | ((w >> 16) & 0xffu) | ((w & 0xffu) << 16);
            std::memcpy(out + 4 * static_cast<size_t>(x), &w, 4);
        }
    });
}

} // namespace eng
