/*
 * Integers are turned into display text here (durations, countdowns, padded and grouped numbers,
 * ranks), and two small scoring rules are checked as well. Each test walks a table of inputs and
 * expected results, chosen around unit changes, negative values and the limits of the integer
 * types. Number grouping depends on the current culture and the life rule on
 * GameConstants::ChanceCount; both are global, so the tests that change them restore them at the
 * end.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Culture.h"
#include "core/GameConstants.h"
#include "core/IntExtension.h"

namespace {

// The value is 64 bits wide so that one table type can also hold INT64_MIN; the rank test narrows
// it to int.
struct Text {
    int64_t value;
    std::string text;
};

TEST(IntExtensionTest, FormatTimeShowsTwoLargestUnitsTruncated) {
    // The second unit shown is the one directly below the first, and it is dropped when zero: 3601
    // is 1h 0m 1s and reads "1h". The largest case, 2147483647 seconds, is 24855 days plus 11647
    // seconds, hence "24855d 3h". Negative durations count as zero.
    const std::vector<Text> cases = {
        {0, "0s"},         {-5, "0s"},        {1, "1s"},           {59, "59s"},       {60, "1m"},
        {61, "1m 1s"},     {3599, "59m 59s"}, {3600, "1h"},        {3601, "1h"},      {3660, "1h 1m"},
        {3661, "1h 1m"},   {86399, "23h 59m"}, {86400, "1d"},      {86400 + 59, "1d"}, {90000, "1d 1h"},
        {90061, "1d 1h"},  {2 * 86400 + 3600 * 23, "2d 23h"},     {int64_t{INT32_MAX}, "24855d 3h"},
    };
    for (const auto& c : cases) EXPECT_EQ(IntExtension::FormatTime(c.value), c.text) << c.value;
}

TEST(IntExtensionTest, Countdowns) {
    // Minutes run on past the hour: 3700 = 61 * 60 + 40 gives "61:40". A negative value gives a
    // dash here, unlike FormatTime.
    const std::vector<Text> minutes = {{-1, "-"}, {0, "0:00"}, {59, "0:59"}, {754, "12:34"}, {3700, "61:40"}};
    for (const auto& c : minutes) EXPECT_EQ(IntExtension::FormatCountdown(c.value), c.text) << c.value;
    // Hours are padded to two digits but not cut to them: 360000 / 3600 gives "100:00:00".
    const std::vector<Text> hours = {{-1, "-"}, {0, "00:00:00"}, {3723, "01:02:03"}, {86399, "23:59:59"}, {360000, "100:00:00"}};
    for (const auto& c : hours) EXPECT_EQ(IntExtension::FormatCountdownHour(c.value), c.text) << c.value;
}

TEST(IntExtensionTest, PadNum) {
    struct Case {
        int64_t value;
        int pad;
        std::string text;
    };
    // The sign counts towards the width, so -5 padded to 3 is "-05". Widths of zero or less add
    // nothing, and INT64_MIN has to work although its positive counterpart does not fit in 64
    // bits.
    const std::vector<Case> cases = {
        {5, 2, "05"}, {12, 2, "12"}, {123, 2, "123"}, {0, 3, "000"}, {7, 0, "7"}, {7, -3, "7"},
        {-5, 3, "-05"},  // the sign stays in front of the padding
        {-5, 1, "-5"},   {INT64_MIN, 2, "-9223372036854775808"},
    };
    for (const auto& c : cases) EXPECT_EQ(IntExtension::PadNum(c.value, c.pad), c.text) << c.value << "/" << c.pad;
}

TEST(IntExtensionTest, FormatNumberUsesTheCurrentCulture) {
    const std::vector<Text> english = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}, {-1234, "-1,234"}, {100000, "100,000"},
        {INT64_MIN, "-9,223,372,036,854,775,808"},
    };
    // No culture is set before this loop, so it relies on English being current when the test
    // starts.
    for (const auto& c : english) EXPECT_EQ(IntExtension::FormatNumber(c.value), c.text) << c.value;

    Culture german;
    german.Name = "de-DE";
    german.GroupSeparator = ".";
    Culture::SetCurrent(german);
    EXPECT_EQ(IntExtension::FormatNumber(1234567), "1.234.567");
    Culture indian;  // a nonsense group size falls back to three digits
    indian.GroupSize = 0;
    Culture::SetCurrent(indian);
    EXPECT_EQ(IntExtension::FormatNumber(1234567), "1,234,567");
    // The expectations above do not abort the test when they fail, so this reset is reached and
    // later tests see English again.
    Culture::SetCurrent(Culture::English());
}

TEST(IntExtensionTest, RankStrings) {
    const std::vector<Text> cases = {{1, "1st"}, {2, "2nd"}, {3, "3rd"}, {4, "4th"}, {11, "11th"}, {21, "21th"}, {0, "0th"}, {-1, "-1th"}};
    for (const auto& c : cases) EXPECT_EQ(IntExtension::GetRankString(static_cast<int>(c.value)), c.text);
}

TEST(IntExtensionTest, StarCountBounds) {
    struct Case {
        float duration;
        int stars;
    };
    // The first two limits belong to the better rating and the last does not: 10 still earns three
    // stars and 20 two, but 30 earns none while 29.99 earns one.
    const std::vector<Case> cases = {{0, 3}, {10, 3}, {10.5f, 2}, {20, 2}, {29, 1}, {29.99f, 1}, {30, 0}, {100, 0}};
    for (const auto& c : cases) EXPECT_EQ(IntExtension::GetStarCount(c.duration, 10, 20, 30), c.stars) << c.duration;
}

TEST(IntExtensionTest, LifeToChances) {
    struct Case {
        int chanceCount, life, used;
    };
    // Used chances are the count minus the lives left, held between 0 and INT32_MAX. Five lives
    // out of three give 0 instead of -2, and 3 - INT_MIN would be 2147483651, which is cut to
    // INT32_MAX.
    const std::vector<Case> cases = {{3, 3, 0}, {3, 1, 2}, {3, 0, 3}, {3, 5, 0}, {2, 2, 0}, {2, 1, 1}, {3, INT_MIN, INT32_MAX}};
    for (const auto& c : cases) {
        GameConstants::ChanceCount = c.chanceCount;
        EXPECT_EQ(IntExtension::LifeToChances(c.life), c.used) << c.chanceCount << "/" << c.life;
    }
    // Puts back the value that the constants test in GameItemTest.cpp expects.
    GameConstants::ChanceCount = 3;
}

} // namespace
