#include "engine/render/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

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
        if (fs::is_regular_file(p, ec)) {
            // The file must open as a font too, not just exist.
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
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (ttfReady_) TTF_Quit();
}

int FontLibrary::PixelSize(float size) {
    if (!std::isfinite(size)) return 1;
    return std::clamp(static_cast<int>(std::lround(size)), 1, 512);
}

TTF_Font* FontLibrary::Font(int pixelSize, bool bold) {
    if (!available()) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto key = std::make_pair(pixelSize, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(path_.string().c_str(), pixelSize);
    if (!f) Log::Error("[FontLibrary] cannot open " + path_.string() + ": " + TTF_GetError());
    // Set once: changing the style of an open font throws its glyph cache away.
    if (f && bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    fonts_[key] = f;
    return f;
}

float FontLibrary::Advance(char32_t c, int pixelSize, bool bold) {
    auto key = std::make_tuple(pixelSize, bold, c);
    if (auto it = advances_.find(key); it != advances_.end()) return it->second;
    TTF_Font* f = Font(pixelSize, bold);
    if (!f) return -1;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
    float out = TTF_GlyphMetrics32(f, static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy, &adv) == 0
                    ? static_cast<float>(adv)
                    : pixelSize * 0.5f;
    advances_.emplace(key, out);
    return out;
}

float FontLibrary::LineSkip(int pixelSize) {
    TTF_Font* f = Font(pixelSize, false);
    return f ? static_cast<float>(TTF_FontLineSkip(f)) : pixelSize * 1.2f;
}

float FontLibrary::Ascent(int pixelSize) {
    TTF_Font* f = Font(pixelSize, false);
    return f ? static_cast<float>(TTF_FontAscent(f)) : pixelSize * 0.95f;
}

} // namespace eng
