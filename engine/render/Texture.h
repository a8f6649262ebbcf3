#pragma once
// A picture on the drawing device. Made by a Renderer and valid only while
// that renderer lives; the renderer's own caches are torn down before it.
#include <cstdint>

struct SDL_Texture;

namespace eng {

class Texture {
public:
    Texture(SDL_Texture* texture, int width, int height) : texture_(texture), width_(width), height_(height) {}
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    SDL_Texture* get() const { return texture_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    SDL_Texture* texture_;
    int width_, height_;
};

} // namespace eng
