#pragma once
// Draws rich-text runs with the game's font: colour, size, bold, underline,
// strikethrough, wrapping and nine-way alignment. Lines are laid out by the
// same measure the interface model uses, and every glyph is rendered once
// per size and weight into a cached texture, so a frame of text only blits.
// A text with many glyphs not yet rendered has them rasterised ahead on a
// few threads, each face (a size and weight) on one of them: the faces are
// the font library's own, never opened twice, so the bitmaps are the ones
// one thread would make.
#include <algorithm>
#include <map>
#include <string>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Affine.h"
#include "engine/render/FontMeasure.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

typedef struct _TTF_Font TTF_Font;

namespace eng {

class Renderer;

class TextRenderer {
public:
    explicit TextRenderer(Renderer& renderer);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    FontLibrary& Fonts() { return *fonts_; }
    const FontMeasure& Measure() const { return *measure_; }
    // For TextMeasure::Install: the interface model then measures with this font.
    std::shared_ptr<const TextMeasure> SharedMeasure() const { return measure_; }

    // `rect` is the text's box before `transform`; text may overflow it.
    // Without `wrap` lines only break at line feeds.
    void Draw(const std::vector<TextRun>& runs, Rect rect, float fontSize, TextAnchor alignment = TextAnchor::UpperLeft,
              bool wrap = true, const Affine& transform = {}, float alpha = 1);

    // Texts drawn between these are put off to the end, where the glyphs
    // all of them miss are rasterised in one go, and then drawn into their
    // places in the drawing order. Only the software surface puts them off.
    void BeginBatch() { batching_ = true; }
    void EndBatch();

    size_t CachedGlyphs() const { return glyphs_.size(); }
    // On the software surface a text drawn alike a second time (runs,
    // colours, box, size, alignment, alpha, fraction of a pixel; upright and
    // unscaled) is kept as one picture and copied from then on.
    void SetKeepRuns(bool keep) { keepRuns_ = keep; }
    bool KeepsRuns() const { return keepRuns_; }
    size_t KeptRuns() const {
        return static_cast<size_t>(std::count_if(runPictures_.begin(), runPictures_.end(), [](const auto& e) { return e.second.picture != nullptr; }));
    }
    // Kept texts at most, and their bytes; past either they start over.
    static constexpr size_t kMaxRunPictures = 2048;
    static constexpr size_t kMaxRunBytes = 32u << 20;
    // Threads the last rasterising ahead used (1: none ahead, on this thread).
    int LastRasterThreads() const { return lastThreads_; }
    // At most this many threads rasterise ahead (1: glyphs go one at a time as drawn).
    void SetRasterThreads(int threads) { maxThreads_ = std::clamp(threads, 1, kMaxThreads); }
    // Glyphs missing from a text at which they are rasterised ahead, and per thread.
    static constexpr size_t kAheadFrom = 8;
    static constexpr size_t kGlyphsPerThread = 4;
    static constexpr int kMaxThreads = 8;
    // Glyph textures kept at most; past it the cache starts over.
    static constexpr size_t kMaxGlyphs = 4096;

private:
    struct Glyph {
        std::unique_ptr<Texture> texture;
        float offsetX = 0;
    };
    const Glyph& GetGlyph(char32_t c, int pixelSize, bool bold);
    void RasteriseAhead(const std::vector<std::pair<const std::vector<TextRun>*, float>>& texts);
    void DrawNow(const std::vector<TextRun>& runs, Rect rect, float fontSize, TextAnchor alignment, bool wrap,
                 const Affine& transform, float alpha);
    // Lays the text out and hands every draw (glyphs, lines) to `out`.
    template <class Out>
    void Emit(const std::vector<TextRun>& runs, Rect rect, float fontSize, TextAnchor alignment, bool wrap,
              const Affine& transform, float alpha, Out&& out);
    struct RunPicture {
        bool made = false;
        std::unique_ptr<Texture> picture;
        int dx = 0, dy = 0;  // its corner from the text's whole-pixel position
    };
    bool keepRuns_ = true;
    std::map<std::string, RunPicture> runPictures_;
    size_t runBytes_ = 0;
    struct PutOff {
        std::vector<TextRun> runs;
        Rect rect;
        float fontSize;
        TextAnchor alignment;
        bool wrap;
        Affine transform;
        float alpha;
        size_t at;  // its place among the renderer's draws
        std::vector<Renderer::Clip> clips;
    };
    bool batching_ = false;
    std::vector<PutOff> putOff_;

    Renderer& renderer_;
    std::shared_ptr<FontLibrary> fonts_;
    std::shared_ptr<FontMeasure> measure_;
    std::map<std::tuple<int, bool, char32_t>, Glyph> glyphs_;
    int lastThreads_ = 1;
    int maxThreads_ = kMaxThreads;
};

} // namespace eng
