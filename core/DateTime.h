#pragma once
// A local calendar date and time of day to the millisecond, with no time-zone
// tag (the device's wall-clock reading), and the span between two of them.
// Values stay within 0001-01-01 00:00:00.000 .. 9999-12-31 23:59:59.999:
// arithmetic that would leave that range clamps to its ends instead of failing.
#include <chrono>
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// Stored and downloaded times are hostile: every sum, difference and product of
// milliseconds, seconds or epochs saturates at the 64-bit range instead of
// wrapping. Callers add times through TimeSpan and these helpers, never with
// the plain operators.
class TimeSpan {
public:
    static constexpr int64_t MsPerSecond = 1000;
    static constexpr int64_t MsPerMinute = 60 * MsPerSecond;
    static constexpr int64_t MsPerHour = 60 * MsPerMinute;
    static constexpr int64_t MsPerDay = 24 * MsPerHour;

    static constexpr int64_t SaturatedAdd(int64_t a, int64_t b) {
        int64_t r = 0;
        if (__builtin_add_overflow(a, b, &r)) return b > 0 ? INT64_MAX : INT64_MIN;
        return r;
    }
    static constexpr int64_t SaturatedSub(int64_t a, int64_t b) {
        int64_t r = 0;
        if (__builtin_sub_overflow(a, b, &r)) return b < 0 ? INT64_MAX : INT64_MIN;
        return r;
    }
    static constexpr int64_t SaturatedMul(int64_t a, int64_t b) {
        int64_t r = 0;
        if (__builtin_mul_overflow(a, b, &r)) return (a > 0) == (b > 0) ? INT64_MAX : INT64_MIN;
        return r;
    }

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t milliseconds) : ms_(milliseconds) {}
    static constexpr TimeSpan FromSeconds(int64_t s) { return TimeSpan(SaturatedMul(s, MsPerSecond)); }
    static constexpr TimeSpan FromDays(int64_t d) { return TimeSpan(SaturatedMul(d, MsPerDay)); }
    static constexpr TimeSpan FromParts(int64_t days, int64_t hours, int64_t minutes, int64_t seconds, int64_t ms = 0) {
        return FromDays(days) + TimeSpan(SaturatedMul(hours, MsPerHour)) + TimeSpan(SaturatedMul(minutes, MsPerMinute)) +
               FromSeconds(seconds) + TimeSpan(ms);
    }

    constexpr int64_t TotalMilliseconds() const { return ms_; }
    // Whole seconds, truncated toward zero.
    constexpr int64_t TotalSecondsWhole() const { return ms_ / MsPerSecond; }
    constexpr double TotalSeconds() const { return static_cast<double>(ms_) / MsPerSecond; }
    constexpr double TotalDays() const { return static_cast<double>(ms_) / MsPerDay; }
    // Parts carry the span's sign: -90 s has minutes -1 and seconds -30.
    constexpr int64_t Days() const { return ms_ / MsPerDay; }
    constexpr int64_t Hours() const { return ms_ / MsPerHour % 24; }
    constexpr int64_t Minutes() const { return ms_ / MsPerMinute % 60; }
    constexpr int64_t Seconds() const { return ms_ / MsPerSecond % 60; }
    constexpr int64_t Milliseconds() const { return ms_ % MsPerSecond; }

    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(SaturatedAdd(ms_, o.ms_)); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(SaturatedSub(ms_, o.ms_)); }
    constexpr TimeSpan operator-() const { return TimeSpan(SaturatedSub(0, ms_)); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t ms_ = 0;
};

class DateTime {
public:
    // 0001-01-01 00:00:00.000.
    constexpr DateTime() = default;
    // Out-of-range parts are clamped to the nearest valid value.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    static DateTime MinValue();
    static DateTime MaxValue();
    // Milliseconds since 0001-01-01, clamped into range.
    static DateTime FromMilliseconds(int64_t ms);

    // The device's local wall-clock time, from eng::WallClock and the local
    // time zone (or the override below).
    static DateTime Now();
    // A wall-clock reading (eng::WallClock::TimePoint), milliseconds since 1970.
    static DateTime FromSystemTime(std::chrono::sys_time<std::chrono::milliseconds> tp);
    // Seconds east of UTC for a moment; tests pin it to stay independent of
    // the machine's zone. nullopt restores the system's zone.
    static void SetUtcOffsetOverride(std::optional<int64_t> seconds);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    // 0 Sunday .. 6 Saturday.
    int DayOfWeek() const;
    DateTime Date() const;
    TimeSpan TimeOfDay() const;
    int64_t TotalMilliseconds() const { return ms_; }

    DateTime AddDays(int64_t days) const;
    DateTime AddSeconds(int64_t seconds) const;
    DateTime AddMonths(int months) const;
    DateTime Add(TimeSpan span) const;

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    TimeSpan operator-(const DateTime& o) const { return TimeSpan(ms_ - o.ms_); }
    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Add(-span); }
    auto operator<=>(const DateTime&) const = default;

    // "2025-12-01 09:05:03.250", for logs and test output.
    std::string ToString() const;

private:
    constexpr explicit DateTime(int64_t ms, int) : ms_(ms) {}
    int64_t ms_ = 0;
};
