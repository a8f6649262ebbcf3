#pragma once
// Pixels on the CPU, 8-bit RGBA in memory order R, G, B, A, rows top-down.
// Generated art and baked masks are made here before they become textures.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba8&) const = default;
    static Rgba8 From(Color c);
};

class PixelImage {
public:
    PixelImage() = default;
    PixelImage(int width, int height, Rgba8 fill = {});

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    Rgba8 At(int x, int y) const;
    void Set(int x, int y, Rgba8 c);
    uint8_t* data() { return pixels_.data(); }
    const uint8_t* data() const { return pixels_.data(); }
    int pitch() const { return width_ * 4; }

    // nullopt (and an SDL error text in the log) when the file is missing or not an image.
    static std::optional<PixelImage> LoadPng(const std::filesystem::path& path);
    bool SavePng(const std::filesystem::path& path) const;
    // A PNG or JPEG file's bytes, decoded. nullopt (with the reason in `error`)
    // for anything else, a broken file, or one whose header names more than
    // `maxPixels` pixels: that is checked before anything is allocated.
    static std::optional<PixelImage> Decode(std::string_view bytes, int64_t maxPixels, std::string* error = nullptr);

private:
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> pixels_;
};

} // namespace eng
