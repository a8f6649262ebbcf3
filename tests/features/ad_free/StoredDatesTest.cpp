// The missions' stored dates: one fixed form that no locale changes, the
// older culture forms still read (and written again in the fixed form), and
// a change of the device's culture that neither resets nor freezes the day.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "AdFreeFixture.h"
#include "engine/core/Log.h"
#include "features/ad_free/AdFreeDateText.h"

namespace {

using adfreetest::AdFreeTest;

Culture Named(const char* name) {
    Culture c;
    c.Name = name;
    return c;
}

TEST(AdFreeDateTextTest, TheFixedFormReadsBackExactly) {
    for (const DateTime& d : {DateTime(2025, 3, 7), DateTime(2025, 12, 31, 23, 59, 59, 999), DateTime(1, 1, 1),
                              DateTime(9999, 12, 31, 23, 59, 59, 999), DateTime(2024, 2, 29, 9, 5, 3, 250)}) {
        const std::string text = AdFreeDateText::Format(d);
        SCOPED_TRACE(text);
        auto parsed = AdFreeDateText::Parse(text);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->value, d);
        EXPECT_FALSE(parsed->legacy);
    }
    EXPECT_EQ(AdFreeDateText::Format(DateTime(2024, 2, 29, 9, 5, 3, 250)), "2024-02-29T09:05:03.250");
}

TEST(AdFreeDateTextTest, OlderCultureFormsAreReadInTheOrderOfTheCultureThatWroteThem) {
    const Culture saved = Culture::Current();
    struct Case {
        const char* culture;
        const char* text;
        std::optional<DateTime> value;
    } cases[] = {
        {"en-US", "3/7/2025 9:05:03 PM", DateTime(2025, 3, 7, 21, 5, 3)},
        {"en-US", "3/7/2025 12:00:00 AM", DateTime(2025, 3, 7, 0, 0, 0)},
        {"en-US", "3/7/2025 12:30:00 PM", DateTime(2025, 3, 7, 12, 30, 0)},
        {"", "03/07/2025 21:05:03", DateTime(2025, 3, 7, 21, 5, 3)},
        {"zh-CN", "2025/3/7 21:05:03", DateTime(2025, 3, 7, 21, 5, 3)},
        {"zh-TW", "2025/3/7 下午 09:05:03", DateTime(2025, 3, 7, 21, 5, 3)},
        {"ko-KR", "2025-03-07 오전 9:05:03", DateTime(2025, 3, 7, 9, 5, 3)},
        {"ja-JP", "2025/03/07 9:05:03", DateTime(2025, 3, 7, 9, 5, 3)},
        {"en-GB", "07/03/2025 21:05:03", DateTime(2025, 3, 7, 21, 5, 3)},
        {"de-DE", "07.03.2025 21:05:03", DateTime(2025, 3, 7, 21, 5, 3)},
        {"fr-FR", "07/03/2025 21:05", DateTime(2025, 3, 7, 21, 5, 0)},
        // A day above 12 can only be a day, whichever culture reads it.
        {"en-GB", "3/17/2025 9:05:03 AM", DateTime(2025, 3, 17, 9, 5, 3)},
        {"en-US", "17/03/2025 09:05:03", DateTime(2025, 3, 17, 9, 5, 3)},
        {"en-US", "3/7/2025 9:05:03.5 PM", DateTime(2025, 3, 7, 21, 5, 3, 500)},
        {"en-US", "3/7/2025", DateTime(2025, 3, 7)},
        // Not dates at all.
        {"en-US", "", std::nullopt},
        {"en-US", "yesterday", std::nullopt},
        {"en-US", "2/30/2025 9:05:03 AM", std::nullopt},
        {"en-US", "13/13/2025 9:05:03", std::nullopt},
        {"en-US", "3/7/2025 13:05:03 PM", std::nullopt},
        {"en-US", "3/7/2025 9:61:03", std::nullopt},
        {"en-US", "3/7-2025 9:05:03", std::nullopt},
        {"en-US", "3/7/2025 9:05:03 tomorrow", std::nullopt},
        {"en-US", "2025-02-30T00:00:00.000", std::nullopt},
        {"en-US", "20250-03-07T00:00:00", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.culture) + " \"" + c.text + "\"");
        Culture::SetCurrent(Named(c.culture));
        auto parsed = AdFreeDateText::Parse(c.text);
        ASSERT_EQ(parsed.has_value(), c.value.has_value());
        if (!parsed) continue;
        EXPECT_EQ(parsed->value, *c.value);
        EXPECT_TRUE(parsed->legacy);
    }
    Culture::SetCurrent(saved);
}

TEST_F(AdFreeTest, ACultureChangeNeitherResetsNorFreezesTheDay) {
    // Written by this build under one culture, read under another.
    Culture::SetCurrent(Named("en-US"));
    SetNow(DateTime(2025, 3, 7, 10, 0));
    Start(Missions({{1, 3600}}));
    Watch(1);
    manager->ClaimReward(0);
    EXPECT_EQ(eng::Prefs::GetString("RewardedAdCountTime"), "2025-03-07T00:00:00.000");
    EXPECT_EQ(eng::Prefs::GetString("RemoveIntAdRemainingTime"), "2025-03-07T11:00:00.000");

    Culture::SetCurrent(Named("de-DE"));
    SetNow(DateTime(2025, 3, 7, 10, 30));
    Start(Missions({{1, 3600}}));
    EXPECT_EQ(manager->TodayRewardedAdCount(), 1);  // not reset
    EXPECT_TRUE(manager->IsCooldown());
    EXPECT_EQ(manager->RemoveIntAdRemainingTime(), DateTime(2025, 3, 7, 11, 0));
    SetNow(DateTime(2025, 3, 8, 8, 0));
    Start(Missions({{1, 3600}}));
    EXPECT_EQ(manager->TodayRewardedAdCount(), 0);  // not frozen: the next day resets
}

TEST_F(AdFreeTest, DatesAnOlderBuildWroteAreReadAndWrittenAgainInTheFixedForm) {
    // An older build stored the day and the ad-free end in the device culture's form.
    Culture::SetCurrent(Named("en-US"));
    eng::Prefs::SetString("RewardedAdCountTime", "3/7/2025 12:00:00 AM");
    eng::Prefs::SetString("RemoveIntAdRemainingTime", "3/7/2025 11:00:00 AM");
    eng::Prefs::SetInt("TodayRewardedAdCount", 4);
    eng::Prefs::SetInt("TodayClaimedCount", 1);
    SetNow(DateTime(2025, 3, 7, 10, 0));
    Start();
    EXPECT_EQ(manager->TodayRewardedAdCount(), 4);
    EXPECT_EQ(manager->TodayClaimedIndex(), 1);
    EXPECT_EQ(manager->RemoveIntAdRemainingTime(), DateTime(2025, 3, 7, 11, 0));
    EXPECT_EQ(eng::Prefs::GetString("RewardedAdCountTime"), "2025-03-07T00:00:00.000");
    EXPECT_EQ(eng::Prefs::GetString("RemoveIntAdRemainingTime"), "2025-03-07T11:00:00.000");

    // Read as 3 July, the day would stay frozen until July; the fixed form keeps it the 7th of March.
    Culture::SetCurrent(Named("en-GB"));
    SetNow(DateTime(2025, 3, 8, 10, 0));
    Start();
    EXPECT_EQ(manager->TodayRewardedAdCount(), 0);
}

TEST_F(AdFreeTest, UnreadableStoredDatesReadAsTheSmallestDate) {
    eng::Prefs::SetString("RewardedAdCountTime", "not a date");
    eng::Prefs::SetInt("TodayRewardedAdCount", 4);
    eng::LogCapture log;
    Start();
    // The count date reads as the smallest date: the day resets.
    EXPECT_EQ(manager->TodayRewardedAdCount(), 0);
    EXPECT_EQ(log.Count("[RemoveIntAdManager] RewardedAdCountTime \"not a date\" is no date, read as none"), 1);

    eng::Prefs::SetString("RemoveIntAdRemainingTime", "soon");
    Start();
    // The ad-free end reads as the smallest date: it lies in the past.
    EXPECT_FALSE(manager->IsCooldown());
    EXPECT_EQ(manager->RemoveIntAdRemainingTime(), DateTime::MinValue());
}

} // namespace
