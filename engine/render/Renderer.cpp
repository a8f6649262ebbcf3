#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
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

Texture::~Texture() {
    if (texture_) SDL_DestroyTexture(texture_);
}

std::unique_ptr<Renderer> Renderer::Headless(int width, int height) {
    EnsureImageInit();
    width = std::max(1, width), height = std::max(1, height);
    // A software surface needs neither a display nor SDL's video subsystem.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        Log::Error(std::string("[Renderer] cannot make a surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    if (!r) {
        Log::Error(std::string("[Renderer] cannot make a software renderer: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<Renderer>(new Renderer(r, surface, width, height));
}

std::unique_ptr<Renderer> Renderer::ForWindow(SDL_Window* window, int width, int height) {
    EnsureImageInit();
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        Log::Error(std::string("[Renderer] cannot make a window renderer: ") + SDL_GetError());
        return nullptr;
    }
    width = std::max(1, width), height = std::max(1, height);
    SDL_RenderSetLogicalSize(r, width, height);
    return std::unique_ptr<Renderer>(new Renderer(r, nullptr, width, height));
}

Renderer::Renderer(SDL_Renderer* renderer, SDL_Surface* surface, int width, int height)
    : renderer_(renderer), surface_(surface), width_(width), height_(height) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    sprites_ = std::make_unique<SpriteCache>(*this);
    text_ = std::make_unique<TextRenderer>(*this);
}

Renderer::~Renderer() {
    // Textures go before the renderer that made them.
    text_.reset();
    sprites_.reset();
    SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void Renderer::Clear(Color color) {
    SDL_Color c = ToSdl(color);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
    ApplyClip();
}

void Renderer::Present() {
    if (!surface_) SDL_RenderPresent(renderer_);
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

    std::vector<Poly> polys;
    if (s.fill == FillMethod::Radial360 && amount < 1) {
        polys.push_back(RadialPoly(s, amount));
    } else {
        Rect region = s.rect;
        if (s.fill == FillMethod::Horizontal && amount < 1) {
            region.width *= amount;
            if (s.fillOrigin == 1) region.x = s.rect.xMax() - region.width;
        } else if (s.fill == FillMethod::Vertical && amount < 1) {
            region.height *= amount;
            if (s.fillOrigin == 0) region.y = s.rect.yMax() - region.height;  // grows up from the bottom
        }
        for (Cell c : Cells(s))
            if (ClipCell(c, region)) polys.push_back(QuadOf(c));
    }
    if (polys.empty()) return;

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

void Renderer::DrawTriangles(const std::vector<Vertex2D>& vertices, const std::vector<int>& indices,
                             const Texture* texture) {
    if (clipEmpty_) return;
    Submit(vertices, indices, texture);
}

bool Renderer::Submit(const std::vector<Vertex2D>& vertices, const std::vector<int>& indices, const Texture* texture) {
    if (vertices.empty()) return false;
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
    Submit(verts, {}, texture);
}

void Renderer::PushClip(Rect rect) {
    if (!clips_.empty()) {
        const Rect& o = clips_.back();
        float x0 = std::max(o.x, rect.x), y0 = std::max(o.y, rect.y);
        float x1 = std::min(o.xMax(), rect.xMax()), y1 = std::min(o.yMax(), rect.yMax());
        rect = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
    }
    clips_.push_back(rect);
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
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const Rect& c = clips_.back();
    int x0 = static_cast<int>(std::lround(c.x)), y0 = static_cast<int>(std::lround(c.y));
    int x1 = static_cast<int>(std::lround(c.xMax())), y1 = static_cast<int>(std::lround(c.yMax()));
    // SDL reads an empty clip rectangle as no clipping at all.
    clipEmpty_ = x1 <= x0 || y1 <= y0;
    SDL_Rect r{x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
    SDL_RenderSetClipRect(renderer_, &r);
}

std::unique_ptr<Texture> Renderer::CreateTexture(const PixelImage& image) {
    if (image.empty()) return nullptr;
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
    int w = width_, h = height_;
    if (!surface_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    PixelImage img(w, h);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, img.data(), img.pitch()) != 0)
        Log::Error(std::string("[Renderer] cannot read pixels: ") + SDL_GetError());
    return img;
}

bool Renderer::SavePng(const std::filesystem::path& path) const { return ReadPixels().SavePng(path); }

} // namespace eng
