/*
 * Lays out styled text and draws it glyph by glyph from a cache of white glyph textures. Draw
 * either draws at once or, while batching, puts the text off until EndBatch, which rasterises the
 * glyphs of all waiting texts together and moves their draws back into place. RasteriseAhead fills
 * the cache with several threads when there is enough work; GetGlyph makes what is still lacking.
 * DrawNow sends Emit's sprites to the renderer, or on a headless one paints repeated text into a
 * picture and reuses it.
 */
#include "engine/render/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <optional>
#include <set>
#include <thread>

#include "engine/render/Renderer.h"

namespace eng {
namespace {

bool IsBlank(char32_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == 0x3000; }

// The glyph white on clear, straight RGBA; nothing when the font has no picture for it.
std::optional<PixelImage> Rasterise(TTF_Font* font, char32_t c) {
    std::optional<PixelImage> out;
    SDL_Surface* s = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(c), SDL_Color{255, 255, 255, 255});
    if (!s) return out;
    // A pixel here is one 32-bit value 0xAARRGGBB, so the shifts hold for either byte order:
    // 0x80FFFFFF becomes 255, 255, 255, 128.
    if (s->format->format == SDL_PIXELFORMAT_ARGB8888) {
        // SDL_ttf's own format: its channels moved straight into place, in one pass.
        PixelImage img(s->w, s->h);
        SDL_LockSurface(s);
        for (int y = 0; y < s->h; ++y) {
            // Rows are stepped by pitch, as a surface's row may be longer than its pixels.
            const Uint32* from = reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch);
            uint8_t* to = img.data() + static_cast<size_t>(y) * img.pitch();
            for (int x = 0; x < s->w; ++x, to += 4) {
                Uint32 p = from[x];
                to[0] = static_cast<uint8_t>(p >> 16), to[1] = static_cast<uint8_t>(p >> 8), to[2] = static_cast<uint8_t>(p),
                to[3] = static_cast<uint8_t>(p >> 24);
            }
        }
        SDL_UnlockSurface(s);
        out = std::move(img);
    } else if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0)) {
        PixelImage img(rgba->w, rgba->h);
        SDL_LockSurface(rgba);
        for (int y = 0; y < rgba->h; ++y)
            std::memcpy(img.data() + static_cast<size_t>(y) * img.pitch(),
                        static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                        img.pitch());
        SDL_UnlockSurface(rgba);
        SDL_FreeSurface(rgba);
        out = std::move(img);
    }
    // Reached on both paths, and also when the conversion failed, which leaves the result empty.
    SDL_FreeSurface(s);
    return out;
}

} // namespace

// The measure shares the font library, so layout and drawing read the same metrics. It is built
// from fonts_, which must therefore be declared before it.
TextRenderer::TextRenderer(Renderer& renderer)
    : renderer_(renderer), fonts_(std::make_shared<FontLibrary>()), measure_(std::make_shared<FontMeasure>(fonts_)) {}

TextRenderer::~TextRenderer() {
    runPictures_.clear();
    glyphs_.clear();
}

// A glyph without a font or picture is cached too, with no texture, so it is not tried again. Use
// the returned reference before the next call: a miss at the limit empties the cache.
const TextRenderer::Glyph& TextRenderer::GetGlyph(char32_t c, int pixelSize, bool bold) {
    auto key = std::make_tuple(pixelSize, bold, c);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    if (glyphs_.size() >= kMaxGlyphs) glyphs_.clear();  // kept texts hold their own pixels
    Glyph g;
    if (TTF_Font* font = fonts_->Font(pixelSize, bold)) {
        // The rendered box starts left of the pen when the glyph overhangs it.
        g.offsetX = static_cast<float>(std::min(0, fonts_->Metrics(c, pixelSize, bold).minX));
        if (std::optional<PixelImage> img = Rasterise(font, c)) g.texture = renderer_.CreateTexture(*img);
    }
    return glyphs_.emplace(key, std::move(g)).first->second;
}

// Collects the glyphs not yet cached, rasterises them on several threads and adds them to the
// cache. Where it returns early nothing is lost: GetGlyph makes each glyph when it is drawn.
void TextRenderer::RasteriseAhead(const std::vector<std::pair<const std::vector<TextRun>*, float>>& texts) {
    lastThreads_ = 1;
    struct Job {
        char32_t c;
        int px;
        bool bold;
        FontLibrary::GlyphMetrics metrics;
        std::optional<PixelImage> image;
    };
    std::vector<Job> jobs;
    std::set<std::tuple<int, bool, char32_t>> seen;
    for (auto [runs, fontSize] : texts)
        for (const TextRun& r : *runs) {
            int px = FontLibrary::PixelSize(fontSize * r.sizeScale);
            for (auto [cp, len] : DecodeUtf8(r.text)) {
                auto key = std::make_tuple(px, r.bold, cp);
                // The insert comes last, so only glyphs that need work are noted, and a repeated
                // one gets a single job.
                if (IsBlank(cp) || glyphs_.count(key) || !seen.insert(key).second) continue;
                jobs.push_back({cp, px, r.bold, {}, {}});
            }
        }
    // A few glyphs cost less than starting threads; past the cache's limit
    // the glyphs go one at a time, as the cache starts over.
    if (jobs.size() < kAheadFrom || glyphs_.size() + jobs.size() > kMaxGlyphs) return;
    // hardware_concurrency may answer 0 when the count is unknown.
    static const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    // The division rounds down, so work for two and a half threads starts two at most.
    int threads = static_cast<int>(std::min<size_t>({jobs.size() / kGlyphsPerThread, cores, static_cast<size_t>(maxThreads_)}));
    if (threads < 2) return;
    // Each face (a size and weight) goes to one thread, as a face is not
    // thread-safe; the largest first, each to the thread with least to do.
    // Faces are opened here: FreeType opens faces one at a time.
    std::map<std::pair<int, bool>, std::vector<size_t>> byFace;
    for (size_t i = 0; i < jobs.size(); ++i) byFace[{jobs[i].px, jobs[i].bold}].push_back(i);
    std::vector<std::pair<TTF_Font*, const std::vector<size_t>*>> faces;
    // Faces that do not open are left out. The pointers lead into byFace, which must stay
    // unchanged until the shares are dealt.
    for (const auto& [key, list] : byFace)
        if (TTF_Font* font = fonts_->Font(key.first, key.second)) faces.emplace_back(font, &list);
    // A face cannot be split, so more threads than faces would stand idle; a single face is left
    // to GetGlyph.
    threads = std::min(threads, static_cast<int>(faces.size()));
    if (threads < 2) return;
    std::stable_sort(faces.begin(), faces.end(), [](const auto& a, const auto& b) { return a.second->size() > b.second->size(); });
    std::vector<std::vector<std::pair<TTF_Font*, size_t>>> share(static_cast<size_t>(threads));
    for (const auto& [font, list] : faces) {
        // Faces of 50, 30 and 20 glyphs on two threads end as 50 against 30 + 20.
        auto least = std::min_element(share.begin(), share.end(), [](const auto& a, const auto& b) { return a.size() < b.size(); });
        for (size_t i : *list) least->emplace_back(font, i);
    }
    // Runs on several threads without locks: each job index is in one share only, and neither the
    // caches nor the renderer are touched here.
    auto work = [&](int t) {
        for (auto [font, i] : share[static_cast<size_t>(t)]) {
            Job& j = jobs[i];
            j.metrics = FontLibrary::MeasureWith(font, j.c);
            j.image = Rasterise(font, j.c);
        }
    };
    std::vector<std::thread> pool;
    // The calling thread takes share 0 itself, so one thread fewer is started.
    for (int t = 1; t < threads; ++t) pool.emplace_back(work, t);
    work(0);
    // The workers use locals of this function by reference and write into jobs, so all must end
    // before the results are read.
    for (std::thread& th : pool) th.join();
    lastThreads_ = threads;
    // Back on the calling thread alone: only here are metrics stored and textures created.
    for (Job& j : jobs) {
        if (!fonts_->Font(j.px, j.bold)) continue;
        // Stored before Metrics is asked just below, so the worker's measurement is there to be
        // found.
        if (!fonts_->HasMetrics(j.c, j.px, j.bold)) fonts_->KeepMetrics(j.c, j.px, j.bold, j.metrics);
        Glyph g;
        g.offsetX = static_cast<float>(std::min(0, fonts_->Metrics(j.c, j.px, j.bold).minX));
        if (j.image) g.texture = renderer_.CreateTexture(*j.image);
        glyphs_.emplace(std::make_tuple(j.px, j.bold, j.c), std::move(g));
    }
}

void TextRenderer::Draw(const std::vector<TextRun>& runs, Rect rect, float fontSize, TextAnchor alignment, bool wrap,
                        const Affine& transform, float alpha) {
    // Written as a negation so that a NaN alpha draws nothing either.
    if (runs.empty() || !fonts_->available() || !(alpha > 0)) return;
    if (batching_ && renderer_.CanReorder()) {
        // The count of recorded draws marks the text's place in the order, and the clips are noted
        // because they may have changed by the time it is drawn.
        putOff_.push_back({runs, rect, fontSize, alignment, wrap, transform, alpha, renderer_.Recorded(), renderer_.Clips()});
        return;
    }
    RasteriseAhead({{&runs, fontSize}});
    DrawNow(runs, rect, fontSize, alignment, wrap, transform, alpha);
}

// Draws the texts put off since batching began, each with the clips and at the place in the order
// it was asked for.
void TextRenderer::EndBatch() {
    batching_ = false;
    if (putOff_.empty()) return;
    // A moved-from vector has no promised content, hence the clear. The list below points into
    // texts, which must not grow meanwhile.
    std::vector<PutOff> texts = std::move(putOff_);
    putOff_.clear();
    std::vector<std::pair<const std::vector<TextRun>*, float>> all;
    for (const PutOff& t : texts) all.emplace_back(&t.runs, t.fontSize);
    // All texts in one call: many short ones together can reach the count that makes threads
    // worthwhile.
    RasteriseAhead(all);
    std::vector<Renderer::Clip> clips = renderer_.Clips();
    // Drawn after the rest, then each text's draws moved to where it was drawn.
    const size_t base = renderer_.Recorded();
    std::vector<size_t> ats, ends;
    // Text i owns the draws from the previous end, or base, up to its own. With base 100, texts of
    // 5 and 3 draws end at 105 and 108.
    for (const PutOff& t : texts) {
        renderer_.SetClips(t.clips);
        DrawNow(t.runs, t.rect, t.fontSize, t.alignment, t.wrap, t.transform, t.alpha);
        ats.push_back(t.at);
        ends.push_back(renderer_.Recorded());
    }
    renderer_.PlaceRecorded(base, ats, ends);
    renderer_.SetClips(std::move(clips));
}

// Lays the text out and hands every glyph and bar to `out` as a sprite, so drawing directly and
// painting a picture place them alike.
template <class Out>
void TextRenderer::Emit(const std::vector<TextRun>& runs, Rect rect, float fontSize, TextAnchor alignment, bool wrap,
                        const Affine& transform, float alpha, Out&& out) {
    std::vector<TextLine> lines = measure_->Layout(runs, fontSize, wrap ? rect.width : 0);
    float total = 0;
    for (const TextLine& l : lines) total += l.height;
    // Text 40 high in a rect 100 high starts 30 down at fraction 0.5. Taller text gives a negative
    // offset and spills over the top too.
    float y = rect.y + (rect.height - total) * VerticalFractionFromTop(alignment);
    for (const TextLine& line : lines) {
        float ascent = 0;
        // The tallest run sets the line's baseline, so runs of different sizes stand on one line.
        for (const TextRun& r : line.runs)
            ascent = std::max(ascent, fonts_->Ascent(FontLibrary::PixelSize(fontSize * r.sizeScale)));
        float baseline = y + ascent;
        float pen = rect.x + (rect.width - line.width) * HorizontalFraction(alignment);
        for (const TextRun& r : line.runs) {
            int px = FontLibrary::PixelSize(fontSize * r.sizeScale);
            float runAscent = fonts_->Ascent(px);
            Color color = r.color.WithAlpha(r.color.a * alpha);
            float runStart = pen;
            for (auto [cp, len] : DecodeUtf8(r.text)) {
                // Measured at the rounded pixel size, the one the glyph is rasterised at.
                float adv = measure_->GlyphWidth(cp, static_cast<float>(px), r.bold);
                if (!IsBlank(cp)) {
                    const Glyph& g = GetGlyph(cp, px, r.bold);
                    if (g.texture) {
                        SpriteDraw s;
                        s.texture = g.texture.get();
                        // The box's top lies one ascent above the baseline, and its size is the
                        // texture's own, so glyphs are not stretched before the transform.
                        s.rect = {pen + g.offsetX, baseline - runAscent, static_cast<float>(g.texture->width()),
                                  static_cast<float>(g.texture->height())};
                        s.transform = transform;
                        s.color = color;
                        out(s);
                    }
                }
                // Blanks and glyphs without a picture still move the pen.
                pen += adv;
            }
            // Size 14 gives 1, size 40 gives 3, and small sizes never go below 1.
            float thickness = std::max(1.f, std::round(px / 14.f));
            auto line = [&](Rect bar) {
                SpriteDraw s;
                s.rect = bar;
                s.color = color;
                s.transform = transform;
                out(s);
            };
            // A bar spans the whole run, blanks included; a run of no width gets none.
            if (r.underline && pen > runStart)
                line({runStart, baseline + std::max(1.f, px * 0.08f), pen - runStart, thickness});
            if (r.strikethrough && pen > runStart)
                line({runStart, baseline - runAscent * 0.33f - thickness / 2, pen - runStart, thickness});
        }
        y += line.height;
    }
}

// The first time a text is seen it is drawn directly and its key noted; the second time its
// picture is painted and used, and from then on the picture alone is drawn.
void TextRenderer::DrawNow(const std::vector<TextRun>& runs, Rect rect, float fontSize, TextAnchor alignment, bool wrap,
                           const Affine& transform, float alpha) {
    auto drawAsIs = [&] {
        Emit(runs, rect, fontSize, alignment, wrap, transform, alpha, [&](const SpriteDraw& s) { renderer_.Draw(s); });
    };
    const Affine& a = transform;
    float px = rect.x + a.tx, py = rect.y + a.ty;
    // Only plain moves qualify, since the key holds no scale or rotation. Below a million a float
    // still resolves sixteenths of a pixel or finer; NaN fails the comparison and is drawn
    // directly.
    bool keep = keepRuns_ && renderer_.headless() && a.a == 1 && a.b == 0 && a.c == 0 && a.d == 1 &&
                std::fabs(px) < 1e6f && std::fabs(py) < 1e6f;
    if (!keep) return drawAsIs();
    // The key: everything the picture depends on, with the position's
    // fraction of a pixel (a picture moved by whole pixels is the same one).
    float ix = std::floor(px), iy = std::floor(py), fx = px - ix, fy = py - iy;
    std::string key;
    auto put = [&](const auto& v) { key.append(reinterpret_cast<const char*>(&v), sizeof v); };
    put(rect.width), put(rect.height), put(fontSize), put(alignment), put(wrap), put(alpha), put(fx), put(fy);
    for (const TextRun& r : runs) {
        put(r.color), put(r.sizeScale), put(r.bold), put(r.underline), put(r.strikethrough);
        size_t n = r.text.size();
        // The length goes before the text, so the end of one run cannot be taken for the start of
        // the next.
        put(n);
        key += r.text;
    }
    auto it = runPictures_.find(key);
    if (it == runPictures_.end()) {
        // Drawn once: drawn as it is; a second time alike, kept.
        if (runPictures_.size() >= kMaxRunPictures || runBytes_ > kMaxRunBytes) {
            runPictures_.clear();
            runBytes_ = 0;
        }
        runPictures_.emplace(key, RunPicture{});
        return drawAsIs();
    }
    RunPicture& pic = it->second;
    // The glyph cache starting over midway would take textures the picture
    // is about to paint: near its limit the text is drawn as it is.
    size_t glyphs = 0;
    // Bytes, not characters: a character takes at least one byte, so this never counts too few.
    for (const TextRun& r : runs) glyphs += r.text.size();
    if (!pic.made && glyphs_.size() + glyphs >= kMaxGlyphs)
        return drawAsIs();
    if (!pic.made) {
        // Set before trying, so text that yields no picture is not attempted again and is drawn
        // directly each time.
        pic.made = true;
        // Every draw placed on the surface as it would be, then moved by
        // whole pixels into the picture (exactly: the fractions stay).
        std::vector<SpriteDraw> draws;
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        Emit(runs, rect, fontSize, alignment, wrap, transform, alpha, [&](const SpriteDraw& s) {
            SpriteDraw d = s;
            // The transform is a plain move here, so adding it to the rect and resetting it leaves
            // the sprite in the same place.
            d.rect = {s.rect.x + a.tx, s.rect.y + a.ty, s.rect.width, s.rect.height};
            d.transform = {};
            x0 = std::min(x0, d.rect.x), y0 = std::min(y0, d.rect.y);
            x1 = std::max(x1, d.rect.xMax()), y1 = std::max(y1, d.rect.yMax());
            draws.push_back(d);
        });
        if (!draws.empty()) {
            // Leaves a pixel of margin on each side: from 10.3 to 20.6 the picture starts at 9 and
            // is 21 - 9 + 1 = 13 wide.
            float ox = std::floor(x0) - 1, oy = std::floor(y0) - 1;
            int w = static_cast<int>(std::ceil(x1) - ox) + 1, h = static_cast<int>(std::ceil(y1) - oy) + 1;
            if (w > 0 && h > 0 && w <= 4096 && h <= 4096) {
                for (SpriteDraw& d : draws) d.rect.x -= ox, d.rect.y -= oy;
                pic.picture = renderer_.PaintPicture(w, h, draws);
                // Four bytes a pixel; this total is what empties the cache once it passes
                // kMaxRunBytes.
                runBytes_ += static_cast<size_t>(w) * h * 4;
                // The offset from the text's whole-pixel position: with ix 12 and ox 9 it is -3,
                // so the same text at 40 is drawn from 37.
                pic.dx = static_cast<int>(ox - ix), pic.dy = static_cast<int>(oy - iy);
            }
        }
    }
    if (!pic.picture) return drawAsIs();
    SpriteDraw blit;
    blit.texture = pic.picture.get();
    // Whole-pixel position and the picture's own size. Colour, alpha and the move are already in
    // it, so none of them is set again.
    blit.rect = {ix + pic.dx, iy + pic.dy, static_cast<float>(pic.picture->width()), static_cast<float>(pic.picture->height())};
    renderer_.Draw(blit);
}

} // namespace eng
