/*
 * Turns two texts of level names into lists and maps a level number to a name. Initialize loads
 * the lists from their assets, so Read has to fill in the paths first; GetLevelPrefabName then
 * only looks at the lists.
 */
#include "level/MainLevelOrder.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

void MainLevelOrder::Initialize() {
    auto load = [](const TextAsset& asset, std::vector<std::string>& list) {
        if (!asset.IsSet()) return;
        // Tested first because GetAllLines returns an empty list on failure, which would wipe the
        // names already held.
        if (!eng::Assets::ReadText(asset.path)) {
            eng::Log::Error("[MainLevelOrder] level order " + asset.path + " not found; the list stays as it was");
            return;
        }
        list = GetAllLines(asset);
    };
    load(_ftueLevelFile, _ftueLevelOrder);
    load(_levelFile, _levelOrder);
}

std::vector<std::string> MainLevelOrder::GetAllLines(const TextAsset& asset) {
    auto text = eng::Assets::ReadText(asset.path);
    if (!text) {
        eng::Log::Error("[MainLevelOrder] level order " + asset.path + " not found");
        return {};
    }
    return GetAllLines(*text);
}

std::vector<std::string> MainLevelOrder::GetAllLines(std::string_view text) {
    std::vector<std::string> names;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n \t", start);
        if (end == std::string_view::npos) end = text.size();
        // Neighbouring separators, such as the two characters of a Windows line end, give an empty
        // span, which is not a name.
        if (end > start) names.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

std::string MainLevelOrder::GetLevelPrefabName(int32_t levelNumber) const {
    if (levelNumber <= 0) return {};
    const int64_t f = static_cast<int64_t>(_ftueLevelOrder.size());
    const int64_t m = static_cast<int64_t>(_levelOrder.size());
    if (f >= 1 && levelNumber <= f) return _ftueLevelOrder[static_cast<size_t>(levelNumber - 1)];
    if (m == 0) return {};
    if (m == 1) return _levelOrder.front();
    // With 3 first-time and 5 looping names, level 4 gives index 0, level 8 index 4 and level 9
    // index 0 again.
    return _levelOrder[static_cast<size_t>((levelNumber - f - 1) % m)];
}

void MainLevelOrder::Read(eng::JsonReader& r) {
    r.Read("_ftueLevelFile", _ftueLevelFile.path);
    r.Read("_levelFile", _levelFile.path);
}
