#pragma once
// A picture on the drawing device. Made by a Renderer and valid only while
// that renderer lives; the renderer's own caches are torn down before it.
// A window's renderer keeps it on the device (SDL); the software surface
// keeps its premultiplied texels for our own blending.
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Raster.h"

struct SDL_Texture;

namespace eng {

class Texture {
public:
    Texture(SDL_Texture* texture, int width, int height) : texture_(texture), width_(width), height_(height) {}
    Texture(std::vector<uint32_t> texels, int width, int height)
        : texture_(nullptr), width_(width), height_(height),
          texels_(std::make_shared<const std::vector<uint32_t>>(std::move(texels))) {
        view_ = {texels_->data(), width_, height_};
    }
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    SDL_Texture* get() const { return texture_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Empty (no pixels) for a texture on the device.
    const raster::Texels& texels() const { return view_; }
    // Shared with draws recorded but not yet painted, which outlive the texture.
    const std::shared_ptr<const std::vector<uint32_t>>& texelStore() const { return texels_; }
    // Never reused, unlike an address.
    uint64_t id() const { return id_; }

private:
    static inline std::atomic<uint64_t> nextId_{1};
    SDL_Texture* texture_;
    int width_, height_;
    std::shared_ptr<const std::vector<uint32_t>> texels_;
    raster::Texels view_;
    uint64_t id_ = nextId_++;
};

} // namespace eng
