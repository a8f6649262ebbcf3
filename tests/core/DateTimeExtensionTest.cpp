/*
 * Checks calendar dates, time spans, epoch stamps, month keys and the game clock with tables of
 * inputs and expected results, mostly at the edges where values clamp, truncate or roll over. The
 * conversion tests work on fixed values and touch no clock. The clock tests go through
 * GameClockTest, which replaces three process-wide sources: the device time, the zone offset and
 * the debug day offset. A reading starts as device time, gains the zone offset to become local
 * time, then gains the day offset, so each override must be cleared before the next test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <limits>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/DateTimeExtension.h"
#include "core/IntExtension.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace {

using D = DateTime;

// Pins the device clock and zone, and clears the day offset, for one test.
class GameClockTest : public ::testing::Test {
protected:
    // Starts every test at offset zero, so local time equals UTC whatever zone the machine is in;
    // a test may set another offset afterwards.
    void SetUp() override { DateTime::SetUtcOffsetOverride(0); }
    void TearDown() override {
        eng::WallClock::Override(nullptr);
        DateTime::SetUtcOffsetOverride(std::nullopt);
        DateTimeExtension::SetDebugDayAddSource(nullptr);
    }
    void SetDeviceUnixSeconds(int64_t s) {
        // Captures the seconds by value, because the clock keeps this function and calls it after
        // SetDeviceUnixSeconds has returned.
        eng::WallClock::Override([s] { return std::chrono::system_clock::time_point(std::chrono::seconds(s)); });
    }
};

TEST(DateTimeTest, CalendarPartsRoundTrip) {
    struct Case {
        int y, mo, d, h, mi, s, ms, dow;
    };
    // Days of the week count from Sunday as 0, so Thursday 1 January 1970 is 4. The rows cover
    // both ends of the calendar, a leap day and the last second that fits a signed 32-bit stamp.
    const std::vector<Case> cases = {
        {1, 1, 1, 0, 0, 0, 0, 1},           // the first representable day, a Monday
        {1970, 1, 1, 0, 0, 0, 0, 4},
        {2000, 2, 29, 12, 30, 15, 250, 2},
        {2038, 1, 19, 3, 14, 7, 999, 2},
        {9999, 12, 31, 23, 59, 59, 999, 5},
    };
    for (const auto& c : cases) {
        D t(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms);
        EXPECT_EQ(t.Year(), c.y);
        EXPECT_EQ(t.Month(), c.mo);
        EXPECT_EQ(t.Day(), c.d);
        EXPECT_EQ(t.Hour(), c.h);
        EXPECT_EQ(t.Minute(), c.mi);
        EXPECT_EQ(t.Second(), c.s);
        EXPECT_EQ(t.Millisecond(), c.ms);
        EXPECT_EQ(t.DayOfWeek(), c.dow) << t.ToString();
    }
    // Out-of-range arithmetic clamps instead of wrapping.
    EXPECT_EQ(D::MaxValue().AddDays(1), D::MaxValue());
    EXPECT_EQ(D::MinValue().AddSeconds(-1), D::MinValue());
    // A day the month does not have is pulled back to its last day, not carried into March.
    EXPECT_EQ(D(2023, 2, 30), D(2023, 2, 28));
    // 31 January plus one month would be 31 February, so the day drops to 29, the last one in leap
    // year 2024.
    EXPECT_EQ(D(2024, 1, 31).AddMonths(1), D(2024, 2, 29));
}

TEST(TimeSpanTest, SpansAndSecondSumsSaturateAtTheLimits) {
    using T = TimeSpan;
    // Spans count milliseconds in 64 bits, so these two are the values every overflow must stop
    // at.
    const T top(INT64_MAX), bottom(INT64_MIN);
    struct Case {
        const char* what;
        T got, want;
    };
    // 9.3e15 seconds is 9.3e18 milliseconds, just above the 64-bit limit of about 9.22e18. The
    // negated bottom would be one more than the top, so it stops there too. The ordinary row is
    // 93784005 ms for 1 day, 2 h, 3 min, 4 s and 5 ms, less 1000, which gives 93783005.
    const std::vector<Case> cases = {
        {"seconds past the range", T::FromSeconds(9'300'000'000'000'000), top},
        {"the largest seconds", T::FromSeconds(INT64_MAX), top},
        {"the smallest seconds", T::FromSeconds(INT64_MIN), bottom},
        {"days", T::FromDays(INT64_MAX / 1000), top},
        {"parts", T::FromParts(INT64_MAX, 1, 1, 1, 1), top},
        {"parts below", T::FromParts(INT64_MIN, 0, 0, 0, -1), bottom},
        {"sum", top + T(1), top},
        {"difference", bottom - T(1), bottom},
        {"difference upwards", top - bottom, top},
        {"negated bottom", -bottom, top},
        {"ordinary", T::FromParts(1, 2, 3, 4, 5) - T::FromSeconds(1), T(93'783'005)},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
    EXPECT_EQ(T::SaturatedAdd(INT64_MAX, 1), INT64_MAX);
    EXPECT_EQ(T::SaturatedAdd(INT64_MIN, -1), INT64_MIN);
    // Subtracting a present-day stamp from the smallest value must stay at the bottom; wrapping
    // round would make it a huge positive number.
    EXPECT_EQ(T::SaturatedSub(INT64_MIN, 1798583481), INT64_MIN);
    EXPECT_EQ(T::SaturatedSub(INT64_MAX, -5), INT64_MAX);
    EXPECT_EQ(T::SaturatedSub(1798583581, 1798583481), 100);
    EXPECT_EQ(T::SaturatedMul(INT64_MIN, -1), INT64_MAX);
    EXPECT_EQ(T::SaturatedMul(-4, 5), -20);
}

TEST(DateTimeExtensionTest, EpochIsWallClockSecondsClampedTo32Bits) {
    struct Case {
        D date;
        int32_t epoch;
        bool clamped;
    };
    // Fractions are cut toward zero: half a second before 1970 is -0.5 and gives 0, one and a half
    // is -1.5 and gives -1. The rows one second apart in 2038 and 1901 show the last value that
    // fits and the first that is clamped.
    const std::vector<Case> cases = {
        {D(1970, 1, 1, 0, 0, 10), 10, false},
        {D(1970, 1, 1), 0, false},
        {D(1969, 12, 31, 23, 59, 59, 500), 0, false},  // truncated toward zero
        {D(1969, 12, 31, 23, 59, 58, 500), -1, false},
        {D(2025, 12, 1, 9, 5, 3), 1764579903, false},
        {D(2038, 1, 19, 3, 14, 7, 999), INT32_MAX, false},
        {D(2038, 1, 19, 3, 14, 8), INT32_MAX, true},
        {D(2100, 1, 1), INT32_MAX, true},
        {D(1901, 12, 13, 20, 45, 52), INT32_MIN, false},
        {D(1901, 12, 13, 20, 45, 51), INT32_MIN, true},
        {D::MinValue(), INT32_MIN, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateTimeExtension::ToEpoch(c.date), c.epoch) << c.date.ToString();
        // The 64-bit stamp is not clamped, so it differs from the expected 32-bit one exactly when
        // the value did not fit.
        EXPECT_EQ(DateTimeExtension::ToEpoch64(c.date) != c.epoch, c.clamped) << c.date.ToString();
    }
    EXPECT_EQ(DateTimeExtension::ToEpoch64(D(2038, 1, 19, 3, 14, 8)), int64_t{INT32_MAX} + 1);
}

TEST(DateTimeExtensionTest, EpochToDateTimeInvertsToEpoch) {
    // Whole seconds only, since a fraction would be cut on the way back and the round trip could
    // not be exact.
    for (int64_t s : {int64_t{0}, int64_t{10}, int64_t{-1}, int64_t{1764579903}, int64_t{INT32_MAX}, int64_t{INT32_MIN}}) {
        D d = IntExtension::EpochToDateTime(s);
        EXPECT_EQ(DateTimeExtension::ToEpoch(d), s);
    }
    EXPECT_EQ(IntExtension::EpochToDateTime(INT32_MAX), D(2038, 1, 19, 3, 14, 7));
    // A hostile stored value far outside the calendar lands on its edge.
    EXPECT_EQ(IntExtension::EpochToDateTime(INT64_MAX), D::MaxValue());
    EXPECT_EQ(IntExtension::EpochToDateTime(INT64_MIN), D::MinValue());
}

TEST(DateTimeExtensionTest, MonthBoundsAndDayTimes) {
    struct Case {
        D date, maxDay, minDay;
    };
    // A year divisible by 100 has its leap day only if 400 divides it too, hence 28 days in
    // February 1900 and 29 in 2000. The bounds come back at midnight even when the input has a
    // time of day.
    const std::vector<Case> cases = {
        {D(2024, 2, 10, 15, 0, 0), D(2024, 2, 29), D(2024, 2, 1)},  // leap year
        {D(2023, 2, 28, 23, 59, 59), D(2023, 2, 28), D(2023, 2, 1)},
        {D(1900, 2, 5), D(1900, 2, 28), D(1900, 2, 1)},            // century, no leap day
        {D(2000, 2, 5), D(2000, 2, 29), D(2000, 2, 1)},            // 400-year leap day
        {D(2025, 12, 31, 12, 0, 0), D(2025, 12, 31), D(2025, 12, 1)},
        {D(2025, 4, 1), D(2025, 4, 30), D(2025, 4, 1)},
        {D(2038, 1, 19, 3, 14, 8), D(2038, 1, 31), D(2038, 1, 1)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateTimeExtension::NewMaxDay(c.date), c.maxDay) << c.date.ToString();
        EXPECT_EQ(DateTimeExtension::NewMinDayAndTime(c.date), c.minDay) << c.date.ToString();
        D day = D(c.date.Year(), c.date.Month(), c.date.Day());
        EXPECT_EQ(DateTimeExtension::NewMinTime(c.date), day);
        EXPECT_EQ(DateTimeExtension::NewResetTime(c.date), day);
        EXPECT_EQ(DateTimeExtension::NewMaxTime(c.date), D(c.date.Year(), c.date.Month(), c.date.Day(), 23, 59, 59, 999));
        // The key is the year times 100 plus the month, so February 2024 is 202402.
        EXPECT_EQ(DateTimeExtension::ToMonthYear(c.date), c.date.Year() * 100 + c.date.Month());
    }
}

TEST(DateTimeExtensionTest, SameDayMonthAndMonthDiff) {
    struct Case {
        D a, b;
        bool sameDay, sameMonth;
        int diff;
    };
    // The difference is the first date minus the second in calendar months, ignoring days: 15
    // January 2026 against 31 December 2025 is 12 + (1 - 12) = 1 though they are 15 days apart,
    // and January 2030 against June 2025 is 60 + (1 - 6) = 55.
    const std::vector<Case> cases = {
        {D(2026, 1, 15), D(2025, 12, 31), false, false, 1},
        {D(2025, 12, 31), D(2026, 1, 15), false, false, -1},
        {D(2025, 3, 3, 0, 0, 0), D(2025, 3, 3, 23, 59, 59, 999), true, true, 0},
        {D(2025, 3, 3), D(2025, 3, 4), false, true, 0},
        {D(2025, 3, 3), D(2024, 3, 3), false, false, 12},
        {D(2030, 1, 1), D(2025, 6, 1), false, false, 55},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateTimeExtension::IsSameDay(c.a, c.b), c.sameDay) << c.a.ToString() << " / " << c.b.ToString();
        EXPECT_EQ(DateTimeExtension::IsSameMonthYear(c.a, c.b), c.sameMonth);
        EXPECT_EQ(DateTimeExtension::MonthDiff(c.a, c.b), c.diff);
    }
}

TEST(DateTimeExtensionTest, MonthYearToDateTime) {
    struct Case {
        int key;
        D date;
        bool warns;
    };
    // A month part below 1 becomes January silently, as in 202500, while one above 12 becomes
    // December with a warning, as in 202513. INT_MAX splits into year 21474836 and month 47, so
    // both parts are clamped, to 9999 and 12.
    const std::vector<Case> cases = {
        {202512, D(2025, 12, 1), false},
        {202601, D(2026, 1, 1), false},
        {0, D(1, 1, 1), false},
        {202500, D(2025, 1, 1), false},
        {-5, D(1, 1, 1), false},
        {202513, D(2025, 12, 1), true},
        {INT_MAX, D(9999, 12, 1), true},
    };
    for (const auto& c : cases) {
        // A new capture for each key, so a warning from one case is not counted in the next.
        eng::LogCapture log;
        EXPECT_EQ(IntExtension::MonthYearToDateTime(c.key), c.date) << c.key;
        EXPECT_EQ(log.Count("[IntExtension] month key") > 0, c.warns) << c.key;
    }
    EXPECT_EQ(DateTimeExtension::ToMonthYear(IntExtension::MonthYearToDateTime(202512)), 202512);
}

TEST(DateTimeExtensionTest, ToPrettyShortTimeString) {
    struct Case {
        TimeSpan span;
        std::string text;
    };
    // Shows the two largest units and drops the rest, and milliseconds below a second are cut, so
    // 999 ms reads 0s. For the negative spans the seconds left after whole minutes decide: -90
    // leaves -30 and gives a dash, while -120 leaves 0 and gives 0s.
    const std::vector<Case> cases = {
        {TimeSpan::FromParts(2, 0, 0, 0), "2d 0h"},
        {TimeSpan::FromParts(1, 5, 30, 10), "1d 5h"},
        {TimeSpan::FromParts(0, 3, 0, 59), "3h 0m"},
        {TimeSpan::FromParts(0, 0, 12, 7), "12m 7s"},
        {TimeSpan::FromSeconds(59), "59s"},
        {TimeSpan::FromSeconds(0), "0s"},
        {TimeSpan(999), "0s"},
        {TimeSpan::FromSeconds(-90), "-"},
        {TimeSpan::FromSeconds(-120), "0s"},
        {TimeSpan::FromSeconds(-1), "-"},
    };
    for (const auto& c : cases) EXPECT_EQ(DateTimeExtension::ToPrettyShortTimeString(c.span), c.text) << c.span.TotalMilliseconds();
}

TEST(DateTimeExtensionTest, MonthNamesFallBackToEnglish) {
    struct Case {
        int month;
        std::string full, shortName;
    };
    // No localisation is set up in this test, so the English names are what the lookup falls back
    // to. May is the same in both forms.
    const std::vector<Case> cases = {{1, "January", "Jan"}, {5, "May", "May"}, {9, "September", "Sep"}, {12, "December", "Dec"}};
    for (const auto& c : cases) {
        EXPECT_EQ(DateTimeExtension::GetLocalizedFullMonth(D(2025, c.month, 3)), c.full);
        EXPECT_EQ(DateTimeExtension::GetLocalizedShortMonth(D(2025, c.month, 3)), c.shortName);
    }
}

// The device clock may be set to any date: one past 2262, where the standard
// clock's nanoseconds run out, reads as itself, and readings past the
// calendar's ends clamp to them.
TEST_F(GameClockTest, DeviceDatesFarAheadOrBehindReadAsThemselves) {
    struct Case {
        int64_t seconds, nanoseconds;  // since 1970
        std::string date;
    };
    // The second and third rows lie on either side of the largest 64-bit nanosecond count,
    // 9223372036854775807. Second 253402300799 is the last of year 9999; the next one clamps to
    // that year's final millisecond instead of starting year 10000.
    const std::vector<Case> cases = {
        {1741348800, 250000000, "2025-03-07 12:00:00.250"},
        {9223372036, 854775807, "2262-04-11 23:47:16.854"},  // the last nanosecond a 64-bit count holds
        {9223372037, 0, "2262-04-11 23:47:17.000"},
        {32503680000, 0, "3000-01-01 00:00:00.000"},
        {253402300799, 999999999, "9999-12-31 23:59:59.999"},
        {253402300800, 0, "9999-12-31 23:59:59.999"},
        {std::numeric_limits<int64_t>::max(), 999999999, "9999-12-31 23:59:59.999"},
        {-62135596800, 0, "0001-01-01 00:00:00.000"},
        {std::numeric_limits<int64_t>::min(), 0, "0001-01-01 00:00:00.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        // Seconds and nanoseconds are passed apart because one 64-bit nanosecond total could not
        // hold the later rows.
        eng::WallClock::Override([c] { return eng::WallClock::FromUnix(c.seconds, c.nanoseconds); });
        EXPECT_EQ(DateTime::Now().ToString(), c.date);
    }
    // The device's own clock, read in milliseconds, agrees with the standard one today.
    eng::WallClock::Override(nullptr);
    // The two clocks are read one after the other, so they are allowed to differ by up to five
    // seconds.
    const auto ours = eng::WallClock::Now();
    const auto standard = std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
    EXPECT_LT(std::chrono::abs(standard - ours), std::chrono::seconds(5));
}

TEST_F(GameClockTest, ReadsLocalWallClockWithoutZoneConversionInEpochs) {
    SetDeviceUnixSeconds(1764579903);  // 2025-12-01 09:05:03 UTC
    DateTime::SetUtcOffsetOverride(9 * 3600);
    // 09:05:03 plus nine hours is 18:05:03, still on the same day.
    EXPECT_EQ(DateTimeExtension::GetGameNow(), D(2025, 12, 1, 18, 5, 3));
    // Local seconds: the zone's offset is part of the stamp.
    EXPECT_EQ(DateTimeExtension::ToEpoch(DateTimeExtension::GetGameNow()), 1764579903 + 9 * 3600);

    SetDeviceUnixSeconds(0);
    DateTime::SetUtcOffsetOverride(-5 * 3600);
    // Five hours before the epoch, so a negative offset must carry the date back into the previous
    // year.
    EXPECT_EQ(DateTimeExtension::GetGameNow(), D(1969, 12, 31, 19, 0, 0));
}

TEST_F(GameClockTest, AddsTheGameManagersDayOffsetOnlyWhileOneExists) {
    SetDeviceUnixSeconds(1764579903);
    const D device(2025, 12, 1, 9, 5, 3);
    struct Case {
        bool manager;
        int dayAdd;
        D expected;
    };
    // The day offset moves the date and keeps the time of day: 31 days after 1 December is 1
    // January. Offsets that leave the calendar stop at its first or last moment.
    const std::vector<Case> cases = {
        {false, 0, device},
        {true, 0, device},
        {true, 3, D(2025, 12, 4, 9, 5, 3)},
        {true, -1, D(2025, 11, 30, 9, 5, 3)},
        {true, 31, D(2026, 1, 1, 9, 5, 3)},
        {true, INT_MAX, D::MaxValue()},  // a wild offset saturates
        {true, INT_MIN, D::MinValue()},
    };
    for (const auto& c : cases) {
        // A source that returns zero and no source at all are separate cases, but both must read
        // as the plain device time.
        if (c.manager)
            DateTimeExtension::SetDebugDayAddSource([d = c.dayAdd] { return d; });
        else
            DateTimeExtension::SetDebugDayAddSource(nullptr);
        EXPECT_EQ(DateTimeExtension::GetGameNow(), c.expected) << c.dayAdd;
    }
    DateTimeExtension::SetDebugDayAddSource([] { return INT_MAX; });
    // Two clamps follow each other here: the date stops at the end of year 9999, then its stamp
    // stops at the 32-bit maximum.
    EXPECT_EQ(DateTimeExtension::ToEpoch(DateTimeExtension::GetGameNow()), INT32_MAX);
}

} // namespace
