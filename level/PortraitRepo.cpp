/*
 * Turns a JSON repository text into shared, read-only recipes and answers lookups by scanning them
 * in authored order. Load reads the text, FromText fills a RepoValues and moves its contents into
 * the repository. The generating lookups filter through Matching first and then shuffle, so the
 * number of draws taken from the caller's source depends on how many recipes match. Adding,
 * excluding or reordering recipes therefore changes what a given seed yields.
 */
#include "level/PortraitRepo.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "level/SeededDraws.h"

namespace {

struct JsonColor {
    eng::Color c;
    void Read(eng::JsonReader& r) {
        r.Read("r", c.r);
        r.Read("g", c.g);
        r.Read("b", c.b);
        r.Read("a", c.a);
    }
};

// Staging area for one parse. FromText copies both colours over the repository's own, so a loaded
// repository takes its default colours from here, and these must stay equal to the ones in the
// class.
struct RepoValues {
    JsonColor _defMaleBGColor{{0.55f, 0.72f, 0.9f, 1}};
    JsonColor _defFemaleBGColor{{0.95f, 0.7f, 0.78f, 1}};
    std::vector<std::string> _assetPaths;
    std::vector<PortraitConfig> _portraitConfigs;
    void Read(eng::JsonReader& r) {
        // An absent key is not read at all, which keeps the default above.
        if (r.Has("_defMaleBGColor")) r.Read("_defMaleBGColor", _defMaleBGColor);
        if (r.Has("_defFemaleBGColor")) r.Read("_defFemaleBGColor", _defFemaleBGColor);
        if (r.Has("_assetPaths")) r.Read("_assetPaths", _assetPaths);
        r.Read("_portraitConfigs", _portraitConfigs);
    }
};

} // namespace

PortraitRepo::PortraitRepo(std::vector<PortraitConfig> configs) {
    _portraitConfigs.reserve(configs.size());
    // The reference is non-const so that the move really empties the by-value argument. Authored
    // order is kept because the first-match lookups depend on it.
    for (PortraitConfig& c : configs) _portraitConfigs.push_back(std::make_shared<const PortraitConfig>(std::move(c)));
}

std::shared_ptr<const PortraitRepo> PortraitRepo::Load(std::string_view name) {
    const std::string path = PathOf(name);
    auto text = eng::Assets::ReadText(path);
    if (!text) {
        eng::Log::Error("[PortraitRepo] " + path + " not found");
        return nullptr;
    }
    return FromText(*text, path);
}

std::shared_ptr<const PortraitRepo> PortraitRepo::FromText(std::string_view jsonText, std::string_view context) {
    RepoValues values;
    // On failure the staging values are dropped whole, so no half-filled repository is handed out.
    if (!eng::ReadJsonText(jsonText, values, context, eng::LogLevel::Debug)) {
        eng::Log::Error("[PortraitRepo] " + std::string(context) + " is not a portrait repository");
        return nullptr;
    }
    // Built non-const so the remaining fields can be set; the return converts it to a pointer to
    // const.
    auto repo = std::make_shared<PortraitRepo>(std::move(values._portraitConfigs));
    repo->_defMaleBGColor = values._defMaleBGColor.c;
    repo->_defFemaleBGColor = values._defFemaleBGColor.c;
    repo->_assetPaths = std::move(values._assetPaths);
    return repo;
}

PortraitRepo::ConfigRef PortraitRepo::GetPortraitConfig(std::string_view name) const {
    // With duplicate names the later recipe is unreachable here but still takes part in the
    // filtered lists.
    for (const ConfigRef& c : _portraitConfigs)
        if (c->ConfigName() == name) return c;
    return nullptr;
}

// An empty optional means no filter, which differs from Occupation::None: (Male, no value) gives
// males of every occupation, (Male, None) just those without one.
std::vector<PortraitRepo::ConfigRef> PortraitRepo::Matching(std::optional<Gender> gender,
                                                            std::optional<Occupation> occupation) const {
    std::vector<ConfigRef> out;
    for (const ConfigRef& c : _portraitConfigs) {
        if (c->IsExcludeFromGen()) continue;
        if (gender && c->Gender() != *gender) continue;
        if (occupation && c->Occupation() != *occupation) continue;
        out.push_back(c);
    }
    return out;
}

std::vector<PortraitRepo::ConfigRef> PortraitRepo::GetFilteredPortraitConfigs(int count, std::optional<Gender> gender,
                                                                              std::optional<Occupation> occupation,
                                                                              eng::Random& random) const {
    std::vector<ConfigRef> matching = Matching(gender, occupation);
    // Returns before the shuffle, so an empty result leaves the random source untouched.
    if (matching.empty() || count <= 0) return {};
    std::vector<ConfigRef> shuffled = SeededDraws::Shuffle(matching, random);
    std::vector<ConfigRef> out;
    out.reserve(static_cast<size_t>(count));
    // Each match is used once before any repeats: 3 matches and a count of 5 take indices 0, 1, 2,
    // 0, 1.
    for (int i = 0; i < count; ++i) out.push_back(shuffled[static_cast<size_t>(i) % shuffled.size()]);
    return out;
}

std::vector<PortraitRepo::ConfigRef> PortraitRepo::GetOccupationConfigs(bool hasOccupation) const {
    std::vector<ConfigRef> out;
    for (const ConfigRef& c : _portraitConfigs)
        if (!c->IsExcludeFromGen() && (c->Occupation() != Occupation::None) == hasOccupation) out.push_back(c);
    return out;
}

PortraitRepo::ConfigRef PortraitRepo::GetConfig(PortraitPartType partType, const std::string& sprite) const {
    // Recipes excluded from generation are found here too, as they are by name.
    for (const ConfigRef& c : _portraitConfigs)
        if (c->IsPartsHasSprites(partType, {sprite})) return c;
    return nullptr;
}

PortraitRepo::ConfigRef PortraitRepo::GetRandomPortraitConfig(std::optional<Gender> gender,
                                                              std::optional<Occupation> occupation,
                                                              eng::Random& random) const {
    // A count of 1 still shuffles the whole list: 10 matches cost 9 draws. Picking one index
    // directly would shift every later draw under the same seed.
    std::vector<ConfigRef> list = GetFilteredPortraitConfigs(1, gender, occupation, random);
    return list.empty() ? nullptr : list.front();
}

std::vector<PortraitRepo::ConfigRef> PortraitRepo::GetRandomPortraitConfigs(int count, eng::Random& random) const {
    // Males are shuffled before females; swapping the two lines would change the results for a
    // seed. Both shuffles draw even when count is 0.
    std::vector<ConfigRef> males = SeededDraws::Shuffle(Matching(Gender::Male, Occupation::None), random);
    std::vector<ConfigRef> females = SeededDraws::Shuffle(Matching(Gender::Female, Occupation::None), random);
    std::vector<ConfigRef> out;
    if (males.empty() && females.empty()) return out;
    for (int i = 0; i < count; ++i) {
        // Tossed even when one list is empty, so each entry costs one draw either way.
        const bool male = SeededDraws::Roll(random, 0.5f);
        const std::vector<ConfigRef>& list = (male && !males.empty()) || females.empty() ? males : females;
        // The index counts entries, not picks from one list: tosses male, female, male take
        // males[0], females[1], males[2], each wrapped to its list's size.
        out.push_back(list[static_cast<size_t>(i) % list.size()]);
    }
    return out;
}
