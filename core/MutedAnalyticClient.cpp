#include "core/MutedAnalyticClient.h"

#include <algorithm>
#include <charconv>

#include "core/IntExtension.h"

void MutedAnalyticClient::LevelWrongAnswer(GameplayMode, AnlText levelName, const std::vector<std::string>&,
                                           const AddiData&) {
    (void)ParseLevelNameNum(levelName, 450);
}

std::string MutedAnalyticClient::ParseLevelNameNum(const std::string& levelName, int maxValue) {
    int value = 0;
    const char* end = levelName.data() + levelName.size();
    auto [ptr, ec] = std::from_chars(levelName.data(), end, value);
    if (levelName.empty() || ec != std::errc() || ptr != end) return levelName;
    return IntExtension::PadNum(std::min(value, maxValue), 2);
}
