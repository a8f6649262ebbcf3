#pragma once
// The game's font (a CJK font from the system, as most texts are Chinese),
// opened once per pixel size and weight, with glyph metrics cached.
#include <filesystem>
#include <map>
#include <tuple>
#include <vector>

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

    static int PixelSize(float size);
    TTF_Font* Font(int pixelSize, bool bold);
    // Horizontal advance in pixels; -1 without a font.
    float Advance(char32_t c, int pixelSize, bool bold);
    float LineSkip(int pixelSize);
    float Ascent(int pixelSize);

private:
    std::filesystem::path path_;
    bool ttfReady_ = false;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    std::map<std::tuple<int, bool, char32_t>, float> advances_;
};

} // namespace eng
