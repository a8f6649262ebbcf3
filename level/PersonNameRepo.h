#pragma once
// The person-name repository: one list of male and one of female first
// names, and distinct random draws from them that leave out names in use.
// A list that cannot supply enough names logs the shortage and hands out
// fallback names (5 lowercase hexadecimal digits), so a caller always gets
// as many names as it asked for. Its file is assets/names/<name>.json with
// the repository's field names. Draws use the caller's random source.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"

class PersonNameRepo {
public:
    static constexpr std::string_view DefaultName = "PersonNameRepo";
    static std::string PathOf(std::string_view name) { return "names/" + std::string(name) + ".json"; }
    // assets/names/<name>.json; null (with an error line) when missing or broken.
    static std::shared_ptr<const PersonNameRepo> Load(std::string_view name = DefaultName);
    static std::shared_ptr<const PersonNameRepo> FromText(std::string_view jsonText, std::string_view context);

    PersonNameRepo() = default;
    PersonNameRepo(std::vector<std::string> maleNames, std::vector<std::string> femaleNames)
        : _maleNames(std::move(maleNames)), _femaleNames(std::move(femaleNames)) {}

    const std::vector<std::string>& MaleNames() const { return _maleNames; }
    const std::vector<std::string>& FemaleNames() const { return _femaleNames; }

    std::vector<std::string> GetMaleNames(int count, const std::vector<std::string>& excludeNames,
                                          eng::Random& random) const;
    std::vector<std::string> GetFemaleNames(int count, const std::vector<std::string>& excludeNames,
                                            eng::Random& random) const;
    // The male draw followed by the female draw.
    std::vector<std::string> GetPersonNames(int maleCount, int femaleCount, const std::vector<std::string>& maleExclude,
                                            const std::vector<std::string>& femaleExclude, eng::Random& random) const;
    // `count` distinct names of the list, none excluded, in random order. A
    // list repeating a name offers it once. On a shortage: the logged line
    // and `count` distinct fallback names instead; a negative count gives
    // none, logged too.
    static std::vector<std::string> GetPersonNames(const std::vector<std::string>& availableNames, int count,
                                                   const std::vector<std::string>& excludeNames, eng::Random& random);

private:
    std::vector<std::string> _maleNames;
    std::vector<std::string> _femaleNames;
};
