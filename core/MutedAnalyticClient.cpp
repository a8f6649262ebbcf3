/*
 * Sends no event for a wrong answer and offers a parser that turns level names into capped, padded
 * numbers.
 */
#include "core/MutedAnalyticClient.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>

#include "core/IntExtension.h"

void MutedAnalyticClient::LevelWrongAnswer(GameplayMode, AnlText levelName, const std::vector<std::string>&,
                                           const AddiData&) {
    (void)ParseLevelNameNum(levelName, 450);
}

std::string MutedAnalyticClient::ParseLevelNameNum(const std::string& levelName, int maxValue) {
    // A whole number in the same forms the SDK client's level number accepts
    // (blanks around it, a leading sign).
    std::string_view text = levelName;
    // The cast matters: isspace is undefined for a negative char.
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // from_chars takes a leading minus but no plus, so the plus is removed by hand.
    bool plus = !text.empty() && text.front() == '+';
    if (plus) text.remove_prefix(1);
    // Without the second test "+-5" would pass as -5.
    if (text.empty() || (plus && (text.front() == '-' || text.front() == '+'))) return levelName;
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Text left over, as in "12a", or a number too big for int returns the name as it came, blanks
    // included.
    if (ec != std::errc() || ptr != end) return levelName;
    // With a cap of 450, " 7 " gives "07" and "500" gives "450".
    return IntExtension::PadNum(std::min(value, maxValue), 2);
}
