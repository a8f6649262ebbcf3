/*
 * Rolls concrete portraits from weighted recipes, and reads recipes and portraits from JSON. A
 * roll passes from PortraitConfig through each PortraitPartConfig to WeightedExtension, which
 * picks a tint and a sprite by running sums of the weights. All draws share the caller's random
 * source, so reordering layers, entries or draws changes what a given seed produces. The Read
 * methods nest in the same way, with Has guarding the keys that may be absent.
 */
#include "level/PortraitConfig.h"

#include <algorithm>

namespace {

// Gives eng::Color the Read method the JSON reader calls, for an object with the keys r, g, b and
// a.
struct JsonColor {
    eng::Color c;
    void Read(eng::JsonReader& r) {
        r.Read("r", c.r);
        r.Read("g", c.g);
        r.Read("b", c.b);
        r.Read("a", c.a);
    }
};

// Running sums: weights 1, 2, 1 give 1, 3, 4. A template because the two entry classes share no
// base, just a Weight method.
template <class List>
std::vector<float> AccWeights(const List& list) {
    std::vector<float> acc;
    acc.reserve(list.size());
    float sum = 0;
    for (const auto& e : list) acc.push_back(sum += e.Weight());
    return acc;
}

// The index of the weighted pick, or -1 when no entry qualifies.
int WeightedIndex(const std::vector<float>& acc, eng::Random& random) {
    if (acc.empty()) return -1;
    // With sums 1, 3, 4 the draw lies between 0 and 3.99: 2.5 passes 1 and stops at 3, giving
    // index 1, while exactly 1 still gives index 0.
    const float r = random.Range(0.f, acc.back() - 0.01f);
    for (size_t i = 0; i < acc.size(); ++i)
        if (r <= acc[i]) return static_cast<int>(i);
    return -1;
}

} // namespace

void WrappedSprite::Read(eng::JsonReader& r) {
    r.Read("_defSprite", _defSprite);
    if (r.Has("_sdfSpriteRef")) r.Read("_sdfSpriteRef", _sdfSpriteRef);
}

void PortraitPartModel::Read(eng::JsonReader& r) {
    r.Read("_partType", _partType);
    // A missing or unreadable tint becomes white, not the clear default of the field, so a part
    // stored without a tint is not transparent.
    JsonColor c{eng::Color::White()};
    if (r.Has("_tintColor") && r.Read("_tintColor", c)) _tintColor = c.c;
    else _tintColor = eng::Color::White();
    r.Read("_sprite", _sprite);
}

void PortraitModel::Read(eng::JsonReader& r) {
    if (r.Has("_configName")) r.Read("_configName", _configName);
    if (r.Has("_gender")) r.Read("_gender", _gender);
    if (r.Has("_occupation")) r.Read("_occupation", _occupation);
    r.Read("_partModels", _partModels);
}

void WeightedColor::Read(eng::JsonReader& r) {
    r.Read("_name", _name);
    // Starts from the current colour, which is replaced only after a successful read.
    JsonColor c{_color};
    if (r.Read("_color", c)) _color = c.c;
    r.Read("_weight", _weight);
}

void WeightedWrappedSprite::Read(eng::JsonReader& r) {
    r.Read("_name", _name);
    r.Read("_sprite", _sprite);
    r.Read("_weight", _weight);
}

std::vector<float> WeightedExtension::GetAccWeights(const std::vector<WeightedColor>& list) { return AccWeights(list); }
std::vector<float> WeightedExtension::GetAccWeights(const std::vector<WeightedWrappedSprite>& list) {
    return AccWeights(list);
}

eng::Color WeightedExtension::GetRandom(const std::vector<WeightedColor>& list, eng::Random& random) {
    const int i = WeightedIndex(AccWeights(list), random);
    return i < 0 ? eng::Color::White() : list[static_cast<size_t>(i)].Color();
}

WrappedSprite WeightedExtension::GetRandom(const std::vector<WeightedWrappedSprite>& list, eng::Random& random) {
    // Needed before the fallback to entry 0 below, which would index into an empty list.
    if (list.empty()) return WrappedSprite();
    const int i = WeightedIndex(AccWeights(list), random);
    return list[static_cast<size_t>(std::max(i, 0))].Sprite();
}

// The name comes from the parameter, not from _partType: _partName is declared first and so is
// initialised before that member has a value. Types other than the two tested are named "None".
PortraitPartConfig::PortraitPartConfig(PortraitPartType partType, std::vector<WeightedColor> tintColors,
                                       std::vector<WeightedWrappedSprite> sprites)
    : _partName(partType == PortraitPartType::Background ? "Background"
                : partType == PortraitPartType::FullBody ? "FullBody"
                                                         : "None"),
      _partType(partType), _tintColors(std::move(tintColors)), _sprites(std::move(sprites)) {}

PortraitPartModel PortraitPartConfig::GetRandomPartModel(eng::Random& random) const {
    // Two separate statements fix the order of the draws; as arguments of one constructor call
    // their order would be unspecified.
    eng::Color tint = WeightedExtension::GetRandom(_tintColors, random);
    WrappedSprite sprite = WeightedExtension::GetRandom(_sprites, random);
    return PortraitPartModel(_partType, tint, std::move(sprite));
}

// An entry without a plain sprite does not match, even when the list holds an empty string.
bool PortraitPartConfig::HasSprites(const std::vector<std::string>& sprites) const {
    return std::any_of(_sprites.begin(), _sprites.end(), [&](const WeightedWrappedSprite& s) {
        return !s.Sprite().DefSprite().empty() &&
               std::find(sprites.begin(), sprites.end(), s.Sprite().DefSprite()) != sprites.end();
    });
}

bool PortraitPartConfig::IsSpritesSet() const {
    return std::all_of(_sprites.begin(), _sprites.end(),
                       [](const WeightedWrappedSprite& s) { return !s.Sprite().DefSprite().empty(); });
}

void PortraitPartConfig::Read(eng::JsonReader& r) {
    if (r.Has("_partName")) r.Read("_partName", _partName);
    r.Read("_partType", _partType);
    r.Read("_tintColors", _tintColors);
    r.Read("_sprites", _sprites);
    // Must follow the read of _partType, from which the name is derived. The temporary config
    // exists just to reuse the constructor's naming, and its name is copied before it is
    // destroyed.
    if (_partName.empty()) _partName = PortraitPartConfig(_partType, {}, {}).PartName();
}

// Returns a copy, since the empty part is a temporary with nothing to refer to.
PortraitPartModel PortraitModel::GetPartModel(PortraitPartType partType) const {
    for (const PortraitPartModel& p : _partModels)
        if (p.PartType() == partType) return p;
    return PortraitPartModel();
}

// Each call builds a new model that carries the recipe's name, gender and occupation; its Id stays
// empty until someone sets it.
std::shared_ptr<PortraitModel> PortraitConfig::GetRandomPortraitModel(eng::Random& random) const {
    std::vector<PortraitPartModel> parts;
    parts.reserve(_partConfigs.size());
    for (const PortraitPartConfig& part : _partConfigs) parts.push_back(part.GetRandomPartModel(random));
    return std::make_shared<PortraitModel>(_configName, _gender, _occupation, std::move(parts));
}

// Type and sprite must match on the same layer; a sprite found on a layer of another type does not
// count.
bool PortraitConfig::IsPartsHasSprites(PortraitPartType partType, const std::vector<std::string>& sprites) const {
    return std::any_of(_partConfigs.begin(), _partConfigs.end(), [&](const PortraitPartConfig& p) {
        return p.PartType() == partType && p.HasSprites(sprites);
    });
}

// True for a recipe without layers as well.
bool PortraitConfig::IsPartsSpritesSet() const {
    return std::all_of(_partConfigs.begin(), _partConfigs.end(),
                       [](const PortraitPartConfig& p) { return p.IsSpritesSet(); });
}

void PortraitConfig::Read(eng::JsonReader& r) {
    r.Read("_configName", _configName);
    if (r.Has("_isExcludeFromGen")) r.Read("_isExcludeFromGen", _isExcludeFromGen);
    r.Read("_gender", _gender);
    r.Read("_occupation", _occupation);
    r.Read("_partConfigs", _partConfigs);
}
