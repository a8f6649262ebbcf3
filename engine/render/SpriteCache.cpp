/*
 * Finds a sprite's pixels by name and keeps what was made from them: plain textures and
 * distance-field masks. Get and GetSdf both look in their own map first and fall back on Pixels,
 * which tries added art, built-in shapes, runtime pictures and files in that order. Add replaces a
 * name's texture and drops its masks. Whoever keeps pointers from here compares generation_ to
 * learn when to look them up again.
 */
#include "engine/render/SpriteCache.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/ArtGenerator.h"
#include "engine/render/Renderer.h"
#include "engine/render/RuntimePictures.h"

namespace eng {

SpriteCache::SpriteCache(Renderer& renderer) : renderer_(renderer) {
    placeholder_ = renderer_.CreateTexture(ArtGenerator::Placeholder());
}

SpriteCache::~SpriteCache() = default;

std::optional<PixelImage> SpriteCache::Generate(std::string_view name) const {
    if (name == "builtin/placeholder") return ArtGenerator::Placeholder();
    if (name == "builtin/white") return PixelImage(4, 4, {255, 255, 255, 255});
    if (name == "builtin/panel") return ArtGenerator::RoundedRect(64, 64, 20);
    if (name == "builtin/panel_frame") return ArtGenerator::RoundedRect(64, 64, 20, 6);
    if (name == "builtin/circle") return ArtGenerator::Circle(128);
    if (name == "builtin/ring") return ArtGenerator::Ring(128, 12);
    return std::nullopt;
}

void SpriteCache::LogMissing(const std::string& path) {
    if (loggedMissing_.emplace(path, true).second)
        Log::Warning("[SpriteCache] missing sprite, drawing a placeholder: " + path);
}

// Added art comes first, so it can stand in for a name of any other kind.
std::optional<PixelImage> SpriteCache::Pixels(std::string_view path) {
    if (auto it = added_.find(path); it != added_.end()) return it->second;
    if (path.starts_with("builtin/")) return Generate(path);
    if (path.starts_with(RuntimePictures::Prefix)) {
        const PixelImage* picture = RuntimePictures::Find(path);
        return picture ? std::optional<PixelImage>(*picture) : std::nullopt;
    }
    auto file = Assets::Resolve(path);
    if (!file) return std::nullopt;
    return PixelImage::LoadPng(*file);
}

const Texture& SpriteCache::Get(std::string_view path) {
    // The sweep runs only when the removal count has changed. The map is sorted, so the runtime
    // names lie together from lower_bound on.
    if (RuntimePictures::Removals() != runtimeRemovals_) {
        // Textures of removed runtime pictures are freed, not kept for ever.
        runtimeRemovals_ = RuntimePictures::Removals();
        for (auto it = textures_.lower_bound(RuntimePictures::Prefix);
             it != textures_.end() && it->first.starts_with(RuntimePictures::Prefix);) {
            if (RuntimePictures::Find(it->first)) {
                ++it;
                continue;
            }
            // Whoever kept a pointer to this texture must look it up again.
            ++generation_;
            it = textures_.erase(it);
        }
    }
    // A null entry marks a sprite that failed before: it gives the placeholder without another
    // load.
    if (auto it = textures_.find(path); it != textures_.end()) return it->second ? *it->second : *placeholder_;
    std::string key(path);
    std::unique_ptr<Texture> tex;
    if (auto pixels = Pixels(path)) tex = renderer_.CreateTexture(*pixels);
    if (!tex) LogMissing(key);
    // Bound before the move below; only the pointer moves, so the reference stays good.
    const Texture& out = tex ? *tex : *placeholder_;
    textures_.emplace(key, std::move(tex));
    return out;
}

const Texture& SpriteCache::Add(const std::string& name, const PixelImage& image) {
    ++generation_;
    added_[name] = image;
    // Masks baked from the old pixels are stale now.
    std::string prefix = name + "#";
    // The "#" ends the name, so adding "hero" leaves the masks of "hero2" alone.
    for (auto it = sdfs_.lower_bound(prefix); it != sdfs_.end() && it->first.starts_with(prefix);) it = sdfs_.erase(it);
    auto tex = renderer_.CreateTexture(image);
    if (!tex) LogMissing(name);
    // Filling the slot destroys the old texture, so references to it from earlier calls end here.
    auto& slot = textures_[name];
    slot = std::move(tex);
    return slot ? *slot : *placeholder_;
}

const SdfSprite& SpriteCache::GetSdf(std::string_view path, float outlineWidth) {
    // The width is written with six decimals, as in "hero#6.000000"; widths alike to that point
    // share one bake.
    std::string key = std::string(path) + "#" + std::to_string(outlineWidth);
    if (auto it = sdfs_.find(key); it != sdfs_.end()) return *it->second;
    auto pixels = Pixels(path);
    if (!pixels) LogMissing(std::string(path));
    auto sdf = std::make_unique<SdfSprite>(renderer_, pixels ? *pixels : ArtGenerator::Placeholder(), outlineWidth);
    return *sdfs_.emplace(key, std::move(sdf)).first->second;
}

} // namespace eng
