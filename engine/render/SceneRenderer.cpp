#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/SdfImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasure.h"

namespace eng {
namespace {

// A canvas drawn as one unit: a root canvas or a nested one with its own order.
struct CanvasBatch {
    Canvas* canvas;
    int order;
    int sequence;
};

// Maps an element's local rectangle (y up) onto the surface. Screen-space
// elements are projected flat, so a card turned about its vertical axis
// narrows; world-space ones go through their canvas's camera.
class SurfaceMapper {
public:
    explicit SurfaceMapper(const Renderer& r)
        : sx_(static_cast<float>(r.width()) / std::max(1, Screen::width())),
          sy_(static_cast<float>(r.height()) / std::max(1, Screen::height())),
          height_(static_cast<float>(r.height())) {}

    Vec2 FromScreen(Vec2 s) const { return {s.x * sx_, height_ - s.y * sy_}; }

    // False when the element is degenerate or (partly) behind the camera.
    // The result maps the rectangle with y flipped ({x, -yMax, w, h}), the
    // top-left origin the surface uses.
    bool Map(const RectTransform& rt, const Canvas& canvas, Rect local, Affine& out) const {
        if (!(local.width > 0) || !(local.height > 0)) return false;
        Affine3 m = rt.LocalToWorld();
        bool world = canvas.renderMode() == RenderMode::WorldSpace;
        bool ok = true;
        auto at = [&](float x, float y) {
            Vec3 p = m.Point({x, y, 0});
            if (!world) return FromScreen({p.x, p.y});
            Vec3 s = canvas.WorldToScreenPoint(p);
            if (!(s.z > 0) || !std::isfinite(s.x) || !std::isfinite(s.y)) ok = false;
            return FromScreen({s.x, s.y});
        };
        Vec2 o = at(local.x, local.y);
        Vec2 ex = (at(local.xMax(), local.y) - o) / local.width;
        Vec2 ey = (at(local.x, local.yMax()) - o) / local.height;
        if (!ok) return false;
        Vec2 t = o - ex * local.x - ey * local.y;
        out = {ex.x, ex.y, -ey.x, -ey.y, t.x, t.y};
        return std::isfinite(out.a) && std::isfinite(out.b) && std::isfinite(out.c) && std::isfinite(out.d);
    }

private:
    float sx_, sy_, height_;
};

Rect Flipped(Rect r) { return {r.x, -r.yMax(), r.width, r.height}; }

Rect Bounds(const Affine& a, Rect r) {
    Vec2 p[4] = {a.Apply({r.x, r.y}), a.Apply({r.xMax(), r.y}), a.Apply({r.x, r.yMax()}), a.Apply({r.xMax(), r.yMax()})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vec2& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

FillMethod ToFill(Image::FillMethod m) {
    switch (m) {
        case Image::FillMethod::Horizontal: return FillMethod::Horizontal;
        case Image::FillMethod::Vertical: return FillMethod::Vertical;
        default: return FillMethod::Radial360;  // quarter and half radial fills are drawn as full-circle ones
    }
}

Color Times(Color c, Color k) { return {c.r * k.r, c.g * k.g, c.b * k.b, c.a * k.a}; }

// Enabled shadows on the graphic's object, drawn before it.
std::vector<Shadow*> ShadowsOf(const GameObject& go) {
    std::vector<Shadow*> out;
    for (Shadow* s : go.GetComponents<Shadow>())
        if (s->isActiveAndEnabled()) out.push_back(s);
    return out;
}

Color ShadowColor(const Shadow& s, float graphicAlpha) {
    Color c = s.effectColor();
    if (s.useGraphicAlpha()) c.a *= graphicAlpha;
    return c;
}

class CanvasPainter {
public:
    CanvasPainter(Renderer& r, const SurfaceMapper& map, std::vector<Ref<GameObject>>& drawn)
        : r_(r), map_(map), drawn_(drawn) {}

    void Paint(Canvas& canvas) { Node(canvas.gameObject(), canvas, true); }

private:
    void Node(GameObject& go, Canvas& batch, bool isBatchRoot) {
        if (!go.activeInHierarchy() || go.IsDestroyQueued()) return;
        if (!isBatchRoot)
            for (Canvas* c : go.GetComponents<Canvas>())
                if (c->isActiveAndEnabled() && c->overrideSorting()) return;  // drawn in its own turn
        auto* rt = go.transformAs<RectTransform>();
        bool painted = false;
        Mask* mask = nullptr;
        for (Mask* m : go.GetComponents<Mask>())
            if (m->isActiveAndEnabled()) mask = m;
        if (rt && (!mask || mask->showMaskGraphic()))
            for (Graphic* g : go.GetComponents<Graphic>())
                if (g->isActiveAndEnabled()) painted |= PaintGraphic(*g, *rt, batch);
        if (painted) drawn_.emplace_back(&go);
        bool clipped = false;
        if (mask && rt) {
            Affine a;
            Rect local = rt->rect();
            Rect clip = map_.Map(*rt, batch, local, a) ? Bounds(a, Flipped(local)) : Rect{};
            // A mask with a picture clips to the picture's shape (a rounded
            // face keeps its shine inside its corners), shown or not.
            SpriteDraw shape;
            bool shaped = false;
            for (Image* img : go.GetComponents<Image>())
                if (!shaped && img->isActiveAndEnabled() && img->activeSprite()) {
                    Rect drawn;
                    shaped = ImageDraw(*img, *rt, batch, shape, drawn);
                }
            r_.PushClip(clip, shaped ? &shape : nullptr);
            clipped = true;
        }
        std::vector<Ref<GameObject>> kids;
        for (GameObject* k : go.children()) kids.emplace_back(k);
        for (auto& k : kids)
            if (GameObject* c = k.Get()) Node(*c, batch, false);
        if (clipped) r_.PopClip();
    }

    bool PaintGraphic(Graphic& g, const RectTransform& rt, Canvas& canvas) {
        Color color = g.EffectiveColor();
        if (!(color.a > 0)) return false;
        if (auto* img = dynamic_cast<Image*>(&g)) return DrawImage(*img, rt, canvas, color);
        if (auto* raw = dynamic_cast<RawImage*>(&g)) return DrawRaw(*raw, rt, canvas, color);
        if (auto* text = dynamic_cast<Text*>(&g)) return DrawText(*text, rt, canvas, color);
        if (auto* sdf = dynamic_cast<SdfImage*>(&g)) return DrawSdf(*sdf, rt, canvas, color);
        return false;
    }

    // The shadow's rectangle: the same one moved by the effect distance (y up).
    static Rect Offset(Rect r, Vec2 d) { return {r.x + d.x, r.y + d.y, r.width, r.height}; }

    // The image's picture as it would be drawn, without its colour: false
    // when it does not reach the surface.
    bool ImageDraw(Image& img, const RectTransform& rt, Canvas& canvas, SpriteDraw& s, Rect& local) {
        if (!Describe(img, rt, canvas, s, local)) return false;
        if (!map_.Map(rt, canvas, local, s.transform)) return false;
        s.rect = Flipped(local);
        return true;
    }

    // Texture, slicing and fill of an image, and the local rectangle it fills.
    bool Describe(Image& img, const RectTransform& rt, Canvas& canvas, SpriteDraw& s, Rect& local) {
        const std::optional<Sprite>& sprite = img.activeSprite();
        local = rt.rect();
        if (sprite) {
            s.texture = &r_.Sprites().Get(sprite->path);
            float ppu = sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100.f;
            s.borderScale = canvas.referencePixelsPerUnit() / ppu;
            bool sliced = img.type() == Image::Type::Sliced || img.type() == Image::Type::Tiled;
            if (sliced && sprite->HasBorder()) {
                s.sliced = true;
                s.border = sprite->border;
            } else if (img.preserveAspect() && img.type() != Image::Type::Sliced) {
                local = img.DrawRect();
            }
        }
        if (img.type() == Image::Type::Filled) {
            if (!(img.fillAmount() > 0)) return false;
            s.fill = ToFill(img.fillMethod());
            s.fillAmount = img.fillAmount();
            s.fillOrigin = img.fillOrigin();
            s.fillClockwise = img.fillClockwise();
        }
        return true;
    }

    bool DrawImage(Image& img, const RectTransform& rt, Canvas& canvas, Color color) {
        SpriteDraw s;
        Rect local;
        if (!Describe(img, rt, canvas, s, local)) return false;
        bool any = false;
        for (Shadow* sh : ShadowsOf(img.gameObject())) {
            SpriteDraw d = s;
            if (!map_.Map(rt, canvas, Offset(local, sh->effectDistance()), d.transform)) continue;
            d.rect = Flipped(Offset(local, sh->effectDistance()));
            d.color = ShadowColor(*sh, color.a);
            r_.Draw(d);
            any = true;
        }
        if (!map_.Map(rt, canvas, local, s.transform)) return any;
        s.rect = Flipped(local);
        s.color = color;
        r_.Draw(s);
        return true;
    }

    bool DrawRaw(RawImage& raw, const RectTransform& rt, Canvas& canvas, Color color) {
        SpriteDraw s;
        Rect local = rt.rect();
        if (!map_.Map(rt, canvas, local, s.transform)) return false;
        if (!raw.texture().empty()) s.texture = &r_.Sprites().Get(raw.texture());
        // The model's uv rectangle starts at the bottom, the surface's at the top.
        Rect uv = raw.uvRect();
        s.uv = {uv.x, 1 - uv.yMax(), uv.width, uv.height};
        s.rect = Flipped(local);
        s.color = color;
        r_.Draw(s);
        return true;
    }

    bool DrawSdf(SdfImage& sdf, const RectTransform& rt, Canvas& canvas, Color color) {
        const std::optional<Sprite>& sprite = sdf.activeSprite();
        if (!sprite) return false;
        Affine a;
        Rect local = rt.rect();
        if (!map_.Map(rt, canvas, local, a)) return false;
        Color outline = sdf.outlineColor();
        outline.a *= CanvasGroup::EffectiveAlpha(sdf.gameObject()) * sdf.tint().a;
        r_.Sprites().GetSdf(sprite->path, sdf.outlineWidth()).Draw(r_, Flipped(local), a, color, outline);
        return true;
    }

    bool DrawText(Text& text, const RectTransform& rt, Canvas& canvas, Color color) {
        Rect local = rt.rect();
        Affine a;
        if (!map_.Map(rt, canvas, local, a)) return false;
        std::vector<TextRun> runs = Lines(text, local.height);
        if (runs.empty()) return false;
        // Glyphs are rendered at the size they appear, not scaled afterwards.
        float scale = std::sqrt(std::fabs(a.a * a.d - a.b * a.c));
        if (!(scale > 1e-4f)) return false;
        Rect box = Flipped(local);
        box = {box.x * scale, box.y * scale, box.width * scale, box.height * scale};
        Affine unscale = a * Affine::Scale(1 / scale, 1 / scale);
        float size = text.fontSize() * scale;
        Color tint = text.tint();
        float alpha = color.a / std::max(text.color().a, 1e-6f);
        if (text.color().a <= 0) return false;
        for (TextRun& run : runs) run.color = Times(run.color, {tint.r, tint.g, tint.b, 1});
        for (Shadow* sh : ShadowsOf(text.gameObject())) {
            std::vector<TextRun> shadowRuns = runs;
            Color sc = sh->effectColor();
            for (TextRun& run : shadowRuns)
                run.color = sh->useGraphicAlpha() ? sc.WithAlpha(sc.a * run.color.a) : sc;
            Vec2 d = sh->effectDistance();
            Affine moved = Affine::Translate({a.a * d.x - a.c * d.y, a.b * d.x - a.d * d.y}) * unscale;
            r_.Text().Draw(shadowRuns, box, size, text.alignment(), false, moved, sh->useGraphicAlpha() ? alpha : 1);
        }
        r_.Text().Draw(runs, box, size, text.alignment(), false, unscale, alpha);
        return true;
    }

    // The model's own lines joined by line feeds, so the picture breaks where
    // the layout did; lines below the box are dropped when the text truncates.
    static std::vector<TextRun> Lines(const Text& text, float boxHeight) {
        std::vector<TextLine> lines = text.Lines();
        std::vector<TextRun> out;
        float used = 0;
        for (size_t i = 0; i < lines.size(); ++i) {
            used += lines[i].height;
            if (text.verticalOverflow() == Text::VerticalWrap::Truncate && used > boxHeight + 0.5f && i > 0) break;
            if (i > 0) {
                TextRun feed = out.empty() ? TextRun{} : out.back();
                feed.text.assign(1, '\n');
                out.push_back(feed);
            }
            out.insert(out.end(), lines[i].runs.begin(), lines[i].runs.end());
        }
        return out;
    }

    Renderer& r_;
    const SurfaceMapper& map_;
    std::vector<Ref<GameObject>>& drawn_;
};

void CollectBatches(GameObject& go, std::vector<CanvasBatch>& out, int& sequence) {
    if (!go.activeInHierarchy() || go.IsDestroyQueued()) return;
    for (Canvas* c : go.GetComponents<Canvas>())
        if (c->isActiveAndEnabled() && (c->isRootCanvas() || c->overrideSorting())) {
            out.push_back({c, c->sortingOrder(), sequence++});
            break;
        }
    for (auto& k : go.children()) CollectBatches(*k, out, sequence);
}

bool Sees(const Camera& cam, int layer) {
    return layer >= 0 && layer < 32 && (static_cast<unsigned>(cam.cullingMask) >> layer & 1u);
}

struct ProjectedTriangle {
    float depth;
    const Texture* texture;
    Vertex2D v[3];
};

void DrawMeshes(Renderer& r, const SurfaceMapper& map, const Camera& cam, std::vector<Ref<GameObject>>& drawn) {
    std::vector<ProjectedTriangle> tris;
    Vec3 eye = cam.transform().position();
    Vec3 forward = cam.transform().rotation() * Vec3{0, 0, 1};
    for (MeshRenderer* mr : FindObjectsOfType<MeshRenderer>()) {
        if (!mr->isActiveAndEnabled() || !Sees(cam, mr->gameObject().layer())) continue;
        Mesh mesh;
        switch (mr->shape()) {
            case MeshRenderer::Shape::Box: mesh = Mesh::Box({}, mr->size(), Color::White()); break;
            case MeshRenderer::Shape::Prism: mesh = Mesh::Prism({}, mr->size(), Color::White()); break;
            case MeshRenderer::Shape::Custom: mesh = mr->mesh(); break;
        }
        Affine3 m = mr->transform().LocalToWorld();
        for (MeshTriangle& t : mesh.triangles) {
            for (Vec3& p : t.p) p = m.Point(p);
            t.color = Times(t.color, mr->color);
        }
        if (mr->lit) mesh.Shade(SceneRenderer::kTowardsLight);
        const Texture* texture = mr->texture.empty() ? nullptr : &r.Sprites().Get(mr->texture);
        size_t before = tris.size();
        for (const MeshTriangle& t : mesh.triangles) {
            // Faces turned away are hidden behind the front ones anyway.
            Vec3 n = Vec3::Cross(t.p[1] - t.p[0], t.p[2] - t.p[0]);
            Vec3 toEye = cam.orthographic ? -forward : eye - t.p[0];
            if (Vec3::Dot(n, toEye) <= 0) continue;
            ProjectedTriangle p{0, texture, {}};
            bool visible = true;
            for (int i = 0; i < 3; ++i) {
                Vec3 s = cam.WorldToScreenPoint(t.p[i]);
                if (!(s.z > cam.nearClipPlane) || !(s.z < cam.farClipPlane)) visible = false;
                p.depth += s.z / 3;
                p.v[i] = {map.FromScreen({s.x, s.y}), t.color, t.uv[i]};
            }
            if (visible) tris.push_back(p);
        }
        if (tris.size() > before) drawn.emplace_back(&mr->gameObject());
    }
    std::stable_sort(tris.begin(), tris.end(),
                     [](const ProjectedTriangle& a, const ProjectedTriangle& b) { return a.depth > b.depth; });
    // Back to front across all meshes, one call per run of the same texture.
    std::vector<Vertex2D> run;
    const Texture* current = nullptr;
    for (const ProjectedTriangle& t : tris) {
        if (t.texture != current && !run.empty()) {
            r.DrawTriangles(run, {}, current);
            run.clear();
        }
        current = t.texture;
        run.insert(run.end(), t.v, t.v + 3);
    }
    if (!run.empty()) r.DrawTriangles(run, {}, current);
}

} // namespace

SceneRenderer::SceneRenderer(Renderer& renderer) { Use(renderer); }

void SceneRenderer::Use(Renderer& renderer) {
    if (measured_ == &renderer) return;
    measured_ = &renderer;
    TextMeasure::Install(renderer.Text().SharedMeasure());
}

void SceneRenderer::DrawFrame(Renderer& r) {
    Use(r);
    drawn_.clear();
    Engine* engine = Engine::TryCurrent();
    std::vector<Camera*> cameras = engine ? Camera::allCameras() : std::vector<Camera*>{};
    r.Clear(cameras.empty() ? kBackground : cameras.front()->backgroundColor);
    if (!engine) return;
    // A frame's texts are drawn as one batch: the glyphs a new screen
    // needs are rasterised together, on several threads.
    r.Text().BeginBatch();

    std::vector<CanvasBatch> batches;
    int sequence = 0;
    for (Scene* scene : engine->LoadedScenes())
        for (GameObject* root : scene->GetRootGameObjects()) CollectBatches(*root, batches, sequence);
    std::vector<CanvasBatch> world, screen;
    for (const CanvasBatch& b : batches)
        (b.canvas->renderMode() == RenderMode::WorldSpace ? world : screen).push_back(b);

    SurfaceMapper map(r);
    CanvasPainter painter(r, map, drawn_);
    std::vector<bool> worldDone(world.size(), false);
    for (Camera* cam : cameras) {
        DrawMeshes(r, map, *cam, drawn_);
        for (size_t i = 0; i < world.size(); ++i)
            if (!worldDone[i] && Sees(*cam, world[i].canvas->gameObject().layer())) {
                painter.Paint(*world[i].canvas);
                worldDone[i] = true;
            }
    }
    // With no camera at all, world-space canvases show through their stand-in view.
    if (cameras.empty())
        for (const CanvasBatch& b : world) painter.Paint(*b.canvas);

    auto rank = [](const CanvasBatch& b) { return b.canvas->renderMode() == RenderMode::ScreenSpaceOverlay ? 1 : 0; };
    std::stable_sort(screen.begin(), screen.end(), [&](const CanvasBatch& a, const CanvasBatch& b) {
        if (rank(a) != rank(b)) return rank(a) < rank(b);
        return a.order < b.order;
    });
    for (const CanvasBatch& b : screen) painter.Paint(*b.canvas);
    r.Text().EndBatch();
}

} // namespace eng
