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

struct PV {
    Vec2 p, uv;
};
using Poly = std::vector<PV>;

SDL_Color ToSdl(Color c) {
    Rgba8 q = Rgba8::From(c);
    return {q.r, q.g, q.b, q.a};
}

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

std::vector<Cell> Cells(const SpriteDraw& s) {
    if (!s.sliced || !s.texture || !(s.border.left > 0 || s.border.bottom > 0 || s.border.right > 0 || s.border.top > 0)) return {{s.rect, s.uv}};
    float tw = static_cast<float>(s.texture->width()) , th = static_cast<float>(s.texture->height());
    float l = s.border.left * s.borderScale, r = s.border.right * s.borderScale;
    float t = s.border.top * s.borderScale, b = s.border.bottom * s.borderScale;
    // Borders wider than the rectangle shrink together, as phones draw them.
    if (l + r > s.rect.width && l + r > 0) { float f = s.rect.width / (l + r); l *= f; r *= f; }
    if (t + b > s.rect.height && t + b > 0) { float f = s.rect.height / (t + b); t *= f; b *= f; }
    float xs[4] = {s.rect.x, s.rect.x + l, s.rect.xMax() - r, s.rect.xMax()};
    float ys[4] = {s.rect.y, s.rect.y + t, s.rect.yMax() - b, s.rect.yMax()};
    float us[4] = {s.uv.x, s.uv.x + s.border.left / tw, s.uv.xMax() - s.border.right / tw, s.uv.xMax()};
    float vs[4] = {s.uv.y, s.uv.y + s.border.top / th, s.uv.yMax() - s.border.bottom / th, s.uv.yMax()};
    std::vector<Cell> cells;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            Rect r2{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            if (r2.width <= 0 || r2.height <= 0) continue;
            cells.push_back({r2, {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]}});
        }
    return cells;
}

Poly QuadOf(const Cell& c) {
    return {{{c.r.x, c.r.y}, {c.uv.x, c.uv.y}},
            {{c.r.xMax(), c.r.y}, {c.uv.xMax(), c.uv.y}},
            {{c.r.xMax(), c.r.yMax()}, {c.uv.xMax(), c.uv.yMax()}},
            {{c.r.x, c.r.yMax()}, {c.uv.x, c.uv.yMax()}}};
}

// Cuts a cell to the filled part of the whole rectangle.
bool ClipCell(Cell& c, Rect region) {
    float x0 = std::max(c.r.x, region.x), x1 = std::min(c.r.xMax(), region.xMax());
    float y0 = std::max(c.r.y, region.y), y1 = std::min(c.r.yMax(), region.yMax());
    if (x1 <= x0 || y1 <= y0) return false;
    auto u = [&](float x) { return c.uv.x + c.uv.width * (x - c.r.x) / c.r.width; };
    auto v = [&](float y) { return c.uv.y + c.uv.height * (y - c.r.y) / c.r.height; };
    c.uv = {u(x0), v(y0), u(x1) - u(x0), v(y1) - v(y0)};
    c.r = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

// A pie of the rectangle, as a fan around its centre.
Poly RadialPoly(const SpriteDraw& s, float amount) {
    const Rect& r = s.rect;
    Vec2 c = r.center();
    float hw = r.width / 2, hh = r.height / 2;
    // Surface y points down: "bottom" is +y.
    static const Vec2 kOrigins[4] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    Vec2 o = kOrigins[std::clamp(s.fillOrigin, 0, 3)];
    float sign = s.fillClockwise ? 1.f : -1.f;
    auto dirAt = [&](float deg) {
        float t = sign * deg * kDeg2Rad, cs = std::cos(t), sn = std::sin(t);
        return Vec2{o.x * cs - o.y * sn, o.x * sn + o.y * cs};
    };
    auto edgePoint = [&](Vec2 d) {
        float sx = std::fabs(d.x) > 1e-6f ? hw / std::fabs(d.x) : 1e30f;
        float sy = std::fabs(d.y) > 1e-6f ? hh / std::fabs(d.y) : 1e30f;
        return c + d * std::min(sx, sy);
    };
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
        if (a > 0 && a < end) pts.push_back({a, corner});
    }
    pts.push_back({end, edgePoint(dirAt(end))});
    std::sort(pts.begin(), pts.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    auto uvAt = [&](Vec2 p) {
        return Vec2{s.uv.x + s.uv.width * (p.x - r.x) / r.width, s.uv.y + s.uv.height * (p.y - r.y) / r.height};
    };
    Poly poly{{c, uvAt(c)}};
    for (auto& [a, p] : pts) poly.push_back({p, uvAt(p)});
    return poly;
}

} // namespace

// A polygon to fill and the cell whose texels it shows.
struct Renderer::Piece {
    Poly poly;
    Cell cell;    // maps local positions to texture coordinates
    Rect bounds;  // the cell's texels before a fill cut it, 0..1
};

// What a mask's picture covers, a byte a surface pixel of its box (outside
// the box: nothing), already combined with the shapes pushed before it.
struct Renderer::MaskShape {
    raster::IntRect bounds;
    std::vector<uint8_t> coverage;
    std::string key;  // what it was drawn from: alike in two frames, the same shape
    int At(int x, int y) const {
        if (x < bounds.x0 || y < bounds.y0 || x >= bounds.x1 || y >= bounds.y1) return 0;
        return coverage[static_cast<size_t>(y - bounds.y0) * static_cast<size_t>(bounds.x1 - bounds.x0) +
                        static_cast<size_t>(x - bounds.x0)];
    }
};

// One draw on the software surface, kept until the picture is read.
struct Renderer::Command {
    bool triangles = false;
    SpriteDraw sprite;  // its texture pointer cleared: the texels are held below
    std::vector<Piece> pieces;
    std::vector<Vertex2D> vertices;
    std::vector<int> indices;
    std::shared_ptr<const std::vector<uint32_t>> texels;
    int textureWidth = 0, textureHeight = 0;
    uint64_t textureId = 0;
    raster::IntRect clip, area;
    std::shared_ptr<const MaskShape> shape;

    // Keeps a software texture's texels (an SDL texture has none here).
    void Hold(const Texture* t) {
        if (!t || !t->texels().pixels) return;
        texels = t->texelStore();
        textureWidth = t->width(), textureHeight = t->height();
        textureId = t->id();
    }
    raster::Texels View() const {
        return texels ? raster::Texels{texels->data(), textureWidth, textureHeight} : raster::Texels{};
    }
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

std::unique_ptr<Renderer> Renderer::ForWindow(SDL_Window* window, int width, int height) {
    EnsureImageInit();
    width = std::max(1, width), height = std::max(1, height);
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (SDL_RendererInfo info{}; r && SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) {
        SDL_DestroyRenderer(r);
        r = nullptr;
    }
    if (!r) {
        // No GPU: our own blending into a surface, scaled into the window's.
        SDL_Surface* surface = SDL_GetWindowSurface(window)
                                   ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)
                                   : nullptr;
        if (surface) {
            auto out = std::unique_ptr<Renderer>(new Renderer(nullptr, surface, width, height));
            out->window_ = window;
            return out;
        }
        Log::Warning(std::string("[Renderer] no window surface, drawing through SDL's software renderer: ") +
                     SDL_GetError());
        r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!r) {
        Log::Error(std::string("[Renderer] cannot make a window renderer: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RenderSetLogicalSize(r, width, height);
    return std::unique_ptr<Renderer>(new Renderer(r, nullptr, width, height));
}

Renderer::Renderer(SDL_Renderer* renderer, SDL_Surface* surface, int width, int height)
    : renderer_(renderer), surface_(surface), width_(width), height_(height) {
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

raster::Target Renderer::Target() const {
    return {static_cast<uint32_t*>(surface_->pixels), width_, height_, surface_->pitch / 4};
}

void Renderer::Clear(Color color) {
    SDL_Color c = ToSdl(color);
    if (!renderer_) {
        // Cached pictures no frame used for a while go.
        if (++frames_ % 64 == 0) {
            for (auto it = drawCache_.begin(); it != drawCache_.end();) {
                if (frames_ - it->second.lastUsed > 64) {
                    if (const Texture* p = it->second.picture.get())
                        drawCacheBytes_ -= static_cast<size_t>(p->width()) * p->height() * 4;
                    it = drawCache_.erase(it);
                } else {
                    ++it;
                }
            }
            std::erase_if(shapeCache_, [&](const auto& e) { return frames_ - e.second.lastUsed > 64; });
        }
        frame_.clear();
        clearWord_ = uint32_t{c.a} << 24 | uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b;
        if (painting_) shownValid_ = false;
        painting_ = false;
        return;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
    ApplyClip();
}

void Renderer::Present() {
    if (renderer_ && !surface_) SDL_RenderPresent(renderer_);
    if (window_) PresentToWindowSurface();
}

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
    return {((x + 0.5f) * fx - b.x0) * width_ / (b.x1 - b.x0), ((y + 0.5f) * fy - b.y0) * height_ / (b.y1 - b.y0)};
}

void Renderer::PresentToWindowSurface() {
    Flush();
    lastWindowUpdate_ = {};
    SDL_Surface* ws = SDL_GetWindowSurface(window_);
    if (!ws || ws->w <= 0 || ws->h <= 0) return;
    raster::IntRect dirty = unshown_;
    if (ws->w != shownWindowW_ || ws->h != shownWindowH_) {
        // A new window size: the borders black, the whole picture shown again.
        shownWindowW_ = ws->w, shownWindowH_ = ws->h;
        float scale = std::min(static_cast<float>(ws->w) / width_, static_cast<float>(ws->h) / height_);
        int dw = std::clamp(static_cast<int>(std::lround(width_ * scale)), 1, ws->w);
        int dh = std::clamp(static_cast<int>(std::lround(height_ * scale)), 1, ws->h);
        letterbox_ = {(ws->w - dw) / 2, (ws->h - dh) / 2, (ws->w - dw) / 2 + dw, (ws->h - dh) / 2 + dh};
        SDL_FillRect(ws, nullptr, SDL_MapRGB(ws->format, 0, 0, 0));
        dirty = {0, 0, width_, height_};
    }
    unshown_ = {};
    if (dirty.empty()) return;
    const raster::IntRect& b = letterbox_;
    const int dw = b.x1 - b.x0, dh = b.y1 - b.y0;
    // The window pixels whose samples read the changed surface pixels.
    raster::IntRect out{b.x0 + static_cast<int>(std::floor(static_cast<double>(dirty.x0) * dw / width_)) - 1,
                        b.y0 + static_cast<int>(std::floor(static_cast<double>(dirty.y0) * dh / height_)) - 1,
                        b.x0 + static_cast<int>(std::ceil(static_cast<double>(dirty.x1) * dw / width_)) + 1,
                        b.y0 + static_cast<int>(std::ceil(static_cast<double>(dirty.y1) * dh / height_)) + 1};
    out = out.Intersect(b);
    if (out.empty()) return;
    raster::Target src = Target();
    if (SDL_MUSTLOCK(ws)) SDL_LockSurface(ws);
    const bool sameLayout = ws->format->format == SDL_PIXELFORMAT_ARGB8888 || ws->format->format == SDL_PIXELFORMAT_RGB888;
    std::vector<uint32_t> line(static_cast<size_t>(out.x1 - out.x0));
    // Bilinear, at each window pixel's centre: a window of half the size
    // averages each 2x2 block.
    const float sx = static_cast<float>(width_) / dw, sy = static_cast<float>(height_) / dh;
    for (int y = out.y0; y < out.y1; ++y) {
        float v = std::clamp((y - b.y0 + 0.5f) * sy - 0.5f, 0.f, static_cast<float>(height_ - 1));
        int j0 = static_cast<int>(v), j1 = std::min(j0 + 1, height_ - 1);
        uint32_t fy = static_cast<uint32_t>((v - j0) * 256.f + 0.5f);
        const uint32_t* r0 = src.pixels + static_cast<size_t>(j0) * src.stride;
        const uint32_t* r1 = src.pixels + static_cast<size_t>(j1) * src.stride;
        for (int x = out.x0; x < out.x1; ++x) {
            uint32_t& o = line[static_cast<size_t>(x - out.x0)];
            if (dw == width_ && dh == height_) {
                o = r0[x - b.x0];
                continue;
            }
            float u = std::clamp((x - b.x0 + 0.5f) * sx - 0.5f, 0.f, static_cast<float>(width_ - 1));
            int i0 = static_cast<int>(u), i1 = std::min(i0 + 1, width_ - 1);
            uint32_t fx = static_cast<uint32_t>((u - i0) * 256.f + 0.5f);
            auto mix = [](uint32_t p, uint32_t q, uint32_t f) {
                uint32_t rb = ((p & 0x00ff00ffu) * (256 - f) + (q & 0x00ff00ffu) * f) >> 8 & 0x00ff00ffu;
                uint32_t ag = (((p >> 8) & 0x00ff00ffu) * (256 - f) + ((q >> 8) & 0x00ff00ffu) * f) & 0xff00ff00u;
                return rb | ag;
            };
            o = mix(mix(r0[i0], r0[i1], fx), mix(r1[i0], r1[i1], fx), fy) | 0xff000000u;
        }
        uint8_t* dst = static_cast<uint8_t*>(ws->pixels) + static_cast<size_t>(y) * ws->pitch +
                       static_cast<size_t>(out.x0) * ws->format->BytesPerPixel;
        if (sameLayout)
            std::memcpy(dst, line.data(), line.size() * 4);
        else
            SDL_ConvertPixels(out.x1 - out.x0, 1, SDL_PIXELFORMAT_ARGB8888, line.data(), static_cast<int>(line.size() * 4),
                              ws->format->format, dst, ws->pitch);
    }
    if (SDL_MUSTLOCK(ws)) SDL_UnlockSurface(ws);
    SDL_Rect rect{out.x0, out.y0, out.x1 - out.x0, out.y1 - out.y0};
    SDL_UpdateWindowSurfaceRects(window_, &rect, 1);
    lastWindowUpdate_ = out;
}

void Renderer::FillRect(Rect rect, Color color, const Affine& transform) {
    SpriteDraw s;
    s.rect = rect;
    s.color = color;
    s.transform = transform;
    Draw(s);
}

void Renderer::Draw(const SpriteDraw& s) {
    if (clipEmpty_ || s.rect.width <= 0 || s.rect.height <= 0 || s.color.a <= 0) return;
    float amount = s.fill == FillMethod::None ? 1.f : math::Clamp01(s.fillAmount);
    if (!(amount > 0)) return;

    if (!renderer_ && caches_ && DrawCached(s, amount)) return;
    std::vector<Piece> pieces = PiecesOf(s, amount);
    if (pieces.empty()) return;
    if (capture_) {
        std::vector<Vec2> pts;
        for (const Piece& piece : pieces)
            for (const PV& v : piece.poly) pts.push_back(s.transform.Apply(v.p));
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
        c.sprite.texture = nullptr;
        c.Hold(s.texture);
        std::vector<Vec2> pts;
        int triangles = 0;
        for (const Piece& piece : pieces) {
            for (const PV& v : piece.poly) pts.push_back(s.transform.Apply(v.p));
            triangles += static_cast<int>(piece.poly.size()) - 2;
        }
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
        auto whole = [](float v) { return std::fabs(v - std::round(v)) < 1e-3f; };
        if (whole(sx) && whole(sy) && whole(sw) && whole(sh) && sw > 0 && sh > 0) {
            SDL_Rect src{static_cast<int>(std::lround(sx)), static_cast<int>(std::lround(sy)),
                         static_cast<int>(std::lround(sw)), static_cast<int>(std::lround(sh))};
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
        for (int i = 1; i + 1 < static_cast<int>(poly.size()); ++i) idx.insert(idx.end(), {base, base + i, base + i + 1});
    }
    Submit(verts, idx, s.texture);
}

std::vector<Renderer::Piece> Renderer::PiecesOf(const SpriteDraw& s, float amount) const {
    std::vector<Piece> pieces;
    if (s.fill == FillMethod::Radial360 && amount < 1) {
        pieces.push_back({RadialPoly(s, amount), {s.rect, s.uv}, s.uv});
    } else {
        Rect region = s.rect;
        if (s.fill == FillMethod::Horizontal && amount < 1) {
            region.width *= amount;
            if (s.fillOrigin == 1) region.x = s.rect.xMax() - region.width;
        } else if (s.fill == FillMethod::Vertical && amount < 1) {
            region.height *= amount;
            if (s.fillOrigin == 0) region.y = s.rect.yMax() - region.height;  // grows up from the bottom
        }
        for (Cell c : Cells(s)) {
            Rect whole = c.uv;
            if (ClipCell(c, region)) pieces.push_back({QuadOf(c), c, whole});
        }
    }
    return pieces;
}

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

bool Renderer::DrawCached(const SpriteDraw& s, float amount) {
    const Affine& a = s.transform;
    bool panel = (caches_ & kCachePanels) && s.sliced && s.fill == FillMethod::None &&
                 (s.border.left > 0 || s.border.bottom > 0 || s.border.right > 0 || s.border.top > 0);
    bool radial = (caches_ & kCacheRadial) && s.fill == FillMethod::Radial360 && amount < 1;
    if (!s.texture || !s.texture->texels().pixels || !(panel || radial) || !a.IsAxisAligned()) return false;
    // Upright, maybe scaled: the drawn rectangle's corner and size in pixels.
    float px = a.a * s.rect.x + a.tx, py = a.d * s.rect.y + a.ty;
    float dw = a.a * s.rect.width, dh = a.d * s.rect.height;
    if (!(std::fabs(px) < 1e6f && std::fabs(py) < 1e6f && dw < 4096 && dh < 4096)) return false;
    // The picture keeps the draw's fraction of a pixel, so it samples the
    // texels where the draw would.
    float ix = std::floor(px), iy = std::floor(py), fx = px - ix, fy = py - iy;
    int w = static_cast<int>(std::ceil(fx + dw)) + 2, h = static_cast<int>(std::ceil(fy + dh)) + 2;
    std::string key;
    auto put = [&](const auto& v) { key.append(reinterpret_cast<const char*>(&v), sizeof v); };
    uint64_t id = s.texture->id();
    put(id), put(s.uv), put(s.rect.width), put(s.rect.height), put(a.a), put(a.d), put(fx), put(fy), put(s.color);
    put(s.sliced), put(s.border), put(s.borderScale), put(s.fill), put(amount), put(s.fillOrigin), put(s.fillClockwise);
    auto it = drawCache_.find(key);
    if (it == drawCache_.end()) {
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
        local.transform = {a.a, 0, 0, a.d, fx + 1 - a.a * s.rect.x, fy + 1 - a.d * s.rect.y};
        Command c;
        c.sprite = local;
        c.Hold(s.texture);
        c.pieces = PiecesOf(local, amount);
        std::vector<uint32_t> texels(static_cast<size_t>(w) * h, 0u);
        raster::Target target{texels.data(), w, h, w};
        SoftDraw(c, {0, 0, w, h}, target);
        drawCacheBytes_ += texels.size() * 4;
        it->second.picture = std::make_unique<Texture>(std::move(texels), w, h);
    }
    SpriteDraw blit;
    blit.texture = it->second.picture.get();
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
    if (texels) {
        auto whole = [](float v) { return std::fabs(v - std::round(v)) < 1e-3f; };
        float tw = static_cast<float>(texels->width), th = static_cast<float>(texels->height);
        if (!whole(cell.uv.x * tw) || !whole(cell.uv.y * th) || !whole(cell.uv.width * tw) || !whole(cell.uv.height * th))
            return a;
    }
    Vec2 p0 = a.Apply({cell.r.x, cell.r.y}), p2 = a.Apply({cell.r.xMax(), cell.r.yMax()});
    // Each edge on its own, so neighbours that share an edge still meet.
    auto cut = [](float v) { return std::floor(std::clamp(v, -1e7f, 1e7f)); };
    float x0 = cut(p0.x), y0 = cut(p0.y), w = cut(p2.x) - x0, h = cut(p2.y) - y0;
    if (!(w > 0) || !(h > 0)) return {0, 0, 0, 0, 0, 0};  // narrower than a pixel: nothing
    float sx = w / cell.r.width, sy = h / cell.r.height;
    return {sx, 0, 0, sy, x0 - sx * cell.r.x, y0 - sy * cell.r.y};
}

void Renderer::Record(Command c, const Vec2* points, size_t count) {
    c.clip = clipRect_;
    if (!clips_.empty() && clips_.back().shape) {
        c.shape = clips_.back().shape;
        c.clip = c.clip.Intersect(c.shape->bounds);
    }
    c.area = {};
    if (count > 0) {
        auto [x0, y0, x1, y1] = BoundsOf(points, count);
        auto at = [](float v) { return static_cast<int>(std::clamp(v, -1e8f, 1e8f)); };
        // A pixel beyond the bounds on every side: whole-pixel placement cuts edges down.
        raster::IntRect box{at(std::floor(x0)) - 1, at(std::floor(y0)) - 1, at(std::ceil(x1)) + 1, at(std::ceil(y1)) + 1};
        if (std::isfinite(x0) && std::isfinite(x1) && std::isfinite(y0) && std::isfinite(y1)) c.area = box.Intersect(c.clip);
    }
    frame_.push_back(std::move(c));
    // Drawn on and on without a Clear: paint what there is and go on
    // painting over it, rather than keep every draw.
    if (frame_.size() >= kMaxRecorded) {
        Flush();
        frame_.clear();
        shown_.clear();
        painting_ = true;
    }
}

size_t Renderer::Recorded() const { return frame_.size(); }

void Renderer::MoveRecorded(size_t from, size_t at) {
    // Past the recording limit the frame was painted and started over: the
    // draws stay where they are.
    if (!CanReorder() || at > from || from > frame_.size()) return;
    std::rotate(frame_.begin() + static_cast<std::ptrdiff_t>(at), frame_.begin() + static_cast<std::ptrdiff_t>(from),
                frame_.end());
}

void Renderer::Flush() const {
    if (renderer_) return;
    if (painting_) {
        for (const Command& c : frame_) Paint(c, c.clip);
        lastPainted_ = static_cast<int64_t>(width_) * height_;
        lastRects_.assign(1, {0, 0, width_, height_});
        unshown_ = {0, 0, width_, height_};
        frame_.clear();
        return;
    }
    raster::IntRect whole{0, 0, width_, height_};
    raster::IntRect dirty = whole;
    if (shownValid_ && shownClear_ == clearWord_) {
        // What is painted the same up to the first change stays; the rest of
        // both pictures is the part to paint again.
        size_t k = 0;
        while (k < frame_.size() && k < shown_.size() && frame_[k].SameAs(shown_[k])) ++k;
        dirty = {};
        for (size_t i = k; i < frame_.size(); ++i) dirty = Union(dirty, frame_[i].area);
        for (size_t i = k; i < shown_.size(); ++i) dirty = Union(dirty, shown_[i].area);
        dirty = dirty.Intersect(whole);
    }
    lastPainted_ = dirty.empty() ? 0 : static_cast<int64_t>(dirty.x1 - dirty.x0) * (dirty.y1 - dirty.y0);
    lastRects_.clear();
    if (!dirty.empty()) lastRects_.push_back(dirty);
    unshown_ = Union(unshown_, dirty);
    if (!dirty.empty()) {
        raster::Target t = Target();
        for (int y = dirty.y0; y < dirty.y1; ++y)
            std::fill(t.pixels + static_cast<size_t>(y) * t.stride + dirty.x0,
                      t.pixels + static_cast<size_t>(y) * t.stride + dirty.x1, clearWord_);
        for (const Command& c : frame_) {
            raster::IntRect clip = c.clip.Intersect(dirty);
            if (clip.empty() || c.area.Intersect(dirty).empty()) continue;
            Paint(c, clip);
        }
    }
    shown_ = frame_;
    shownClear_ = clearWord_;
    shownValid_ = true;
}

void Renderer::SoftDraw(const Command& command, raster::IntRect clip, raster::Target target) const {
    const SpriteDraw& s = command.sprite;
    const std::vector<Piece>& pieces = command.pieces;
    raster::Texels view = command.View();
    const raster::Texels* texels = view.pixels ? &view : nullptr;
    Affine a = s.transform;
    if (pieces.size() == 1 && pieces[0].poly.size() == 4 && a.IsAxisAligned()) a = OnWholePixels(texels, pieces[0].cell, a);
    float det = a.a * a.d - a.b * a.c;
    // A quad squashed to nothing covers no pixel centre.
    if (!(std::fabs(det) > 1e-12f)) return;
    Affine inv{a.d / det, -a.b / det, -a.c / det, a.a / det, (a.c * a.ty - a.d * a.tx) / det, (a.b * a.tx - a.a * a.ty) / det};
    raster::Paint paint;
    paint.tint = Rgba8::From(s.color);
    paint.texture = texels;
    float tw = texels ? static_cast<float>(texels->width) : 1, th = texels ? static_cast<float>(texels->height) : 1;
    Vec2 pts[16];
    for (const Piece& piece : pieces) {
        int n = std::min<int>(16, static_cast<int>(piece.poly.size()));
        for (int i = 0; i < n; ++i) pts[i] = a.Apply(piece.poly[static_cast<size_t>(i)].p);
        if (texels) {
            // Local position to texels, after surface pixel to local position.
            const Cell& c = piece.cell;
            float su = c.uv.width * tw / c.r.width, sv = c.uv.height * th / c.r.height;
            Affine local{su, 0, 0, sv, c.uv.x * tw - su * c.r.x, c.uv.y * th - sv * c.r.y};
            Affine m = local * inv;
            paint.map = {m.a, m.c, m.tx, m.b, m.d, m.ty};
            const Rect& b = piece.bounds;
            paint.texelBounds = {static_cast<int>(std::floor(b.x * tw + 1e-3f)), static_cast<int>(std::floor(b.y * th + 1e-3f)),
                                 static_cast<int>(std::ceil(b.xMax() * tw - 1e-3f)),
                                 static_cast<int>(std::ceil(b.yMax() * th - 1e-3f))};
        }
        raster::FillPolygon(target, clip, pts, n, paint);
    }
}

void Renderer::Paint(const Command& command, raster::IntRect clip) const {
    raster::Target target = Target();
    const MaskShape* shape = command.shape.get();
    if (!shape) {
        command.triangles ? SoftTriangles(command, clip, target) : SoftDraw(command, clip, target);
        return;
    }
    // Drawn alone into a clear picture of the part it may touch, then laid
    // over the surface through the shape's coverage.
    raster::IntRect box = clip.Intersect(shape->bounds).Intersect(command.area);
    if (box.empty()) return;
    const int w = box.x1 - box.x0, h = box.y1 - box.y0;
    std::vector<uint32_t> picture(static_cast<size_t>(w) * static_cast<size_t>(h), 0u);
    raster::Target local{picture.data(), w, h, w};
    Command moved = command;
    const float dx = static_cast<float>(box.x0), dy = static_cast<float>(box.y0);
    if (moved.triangles) {
        for (Vertex2D& v : moved.vertices) v.position = {v.position.x - dx, v.position.y - dy};
        SoftTriangles(moved, {0, 0, w, h}, local);
    } else {
        moved.sprite.transform.tx -= dx;
        moved.sprite.transform.ty -= dy;
        SoftDraw(moved, {0, 0, w, h}, local);
    }
    const int stride = shape->bounds.x1 - shape->bounds.x0;
    const uint8_t* coverage = shape->coverage.data() + static_cast<size_t>(box.y0 - shape->bounds.y0) * stride +
                              static_cast<size_t>(box.x0 - shape->bounds.x0);
    raster::BlendMasked(target, box, picture.data(), w, coverage, stride);
}

std::shared_ptr<const Renderer::MaskShape> Renderer::MakeShape(const SpriteDraw& s, Rect within) {
    if (renderer_ || !s.texture || !s.texture->texels().pixels || s.rect.width <= 0 || s.rect.height <= 0) return nullptr;
    std::shared_ptr<const MaskShape> parent = clips_.empty() ? nullptr : clips_.back().shape;
    std::string key;
    auto put = [&](const auto& v) { key.append(reinterpret_cast<const char*>(&v), sizeof v); };
    const float amount = s.fill == FillMethod::None ? 1.f : math::Clamp01(s.fillAmount);
    put(s.texture->id()), put(s.uv), put(s.rect), put(s.transform), put(s.sliced), put(s.border), put(s.borderScale);
    put(s.fill), put(amount), put(s.fillOrigin), put(s.fillClockwise), put(within);
    if (parent) key += parent->key;
    if (auto it = shapeCache_.find(key); it != shapeCache_.end()) {
        it->second.lastUsed = frames_;
        return it->second.shape;
    }
    auto shape = std::make_shared<MaskShape>();
    shape->key = key;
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
    if (shape->bounds.empty()) shape->bounds = {};
    const raster::IntRect& b = shape->bounds;
    const int w = b.x1 - b.x0, h = b.y1 - b.y0;
    if (!b.empty()) {
        std::vector<uint32_t> picture(static_cast<size_t>(w) * static_cast<size_t>(h), 0u);
        raster::Target target{picture.data(), w, h, w};
        Command c;
        c.sprite = s;
        c.sprite.color = Color::White();  // the picture's shape, not its colour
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
                if (parent) k = (k * static_cast<uint32_t>(parent->At(b.x0 + x, b.y0 + y)) + 127) / 255;
                shape->coverage[i] = static_cast<uint8_t>(k);
            }
    }
    if (shapeCache_.size() > 1024) shapeCache_.clear();
    shapeCache_[key] = {shape, frames_};
    return shape;
}

int Renderer::ShapeCoverage(int x, int y) const {
    if (clips_.empty() || !clips_.back().shape) return 255;
    return clips_.back().shape->At(x, y);
}

void Renderer::SoftTriangles(const Command& command, raster::IntRect clip, raster::Target target) const {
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
            valid = valid && k >= 0 && k < static_cast<int>(vertices.size());
            v[i] = valid ? &vertices[static_cast<size_t>(k)] : nullptr;
        }
        if (!valid) continue;
        Vec2 p[3] = {v[0]->position, v[1]->position, v[2]->position};
        float det = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
        if (!(std::fabs(det) > 1e-9f)) continue;
        raster::TexelMap map;
        if (texels) {
            // Texel coordinates as an affine function of the position, through the three corners.
            auto solve = [&](float t0, float t1, float t2, float& kx, float& ky, float& k0) {
                kx = ((t1 - t0) * (p[2].y - p[0].y) - (t2 - t0) * (p[1].y - p[0].y)) / det;
                ky = ((t2 - t0) * (p[1].x - p[0].x) - (t1 - t0) * (p[2].x - p[0].x)) / det;
                k0 = t0 - kx * p[0].x - ky * p[0].y;
            };
            solve(v[0]->uv.x * tw, v[1]->uv.x * tw, v[2]->uv.x * tw, map.ux, map.uy, map.u0);
            solve(v[0]->uv.y * th, v[1]->uv.y * th, v[2]->uv.y * th, map.vx, map.vy, map.v0);
        }
        raster::IntRect all{0, 0, texels ? texels->width : 0, texels ? texels->height : 0};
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
        Capture(pts.data(), pts.size(), texture != nullptr, texture != nullptr);
    }
    Submit(vertices, indices, texture);
}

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
    int rc = SDL_RenderGeometry(renderer_, t, sv.data(), static_cast<int>(sv.size()),
                                indices.empty() ? nullptr : indices.data(), indices.empty() ? 0 : n);
    if (rc != 0) {
        static bool logged = false;
        if (!logged) Log::Warning(std::string("[Renderer] geometry refused: ") + SDL_GetError());
        logged = true;
        return false;
    }
    ++stats_.drawCalls;
    stats_.triangles += n / 3;
    return true;
}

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
            if (!(q.z > 0) || !std::isfinite(q.x) || !std::isfinite(q.y)) visible = false;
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

void Renderer::PushClip(Rect rect, const SpriteDraw* shape) {
    if (!clips_.empty()) {
        const Rect& o = clips_.back().rect;
        float x0 = std::max(o.x, rect.x), y0 = std::max(o.y, rect.y);
        float x1 = std::min(o.xMax(), rect.xMax()), y1 = std::min(o.yMax(), rect.yMax());
        rect = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
    }
    std::shared_ptr<const MaskShape> combined = clips_.empty() ? nullptr : clips_.back().shape;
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

void Renderer::ApplyClip() {
    clipEmpty_ = false;
    clipRect_ = {0, 0, width_, height_};
    if (clips_.empty()) {
        if (renderer_) SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const Rect& c = clips_.back().rect;
    int x0 = static_cast<int>(std::lround(c.x)), y0 = static_cast<int>(std::lround(c.y));
    int x1 = static_cast<int>(std::lround(c.xMax())), y1 = static_cast<int>(std::lround(c.yMax()));
    // SDL reads an empty clip rectangle as no clipping at all.
    clipEmpty_ = x1 <= x0 || y1 <= y0;
    clipRect_ = clipRect_.Intersect({x0, y0, x1, y1});
    if (!renderer_) return;
    SDL_Rect r{x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
    SDL_RenderSetClipRect(renderer_, &r);
}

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
    return PngWriter::Write(path, width_, height_, [&](int y, uint8_t* out) {
        const uint32_t* row = t.pixels + static_cast<size_t>(y) * t.stride;
        for (int x = 0; x < width_; ++x) {
            // 0xAARRGGBB to bytes R, G, B, A: swap the outer colour bytes.
            uint32_t w = row[x];
            w = (w & 0xff00ff00u) | ((w >> 16) & 0xffu) | ((w & 0xffu) << 16);
            std::memcpy(out + 4 * static_cast<size_t>(x), &w, 4);
        }
    });
}

} // namespace eng
