#pragma once
// Which picture each configuration image id shows. Entries are searched in
// order; the first with the id wins.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Json.h"
#include "engine/ui/Sprite.h"

class BalancySpriteConfigs {
public:
    // A picture under assets/ (or one of the engine's own shapes, "builtin/...").
    struct SpriteRef {
        std::string path;
        float width = 64, height = 64;
        float border = 0;  // nine-slice inset on every side, pixels
        void Read(eng::JsonReader& r) {
            r.Read("path", path);
            r.Read("width", width);
            r.Read("height", height);
            r.Read("border", border);
        }
        eng::Sprite ToSprite() const { return {path, {width, height}, {border, border, border, border}, 100}; }
    };
    struct SpriteConfig {
        std::string Id;
        SpriteRef sprite;
        void Read(eng::JsonReader& r) {
            r.Read("Id", Id);
            r.Read("sprite", sprite);
        }
    };

    std::vector<SpriteConfig> configs;
    void Read(eng::JsonReader& r) { r.Read("configs", configs); }

    // Reads the configurations file under assets/; an entry without an id
    // takes it from its picture's name. Missing or broken: empty, logged.
    static std::shared_ptr<BalancySpriteConfigs> Load(std::string_view path = "liveops/BalancySpriteConfigs.json");
    // The id a picture's cached asset name stands for: the cache prefix
    // (36 characters and "_Cache-") dropped, then the text before the first "_".
    static std::string IdFromAssetName(std::string_view name);

    // Loads the picture of the first entry with the id and hands it over on
    // the main thread; an unknown id is logged and never answered.
    void LoadSprite(const std::string& id, eng::Delegate<void(const eng::Sprite&)> onLoaded) const;
};
