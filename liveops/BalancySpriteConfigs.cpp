/*
 * Loads the table of image ids and looks pictures up in it. Load returns an object even when the
 * file can't be read, so its result needs no null test.
 */
#include "liveops/BalancySpriteConfigs.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Task.h"

std::shared_ptr<BalancySpriteConfigs> BalancySpriteConfigs::Load(std::string_view path) {
    auto configs = std::make_shared<BalancySpriteConfigs>();
    auto text = eng::Assets::ReadText(path);
    if (!text) {
        eng::Log::Error("[BalancySpriteConfigs] " + std::string(path) + " is missing; no image is configured");
        return configs;
    }
    if (!eng::ReadJsonText(*text, *configs, path)) {
        eng::Log::Error("[BalancySpriteConfigs] " + std::string(path) + " is broken; no image is configured");
        return configs;
    }
    for (SpriteConfig& c : configs->configs) {
        if (!c.Id.empty()) continue;
        // "icons/77_Gem.png" becomes "77_Gem" and then the id "77". Without a slash, npos + 1
        // wraps to 0 and the whole path is used.
        std::string file = c.sprite.path.substr(c.sprite.path.find_last_of('/') + 1);
        c.Id = IdFromAssetName(file.substr(0, file.find('.')));
    }
    return configs;
}

std::string BalancySpriteConfigs::IdFromAssetName(std::string_view name) {
    constexpr std::string_view cache = "_Cache-";
    // The length test comes first because substr throws when its start lies past the end.
    if (name.size() >= 36 + cache.size() && name.substr(36, cache.size()) == cache) name.remove_prefix(36 + cache.size());
    return std::string(name.substr(0, name.find('_')));
}

void BalancySpriteConfigs::LoadSprite(const std::string& id, eng::Delegate<void(const eng::Sprite&)> onLoaded) const {
    for (const SpriteConfig& c : configs) {
        if (c.Id != id) continue;
        eng::Sprite sprite = c.sprite.ToSprite();
        // Posted even though the sprite is already at hand, so the callback doesn't run inside
        // this call; the lambda holds copies because the locals are gone by then.
        eng::MainThread::Post(onLoaded.owner(), [onLoaded, sprite] { onLoaded.Run(sprite); });
        return;
    }
    eng::Log::Error("[BalancySpriteConfigs::LoadSprite] can not find id=" + id + " sprite config!!!");
}
