#include "engine/render/PixelImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/core/Log.h"

namespace eng {

Rgba8 Rgba8::From(Color c) {
    auto q = [](float v) { return static_cast<uint8_t>(std::lround(math::Clamp01(v) * 255.f)); };
    return {q(c.r), q(c.g), q(c.b), q(c.a)};
}

PixelImage::PixelImage(int width, int height, Rgba8 fill)
    : width_(std::max(0, width)), height_(std::max(0, height)), pixels_(static_cast<size_t>(width_) * height_ * 4) {
    for (size_t i = 0; i < pixels_.size(); i += 4) std::memcpy(&pixels_[i], &fill, 4);
}

Rgba8 PixelImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void PixelImage::Set(int x, int y, Rgba8 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
}

std::optional<PixelImage> PixelImage::LoadPng(const std::filesystem::path& path) {
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    if (!loaded) {
        Log::Warning("[PixelImage] cannot read " + path.string() + ": " + IMG_GetError());
        return std::nullopt;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Warning("[PixelImage] cannot convert " + path.string() + ": " + SDL_GetError());
        return std::nullopt;
    }
    PixelImage img(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(img.data() + static_cast<size_t>(y) * img.pitch(),
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch, img.pitch());
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return img;
}

bool PixelImage::SavePng(const std::filesystem::path& path) const {
    if (empty()) return false;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(data()), width_, height_, 32, pitch(),
                                                        SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    bool ok = IMG_SavePNG(s, path.string().c_str()) == 0;
    if (!ok) Log::Warning("[PixelImage] cannot write " + path.string() + ": " + IMG_GetError());
    SDL_FreeSurface(s);
    return ok;
}

} // namespace eng
