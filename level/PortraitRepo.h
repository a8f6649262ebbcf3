#pragma once
// The portrait repository: every portrait recipe in authored order, and the
// lookups levels, witnesses and the town use (by name, by a sprite shown, by
// gender and occupation). Its file is assets/portraits/<name>.json with the
// repository's field names; recipes are shared, read-only, by reference.
// Generating lookups shuffle with the caller's random source, so a chain of
// draws repeats under one seed.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "level/PortraitConfig.h"

class PortraitRepo {
public:
    using ConfigRef = std::shared_ptr<const PortraitConfig>;

    static constexpr std::string_view DefaultName = "PortraitRepo";
    static std::string PathOf(std::string_view name) { return "portraits/" + std::string(name) + ".json"; }
    // assets/portraits/<name>.json, read leniently; null (with an error line)
    // when the file is missing or not a JSON object.
    static std::shared_ptr<const PortraitRepo> Load(std::string_view name = DefaultName);
    // The same from a text; `context` names it in log lines.
    static std::shared_ptr<const PortraitRepo> FromText(std::string_view jsonText, std::string_view context);

    PortraitRepo() = default;
    explicit PortraitRepo(std::vector<PortraitConfig> configs);

    const std::vector<ConfigRef>& PortraitConfigs() const { return _portraitConfigs; }
    eng::Color DefMaleBGColor() const { return _defMaleBGColor; }
    eng::Color DefFemaleBGColor() const { return _defFemaleBGColor; }

    // The first recipe of that name, else null.
    ConfigRef GetPortraitConfig(std::string_view name) const;
    // `count` recipes not excluded from generation that match the gender and
    // the occupation when given (an occupation of None: none), shuffled and
    // repeated cyclically; empty when none matches or count <= 0.
    std::vector<ConfigRef> GetFilteredPortraitConfigs(int count, std::optional<Gender> gender,
                                                      std::optional<Occupation> occupation,
                                                      eng::Random& random) const;
    // Not excluded from generation, with (true) or without (false) an occupation, in authored order.
    std::vector<ConfigRef> GetOccupationConfigs(bool hasOccupation) const;
    // The first recipe with a part of that type offering the plain sprite.
    ConfigRef GetConfig(PortraitPartType partType, const std::string& sprite) const;
    // The first of the shuffled filtered recipes, else null.
    ConfigRef GetRandomPortraitConfig(std::optional<Gender> gender, std::optional<Occupation> occupation,
                                      eng::Random& random) const;
    // Per entry a coin toss between the male and the female recipes without
    // occupation; when one of the two lists is empty the other serves, and
    // with both empty the result is empty.
    std::vector<ConfigRef> GetRandomPortraitConfigs(int count, eng::Random& random) const;

private:
    std::vector<ConfigRef> Matching(std::optional<Gender> gender, std::optional<Occupation> occupation) const;

    eng::Color _defMaleBGColor{0.55f, 0.72f, 0.9f, 1};
    eng::Color _defFemaleBGColor{0.95f, 0.7f, 0.78f, 1};
    std::vector<std::string> _assetPaths;
    std::vector<ConfigRef> _portraitConfigs;
};
