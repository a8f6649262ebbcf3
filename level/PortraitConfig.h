#pragma once
// Layered portraits as data: a recipe (PortraitConfig) lists, per layer,
// weighted tints and weighted sprites with the person's gender and
// occupation; rolling it gives a concrete portrait (PortraitModel) that a
// view shows. Recipes are read from the portrait repository's JSON under
// their field names. No drawing here: sprites are asset paths.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "level/Gender.h"
#include "level/Occupation.h"

enum class PortraitPartType : int32_t { None = 0, Background = 10, FullBody = 20 };
constexpr bool JsonEnumValid(PortraitPartType v) {
    return v == PortraitPartType::None || v == PortraitPartType::Background || v == PortraitPartType::FullBody;
}

// Both forms of one picture: a plain sprite and a distance-field reference.
class WrappedSprite {
public:
    WrappedSprite() = default;
    WrappedSprite(std::string defSprite, std::string sdfSpriteRef)
        : _defSprite(std::move(defSprite)), _sdfSpriteRef(std::move(sdfSpriteRef)) {}
    // Asset path; empty for none.
    const std::string& DefSprite() const { return _defSprite; }
    const std::string& SDFSpriteRef() const { return _sdfSpriteRef; }
    bool IsEmpty() const { return _defSprite.empty() && _sdfSpriteRef.empty(); }
    bool operator==(const WrappedSprite&) const = default;
    void Read(eng::JsonReader& r);

private:
    std::string _defSprite;
    std::string _sdfSpriteRef;
};

class WeightedColor {
public:
    WeightedColor() = default;
    WeightedColor(std::string name, eng::Color color, float weight)
        : _name(std::move(name)), _color(color), _weight(weight) {}
    const std::string& Name() const { return _name; }
    eng::Color Color() const { return _color; }
    float Weight() const { return _weight; }
    void Read(eng::JsonReader& r);

private:
    std::string _name;
    eng::Color _color = eng::Color::White();
    float _weight = 1;
};

class WeightedWrappedSprite {
public:
    WeightedWrappedSprite() = default;
    WeightedWrappedSprite(std::string name, WrappedSprite sprite, float weight)
        : _name(std::move(name)), _sprite(std::move(sprite)), _weight(weight) {}
    const std::string& Name() const { return _name; }
    const WrappedSprite& Sprite() const { return _sprite; }
    float Weight() const { return _weight; }
    void Read(eng::JsonReader& r);

private:
    std::string _name;
    WrappedSprite _sprite;
    float _weight = 1;
};

class WeightedExtension {
public:
    // A weighted pick: r uniform in [0, total - 0.01], the first entry whose
    // running sum reaches r. White for an empty list (or when no entry qualifies).
    static eng::Color GetRandom(const std::vector<WeightedColor>& list, eng::Random& random);
    // The same over sprites: the empty sprite for an empty list, entry 0 when none qualifies.
    static WrappedSprite GetRandom(const std::vector<WeightedWrappedSprite>& list, eng::Random& random);
    static std::vector<float> GetAccWeights(const std::vector<WeightedColor>& list);
    static std::vector<float> GetAccWeights(const std::vector<WeightedWrappedSprite>& list);
};

// One rolled layer. The empty part: type None, transparent, no sprite.
class PortraitPartModel {
public:
    PortraitPartModel() = default;
    PortraitPartModel(PortraitPartType partType, eng::Color tintColor, WrappedSprite sprite)
        : _partType(partType), _tintColor(tintColor), _sprite(std::move(sprite)) {}
    PortraitPartType PartType() const { return _partType; }
    eng::Color TintColor() const { return _tintColor; }
    const WrappedSprite& Sprite() const { return _sprite; }
    void SetTintColor(eng::Color color) { _tintColor = color; }
    // A level template's form: "_partType", "_tintColor", "_sprite".
    void Read(eng::JsonReader& r);

private:
    PortraitPartType _partType = PortraitPartType::None;
    eng::Color _tintColor = eng::Color::Clear();
    WrappedSprite _sprite;
};

class PortraitPartConfig {
public:
    PortraitPartConfig() = default;
    PortraitPartConfig(PortraitPartType partType, std::vector<WeightedColor> tintColors,
                       std::vector<WeightedWrappedSprite> sprites);
    const std::string& PartName() const { return _partName; }
    PortraitPartType PartType() const { return _partType; }
    const std::vector<WeightedColor>& TintColors() const { return _tintColors; }
    const std::vector<WeightedWrappedSprite>& Sprites() const { return _sprites; }

    // A tint, then a sprite.
    PortraitPartModel GetRandomPartModel(eng::Random& random) const;
    // Some entry's plain sprite is in the list.
    bool HasSprites(const std::vector<std::string>& sprites) const;
    // Every entry has its plain sprite (true for no entries).
    bool IsSpritesSet() const;
    void Read(eng::JsonReader& r);

private:
    std::string _partName;
    PortraitPartType _partType = PortraitPartType::None;
    std::vector<WeightedColor> _tintColors;
    std::vector<WeightedWrappedSprite> _sprites;
};

// A concrete portrait; shared by reference between records and views, and
// only its Id changes after construction.
class PortraitModel {
public:
    PortraitModel() = default;
    PortraitModel(std::string configName, ::Gender gender, ::Occupation occupation,
                  std::vector<PortraitPartModel> partModels)
        : _configName(std::move(configName)), _gender(gender), _occupation(occupation),
          _partModels(std::move(partModels)) {}
    const std::string& Id() const { return _id; }
    void SetId(std::string id) { _id = std::move(id); }
    const std::string& ConfigName() const { return _configName; }
    ::Gender Gender() const { return _gender; }
    ::Occupation Occupation() const { return _occupation; }
    const std::vector<PortraitPartModel>& PartModels() const { return _partModels; }
    // The first part of that type, else the empty part.
    PortraitPartModel GetPartModel(PortraitPartType partType) const;
    bool HasPartModels() const { return !_partModels.empty(); }
    // A level template's form: "_configName", "_gender", "_occupation",
    // "_partModels"; only the part models are required.
    void Read(eng::JsonReader& r);

private:
    std::string _id;
    std::string _configName;
    ::Gender _gender = ::Gender::None;
    ::Occupation _occupation = ::Occupation::None;
    std::vector<PortraitPartModel> _partModels;
};

// A recipe. Its name is what town records store ("portrait_name").
class PortraitConfig {
public:
    PortraitConfig() = default;
    PortraitConfig(std::string configName, ::Gender gender, ::Occupation occupation,
                   std::vector<PortraitPartConfig> partConfigs, bool isExcludeFromGen = false)
        : _configName(std::move(configName)), _isExcludeFromGen(isExcludeFromGen), _gender(gender),
          _occupation(occupation), _partConfigs(std::move(partConfigs)) {}
    const std::string& ConfigName() const { return _configName; }
    bool IsExcludeFromGen() const { return _isExcludeFromGen; }
    ::Gender Gender() const { return _gender; }
    ::Occupation Occupation() const { return _occupation; }
    const std::vector<PortraitPartConfig>& PartConfigs() const { return _partConfigs; }

    // Per layer in recipe order: a tint draw, then a sprite draw.
    std::shared_ptr<PortraitModel> GetRandomPortraitModel(eng::Random& random) const;
    bool IsPartsHasSprites(PortraitPartType partType, const std::vector<std::string>& sprites) const;
    bool IsPartsSpritesSet() const;
    void Read(eng::JsonReader& r);

private:
    std::string _configName;
    bool _isExcludeFromGen = false;
    ::Gender _gender = ::Gender::None;
    ::Occupation _occupation = ::Occupation::None;
    std::vector<PortraitPartConfig> _partConfigs;
};
