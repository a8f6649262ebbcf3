/*
 * Filters template content before the features use it: a bad entry is logged and left out, and the
 * caller carries on with what remains. Callers must therefore expect a null level or a shorter,
 * possibly empty, reward list.
 */
#include "features/FeatureContent.h"

#include "engine/core/Log.h"
#include "level/LevelTemplate.h"

namespace FeatureContent {

std::shared_ptr<const LevelTemplate> LoadLevel(const std::string& name, std::string_view context) {
    if (name.empty()) {
        eng::Log::Error("[FeatureContent] " + std::string(context) + ": no level template named");
        return nullptr;
    }
    auto level = LevelTemplate::Load(name);
    if (!level)
        eng::Log::Error("[FeatureContent] " + std::string(context) + ": the level template \"" + name +
                        "\" did not load, left out");
    return level;
}

std::vector<GameItemGen> CheckedRewardGens(const std::vector<GameItemGen>& gens, std::string_view context) {
    std::vector<GameItemGen> out;
    for (size_t i = 0; i < gens.size(); ++i) {
        const GameItemGen& g = gens[i];
        // The index is the position in the input list, so it still points at the right template
        // entry after earlier ones were dropped.
        const std::string at = std::string(context) + "[" + std::to_string(i) + "]";
        if (g.ItemType == GameItemType::None) {
            eng::Log::Error("[FeatureContent] " + at + ": a reward of no item type, left out");
            continue;
        }
        // The amounts must form a range that starts at 1 or more: 1..5 passes, while 0..5 and 5..3
        // are dropped.
        if (g.IntValueGen.MinValue() < 1 || g.IntValueGen.MaxValue() < g.IntValueGen.MinValue()) {
            eng::Log::Error("[FeatureContent] " + at + ": amounts " + std::to_string(g.IntValueGen.MinValue()) +
                            ".." + std::to_string(g.IntValueGen.MaxValue()) + " are not a reward, left out");
            continue;
        }
        out.push_back(g);
    }
    return out;
}

} // namespace FeatureContent
