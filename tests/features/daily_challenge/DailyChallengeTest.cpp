/*
 * Checks the daily challenge from its stored text up to prices, playable days, level choice,
 * chests, passes and popups. The tests drive one manager and then look at its answers, at the
 * personal data record behind it, or at the text that record leaves in the prefs. Reload stands
 * for a new start of the game and reads the record from the prefs again. Prefs outlive a single
 * case, so the loops that change them begin with DeleteAll and then Reload, in that order; clock
 * and settings follow.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "features/daily_challenge/DailyChallengePersonalData.h"
#include "features/daily_challenge/GameDailyChallengeManager.h"
#include "tests/features/FeatureFixture.h"

using namespace eng;
using featuretest::FeatureTest;
using featuretest::Lines;

namespace {

using D = DateTime;

// The members are public because the case tables hold lambdas that take a DailyChallengeTest& and
// call WinDays or daily on it; from the class TEST_F derives, protected members could not be
// reached through such a reference.
class DailyChallengeTest : public FeatureTest {
public:
    // Three levels, named L0 to L2, are enough to see the pool wrap round. Tests that need another
    // pool size replace it.
    void SetUp() override {
        FeatureTest::SetUp();
        daily = Add<GameDailyChallengeManager>("GameManager");
        daily->SetLevelPrefabs(TinyLevels(3));
    }
    // Looks the record up on each call, so a call after Reload does not work on a reference taken
    // before it.
    DailyChallengePersonalData& Data() { return Record<DailyChallengePersonalData>(); }
    std::string MonthText(int month, int year) {
        for (const auto& m : Data().MonthProgresses)
            if (m.IsMatch(month, year)) return ToJsonText(m.ToJson());
        return "";
    }
    // Every day from `from` to `to` (inclusive) won.
    void WinDays(D from, D to) {
        // Writes to the record directly instead of going through SetWinDate, and makes the month
        // entries it needs. With `from` equal to `to` it wins a single day.
        for (D d = from; d <= to; d = d.AddDays(1)) Data().SafeGetProgress(d).AddWonDay(d);
    }

    GameDailyChallengeManager* daily = nullptr;
};

// Pins the exact stored text. An attempt entry is the day times 100 plus the attempts: two
// attempts on day 12 give 1202. The version starts at 1 and grows by one with each saved change,
// so 120 attempts end at 121.
TEST_F(DailyChallengeTest, RecordTextsAfterKnownOperations) {
    struct Case {
        const char* name;
        std::function<void(GameDailyChallengeManager&)> ops;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"one attempt on 5 March", [](auto& m) { m.AddPlayAttempt(D(2025, 3, 5)); },
         R"({"month_progresses":[{"month":3,"year":2025,"has_pass":false,"is_chests_claimed":[],)"
         R"("attempt_map":[501],"won_days":[]}],"version":2})"},
        {"120 attempts on day 7 store 99", [](auto& m) { for (int i = 0; i < 120; ++i) m.AddPlayAttempt(D(2025, 3, 7)); },
         R"({"month_progresses":[{"month":3,"year":2025,"has_pass":false,"is_chests_claimed":[],)"
         R"("attempt_map":[799],"won_days":[]}],"version":121})"},
        {"days in the order first recorded, wins once",
         [](auto& m) {
             // Three attempts raise the version from 1 to 4, and the two new wins bring it to 6.
             // SetPlayDate saves nothing; it merely names the day that SetWinDate without an
             // argument wins.
             m.AddPlayAttempt(D(2025, 3, 12));
             m.AddPlayAttempt(D(2025, 3, 2));
             m.AddPlayAttempt(D(2025, 3, 12));
             m.SetPlayDate(D(2025, 3, 12));
             m.SetWinDate();
             m.SetWinDate(D(2025, 3, 12));  // already won: nothing saved
             m.SetWinDate(D(2025, 3, 2));
         },
         R"({"month_progresses":[{"month":3,"year":2025,"has_pass":false,"is_chests_claimed":[],)"
         R"("attempt_map":[1202,201],"won_days":[12,2]}],"version":6})"},
        {"the third chest and a pass", [](auto& m) {
             // Claiming index 2 fills the list up to it with false, giving three flags. The two
             // calls touch different months, so two entries appear, and two changes make version
             // 3.
             m.SetChestClaimed(D(2025, 2, 10), 2);
             m.SetPass(D(2025, 3, 1), true);
         },
         R"({"month_progresses":[{"month":2,"year":2025,"has_pass":false,"is_chests_claimed":[false,false,true],)"
         R"("attempt_map":[],"won_days":[]},{"month":3,"year":2025,"has_pass":true,"is_chests_claimed":[],)"
         R"("attempt_map":[],"won_days":[]}],"version":3})"},
    };
    for (const auto& c : cases) {
        // The prefs are emptied before Reload; the other way round the record would still hold the
        // months of the case before.
        Prefs::DeleteAll();
        Reload();
        EXPECT_EQ(Data().Serialize(), R"({"month_progresses":[],"version":1})") << c.name;
        c.ops(*daily);
        EXPECT_EQ(Stored<DailyChallengePersonalData>(), c.text) << c.name;
        // Read back as the next start reads it, and written again unchanged.
        Reload();
        EXPECT_EQ(Data().Serialize(), c.text) << c.name;
    }
    Prefs::DeleteAll();
    Reload();
    // The stored form has two digits for the attempts, so it stops at 99. Day 7 with 120 would be
    // 700 + 120 = 820, which reads as 20 attempts on day 8. Memory keeps the true 120 until the
    // next Reload.
    for (int i = 0; i < 120; ++i) daily->AddPlayAttempt(D(2025, 3, 7));
    EXPECT_EQ(daily->GetPlayAttempt(D(2025, 3, 7)), 120);  // in memory
    Reload();
    EXPECT_EQ(daily->GetPlayAttempt(D(2025, 3, 7)), 99);
}

// Deserialize drops the entries that cannot be right, keeps the rest, and returns false with a
// warning when it had to drop something.
TEST_F(DailyChallengeTest, StoredEntriesThatCannotBeRightAreIgnored) {
    struct Case {
        const char* name;
        std::string text;
        std::string months;  // the record's months as read
        bool clean;
    };
    auto month = [](const std::string& inner) { return R"({"month_progresses":[)" + inner + R"(],"version":4})"; };
    // Written with all fields in the order the record writes them, so the same text can serve as
    // input and as expected output.
    const std::string march = R"({"month":3,"year":2025,"has_pass":false,"is_chests_claimed":[],"attempt_map":[501],"won_days":[5]})";
    // In the attempts, 50 means day 0 and 3201 means day 32, so both go, while 3101 is a real 31
    // March. February 2025 loses day 29 and 2024 keeps it; a repeated 28 is kept once. Of two
    // entries for March the first stays, so the later pass is not taken over. The number 1 among
    // the chest flags is removed, not read as true, so [true,1,false] becomes [true,false].
    const std::vector<Case> cases = {
        {"whole", month(march), march, true},
        {"negative, zero-day and past-the-month attempts",
         month(R"({"month":3,"year":2025,"attempt_map":[-501,50,3201,501,3101],"won_days":[5]})"),
         R"({"month":3,"year":2025,"has_pass":false,"is_chests_claimed":[],"attempt_map":[501,3101],"won_days":[5]})",
         false},
        {"won days outside the month", month(R"({"month":2,"year":2025,"won_days":[0,29,28,-3,28]})"),
         R"({"month":2,"year":2025,"has_pass":false,"is_chests_claimed":[],"attempt_map":[],"won_days":[28]})", false},
        {"29 February of a leap year", month(R"({"month":2,"year":2024,"won_days":[29]})"),
         R"({"month":2,"year":2024,"has_pass":false,"is_chests_claimed":[],"attempt_map":[],"won_days":[29]})", true},
        {"no real month, a repeated month, a chest that is not a flag",
         month(R"({"month":13,"year":2025},{"year":2025},)" + march +
               R"(,{"month":3,"year":2025,"has_pass":true},{"month":4,"year":2025,"is_chests_claimed":[true,1,false]})"),
         march + R"(,{"month":4,"year":2025,"has_pass":false,"is_chests_claimed":[true,false],"attempt_map":[],"won_days":[]})",
         false},
    };
    for (const auto& c : cases) {
        DailyChallengePersonalData record;
        LogCapture log;
        EXPECT_EQ(record.Deserialize(c.text), c.clean) << c.name;
        std::string months;
        for (const auto& m : record.MonthProgresses) months += (months.empty() ? "" : ",") + ToJsonText(m.ToJson());
        EXPECT_EQ(months, c.months) << c.name;
        // The version is taken from the text as it stands, even when entries were dropped.
        EXPECT_EQ(record.Version, 4) << c.name;
        if (!c.clean) {
            EXPECT_GE(Lines(log, LogLevel::Warning, "[DailyChallengePersonalData]"), 1) << c.name;
        }
    }
    // A text that is not JSON changes nothing.
    DailyChallengePersonalData record;
    // The record first holds a good month, so the failed read that follows can show that months
    // and version are left as they were.
    ASSERT_TRUE(record.Deserialize(month(march)));
    LogCapture log;
    EXPECT_FALSE(record.Deserialize("{not json"));
    EXPECT_EQ(record.MonthProgresses.size(), 1u);
    EXPECT_EQ(record.Version, 4);
}

// A day is free, {None, 0}, when it is today and has no attempt yet, or when its month has the
// pass. Otherwise the replay price applies: 50 coins for Coin, and one video for Ads or any other
// kind.
TEST_F(DailyChallengeTest, PlayPrices) {
    struct Case {
        const char* name;
        D day;
        int attemptsToday;
        bool passForMarch;
        GameItemType costType;
        GameItem price;
    };
    const D today(2025, 3, 5, 12);
    // Today is matched by the whole calendar date: 23:59 on 5 March is still today at noon, while
    // 5 March of the year before is a past day and costs a video.
    const std::vector<Case> cases = {
        {"today, never played", D(2025, 3, 5), 0, false, GameItemType::Ads, {GameItemType::None, 0}},
        {"today, late in the day", D(2025, 3, 5, 23, 59), 0, false, GameItemType::Ads, {GameItemType::None, 0}},
        {"today once started", D(2025, 3, 5), 1, false, GameItemType::Ads, {GameItemType::Ads, 1}},
        {"today once started, coin price", D(2025, 3, 5), 1, false, GameItemType::Coin, {GameItemType::Coin, 50}},
        {"yesterday", D(2025, 3, 4), 0, false, GameItemType::Ads, {GameItemType::Ads, 1}},
        {"yesterday with the month's pass", D(2025, 3, 4), 0, true, GameItemType::Coin, {GameItemType::None, 0}},
        {"a day to come with the pass", D(2025, 3, 30), 0, true, GameItemType::Ads, {GameItemType::None, 0}},
        {"last year's 5 March", D(2024, 3, 5), 0, false, GameItemType::Ads, {GameItemType::Ads, 1}},
        {"any other price kind is a video", D(2025, 3, 4), 0, false, GameItemType::Hammer, {GameItemType::Ads, 1}},
    };
    for (const auto& c : cases) {
        Prefs::DeleteAll();
        Reload();
        // The clock is set before attempts and passes are recorded, so that they meet the day the
        // case calls today.
        SetNow(today);
        daily->SetReplayCostType(c.costType);
        for (int i = 0; i < c.attemptsToday; ++i) daily->AddPlayAttempt(today);
        if (c.passForMarch) daily->SetPass(today, true);
        EXPECT_EQ(daily->GetPlayReq(c.day), c.price) << c.name;
    }
    // The debug day offset moves "today".
    Prefs::DeleteAll();
    Reload();
    // The clock still stands at 5 March from the loop, so one added day makes the 6th free and
    // turns the 5th into a past day with a price.
    DateTimeExtension::SetDebugDayAddSource([] { return 1; });
    daily->SetReplayCostType(GameItemType::Ads);
    EXPECT_EQ(daily->GetPlayReq(D(2025, 3, 6)), GameItem(GameItemType::None, 0));
    EXPECT_EQ(daily->GetPlayReq(D(2025, 3, 5)), GameItem(GameItemType::Ads, 1));
}

// The search starts at the last open day of the reference's month: today in the current month, the
// month's last day in an earlier month or with a pass. It then steps back over won days, and into
// earlier months, down to the first day of the fifth month before. Nothing left gives an empty
// optional.
TEST_F(DailyChallengeTest, LatestPlayableDayAcrossMonthEnds) {
    struct Case {
        const char* name;
        D now;
        std::function<void(DailyChallengeTest&)> setup;
        D ref;
        std::optional<D> expected;
    };
    // The reference chooses a month, not a day: 10 February 2025 answers with the 28th. From March
    // 2025 the oldest month is October 2024, also when today is the 31st, so winning everything
    // from 2 October on leaves 1 October and a reference in September finds nothing. June 2031
    // without a pass falls back to today.
    const std::vector<Case> cases = {
        {"today", D(2025, 3, 5, 12), nullptr, D(2025, 3, 5), D(2025, 3, 5)},
        {"today won", D(2025, 3, 5, 12), [](auto& t) { t.WinDays(D(2025, 3, 5), D(2025, 3, 5)); }, D(2025, 3, 5),
         D(2025, 3, 4)},
        {"a pass opens the month's last day", D(2025, 3, 5, 12), [](auto& t) { t.daily->SetPass(D(2025, 3, 1), true); },
         D(2025, 3, 5), D(2025, 3, 31)},
        {"a pass, its last day won", D(2025, 3, 5, 12),
         [](auto& t) {
             t.daily->SetPass(D(2025, 3, 1), true);
             t.WinDays(D(2025, 3, 31), D(2025, 3, 31));
         },
         D(2025, 3, 5), D(2025, 3, 30)},
        {"1 March won: back to 28 February", D(2025, 3, 1, 8), [](auto& t) { t.WinDays(D(2025, 3, 1), D(2025, 3, 1)); },
         D(2025, 3, 1), D(2025, 2, 28)},
        {"1 March won in a leap year: 29 February", D(2024, 3, 1, 8),
         [](auto& t) { t.WinDays(D(2024, 3, 1), D(2024, 3, 1)); }, D(2024, 3, 1), D(2024, 2, 29)},
        {"1 January won: back into last year", D(2025, 1, 1, 0, 30),
         [](auto& t) { t.WinDays(D(2025, 1, 1), D(2025, 1, 1)); }, D(2025, 1, 1), D(2024, 12, 31)},
        {"a calendar month before this one", D(2025, 3, 5, 12), nullptr, D(2025, 2, 10), D(2025, 2, 28)},
        {"a whole month won reaches the month before", D(2025, 3, 5, 12),
         [](auto& t) { t.WinDays(D(2025, 2, 1), D(2025, 3, 5)); }, D(2025, 3, 5), D(2025, 1, 31)},
        {"everything from five months back won", D(2025, 3, 5, 12),
         [](auto& t) { t.WinDays(D(2024, 10, 1), D(2025, 3, 5)); }, D(2025, 3, 5), std::nullopt},
        {"the oldest month's first day is still playable", D(2025, 3, 5, 12),
         [](auto& t) { t.WinDays(D(2024, 10, 2), D(2025, 3, 5)); }, D(2025, 3, 5), D(2024, 10, 1)},
        {"on the 31st the oldest month is counted by calendar", D(2025, 3, 31, 23),
         [](auto& t) { t.WinDays(D(2024, 10, 2), D(2025, 3, 31)); }, D(2025, 3, 31), D(2024, 10, 1)},
        {"a month years ahead without a pass", D(2025, 3, 5, 12), nullptr, D(2031, 6, 1), D(2025, 3, 5)},
        {"a month before the oldest", D(2025, 3, 5, 12), nullptr, D(2024, 9, 30), std::nullopt},
    };
    for (const auto& c : cases) {
        Prefs::DeleteAll();
        Reload();
        SetNow(c.now);
        // Cases without preparation hold a null function, and calling an empty std::function would
        // throw.
        if (c.setup) c.setup(*this);
        const std::optional<D> got = daily->GetPlayableDate(c.ref);
        EXPECT_EQ(got.has_value(), c.expected.has_value()) << c.name;
        if (got && c.expected) {
            EXPECT_EQ(got->ToString(), c.expected->ToString()) << c.name;
        }
        // The search makes no records for the months it skips whole.
        EXPECT_LE(Data().MonthProgresses.size(), 7u) << c.name;
    }
}

// The pair says whether the calendar can go back and forward from the given date's month. Months
// are compared, not days or spans of days.
TEST_F(DailyChallengeTest, CalendarNavigationSpansThisMonthAndFiveBefore) {
    struct Case {
        D now, date;
        bool back, forward;
    };
    // For March 2025 the span is October to March: March can only go back, October only forward,
    // December both ways. For January 2025 it crosses the year and ends at August 2024.
    const std::vector<Case> cases = {
        {D(2025, 3, 5), D(2025, 3, 20), true, false},  {D(2025, 3, 5), D(2024, 10, 1), false, true},
        {D(2025, 3, 5), D(2024, 12, 31), true, true},  {D(2025, 3, 31), D(2024, 10, 31), false, true},
        {D(2025, 1, 1), D(2024, 12, 1), true, true},   {D(2025, 1, 1), D(2024, 8, 1), false, true},
    };
    for (const auto& c : cases) {
        SetNow(c.now);
        EXPECT_EQ(daily->CanNavigate(c.date), std::make_pair(c.back, c.forward)) << c.date.ToString();
    }
}

// The index is the day of the year, counted from 0, modulo the pool size. 31 December 2024 is day
// 365 from 0, and 365 % 30 = 5; 1 March has index 60 % 30 = 0 in a leap year and 59 % 30 = 29 in
// others.
TEST_F(DailyChallengeTest, TheLevelOfADayIsItsCalendarDayOfTheYear) {
    daily->SetLevelPrefabs(TinyLevels(30));
    struct Case {
        D date;
        int index;
    };
    const std::vector<Case> cases = {
        {D(2024, 1, 1), 0},   {D(2024, 1, 1, 23, 59, 59, 999), 0}, {D(2024, 12, 31), 365 % 30},
        {D(2024, 12, 31, 23, 59, 59, 999), 5}, {D(2023, 12, 31), 364 % 30}, {D(2024, 3, 1), 60 % 30},
        {D(2025, 3, 1), 59 % 30},
    };
    for (const auto& c : cases) EXPECT_EQ(daily->GetPrefabIndex(c.date), c.index) << c.date.ToString();
    // Without a play date the index is -1, which must not be used to look into the pool.
    // GetLevelPrefab() goes by today instead: 63 % 30 = 3, hence L3.
    EXPECT_EQ(daily->GetPrefabIndex(), -1);
    // Without a play day the level asked for is today's (5 March 2025, day 63), never index -1.
    ASSERT_NE(daily->GetLevelPrefab(), nullptr);
    EXPECT_EQ(daily->GetLevelPrefab()->Name(), "L3");
    // From here on the calls without a date follow the play date, while a date passed in still
    // takes precedence.
    daily->SetPlayDate(D(2024, 12, 31));
    EXPECT_EQ(daily->GetPrefabIndex(), 5);
    EXPECT_EQ(daily->GetLevelPrefab()->Name(), "L5");
    EXPECT_EQ(daily->GetLevelPrefab(D(2024, 1, 1))->Name(), "L0");
}

// The device in a zone with summer time: the game clock is the local wall
// clock, so the day of the year (and the day's level) changes exactly at local
// midnight, on the 23-hour and the 25-hour day as on any other.
TEST_F(DailyChallengeTest, DaysOfTwentyThreeOrTwentyFiveHoursChangeNothing) {
    // The old value is copied to a string at once, because setenv may invalidate the text getenv
    // returned. The pointer itself is used later just to tell an unset variable from a set one.
    const char* oldTz = std::getenv("TZ");
    const std::string saved = oldTz ? oldTz : "";
    // A POSIX zone rule that needs no zone database: one hour ahead of UTC, with summer time from
    // the last Sunday of March to the last Sunday of October. tzset makes the C library read it.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    // Removes any fixed offset, so the local time comes from the zone just set and really shifts
    // between the two offsets.
    DateTime::SetUtcOffsetOverride(std::nullopt);
    // With 366 levels the modulo never wraps, so the index is the day of the year itself and a
    // wrong day cannot hide.
    daily->SetLevelPrefabs(TinyLevels(366));
    struct Case {
        D fromUtc;  // an hour every step for 80 hours
        std::vector<std::pair<D, int>> days;  // local date and its index
    };
    // Both starts are local midnight: 23:00 UTC is 00:00 on 30 March at one hour ahead, 22:00 UTC
    // is 00:00 on 26 October at two. In March 24 + 23 + 24 = 71 hours pass before 2 April, in
    // October 24 + 25 + 24 = 73 before the 29th, so 80 steps reach the fourth date in both.
    const std::vector<Case> cases = {
        {D(2024, 3, 29, 23), {{D(2024, 3, 30), 89}, {D(2024, 3, 31), 90}, {D(2024, 4, 1), 91}, {D(2024, 4, 2), 92}}},
        {D(2024, 10, 25, 22), {{D(2024, 10, 26), 299}, {D(2024, 10, 27), 300}, {D(2024, 10, 28), 301}, {D(2024, 10, 29), 302}}},
    };
    for (const auto& c : cases) {
        std::vector<std::pair<D, int>> seen;
        for (int h = 0; h < 80; ++h) {
            // The step is made in epoch seconds, so a step is one real hour even where the local
            // clock jumps or repeats an hour.
            SetNowEpoch(DateTimeExtension::ToEpoch64(c.fromUtc) + h * 3600);
            const D local = DateTimeExtension::GetGameNow();
            const int index = daily->GetPrefabIndex(local);
            // A new entry is made when the local date changes; within a date the index must stay
            // the same. A date that came back would add a fifth entry and fail the comparison
            // below.
            if (seen.empty() || seen.back().first != local.Date()) {
                seen.emplace_back(local.Date(), index);
            } else {
                EXPECT_EQ(seen.back().second, index) << local.ToString();
            }
        }
        EXPECT_EQ(seen, c.days) << c.fromUtc.ToString();
    }
    // Puts the zone back for the tests that follow, unsetting it if it was not set. The checks
    // above are EXPECTs, which do not leave the function, so this part is reached when they fail.
    if (oldTz) setenv("TZ", saved.c_str(), 1);
    else unsetenv("TZ");
    tzset();
}

// The draws are random in order but go through the whole pool before a level repeats. Three draws
// from three levels must therefore give all three names, round after round.
TEST_F(DailyChallengeTest, RandomLevelsGoRoundThePoolWithoutRepeats) {
    Random::Shared().InitState(7);
    for (int round = 0; round < 4; ++round) {
        std::set<std::string> names;
        for (int i = 0; i < 3; ++i) names.insert(daily->GetRandomLevel()->Name());
        EXPECT_EQ(names, (std::set<std::string>{"L0", "L1", "L2"})) << round;
    }
    // A new pool starts a new cycle.
    daily->GetRandomLevel();
    // The draw just before leaves the old cycle partly used. Two draws from the new pool must
    // still give both its levels, which shows that nothing of the old cycle is carried over.
    daily->SetLevelPrefabs(TinyLevels(2, "N"));
    std::set<std::string> names{daily->GetRandomLevel()->Name(), daily->GetRandomLevel()->Name()};
    EXPECT_EQ(names, (std::set<std::string>{"N0", "N1"}));
    // The special levels of the main mode draw from it.
    ASSERT_NE(MainLevelLinks::DailyChallenge(), nullptr);
    EXPECT_NE(MainLevelLinks::DailyChallenge()->GetRandomLevel(), nullptr);
}

// With no levels the lookups return null and log an error instead of reading outside the pool, and
// the index of a day is 0, since a modulo by zero has no result.
TEST_F(DailyChallengeTest, AnEmptyPoolMeansNoDailyLevel) {
    LogCapture log;
    daily->SetLevelPrefabs({});
    EXPECT_EQ(Lines(log, LogLevel::Error, "[GameDailyChallengeManager] the level pool is empty"), 1);
    EXPECT_EQ(daily->GetRandomLevel(), nullptr);
    EXPECT_EQ(daily->GetLevelPrefab(D(2025, 3, 5)), nullptr);
    EXPECT_EQ(daily->GetPrefabIndex(D(2025, 3, 5)), 0);
    EXPECT_EQ(daily->GetLevelPrefabByNumber(1), nullptr);
    EXPECT_EQ(daily->GetLevelPrefab(), nullptr);  // no play date either: today's, of an empty pool
    // The total for the whole sequence since the capture began, including the line logged when the
    // empty pool was set.
    EXPECT_EQ(log.Count("[GameDailyChallengeManager]"), 5);
    // Pools with holes lose only the holes.
    daily->SetLevelPrefabs({TinyLevel("A"), nullptr, TinyLevel("B")});
    EXPECT_EQ(daily->LevelPrefabs().size(), 2u);
}

// Level numbers count from 1, so the index is (n - 1) % 3: 4 gives 0 and 3001 gives 3000 % 3 = 0.
// Numbers below 1 read as the first level.
TEST_F(DailyChallengeTest, LevelsByNumberLoopOverThePool) {
    const std::vector<std::pair<int, std::string>> cases = {{-3, "L0"}, {0, "L0"}, {1, "L0"}, {2, "L1"},
                                                            {3, "L2"},  {4, "L0"}, {3001, "L0"}};
    for (const auto& [n, name] : cases) EXPECT_EQ(daily->GetLevelPrefabByNumber(n)->Name(), name) << n;
}

// A pass belongs to a month, so 20 March adds nothing after 5 March and raises no second call.
// Switching it off raises none either. The callback receives the date that was passed in, not the
// first of the month.
TEST_F(DailyChallengeTest, PassesRaiseTheirCallbackOnlyWhenNewlyOn) {
    std::vector<std::vector<D>> raised;
    daily->PassActivatedCallback.Add(daily, [&](const std::vector<D>& dates) { raised.push_back(dates); });
    daily->SetPass(D(2025, 3, 5), true);
    daily->SetPass(D(2025, 3, 20), true);
    daily->SetPass(D(2025, 3, 20), false);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0], std::vector<D>{D(2025, 3, 5)});
    EXPECT_FALSE(daily->GetMonthProgress(D(2025, 3, 1)).HasPass());

    // An empty list raises nothing. In the next one 9 January falls in the month that 2 January
    // has just opened, so it is left out and the two months arrive together in one call.
    daily->SetPasses({}, true);
    daily->SetPasses({D(2025, 1, 2), D(2025, 2, 2), D(2025, 1, 9)}, true);
    ASSERT_EQ(raised.size(), 2u);
    EXPECT_EQ(raised[1], (std::vector<D>{D(2025, 1, 2), D(2025, 2, 2)}));

    // All passes follow the device clock, not the game clock, and step back
    // by calendar months: from the 31st every month is its own.
    raised.clear();
    Prefs::DeleteAll();
    Reload();
    SetNow(D(2025, 3, 31, 10));
    // Forty days on from 31 March the game clock shows 10 May, while the device clock stays in
    // March. The six months must therefore begin with March, and May must stay without a pass.
    DateTimeExtension::SetDebugDayAddSource([] { return 40; });
    daily->SetAllPasses(true);
    ASSERT_EQ(raised.size(), 1u);
    std::vector<std::string> months;
    for (const D& d : raised[0]) months.push_back(std::to_string(d.Year()) + "-" + std::to_string(d.Month()));
    EXPECT_EQ(months, (std::vector<std::string>{"2025-3", "2025-2", "2025-1", "2024-12", "2024-11", "2024-10"}));
    EXPECT_FALSE(daily->GetMonthProgress(D(2025, 5, 1)).HasPass());
    // All six are already on, so a repeat activates nothing and raises no callback.
    daily->SetAllPasses(true);
    EXPECT_EQ(raised.size(), 1u);
}

// The list of chest flags grows as needed: claiming index 2 first creates two false flags before
// it.
TEST_F(DailyChallengeTest, ChestsOfTheMonth) {
    DailyChallengeMonthProgress m(3, 2025);
    m.SetIsChestClaimed(2, true);
    EXPECT_EQ(m.IsChestsClaimed(), (std::vector<bool>{false, false, true}));
    LogCapture log;
    // A bad index is refused with one log line before the list grows; 1 << 30 would otherwise ask
    // for about a billion flags.
    for (int bad : {-1, 3, 1 << 30}) m.SetIsChestClaimed(bad, true);
    EXPECT_EQ(log.Count("[DailyChallengeMonthProgress] there is no chest"), 3);
    EXPECT_EQ(m.IsChestsClaimed().size(), 3u);
    // Reading is lenient where writing is not: an index outside the list is simply not claimed.
    for (auto [index, claimed] : std::vector<std::pair<int, bool>>{{-1, false}, {0, false}, {2, true}, {7, false}})
        EXPECT_EQ(m.IsChestClaimed(index), claimed) << index;
    EXPECT_TRUE(daily->GetChestReward(3).empty());
    EXPECT_TRUE(daily->GetChestReward(-1).empty());
}

// The hot-case reminder asks through its own seam whether a day is won.
TEST_F(DailyChallengeTest, AWonDayReadsAsWonThroughTheReminderSeam) {
    // Called through the interface, as a caller that knows nothing of the manager would. 12 April
    // shares its day number with the won 12 March, so the month has to be matched as well.
    IDailyChallengeDayWon& seam = *daily;
    daily->SetWinDate(D(2025, 3, 12));
    EXPECT_TRUE(seam.IsDayWon(D(2025, 3, 12)));
    EXPECT_FALSE(seam.IsDayWon(D(2025, 3, 11)));
    EXPECT_FALSE(seam.IsDayWon(D(2025, 4, 12)));
}

// The unlock popup is due while the feature is enabled, the popup has not been marked as shown and
// no attempt has been recorded. The first attempt ends it even with the shown mark cleared.
TEST_F(DailyChallengeTest, PopupConditions) {
    GameConfig::DailyChallengeEnable = false;
    EXPECT_FALSE(daily->IsNeedShowUnlockPopup());
    GameConfig::DailyChallengeEnable = true;
    EXPECT_TRUE(daily->IsNeedShowUnlockPopup());
    daily->SetUnlockPopupShown(true);
    EXPECT_EQ(Prefs::GetInt("PrefKey_DailyChallengeUnlockPopupShown", 0), 1);
    EXPECT_FALSE(daily->IsNeedShowUnlockPopup());
    daily->SetUnlockPopupShown(false);
    EXPECT_TRUE(daily->IsNeedShowUnlockPopup());
    daily->AddPlayAttempt(D(2025, 3, 5));
    EXPECT_FALSE(daily->IsNeedShowUnlockPopup());

    struct Case {
        int ref, level;
        bool shown, todayWon, remind;
    };
    // A reminder is due from three levels past the reference: 15 + 3 = 18 is enough and 17 is not.
    // Having been shown already, or having won today, holds it back at level 30 as well.
    const std::vector<Case> cases = {
        {15, 17, false, false, false}, {15, 18, false, false, true}, {15, 30, false, true, false},
        {15, 30, true, false, false},  {0, 3, false, false, true},   {0, 2, false, false, false},
    };
    for (const auto& c : cases) {
        Prefs::DeleteAll();
        Reload();
        // Set after the wipe and Reload, which would otherwise take the reference and the shown
        // mark away again.
        daily->SetRemindRefLevelNumber(c.ref);
        daily->SetRemindPopupShown(c.shown);
        if (c.todayWon) daily->SetWinDate(D(2025, 3, 5));
        SetMainLevel(c.level);
        EXPECT_EQ(daily->IsNeedRemind(), c.remind) << c.ref << " " << c.level;
        // A reference of 0 counts as not set, yet the reminder still measures from it: level 3 is
        // due, level 2 is not.
        EXPECT_EQ(daily->HasSetRemindRefLevelNumber(), c.ref > 0);
    }
}

// The feature opens at level 15 and stays closed at any level while disabled. A purchase also
// needs the device's current month to be without a pass.
TEST_F(DailyChallengeTest, UnlockAndPurchase) {
    struct Case {
        bool enabled;
        int level;
        bool devicePass;
        bool unlocked, canPurchase;
    };
    const std::vector<Case> cases = {
        {true, 14, false, false, false}, {true, 15, false, true, true}, {false, 40, false, false, false},
        {true, 40, true, true, false},
    };
    for (const auto& c : cases) {
        Prefs::DeleteAll();
        Reload();
        GameConfig::DailyChallengeEnable = c.enabled;
        SetMainLevel(c.level);
        // The game clock is a month ahead: the purchase test reads the device's month.
        DateTimeExtension::SetDebugDayAddSource([] { return 31; });
        // The pass goes to the device's month, March, while the game clock is already in April.
        // Had the purchase test read the game's month, the last case would find no pass and allow
        // the purchase.
        if (c.devicePass) daily->SetPass(DateTime::Now(), true);
        EXPECT_EQ(daily->IsFeatureUnlocked(), c.unlocked) << c.level;
        EXPECT_EQ(daily->CanPurchase(), c.canPurchase) << c.level;
    }
}

// Loads the shipped values first, then a set with deliberate mistakes, to show that bad entries
// are reported and left out while the good ones still apply.
TEST_F(DailyChallengeTest, TheShippedTemplateLoadsItsPoolAndRewards) {
    LogCapture log;
    daily->ApplyValues(LoadTemplate<GameDailyChallengeManager::Values>(GameDailyChallengeManager::TemplateName));
    EXPECT_EQ(Lines(log, LogLevel::Error), 0);
    EXPECT_GE(daily->LevelPrefabs().size(), 3u);
    EXPECT_EQ(daily->UnlockLevelNumber(), 15);
    EXPECT_EQ(daily->PrevMonthAvailableCount(), 5);
    EXPECT_FALSE(daily->GetLevelReward().empty());
    for (int chest = 0; chest < 3; ++chest) EXPECT_FALSE(daily->GetChestReward(chest).empty()) << chest;

    // A template naming levels that are not there keeps the others, each miss one line.
    GameDailyChallengeManager::Values values;
    // Two of the four names load. The unknown name and the empty one are logged separately, the
    // empty one by its position in the list, 2.
    values._levelPrefabs = {"Level_04", "NoSuchLevel", "", "Level_05"};
    values._prevMonthAvailableCount = -2;
    // The entry of kind None and the one whose range starts at 0 give no reward. What is left is
    // 20 coins, with both ends of its range equal, so the amount is certain.
    values._winRewardGens = {GameItemGen(GameItemType::None, {5, 5}), GameItemGen(GameItemType::Coin, {0, 10}),
                             GameItemGen(GameItemType::Coin, {20, 20})};
    // Drops the lines of the shipped template, so the counts below belong to the second set alone.
    log.Clear();
    daily->ApplyValues(values);
    EXPECT_EQ(daily->LevelPrefabs().size(), 2u);
    EXPECT_EQ(Lines(log, LogLevel::Error, "\"NoSuchLevel\" did not load"), 1);
    EXPECT_EQ(Lines(log, LogLevel::Error, "_levelPrefabs[2]: no level template named"), 1);
    EXPECT_EQ(Lines(log, LogLevel::Error, "_prevMonthAvailableCount -2 is below 0"), 1);
    EXPECT_EQ(daily->PrevMonthAvailableCount(), 0);
    ASSERT_EQ(daily->GetLevelReward().size(), 1u);
    EXPECT_EQ(*daily->GetLevelReward()[0], GameItem(GameItemType::Coin, 20));
    // Changes the amount of the coin reward in place; the list still starts with the same kind of
    // item.
    daily->SetWinLevelRewardCoin(35);
    EXPECT_EQ(*daily->GetLevelReward()[0], GameItem(GameItemType::Coin, 35));
}

// Consecutive days have consecutive indices modulo the pool size, so a month repeats no index if
// the pool is at least as long as the month, even where the index wraps to 0. Names are compared,
// so the same level listed twice would also be noticed.
TEST_F(DailyChallengeTest, TheShippedPoolGivesEveryDayOfAMonthItsOwnLevel) {
    auto* shipped = Add<GameDailyChallengeManager>("Shipped");
    shipped->ApplyValues(LoadTemplate<GameDailyChallengeManager::Values>(GameDailyChallengeManager::TemplateName));
    // The longest month has 31 days. An ASSERT stops here with a smaller pool, which could not
    // pass the loop, and an empty one would make the name lookup below go through null.
    ASSERT_GE(shipped->LevelPrefabs().size(), 31u);
    // Months of 31 and 29 days, from the start, the leap February and the end of a year, so that
    // the indices lie in different parts of the pool.
    for (const D& first : {D(2025, 1, 1), D(2025, 3, 1), D(2024, 2, 1), D(2025, 12, 1)}) {
        std::set<std::string> names;
        const int days = DateTime::DaysInMonth(first.Year(), first.Month());
        for (int d = 0; d < days; ++d) names.insert(shipped->GetLevelPrefab(first.AddDays(d))->Name());
        EXPECT_EQ(names.size(), static_cast<size_t>(days)) << first.ToString();
    }
}

} // namespace
