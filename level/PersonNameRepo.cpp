#include "level/PersonNameRepo.h"

#include <algorithm>

#include "engine/core/Assets.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "level/SeededDraws.h"

namespace {

struct RepoValues {
    std::vector<std::string> _maleNames;
    std::vector<std::string> _femaleNames;
    void Read(eng::JsonReader& r) {
        r.Read("_maleNames", _maleNames);
        r.Read("_femaleNames", _femaleNames);
    }
};

bool Contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

std::string FallbackName(eng::Random& random) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string name;
    for (int i = 0; i < 5; ++i) name += kHex[random.Range(0, 16)];
    return name;
}

} // namespace

std::shared_ptr<const PersonNameRepo> PersonNameRepo::Load(std::string_view name) {
    const std::string path = PathOf(name);
    auto text = eng::Assets::ReadText(path);
    if (!text) {
        eng::Log::Error("[PersonNameRepo] " + path + " not found");
        return nullptr;
    }
    return FromText(*text, path);
}

std::shared_ptr<const PersonNameRepo> PersonNameRepo::FromText(std::string_view jsonText, std::string_view context) {
    RepoValues values;
    if (!eng::ReadJsonText(jsonText, values, context, eng::LogLevel::Warning)) {
        eng::Log::Error("[PersonNameRepo] " + std::string(context) + " is not a name repository");
        return nullptr;
    }
    return std::make_shared<PersonNameRepo>(std::move(values._maleNames), std::move(values._femaleNames));
}

std::vector<std::string> PersonNameRepo::GetMaleNames(int count, const std::vector<std::string>& excludeNames,
                                                      eng::Random& random) const {
    return GetPersonNames(_maleNames, count, excludeNames, random);
}

std::vector<std::string> PersonNameRepo::GetFemaleNames(int count, const std::vector<std::string>& excludeNames,
                                                        eng::Random& random) const {
    return GetPersonNames(_femaleNames, count, excludeNames, random);
}

std::vector<std::string> PersonNameRepo::GetPersonNames(int maleCount, int femaleCount,
                                                        const std::vector<std::string>& maleExclude,
                                                        const std::vector<std::string>& femaleExclude,
                                                        eng::Random& random) const {
    std::vector<std::string> out = GetMaleNames(maleCount, maleExclude, random);
    std::vector<std::string> female = GetFemaleNames(femaleCount, femaleExclude, random);
    out.insert(out.end(), female.begin(), female.end());
    return out;
}

std::vector<std::string> PersonNameRepo::GetPersonNames(const std::vector<std::string>& availableNames, int count,
                                                        const std::vector<std::string>& excludeNames,
                                                        eng::Random& random) {
    if (count == 0) return {};
    if (count < 0) {
        eng::Log::Error("[PersonNameRepo] cannot draw " + std::to_string(count) + " names");
        return {};
    }
    std::vector<std::string> candidates;
    for (const std::string& name : availableNames)
        if (!Contains(excludeNames, name) && !Contains(candidates, name)) candidates.push_back(name);
    if (static_cast<int>(candidates.size()) >= count) {
        std::vector<std::string> shuffled = SeededDraws::Shuffle(candidates, random);
        shuffled.resize(static_cast<size_t>(count));
        return shuffled;
    }
    eng::Log::Error("Not enough candidate name available! Need: " + std::to_string(count) +
                    ", Available: " + std::to_string(candidates.size()));
    // Fallbacks stay distinct from each other and from every name in use.
    std::vector<std::string> out;
    out.reserve(static_cast<size_t>(count));
    while (static_cast<int>(out.size()) < count) {
        std::string name = FallbackName(random);
        if (!Contains(out, name) && !Contains(excludeNames, name) && !Contains(availableNames, name))
            out.push_back(std::move(name));
    }
    return out;
}
