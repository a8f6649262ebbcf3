#pragma once
// Derives localisation keys, analytics names and shop names from identifiers
// and enumeration names, so every subsystem spells them the same way.
#include <string>
#include <string_view>

class StringUtil {
public:
    // "DailyChallenge" -> "daily_challenge", "HTMLParser" -> "html_parser",
    // "Level 10" -> "level_10". Works on UTF-8 by Unicode general category.
    static std::string ToSnakeCase(std::string_view text);
};
