#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdfSprite.h"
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

enum class Kind : uint8_t { Image, Raw, Text, Sdf };

// What a graphic was last drawn from, kept across frames and list builds:
// its texture by the path it was found under, a text's lines (tinted, as
// drawn) by everything they are made from.
struct Memo {
    uint64_t built = 0;  // the list build that last saw it
    uint64_t spriteGeneration = 0;
    std::string path;
    const Texture* texture = nullptr;
    float outlineWidth = 0;
    const SdfSprite* sdf = nullptr;
    bool lines = false;
    std::string text;
    float fontSize = 0, wrap = 0, boxHeight = 0;
    Color color, tint;
    bool rich = false, bold = false, strikethrough = false, truncate = false;
    const TextMeasure* measure = nullptr;
    std::vector<TextRun> runs;
};

struct Look {
    Color tint = Color::White();
    float saturation = 1, alpha = 1;
};

// Adds one object's canvas groups to a look, as CanvasGroup's walk up does:
// true when one of them stops the walk there.
bool AddGroups(Look& look, CanvasGroup* const* groups, size_t count) {
    bool stop = false;
    for (size_t i = 0; i < count; ++i) {
        const CanvasGroup& g = *groups[i];
        if (!g.isActiveAndEnabled()) continue;
        const Color t = g.tint();
        look.tint = {look.tint.r * t.r, look.tint.g * t.g, look.tint.b * t.b, look.tint.a * t.a * g.alpha()};
        look.saturation *= g.saturation();
        look.alpha *= g.alpha();
        stop = stop || g.ignoreParentGroups();
    }
    return stop;
}

struct Entry {
    Graphic* graphic;
    Kind kind;
    Memo* memo;
};

// An element of a canvas, in hierarchy order; its subtree runs up to `end`.
struct Node {
    GameObject* go;
    Transform* transform;
    RectTransform* rt;  // null under a plain transform
    int parent;         // -1: the canvas's own object
    int end;
    uint32_t graphics0, graphics1;  // its enabled graphics in Batch::graphics
    uint32_t shadows0, shadows1;    // its enabled shadows
    uint32_t groups0, groups1;      // its enabled canvas groups
    uint32_t shapes0, shapes1;      // its enabled images, a mask's shape
    Mask* mask;                     // the last enabled one
    Look look;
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
    // top-left origin the surface uses. `camera` is set for a world-space canvas.
    bool Map(const Affine3& m, const CanvasCamera* camera, Rect local, Affine& out) const {
        if (!(local.width > 0) || !(local.height > 0)) return false;
        bool ok = true;
        auto at = [&](float x, float y) {
            Vec3 p = m.Point({x, y, 0});
            if (!camera) return FromScreen({p.x, p.y});
            Vec3 s = camera->worldToScreen(p);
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

Color ShadowColor(const Shadow& s, float graphicAlpha) {
    Color c = s.effectColor();
    if (s.useGraphicAlpha()) c.a *= graphicAlpha;
    return c;
}

bool Sees(const Camera& cam, int layer) {
    return layer >= 0 && layer < 32 && (static_cast<unsigned>(cam.cullingMask) >> layer & 1u);
}

// The memos of the graphics the lists hold, by instance id.
struct Memos {
    std::unordered_map<uint64_t, Memo> byId;
    uint64_t builds = 0;
    Memo* Of(const Graphic& g) {
        Memo& m = byId[g.InstanceId()];
        m.built = builds;
        return &m;
    }
};

// A canvas drawn as one unit: a root canvas or a nested one with its own order.
struct Batch {
    Canvas* canvas = nullptr;
    int order = 0;
    bool worldSpace = false, overlay = false;
    const CanvasCamera* camera = nullptr;  // a world-space canvas's
    std::vector<Node> nodes;
    std::vector<Entry> graphics;
    std::vector<Shadow*> shadows;
    std::vector<CanvasGroup*> groups;
    std::vector<Entry> shapes;
    // The canvas groups of each object above the canvas, nearest first.
    std::vector<std::vector<CanvasGroup*>> above;
};

void Collect(GameObject& go, Batch& b, int parent, bool root, Memos& memos) {
    if (!go.activeInHierarchy() || go.IsDestroyQueued()) return;
    if (!root)
        for (Canvas* c : go.GetComponents<Canvas>())
            if (c->isActiveAndEnabled() && c->overrideSorting()) return;  // drawn in its own turn
    const int at = static_cast<int>(b.nodes.size());
    Node n{};
    n.go = &go;
    n.transform = &go.transform();
    n.rt = go.transformAs<RectTransform>();
    n.parent = parent;
    n.mask = nullptr;
    n.graphics0 = static_cast<uint32_t>(b.graphics.size());
    for (Graphic* g : go.GetComponents<Graphic>()) {
        if (!g->isActiveAndEnabled()) continue;
        Kind kind;
        if (dynamic_cast<Image*>(g))
            kind = Kind::Image;
        else if (dynamic_cast<RawImage*>(g))
            kind = Kind::Raw;
        else if (dynamic_cast<Text*>(g))
            kind = Kind::Text;
        else if (dynamic_cast<SdfImage*>(g))
            kind = Kind::Sdf;
        else
            continue;
        b.graphics.push_back({g, kind, memos.Of(*g)});
    }
    n.graphics1 = static_cast<uint32_t>(b.graphics.size());
    n.shadows0 = static_cast<uint32_t>(b.shadows.size());
    for (Shadow* s : go.GetComponents<Shadow>())
        if (s->isActiveAndEnabled()) b.shadows.push_back(s);
    n.shadows1 = static_cast<uint32_t>(b.shadows.size());
    n.groups0 = static_cast<uint32_t>(b.groups.size());
    for (CanvasGroup* g : go.GetComponents<CanvasGroup>())
        if (g->isActiveAndEnabled()) b.groups.push_back(g);
    n.groups1 = static_cast<uint32_t>(b.groups.size());
    for (Mask* m : go.GetComponents<Mask>())
        if (m->isActiveAndEnabled()) n.mask = m;
    n.shapes0 = n.shapes1 = static_cast<uint32_t>(b.shapes.size());
    if (n.mask) {
        for (Image* img : go.GetComponents<Image>())
            if (img->isActiveAndEnabled()) b.shapes.push_back({img, Kind::Image, memos.Of(*img)});
        n.shapes1 = static_cast<uint32_t>(b.shapes.size());
    }
    b.nodes.push_back(n);
    for (GameObject* k : go.children()) Collect(*k, b, at, false, memos);
    b.nodes[static_cast<size_t>(at)].end = static_cast<int>(b.nodes.size());
}

// Every element's look from the canvas groups, as CanvasGroup's walks up find it.
void Looks(Batch& b) {
    // Above the canvas: the same for all of its elements that add none.
    Look outside;
    for (const std::vector<CanvasGroup*>& groups : b.above)
        if (AddGroups(outside, groups.data(), groups.size())) break;
    for (Node& n : b.nodes) {
        const Look& up = n.parent < 0 ? outside : b.nodes[static_cast<size_t>(n.parent)].look;
        if (n.groups0 == n.groups1) {
            n.look = up;  // no group of its own: its walk up is its parent's
            continue;
        }
        // Its own groups first, then every object up to the first that stops
        // the walk, nearest first as the groups' own walk multiplies.
        Look l;
        bool stop = false;
        for (const Node* at = &n; at && !stop; at = at->parent < 0 ? nullptr : &b.nodes[static_cast<size_t>(at->parent)])
            stop = AddGroups(l, b.groups.data() + at->groups0, at->groups1 - at->groups0);
        for (size_t i = 0; !stop && i < b.above.size(); ++i) stop = AddGroups(l, b.above[i].data(), b.above[i].size());
        n.look = l;
    }
}

} // namespace

struct SceneRenderer::Lists {
    const Engine* engine = nullptr;
    const Renderer* renderer = nullptr;
    uint64_t hierarchy = 0, look = 0;
    std::vector<Batch> world;   // in hierarchy order
    std::vector<Batch> screen;  // in drawing order
    std::vector<MeshRenderer*> meshes;
    Memos memos;
    // Per frame: each node's place and rectangle, from its parent's.
    std::vector<Affine3> worlds;
    std::vector<Rect> rects;
    std::vector<int> clipEnds;

    void Build();
};

void SceneRenderer::Lists::Build() {
    ++memos.builds;
    world.clear();
    screen.clear();
    meshes.clear();
    Engine* e = Engine::TryCurrent();
    if (!e) return;
    // Canvases in hierarchy order: each object's first canvas that is a root
    // or orders itself.
    std::vector<Batch> batches;
    std::function<void(GameObject&)> find = [&](GameObject& go) {
        if (!go.activeInHierarchy() || go.IsDestroyQueued()) return;
        for (Canvas* c : go.GetComponents<Canvas>())
            if (c->isActiveAndEnabled() && (c->isRootCanvas() || c->overrideSorting())) {
                Batch b;
                b.canvas = c;
                b.order = c->sortingOrder();
                b.worldSpace = c->renderMode() == RenderMode::WorldSpace;
                b.overlay = c->renderMode() == RenderMode::ScreenSpaceOverlay;
                if (b.worldSpace) b.camera = &c->worldCamera();
                batches.push_back(std::move(b));
                break;
            }
        for (GameObject* k : go.children()) find(*k);
    };
    for (Scene* scene : e->LoadedScenes())
        for (GameObject* root : scene->GetRootGameObjects()) {
            find(*root);
            for (MeshRenderer* m : root->GetComponentsInChildren<MeshRenderer>())
                if (m->isActiveAndEnabled()) meshes.push_back(m);
        }
    for (Batch& b : batches) {
        Collect(b.canvas->gameObject(), b, -1, true, memos);
        for (GameObject* g = b.canvas->gameObject().parent(); g; g = g->parent()) {
            std::vector<CanvasGroup*> groups;
            for (CanvasGroup* c : g->GetComponents<CanvasGroup>())
                if (c->isActiveAndEnabled()) groups.push_back(c);
            b.above.push_back(std::move(groups));
        }
        Looks(b);
    }
    for (Batch& b : batches) (b.worldSpace ? world : screen).push_back(std::move(b));
    std::stable_sort(screen.begin(), screen.end(), [](const Batch& a, const Batch& b) {
        if (a.overlay != b.overlay) return !a.overlay;  // camera-mode canvases below overlays
        return a.order < b.order;
    });
    // What no list holds any more is forgotten.
    std::erase_if(memos.byId, [&](const auto& m) { return m.second.built != memos.builds; });
}

namespace {

class CanvasPainter {
public:
    CanvasPainter(Renderer& r, const SurfaceMapper& map, std::vector<Ref<GameObject>>& drawn, std::vector<Affine3>& worlds,
                  std::vector<Rect>& rects, std::vector<int>& clipEnds)
        : r_(r), map_(map), drawn_(drawn), worlds_(worlds), rects_(rects), clipEnds_(clipEnds) {}

    void Paint(Batch& b);

private:
    // The texture an image's sprite path names, found once per path.
    const Texture& TextureOf(Memo& m, const std::string& path) {
        const uint64_t generation = r_.Sprites().Generation();
        if (!m.texture || m.path != path || m.spriteGeneration != generation) {
            m.texture = &r_.Sprites().Get(path);
            m.path = path;
            m.spriteGeneration = generation;
            m.sdf = nullptr;
        }
        return *m.texture;
    }

    bool PaintGraphic(const Entry& e, const Node& n, const Rect& rect, const Affine3& m, Batch& b,
                      const Shadow* const* shadows, size_t shadowCount) {
        Color color = e.graphic->EffectiveColor(n.look.tint, n.look.saturation);
        if (!(color.a > 0)) return false;
        switch (e.kind) {
            case Kind::Image:
                return DrawImage(static_cast<Image&>(*e.graphic), *e.memo, rect, m, b, color, shadows, shadowCount);
            case Kind::Raw: return DrawRaw(static_cast<RawImage&>(*e.graphic), *e.memo, rect, m, b, color);
            case Kind::Text:
                return DrawText(static_cast<Text&>(*e.graphic), *e.memo, rect, m, b, color, shadows, shadowCount);
            case Kind::Sdf: return DrawSdf(static_cast<SdfImage&>(*e.graphic), *e.memo, n, rect, m, b, color);
        }
        return false;
    }

    // The shadow's rectangle: the same one moved by the effect distance (y up).
    static Rect Offset(Rect r, Vec2 d) { return {r.x + d.x, r.y + d.y, r.width, r.height}; }

    // The image's picture as it would be drawn, without its colour: false
    // when it does not reach the surface.
    bool ImageDraw(Image& img, Memo& memo, const Rect& rect, const Affine3& m, const Batch& b,
                   SpriteDraw& s) {
        Rect local;
        if (!Describe(img, memo, rect, b, s, local)) return false;
        if (!map_.Map(m, b.camera, local, s.transform)) return false;
        s.rect = Flipped(local);
        return true;
    }

    // Texture, slicing and fill of an image, and the local rectangle it fills.
    bool Describe(Image& img, Memo& memo, const Rect& rect, const Batch& b, SpriteDraw& s,
                  Rect& local) {
        const std::optional<Sprite>& sprite = img.activeSprite();
        local = rect;
        if (sprite) {
            s.texture = &TextureOf(memo, sprite->path);
            float ppu = sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100.f;
            s.borderScale = b.canvas->referencePixelsPerUnit() / ppu;
            bool sliced = img.type() == Image::Type::Sliced || img.type() == Image::Type::Tiled;
            if (sliced && sprite->HasBorder()) {
                s.sliced = true;
                s.border = sprite->border;
            } else if (img.preserveAspect() && img.type() != Image::Type::Sliced) {
                local = img.DrawRectIn(rect);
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

    bool DrawImage(Image& img, Memo& memo, const Rect& rect, const Affine3& m, const Batch& b,
                   Color color, const Shadow* const* shadows, size_t shadowCount) {
        SpriteDraw s;
        Rect local;
        if (!Describe(img, memo, rect, b, s, local)) return false;
        bool any = false;
        for (size_t i = 0; i < shadowCount; ++i) {
            const Shadow& sh = *shadows[i];
            SpriteDraw d = s;
            if (!map_.Map(m, b.camera, Offset(local, sh.effectDistance()), d.transform)) continue;
            d.rect = Flipped(Offset(local, sh.effectDistance()));
            d.color = ShadowColor(sh, color.a);
            r_.Draw(d);
            any = true;
        }
        if (!map_.Map(m, b.camera, local, s.transform)) return any;
        s.rect = Flipped(local);
        s.color = color;
        r_.Draw(s);
        return true;
    }

    bool DrawRaw(RawImage& raw, Memo& memo, const Rect& rect, const Affine3& m, const Batch& b,
                 Color color) {
        SpriteDraw s;
        Rect local = rect;
        if (!map_.Map(m, b.camera, local, s.transform)) return false;
        if (!raw.texture().empty()) s.texture = &TextureOf(memo, raw.texture());
        // The model's uv rectangle starts at the bottom, the surface's at the top.
        Rect uv = raw.uvRect();
        s.uv = {uv.x, 1 - uv.yMax(), uv.width, uv.height};
        s.rect = Flipped(local);
        s.color = color;
        r_.Draw(s);
        return true;
    }

    bool DrawSdf(SdfImage& sdf, Memo& memo, const Node& n, const Rect& rect, const Affine3& m,
                 const Batch& b, Color color) {
        const std::optional<Sprite>& sprite = sdf.activeSprite();
        if (!sprite) return false;
        Affine a;
        Rect local = rect;
        if (!map_.Map(m, b.camera, local, a)) return false;
        Color outline = sdf.outlineColor();
        outline.a *= n.look.alpha * sdf.tint().a;
        const uint64_t generation = r_.Sprites().Generation();
        if (!memo.sdf || memo.path != sprite->path || memo.outlineWidth != sdf.outlineWidth() ||
            memo.spriteGeneration != generation) {
            memo.sdf = &r_.Sprites().GetSdf(sprite->path, sdf.outlineWidth());
            memo.path = sprite->path;
            memo.outlineWidth = sdf.outlineWidth();
            memo.spriteGeneration = generation;
            memo.texture = nullptr;
        }
        memo.sdf->Draw(r_, Flipped(local), a, color, outline);
        return true;
    }

    bool DrawText(Text& text, Memo& memo, const Rect& rect, const Affine3& m, const Batch& b,
                  Color color, const Shadow* const* shadows, size_t shadowCount) {
        Rect local = rect;
        Affine a;
        if (!map_.Map(m, b.camera, local, a)) return false;
        const std::vector<TextRun>& runs = Lines(text, memo, local);
        if (runs.empty()) return false;
        // Glyphs are rendered at the size they appear, not scaled afterwards.
        float scale = std::sqrt(std::fabs(a.a * a.d - a.b * a.c));
        if (!(scale > 1e-4f)) return false;
        Rect box = Flipped(local);
        box = {box.x * scale, box.y * scale, box.width * scale, box.height * scale};
        Affine unscale = a * Affine::Scale(1 / scale, 1 / scale);
        float size = text.fontSize() * scale;
        float alpha = color.a / std::max(text.color().a, 1e-6f);
        if (text.color().a <= 0) return false;
        for (size_t i = 0; i < shadowCount; ++i) {
            const Shadow& sh = *shadows[i];
            std::vector<TextRun> shadowRuns = runs;
            Color sc = sh.effectColor();
            for (TextRun& run : shadowRuns) run.color = sh.useGraphicAlpha() ? sc.WithAlpha(sc.a * run.color.a) : sc;
            Vec2 d = sh.effectDistance();
            Affine moved = Affine::Translate({a.a * d.x - a.c * d.y, a.b * d.x - a.d * d.y}) * unscale;
            r_.Text().Draw(shadowRuns, box, size, text.alignment(), false, moved, sh.useGraphicAlpha() ? alpha : 1);
        }
        r_.Text().Draw(runs, box, size, text.alignment(), false, unscale, alpha);
        return true;
    }

    // The model's own lines joined by line feeds, so the picture breaks where
    // the layout did; lines below the box are dropped when the text
    // truncates; the runs tinted. Laid out again only when what they are made
    // of changed.
    static const std::vector<TextRun>& Lines(const Text& text, Memo& memo, const Rect& local) {
        const float wrap = text.horizontalOverflow() == Text::HorizontalWrap::Wrap ? std::max(local.width, 1e-3f) : 0.f;
        const bool truncate = text.verticalOverflow() == Text::VerticalWrap::Truncate;
        const TextMeasure* measure = &TextMeasure::Current();
        if (memo.lines && memo.text == text.text() && memo.fontSize == text.fontSize() && memo.wrap == wrap &&
            memo.boxHeight == local.height && memo.color == text.color() && memo.tint == text.tint() &&
            memo.rich == text.supportRichText() && memo.bold == text.bold() && memo.strikethrough == text.strikethrough() &&
            memo.truncate == truncate && memo.measure == measure)
            return memo.runs;
        memo.lines = true;
        memo.text = text.text();
        memo.fontSize = text.fontSize();
        memo.wrap = wrap;
        memo.boxHeight = local.height;
        memo.color = text.color();
        memo.tint = text.tint();
        memo.rich = text.supportRichText();
        memo.bold = text.bold();
        memo.strikethrough = text.strikethrough();
        memo.truncate = truncate;
        memo.measure = measure;
        std::vector<TextLine> lines = text.Lines();
        std::vector<TextRun>& out = memo.runs;
        out.clear();
        float used = 0;
        for (size_t i = 0; i < lines.size(); ++i) {
            used += lines[i].height;
            if (truncate && used > local.height + 0.5f && i > 0) break;
            if (i > 0) {
                TextRun feed = out.empty() ? TextRun{} : out.back();
                feed.text.assign(1, '\n');
                out.push_back(feed);
            }
            out.insert(out.end(), lines[i].runs.begin(), lines[i].runs.end());
        }
        const Color tint = text.tint();
        for (TextRun& run : out) run.color = Times(run.color, {tint.r, tint.g, tint.b, 1});
        return out;
    }

    Renderer& r_;
    const SurfaceMapper& map_;
    std::vector<Ref<GameObject>>& drawn_;
    std::vector<Affine3>& worlds_;
    std::vector<Rect>& rects_;
    std::vector<int>& clipEnds_;
};

void CanvasPainter::Paint(Batch& b) {
    const size_t count = b.nodes.size();
    if (worlds_.size() < count) worlds_.resize(count), rects_.resize(count);
    clipEnds_.clear();
    for (size_t i = 0; i < count; ++i) {
        while (!clipEnds_.empty() && static_cast<size_t>(clipEnds_.back()) <= i) {
            r_.PopClip();
            clipEnds_.pop_back();
        }
        const Node& n = b.nodes[i];
        // Each place from its parent's, as LocalToWorld multiplies them.
        const Transform& t = *n.transform;
        if (n.parent < 0) {
            worlds_[i] = t.LocalToWorld();
            rects_[i] = n.rt ? n.rt->rect() : Rect{};
        } else {
            const size_t p = static_cast<size_t>(n.parent);
            worlds_[i] = worlds_[p] * Affine3::TRS(t.localPosition(), t.localRotation(), t.localScale());
            if (n.rt) rects_[i] = n.rt->RectIn(b.nodes[p].rt ? rects_[p] : Rect{});
        }
        if (!n.rt) continue;
        const Rect& rect = rects_[i];
        const Affine3& m = worlds_[i];
        bool painted = false;
        if (!n.mask || n.mask->showMaskGraphic())
            for (uint32_t g = n.graphics0; g < n.graphics1; ++g)
                painted |= PaintGraphic(b.graphics[g], n, rect, m, b, b.shadows.data() + n.shadows0, n.shadows1 - n.shadows0);
        if (painted) drawn_.emplace_back(n.go);
        if (n.mask) {
            Affine a;
            Rect clip = map_.Map(m, b.camera, rect, a) ? Bounds(a, Flipped(rect)) : Rect{};
            // A mask with a picture clips to the picture's shape (a rounded
            // face keeps its shine inside its corners), shown or not.
            SpriteDraw shape;
            bool shaped = false;
            for (uint32_t k = n.shapes0; k < n.shapes1 && !shaped; ++k) {
                Image& img = static_cast<Image&>(*b.shapes[k].graphic);
                if (img.activeSprite()) shaped = ImageDraw(img, *b.shapes[k].memo, rect, m, b, shape);
            }
            r_.PushClip(clip, shaped ? &shape : nullptr);
            clipEnds_.push_back(n.end);
        }
    }
    while (!clipEnds_.empty()) {
        r_.PopClip();
        clipEnds_.pop_back();
    }
}

struct ProjectedTriangle {
    float depth;
    const Texture* texture;
    Vertex2D v[3];
};

void DrawMeshes(Renderer& r, const SurfaceMapper& map, const Camera& cam, const std::vector<MeshRenderer*>& meshes,
                std::vector<Ref<GameObject>>& drawn) {
    std::vector<ProjectedTriangle> tris;
    Vec3 eye = cam.transform().position();
    Vec3 forward = cam.transform().rotation() * Vec3{0, 0, 1};
    for (MeshRenderer* mr : meshes) {
        if (!Sees(cam, mr->gameObject().layer())) continue;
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

SceneRenderer::SceneRenderer() : lists_(std::make_unique<Lists>()) {}

SceneRenderer::SceneRenderer(Renderer& renderer) : SceneRenderer() { Use(renderer); }

SceneRenderer::~SceneRenderer() = default;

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
    Lists& l = *lists_;
    const uint64_t hierarchy = Engine::HierarchyRevision(), look = Engine::LookRevision();
    if (l.engine != engine || l.renderer != &r || l.hierarchy != hierarchy) {
        if (l.renderer != &r) l.memos.byId.clear();  // textures belong to their renderer
        l.engine = engine;
        l.renderer = &r;
        l.hierarchy = hierarchy;
        l.look = look;
        l.Build();
        listsBuilt_ = l.memos.builds;
    } else if (l.look != look) {
        l.look = look;
        for (Batch& b : l.world) Looks(b);
        for (Batch& b : l.screen) Looks(b);
    }
    // A frame's texts are drawn as one batch: the glyphs a new screen
    // needs are rasterised together, on several threads.
    r.Text().BeginBatch();
    SurfaceMapper map(r);
    CanvasPainter painter(r, map, drawn_, l.worlds, l.rects, l.clipEnds);
    std::vector<bool> worldDone(l.world.size(), false);
    for (Camera* cam : cameras) {
        DrawMeshes(r, map, *cam, l.meshes, drawn_);
        for (size_t i = 0; i < l.world.size(); ++i)
            if (!worldDone[i] && Sees(*cam, l.world[i].canvas->gameObject().layer())) {
                painter.Paint(l.world[i]);
                worldDone[i] = true;
            }
    }
    // With no camera at all, world-space canvases show through their stand-in view.
    if (cameras.empty())
        for (Batch& b : l.world) painter.Paint(b);
    for (Batch& b : l.screen) painter.Paint(b);
    r.Text().EndBatch();
}

} // namespace eng
