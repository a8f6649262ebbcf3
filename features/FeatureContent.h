#pragma once
// Checks of the content the feature templates name, made when the values are
// applied, each fault one line naming the template and the entry: level
// templates that must load, reward generators that must give something.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameItemGen.h"

class LevelTemplate;

namespace FeatureContent {

// The template named, loaded; null (with an error line naming `context`)
// when it is empty, missing or does not load.
std::shared_ptr<const LevelTemplate> LoadLevel(const std::string& name, std::string_view context);
// The generators that give an item: one of type None, or whose amounts can
// be below 1, is dropped with a line naming `context`.
std::vector<GameItemGen> CheckedRewardGens(const std::vector<GameItemGen>& gens, std::string_view context);

} // namespace FeatureContent
