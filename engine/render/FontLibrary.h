#pragma once
// The game's font (a CJK font from the system, as most texts are Chinese).
// The file is read into memory once, when a size is first opened, and every
// pixel size and weight opens from those bytes, once: that face is the only
// one of its size and weight, shared by whoever rasterises with it (one
// thread at a time, as a FreeType face is not thread-safe), so its
// character map is walked once. A glyph's metrics are fetched once and kept.
#include <filesystem>
#include <map>
#include <tuple>
#include <vector>

#include "engine/core/Math.h"

typedef struct _TTF_Font TTF_Font;

namespace eng {

class FontLibrary {
public:
    // $CASETOWN_FONT, then the usual Debian paths of CJK fonts.
    static std::vector<std::filesystem::path> CandidatePaths();

    // Without a usable font it logs one error naming the paths it tried;
    // Font() then gives nullptr and callers fall back to estimates.
    explicit FontLibrary(std::filesystem::path path = {});
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    bool available() const { return !path_.empty(); }
    const std::filesystem::path& path() const { return path_; }

    struct GlyphMetrics {
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        bool found = false;
    };

    static int PixelSize(float size);
    // The face of that size and weight, opened on first use (on the calling
    // thread: FreeType opens faces one at a time) and kept.
    TTF_Font* Font(int pixelSize, bool bold);
    // Faces opened so far, every size and weight counted once.
    size_t OpenedFaces() const { return opened_; }
    // Metrics measured on another thread (with a face of this library) kept as if fetched here.
    bool HasMetrics(char32_t c, int pixelSize, bool bold) const { return metrics_.count({pixelSize, bold, c}) > 0; }
    void KeepMetrics(char32_t c, int pixelSize, bool bold, const GlyphMetrics& m) { metrics_.emplace(std::make_tuple(pixelSize, bold, c), m); }
    // The metrics `font` gives for `c`, on whichever thread owns `font`.
    static GlyphMetrics MeasureWith(TTF_Font* font, char32_t c);
    // Horizontal advance in pixels; -1 without a font.
    float Advance(char32_t c, int pixelSize, bool bold);
    // Not found (all zero) without a font or for a glyph it lacks.
    const GlyphMetrics& Metrics(char32_t c, int pixelSize, bool bold);
    float LineSkip(int pixelSize);
    float Ascent(int pixelSize);

private:
    TTF_Font* Open(int pixelSize, bool bold);

    std::filesystem::path path_;
    bool ttfReady_ = false;
    std::vector<unsigned char> bytes_;  // the whole file, read on first use; every open font reads from it
    bool readFailed_ = false;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    size_t opened_ = 0;
    std::map<std::tuple<int, bool, char32_t>, GlyphMetrics> metrics_;
    // Line metrics per size, fetched once.
    std::map<int, Vec2> lineMetrics_;  // x: ascent, y: line skip
};

} // namespace eng
