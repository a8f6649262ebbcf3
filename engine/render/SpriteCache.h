#pragma once
// Sprites by asset path (PNG under assets/, read with SDL_image), loaded once
// per renderer. A missing or unreadable sprite draws a magenta and black
// checker and logs once per path. Names under "builtin/" are our own
// generated shapes: placeholder, white, panel, panel_frame, circle, ring.
// Names under "runtime/" are pictures made while the program runs
// (RuntimePictures); their textures go once the picture is removed.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/PixelImage.h"
#include "engine/render/SdfSprite.h"
#include "engine/render/Texture.h"

namespace eng {

class Renderer;

class SpriteCache {
public:
    // The nine-slice border that suits builtin/panel and builtin/panel_frame.
    static constexpr float kPanelBorder = 24;

    explicit SpriteCache(Renderer& renderer);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // Never fails; the texture lives as long as the renderer.
    const Texture& Get(std::string_view path);
    bool IsPlaceholder(const Texture& texture) const { return &texture == placeholder_.get(); }
    // Art made in memory, found by Get under `name` from now on.
    const Texture& Add(const std::string& name, const PixelImage& image);
    // The sprite's pixels, for baking; nullopt when it is missing.
    std::optional<PixelImage> Pixels(std::string_view path);
    // The distance-field masks of a sprite, baked on first use. A missing
    // sprite bakes the placeholder.
    const SdfSprite& GetSdf(std::string_view path, float outlineWidth = SdfSprite::kDefaultOutline);

    size_t size() const { return textures_.size(); }
    // Counts Add calls: a texture or distance field found before may have gone since.
    uint64_t Generation() const { return generation_; }

private:
    std::optional<PixelImage> Generate(std::string_view name) const;
    void LogMissing(const std::string& path);

    Renderer& renderer_;
    std::unique_ptr<Texture> placeholder_;
    std::map<std::string, std::unique_ptr<Texture>, std::less<>> textures_;  // null: the placeholder
    std::map<std::string, PixelImage, std::less<>> added_;
    std::map<std::string, std::unique_ptr<SdfSprite>, std::less<>> sdfs_;
    std::map<std::string, bool, std::less<>> loggedMissing_;
    uint64_t generation_ = 0;
    uint64_t runtimeRemovals_ = 0;
};

} // namespace eng
