// Mission progress and claims, the ad-free time they grant, and the daily
// reset across midnight.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "AdFreeFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "features/ad_free/RemoveIntAdTexts.h"
#include "platform_sdk/Analytics.h"

namespace {

using adfreetest::AdFreeTest;
using S = MissionState;

// Runs the fixture's default missions, which need 1, 3 and 10 videos, through one day. Each row
// builds on the state the row before left, so the rows can't be reordered or run alone.
TEST_F(AdFreeTest, MissionsCompleteAsVideosAreCountedAndClaimsMarkEarlierOnes) {
    Start();
    int changes = 0;
    manager->OnChange.Add(manager.Get(), [&changes] { ++changes; });
    struct Step {
        const char* what;
        int videos;      // watched now
        int claim;       // claimed now, -2 for none
        // The highest completed mission, or the last claimed one when nothing waits, or -1 before
        // either. After mission 1 is claimed it stays 1, so only hasReward tells a waiting reward
        // from a claimed one.
        int claimable;   // GetCanClaimRewardIndex
        bool hasReward;
        std::vector<S> states;
    } steps[] = {
        {"a new day", 0, -2, -1, false, {S::Progressing, S::Progressing, S::Progressing}},
        {"one video", 1, -2, 0, true, {S::Completed, S::Progressing, S::Progressing}},
        {"three videos", 2, -2, 1, true, {S::Completed, S::Completed, S::Progressing}},
        {"the second claimed first: the first goes with it", 0, 1, 1, false, {S::Claimed, S::Claimed, S::Progressing}},
        {"the first can no longer be claimed", 0, 0, 1, false, {S::Claimed, S::Claimed, S::Progressing}},
        {"nine videos", 6, -2, 1, false, {S::Claimed, S::Claimed, S::Progressing}},
        {"the last one not reached is not claimed", 0, 2, 1, false, {S::Claimed, S::Claimed, S::Progressing}},
        {"ten videos", 1, -2, 2, true, {S::Claimed, S::Claimed, S::Completed}},
        {"all claimed", 0, 2, 2, false, {S::Claimed, S::Claimed, S::Claimed}},
        {"more videos change nothing", 5, -2, 2, false, {S::Claimed, S::Claimed, S::Claimed}},
    };
    int expectedChanges = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        Watch(s.videos);
        // Each counted video raises one change, even after the last mission is claimed.
        expectedChanges += s.videos;
        if (s.claim != -2) {
            manager->ClaimReward(s.claim);
            ++expectedChanges;  // raised whether the claim counted or not
        }
        EXPECT_EQ(manager->GetCanClaimRewardIndex(), s.claimable);
        EXPECT_EQ(manager->HasReward(), s.hasReward);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(manager->GetMissionState(i), s.states[static_cast<size_t>(i)]) << i;
        EXPECT_EQ(changes, expectedChanges);
    }
    EXPECT_EQ(manager->TodayRewardedAdCount(), 15);
    // Only the two claims that counted granted time: 1800 s, then 3600 s.
    EXPECT_EQ(manager->RemoveIntAdRemainingTime(), Now().AddSeconds(1800 + 3600));
    EXPECT_EQ(eng::Prefs::GetInt("TodayRewardedAdCount"), 15);
    // Despite its key, the stored number is the index of the last claimed mission: 2 here, with
    // three missions claimed.
    EXPECT_EQ(eng::Prefs::GetInt("TodayClaimedCount"), 2);
}

// A claim adds its seconds to the later of the stored end and now: 600 s left plus 1800 gives
// 2400, while an end an hour ago gives 1800 and not a negative remainder.
TEST_F(AdFreeTest, AClaimAddsToTheTimeLeftOrCountsFromNowOnceItHasEnded) {
    struct Case {
        const char* name;
        int64_t leftBefore;  // seconds of ad-free time left when claiming; negative: ended that long ago
        int64_t leftAfter;
    } cases[] = {
        {"600 s left", 600, 2400},
        {"none left", 0, 1800},
        {"ended an hour ago", -3600, 1800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the next start would find the same day's mission already claimed, and the
        // claim below would grant nothing.
        eng::Prefs::DeleteAll();
        Start(Missions({{1, 1800}}));
        manager->SetRemoveIntAdRemainingTime(Now().AddSeconds(c.leftBefore));
        // An end equal to now no longer counts as ad-free, hence the strict comparison for the row
        // with 0 s left.
        EXPECT_EQ(manager->IsCooldown(), c.leftBefore > 0);
        Watch(1);
        manager->ClaimReward(0);
        EXPECT_EQ(manager->RemoveIntAdRemainingTime(), Now().AddSeconds(c.leftAfter));
        EXPECT_TRUE(manager->IsCooldown());
        // Stops one second short of the end, then steps onto it, to pin the exact moment the
        // ad-free time stops.
        Advance(c.leftAfter - 1);
        EXPECT_TRUE(manager->IsCooldown());
        Advance(1);
        EXPECT_FALSE(manager->IsCooldown());
    }
}

TEST_F(AdFreeTest, AClaimThatCountsIsLoggedWithItsStep) {
    Start();
    Watch(3);
    manager->ClaimReward(2);  // not reached: nothing logged
    manager->ClaimReward(1);
    auto& queue = Brelith::Analytics::MessageQueue();
    // Two claims were made but one message is queued, so the refused claim left no entry.
    ASSERT_EQ(queue.Idx() - queue.StartIdx(), 1);
    auto stored = eng::ParseJson(eng::Prefs::GetString(queue.Key(queue.StartIdx())), "test");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->value("name", ""), "免插屏");
    // The step counts from one: the claimed index 1 is logged as 2. The data field is itself JSON
    // kept as a string, so it is compared as text, key order included.
    EXPECT_EQ(stored->value("data", ""), R"({"label":"领取时长奖励","step":2})");
}

// The reset happens in a start and not while the app runs, so the row without a restart goes past
// midnight and still counts on from 3 to 4. The rows share one set of preferences and depend on
// their order. With the clock set back to 6 March, that date becomes the day on record, which is
// why a start on 7 March resets again.
TEST_F(AdFreeTest, TheDailyResetRunsAtTheFirstStartOfALaterDate) {
    struct Step {
        const char* what;
        DateTime at;    // device clock now
        bool restart;   // the app starts again
        int watch;      // videos watched then
        int claim;      // mission claimed then, -1 for none
        int count;      // today's count afterwards
        int claimed;    // today's claimed index afterwards
        // Where a claim was made earlier the same day, the time between rows is taken off: 600 s
        // granted at 09:00 leaves 300 at 09:05.
        int64_t adFree; // seconds of ad-free time left afterwards; -1: not looked at
    } steps[] = {
        {"first start", DateTime(2025, 3, 7, 22, 0), true, 3, 1, 3, 1, 1800},
        {"a start later that day keeps everything", DateTime(2025, 3, 7, 23, 0), true, 0, -1, 3, 1, 0},
        {"a run across midnight keeps the old day", DateTime(2025, 3, 8, 0, 10), false, 1, -1, 4, 1, 0},
        {"the next start on the new day resets", DateTime(2025, 3, 8, 0, 20), true, 0, -1, 0, -1, 0},
        {"the clock set back counts the new day as today", DateTime(2025, 3, 6, 9, 0), true, 2, 0, 2, 0, 600},
        {"a start later that day keeps its counts", DateTime(2025, 3, 6, 9, 5), true, 0, -1, 2, 0, 300},
        {"the day after the one set back to resets", DateTime(2025, 3, 7, 9, 0), true, 0, -1, 0, -1, 0},
        {"a later date resets again", DateTime(2025, 3, 9, 9, 0), true, 0, -1, 0, -1, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // The clock moves before the start, because the start compares its date with the stored
        // one.
        SetNow(s.at);
        if (s.restart) Start();
        Watch(s.watch);
        if (s.claim >= 0) manager->ClaimReward(s.claim);
        EXPECT_EQ(manager->TodayRewardedAdCount(), s.count);
        EXPECT_EQ(manager->TodayClaimedIndex(), s.claimed);
        const int64_t left = (manager->RemoveIntAdRemainingTime() - Now()).TotalSecondsWhole();
        if (s.adFree >= 0) {
            // An end already past would give a negative difference; it is read as nothing left.
            EXPECT_EQ(std::max<int64_t>(left, 0), s.adFree);
        }
    }
}

// A stored count date after today is pulled back to today and keeps its counts, and an ad-free end
// further off than all missions together could grant is cut to now. Without the first rule the
// reset would wait until the clock caught up with the stored date, a year or more in some rows.
TEST_F(AdFreeTest, StoredDatesAheadOfTheClockReadAsNowAndTheDailyResetRunsAgain) {
    // The clock went ahead and came back to 7 March, 12:00.
    struct Case {
        const char* name;
        const char* countDate;  // "RewardedAdCountTime"
        const char* adFreeEnd;  // "RemoveIntAdRemainingTime"
        bool adFreeKept;        // the end still holds back interstitials at the start
        // One warning per start, even in the rows where both stored dates are too far ahead.
        int warnings;
    };
    const Case cases[] = {
        {"counted tomorrow", "2025-03-08T00:00:00.000", "2025-03-08T10:00:00.000", false, 1},
        {"counted a year ahead", "2026-03-07T00:00:00.000", "2026-03-07T12:30:00.000", false, 1},
        {"counted on the last day there is", "9999-12-31T00:00:00.000", "9999-12-31T23:59:59.999", false, 1},
        {"counted today, an end years ahead", "2025-03-07T00:00:00.000", "2031-01-01T00:00:00.000", false, 1},
        {"counted today, an end past all missions", "2025-03-07T00:00:00.000", "2025-03-07T13:40:01.000", false, 1},
        {"counted today, an end the missions can grant", "2025-03-07T00:00:00.000", "2025-03-07T13:40:00.000",
         true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous row ended with a start on 8 March and left its own records; both they and
        // the clock are put back before this row's start.
        eng::Prefs::DeleteAll();
        eng::Prefs::SetString("RewardedAdCountTime", c.countDate);
        eng::Prefs::SetString("RemoveIntAdRemainingTime", c.adFreeEnd);
        eng::Prefs::SetInt("TodayRewardedAdCount", 3);
        eng::Prefs::SetInt("TodayClaimedCount", 1);
        SetNow(DateTime(2025, 3, 7, 12, 0));
        // Made before the start, since the warnings are logged during it.
        eng::LogCapture log;
        // The limit is inclusive: 6000 s from 12:00 is 13:40:00, which is kept, while 13:40:01 is
        // cut.
        Start();  // missions of 600 + 1800 + 3600 s: at most 13:40 today
        EXPECT_EQ(log.Count("[RemoveIntAdManager]"), c.warnings);
        EXPECT_EQ(manager->IsCooldown(), c.adFreeKept);
        EXPECT_EQ(eng::Prefs::GetString("RewardedAdCountTime"), "2025-03-07T00:00:00.000");
        if (!c.adFreeKept) {
            EXPECT_EQ(manager->RemoveIntAdRemainingTime(), Now());
            // The corrected end is written back too, so a later start does not meet the bad date
            // again.
            EXPECT_EQ(eng::Prefs::GetString("RemoveIntAdRemainingTime"), "2025-03-07T12:00:00.000");
        }
        // The day counts as today: its counts stay until the next date.
        EXPECT_EQ(manager->TodayRewardedAdCount(), 3);
        EXPECT_EQ(manager->TodayClaimedIndex(), 1);

        // The next day's start resets, as it would have without the leap.
        SetNow(DateTime(2025, 3, 8, 8, 0));
        Start();
        EXPECT_EQ(manager->TodayRewardedAdCount(), 0);
        EXPECT_EQ(manager->TodayClaimedIndex(), -1);
        EXPECT_FALSE(manager->IsCooldown());
        EXPECT_EQ(eng::Prefs::GetString("RewardedAdCountTime"), "2025-03-08T00:00:00.000");
        // One video is enough, as the first default mission needs just one.
        Watch(1);
        EXPECT_TRUE(manager->HasReward()) << "the missions can be played again";
    }
}

// Three hours granted at 23:30 run to 02:30. At 00:30 two of them are left and the running manager
// still honours them, but a start on the new date drops the rest.
TEST_F(AdFreeTest, AdFreeTimeLeftAtMidnightEndsAtTheNextStart) {
    SetNow(DateTime(2025, 3, 7, 23, 30));
    Start(Missions({{1, 10800}}));
    Watch(1);
    manager->ClaimReward(0);
    SetNow(DateTime(2025, 3, 8, 0, 30));
    EXPECT_TRUE(manager->IsCooldown());  // the same run goes on
    Start(Missions({{1, 10800}}));
    EXPECT_FALSE(manager->IsCooldown());
    // The end is moved to now instead of being kept in the future.
    EXPECT_EQ(manager->RemoveIntAdRemainingTime(), Now());
    EXPECT_EQ(eng::Prefs::GetString("RewardedAdCountTime"), "2025-03-08T00:00:00.000");
}

// Progress is measured between the requirement behind and the one ahead, with missions at 2, 5 and
// 10 videos. Four videos give (4 - 2) / (5 - 2) = 2/3, and reaching 2 exactly starts the next
// stretch at 0. Past the last mission the final stretch stays in use without a cap: (12 - 5) / 5 =
// 1.4.
TEST_F(AdFreeTest, ProgressTowardsTheNextMission) {
    Start(Missions({{2, 60}, {5, 60}, {10, 60}}));
    struct Case {
        int videos;  // watched in all
        int claim;
        float progress;
    } cases[] = {{0, -1, 0.f}, {1, -1, 0.5f}, {2, -1, 0.f}, {4, -1, 2.f / 3}, {6, 1, 0.2f}, {12, -1, 1.4f}};
    int watched = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.videos);
        // The table holds totals, so only the difference from the previous row is watched.
        Watch(c.videos - watched);
        watched = c.videos;
        if (c.claim >= 0) manager->ClaimReward(c.claim);
        EXPECT_NEAR(manager->GetNextRewardedAdRequireProgress(), c.progress, 1e-6);
    }
    // With no missions there is no stretch to divide by; progress is 0 and nothing can be claimed.
    Start(Missions({}));
    EXPECT_EQ(manager->GetNextRewardedAdRequireProgress(), 0.f);
    EXPECT_FALSE(manager->HasReward());
}

// The counters are planted between two starts on one date, so the second start takes them as
// today's instead of resetting them.
TEST_F(AdFreeTest, CountersStoredAtTheirLimitsStayThere) {
    Start();
    eng::Prefs::SetInt("TodayRewardedAdCount", INT32_MAX);
    eng::Prefs::SetInt("TodayClaimedCount", INT32_MAX);
    Start();
    // One more video would overflow a 32-bit count, so the count has to stay at its limit.
    Watch(1);
    EXPECT_EQ(manager->TodayRewardedAdCount(), INT32_MAX);
    // The claimed index is returned as stored, even far beyond the list of missions; callers can't
    // use it as a list index unchecked.
    EXPECT_EQ(manager->GetCanClaimRewardIndex(), INT32_MAX);
    EXPECT_FALSE(manager->HasReward());
    // Mission 0 lies below the claimed index, so this claim changes nothing and grants no time.
    manager->ClaimReward(0);
    EXPECT_EQ(manager->TodayClaimedIndex(), INT32_MAX);
    EXPECT_FALSE(manager->IsCooldown());
    EXPECT_EQ(manager->GetMissionState(2), S::Claimed);
    EXPECT_GT(manager->GetNextRewardedAdRequireProgress(), 1.f);
}

// A mission stays only if it needs more videos than the one kept before it and grants more than 0
// seconds. Of these six the first and the last remain.
TEST_F(AdFreeTest, MissionsThatCannotBePlayedAreLeftOutByName) {
    eng::LogCapture log;
    Start(Missions({{1, 600}, {1, 900}, {0, 60}, {3, 0}, {4, -5}, {6, 3600}}));
    ASSERT_EQ(manager->MissionsCount(), 2);
    // The kept missions close up, so the sixth one given now has index 1. The log messages still
    // number missions from one by their place in the given list.
    EXPECT_EQ(manager->MissionConfigs()[1].RvRequire, 6);
    EXPECT_EQ(log.Count("[RemoveIntAdManager] mission 2: needs 1 videos, not more than 1 before it; left out"), 1);
    EXPECT_EQ(log.Count("[RemoveIntAdManager] mission 3: needs 0 videos"), 1);
    EXPECT_EQ(log.Count("[RemoveIntAdManager] mission 4: grants 0 seconds; left out"), 1);
    EXPECT_EQ(log.Count("[RemoveIntAdManager] mission 5: grants -5 seconds; left out"), 1);
}

// Guards the real template: a mission dropped at load would log a warning and make the count
// smaller than the number of configured entries.
TEST_F(AdFreeTest, TheShippedMissionsLoadWhole) {
    eng::LogCapture log;
    Start(eng::LoadTemplate<RemoveIntAdManager::Values>("RemoveIntAdManager"));
    for (const auto& line : log.Records()) EXPECT_LT(line.level, eng::LogLevel::Warning) << line.message;
    EXPECT_GE(manager->MissionsCount(), 3);
    EXPECT_EQ(manager->MissionsCount(), static_cast<int>(
        eng::LoadTemplate<RemoveIntAdManager::Values>("RemoveIntAdManager")._configs.size()));
}

// Reward times are cut down to whole units, never rounded: 59 s reads 0m, 3599 s reads 59m and
// 10799 s reads 2h. Hours take over from exactly 3600 s.
TEST(RemoveIntAdTextsTest, RewardsCountsAndTimeLeft) {
    struct Reward {
        int seconds;
        const char* text;
    } rewards[] = {{59, "0<size=120%>m"}, {600, "10<size=120%>m"}, {3599, "59<size=120%>m"},
                   {3600, "1<size=120%>h"}, {10799, "2<size=120%>h"}};
    for (const Reward& r : rewards) EXPECT_EQ(RemoveIntAdTexts::RewardText(r.seconds), r.text) << r.seconds;

    // The text shows the true count even past 10, while the bar fill stops at 1.
    EXPECT_EQ(RemoveIntAdTexts::CountText(12), "12/10");
    EXPECT_EQ(RemoveIntAdTexts::BarFill(12), 1.f);
    EXPECT_FLOAT_EQ(RemoveIntAdTexts::BarFill(3), 0.3f);
    EXPECT_EQ(RemoveIntAdTexts::BarFill(0), 0.f);

    const DateTime now(2025, 3, 7, 12, 0, 0);
    // Below a minute only unpadded seconds show, below an hour minutes and seconds, and from an
    // hour on hours and minutes with the seconds dropped: 1 h 5 min 9 s reads 01 and 05. Hours run
    // past 24 without turning into days, and a passed end reads as 0.
    struct Left {
        int64_t seconds;
        const char* text;
    } lefts[] = {
        {-30, "剩余免广时间   <size=110%>0</size>秒"},
        {0, "剩余免广时间   <size=110%>0</size>秒"},
        {59, "剩余免广时间   <size=110%>59</size>秒"},
        {60, "剩余免广时间   <size=110%>01</size>分<size=110%>00</size>秒"},
        {3599, "剩余免广时间   <size=110%>59</size>分<size=110%>59</size>秒"},
        {3600 + 5 * 60 + 9, "剩余免广时间   <size=110%>01</size>时<size=110%>05</size>分"},
        {26 * 3600 + 60, "剩余免广时间   <size=110%>26</size>时<size=110%>01</size>分"},
    };
    for (const Left& l : lefts)
        EXPECT_EQ(RemoveIntAdTexts::TimerText(now.AddSeconds(l.seconds), now), l.text) << l.seconds;
}

} // namespace
