/*
 * Holds a local date and time as one count, ms_, of milliseconds since 0001-01-01 00:00, kept
 * between 0 and kMaxMs. The constructor and FromSystemTime turn their input into that count, and
 * the calendar getters go back through CivilFromDays. Adding days or seconds runs through Add,
 * which saturates and then clamps, so a result out of range lands on the nearest end instead of
 * overflowing.
 */
#include "core/DateTime.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <limits>

#include "engine/core/Time.h"

namespace {

constexpr int64_t kMsPerDay = TimeSpan::MsPerDay;

// Days from 1970-01-01 for a proleptic Gregorian date (H. Hinnant's algorithm).
constexpr int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // Years start in March here, so a leap day comes last: 2024-02-29 belongs to year 2023.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted to round down: -1 gives era -1
    // and yoe 399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Days since March 1: April 1 gives (153 * 1 + 2) / 5 = 31.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days, and 1970-01-01 is day 719468 counted from 0000-03-01.
    return era * 146097 + doe - 719468;
}

struct Civil {
    int year, month, day;
};

Civil CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // The corrections take out leap days before the division. The era's last day, 146096, becomes
    // 145999 and gives year 399; without them it would give 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = yoe + era * 400;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp + (mp < 10 ? 3 : -9);
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

// Constant-initialised: other files' statics (OriginDateTime) are built from them.
constexpr int64_t kEpochDays = -DaysFromCivil(1, 1, 1);  // 1970-01-01 counted from 0001-01-01
// Adding a day and taking off 1 ms gives the last millisecond of 9999-12-31, not its midnight.
constexpr int64_t kMaxMs = (DaysFromCivil(9999, 12, 31) + kEpochDays + 1) * kMsPerDay - 1;

int64_t ClampMs(int64_t ms) { return std::clamp<int64_t>(ms, 0, kMaxMs); }

constexpr int64_t SaturatingAdd(int64_t a, int64_t b) { return TimeSpan::SaturatedAdd(a, b); }
constexpr int64_t SaturatingMul(int64_t a, int64_t b) { return TimeSpan::SaturatedMul(a, b); }

std::optional<int64_t>& UtcOffsetOverride() {
    static std::optional<int64_t> value;
    return value;
}

// Seconds east of UTC at the instant t, so daylight saving follows the converted time and not the
// present. An override wins; a failed conversion counts as UTC.
int64_t UtcOffsetAt(std::time_t t) {
    if (UtcOffsetOverride()) return *UtcOffsetOverride();
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    return local.tm_gmtoff;
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    year = std::clamp(year, 1, 9999);
    month = std::clamp(month, 1, 12);
    // Clamped after year and month because its limit depends on both: 2023-02-31 becomes
    // 2023-02-28.
    day = std::clamp(day, 1, DaysInMonth(year, month));
    hour = std::clamp(hour, 0, 23);
    minute = std::clamp(minute, 0, 59);
    second = std::clamp(second, 0, 59);
    millisecond = std::clamp(millisecond, 0, 999);
    int64_t days = DaysFromCivil(year, month, day) + kEpochDays;
    ms_ = days * kMsPerDay + hour * TimeSpan::MsPerHour + minute * TimeSpan::MsPerMinute +
          second * TimeSpan::MsPerSecond + millisecond;
}

DateTime DateTime::MinValue() { return DateTime(0, 0); }
DateTime DateTime::MaxValue() { return DateTime(kMaxMs, 0); }
DateTime DateTime::FromMilliseconds(int64_t ms) { return DateTime(ClampMs(ms), 0); }

DateTime DateTime::Now() { return FromSystemTime(eng::WallClock::Now()); }

// The offset is added in and not kept, so the result alone cannot be turned back into UTC.
DateTime DateTime::FromSystemTime(std::chrono::sys_time<std::chrono::milliseconds> tp) {
    int64_t unixMs = tp.time_since_epoch().count();
    // Seconds rounded down, without the overflow of (ms - 999) at the range's low end.
    std::time_t t = static_cast<std::time_t>(unixMs / 1000 - (unixMs % 1000 < 0 ? 1 : 0));
    int64_t localMs = SaturatingAdd(unixMs, SaturatingMul(UtcOffsetAt(t), 1000));
    return FromMilliseconds(SaturatingAdd(localMs, kEpochDays * kMsPerDay));
}

void DateTime::SetUtcOffsetOverride(std::optional<int64_t> seconds) { UtcOffsetOverride() = seconds; }

// ms_ is never negative, so plain division finds the day; subtracting kEpochDays recounts it from
// 1970-01-01.
int DateTime::Year() const { return CivilFromDays(ms_ / kMsPerDay - kEpochDays).year; }
int DateTime::Month() const { return CivilFromDays(ms_ / kMsPerDay - kEpochDays).month; }
int DateTime::Day() const { return CivilFromDays(ms_ / kMsPerDay - kEpochDays).day; }
// % and / run left to right: first the rest of the day, then its whole hours.
int DateTime::Hour() const { return static_cast<int>(ms_ % kMsPerDay / TimeSpan::MsPerHour); }
int DateTime::Minute() const { return static_cast<int>(ms_ % TimeSpan::MsPerHour / TimeSpan::MsPerMinute); }
int DateTime::Second() const { return static_cast<int>(ms_ % TimeSpan::MsPerMinute / TimeSpan::MsPerSecond); }
int DateTime::Millisecond() const { return static_cast<int>(ms_ % TimeSpan::MsPerSecond); }
// 0001-01-01 was a Monday.
int DateTime::DayOfWeek() const { return static_cast<int>((ms_ / kMsPerDay + 1) % 7); }
DateTime DateTime::Date() const { return DateTime(ms_ - ms_ % kMsPerDay, 0); }
TimeSpan DateTime::TimeOfDay() const { return TimeSpan(ms_ % kMsPerDay); }

DateTime DateTime::AddDays(int64_t days) const { return Add(TimeSpan(SaturatingMul(days, kMsPerDay))); }
DateTime DateTime::AddSeconds(int64_t seconds) const { return Add(TimeSpan(SaturatingMul(seconds, 1000))); }
DateTime DateTime::Add(TimeSpan span) const { return FromMilliseconds(SaturatingAdd(ms_, span.TotalMilliseconds())); }

DateTime DateTime::AddMonths(int months) const {
    // Counts months in one number, so year changes need no special case. 2024-01-31 plus 1 gives
    // 24289, which is year 2024, month 2, and the day drops to 29.
    int64_t index = static_cast<int64_t>(Year()) * 12 + (Month() - 1) + months;
    // The ends stand for 0001-01 and 9999-12.
    index = std::clamp<int64_t>(index, 12, 9999 * 12 + 11);
    int y = static_cast<int>(index / 12), m = static_cast<int>(index % 12) + 1;
    DateTime d(y, m, std::min(Day(), DaysInMonth(y, m)));
    // Puts the time of day back, since d is at midnight.
    return DateTime(d.ms_ + ms_ % kMsPerDay, 0);
}

// 2000 is a leap year, 1900 is not.
bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    month = std::clamp(month, 1, 12);
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

std::string DateTime::ToString() const {
    // The text takes 23 characters and a terminator, as years stop at 9999. Its fixed width makes
    // texts sort in time order.
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d.%03d", Year(), Month(), Day(), Hour(), Minute(),
                  Second(), Millisecond());
    return buf;
}
