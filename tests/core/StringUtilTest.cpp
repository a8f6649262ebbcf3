#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/StringUtil.h"

namespace {

struct SnakeCase {
    std::string in, out;
};

TEST(StringUtilTest, ToSnakeCase) {
    const std::vector<SnakeCase> cases = {
        {"", ""},
        {"DailyChallenge", "daily_challenge"},
        {"HTMLParser", "html_parser"},
        {"Level 10", "level_10"},
        {"Item2Name", "item2name"},
        {"Hot Case", "hot_case"},
        {"_Start", "_start"},
        {" Leading", "leading"},
        {"ABC", "abc"},
        {"aB", "a_b"},
        {"already_snake", "already_snake"},
        {"A_B", "a_b"},
        {"Main", "main"},
        {"Level10Boss", "level10boss"},      // a digit never opens a word before a capital
        {"2Fast", "2fast"},
        {"IOStream", "io_stream"},
        {"a-b.c", "a_b_c"},                  // punctuation separates words
        {"Hi!", "hi"},                       // trailing separators leave nothing behind
        {"Trailing ", "trailing"},
        {"Two  Spaces", "two_spaces"},
        {"x__y", "x__y"},
        {"a_ b", "a_b"},                     // an underscore forgets the previous word
        {"\xC3\x89t\xC3\xA9", "\xC3\xA9t\xC3\xA9"},                  // Été -> été
        {"\xCE\xA3\xCE\xB9\xCE\xB3\xCE\xBC\xCE\xB1", "\xCF\x83\xCE\xB9\xCE\xB3\xCE\xBC\xCE\xB1"},  // Σιγμα
        {"Big\xE7\x8C\xAB" "Cat", "big_cat"},   // CJK letters have no case and are dropped
        {"\xE7\x8C\xAB", ""},
        {"a\xC2\xA0" "B", "a_b"},            // no-break space is a space separator
        {"Lvl\xD9\xA3", "lvl\xD9\xA3"},      // Arabic-Indic digit three is a decimal digit
        {"\xC7\x85x", "\xC7\x86x"},          // title-case Dž lower-cases
        {"a\xFF" "b", "a_b"},                // a malformed byte is dropped like punctuation
    };
    for (const auto& c : cases) EXPECT_EQ(StringUtil::ToSnakeCase(c.in), c.out) << "input: " << c.in;
}

} // namespace
