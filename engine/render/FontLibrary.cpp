/*
 * Picks a font file that SDL_ttf can open, then serves faces, glyph metrics and line metrics from
 * maps filled on first request. A width request runs from Advance through Metrics and Font to
 * Open, and later requests stop at the first map that has the answer. Failures are kept as well,
 * as null faces or metrics marked not found. The maps take no lock, so calls that may fill them
 * must not overlap.
 */
#include "engine/render/FontLibrary.h"

#include <SDL_ttf.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>

#include "engine/core/Log.h"

namespace eng {
namespace fs = std::filesystem;

std::vector<fs::path> FontLibrary::CandidatePaths() {
    std::vector<fs::path> out;
    if (const char* env = std::getenv("CASETOWN_FONT"); env && *env) out.emplace_back(env);
    for (const char* p : {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
                          "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                          "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf"})
        out.emplace_back(p);
    return out;
}

// A given path replaces the candidate list entirely. path_ is set only once a probe has opened, so
// available() also implies that SDL_ttf started.
FontLibrary::FontLibrary(fs::path path) {
    if (TTF_Init() != 0) {
        Log::Error(std::string("[FontLibrary] cannot start SDL_ttf: ") + TTF_GetError());
        return;
    }
    ttfReady_ = true;
    std::vector<fs::path> tried = path.empty() ? CandidatePaths() : std::vector<fs::path>{path};
    std::string list;
    for (const fs::path& p : tried) {
        std::error_code ec;
        // The error_code overload makes an unreadable path count as not found instead of throwing.
        if (fs::is_regular_file(p, ec)) {
            // The file must open as a font too, not just exist; its bytes are
            // read when the first size is opened, as a picture without text
            // needs none.
            if (TTF_Font* probe = TTF_OpenFont(p.string().c_str(), 16)) {
                TTF_CloseFont(probe);
                path_ = p;
                return;
            }
        }
        list += (list.empty() ? "" : ", ") + p.string();
    }
    Log::Error("[FontLibrary] no CJK font found (install fonts-wqy-microhei); tried: " + list);
}

FontLibrary::~FontLibrary() {
    // Faces must close before TTF_Quit and while bytes_ still exists, since they read from it;
    // null entries are sizes that failed to open.
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (ttfReady_) TTF_Quit();
}

int FontLibrary::PixelSize(float size) {
    // lround has no defined result for NaN or infinity, so those become 1; 12.5 rounds to 13, and
    // 0.2 is raised to 1.
    if (!std::isfinite(size)) return 1;
    return std::clamp(static_cast<int>(std::lround(size)), 1, 512);
}

TTF_Font* FontLibrary::Open(int pixelSize, bool bold) {
    if (bytes_.empty() && !readFailed_) {
        // Opening at the end makes tellg() return the file size; the seek back to 0 must precede
        // the read.
        std::ifstream in(path_, std::ios::binary | std::ios::ate);
        std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
        bytes_.resize(size > 0 ? static_cast<size_t>(size) : 0);
        in.seekg(0);
        if (bytes_.empty() || !in.read(reinterpret_cast<char*>(bytes_.data()), static_cast<std::streamsize>(bytes_.size()))) {
            Log::Error("[FontLibrary] cannot read " + path_.string());
            bytes_.clear();
            readFailed_ = true;
        }
    }
    if (bytes_.empty() || bytes_.size() > static_cast<size_t>(INT32_MAX)) return nullptr;
    // SDL does not copy this memory, so bytes_ must not be resized or cleared while a face is
    // open.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
    if (!rw) return nullptr;
    // The 1 hands rw over to SDL_ttf, which frees it with the face, or at once when opening fails.
    TTF_Font* f = TTF_OpenFontRW(rw, 1, pixelSize);
    if (f) ++opened_;
    if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    // Set once: changing the style of an open font throws its glyph cache away.
    if (f && bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    return f;
}

FontLibrary::GlyphMetrics FontLibrary::MeasureWith(TTF_Font* font, char32_t c) {
    GlyphMetrics m;
    if (font) m.found = TTF_GlyphMetrics32(font, static_cast<Uint32>(c), &m.minX, &m.maxX, &m.minY, &m.maxY, &m.advance) == 0;
    return m;
}

TTF_Font* FontLibrary::Font(int pixelSize, bool bold) {
    if (!available()) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto key = std::make_pair(pixelSize, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* f = Open(pixelSize, bold);
    if (!f) Log::Error("[FontLibrary] cannot open " + path_.string() + ": " + TTF_GetError());
    // A null face is stored too, so a failing size is logged once and not tried again.
    fonts_[key] = f;
    return f;
}

const FontLibrary::GlyphMetrics& FontLibrary::Metrics(char32_t c, int pixelSize, bool bold) {
    auto key = std::make_tuple(pixelSize, bold, c);
    if (auto it = metrics_.find(key); it != metrics_.end()) return it->second;
    // Map entries do not move on insertion, so the returned reference stays valid as more glyphs
    // are added.
    return metrics_.emplace(key, MeasureWith(Font(pixelSize, bold), c)).first->second;
}

float FontLibrary::Advance(char32_t c, int pixelSize, bool bold) {
    if (!available()) return -1;
    const GlyphMetrics& m = Metrics(c, pixelSize, bold);
    // A glyph the font lacks still takes up room: half the pixel size, so 12 at size 24.
    return m.found ? static_cast<float>(m.advance) : pixelSize * 0.5f;
}

float FontLibrary::LineSkip(int pixelSize) {
    auto it = lineMetrics_.find(pixelSize);
    if (it == lineMetrics_.end()) {
        TTF_Font* f = Font(pixelSize, false);
        Vec2 v = f ? Vec2{static_cast<float>(TTF_FontAscent(f)), static_cast<float>(TTF_FontLineSkip(f))}
                   : Vec2{pixelSize * 0.95f, pixelSize * 1.2f};
        it = lineMetrics_.emplace(pixelSize, v).first;
    }
    return it->second.y;
}

float FontLibrary::Ascent(int pixelSize) {
    // Called for its side effect: it fills the entry, which operator[] would otherwise create as
    // zeros.
    LineSkip(pixelSize);
    return lineMetrics_[pixelSize].x;
}

} // namespace eng
