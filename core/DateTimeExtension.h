#pragma once
// The game clock, epoch conversion of stored time stamps, month arithmetic and
// the time texts shown to the player.
#include <cstdint>
#include <functional>
#include <string>

#include "core/DateTime.h"

class DateTimeExtension {
public:
    static inline const DateTime OriginDateTime{1970, 1, 1};

    // Local time shifted by the game manager's debug day offset.
    static DateTime GetGameNow();
    // How the clock reaches GameManager.DebugDayAdd; the game manager installs
    // it while it exists and clears it (nullptr) when it goes. No source means
    // no game manager: the clock then reads the device time unchanged.
    static void SetDebugDayAddSource(std::function<int()> source);

    // Seconds from 1970-01-01 00:00:00 on wall-clock values, truncated toward
    // zero. The stored form is 32-bit: values past it clamp to its ends.
    static int32_t ToEpoch(const DateTime& date);
    // The same without the 32-bit limit, for arithmetic on time stamps.
    static int64_t ToEpoch64(const DateTime& date);

    static bool IsSameDay(const DateTime& a, const DateTime& b);
    static bool IsSameMonthYear(const DateTime& a, const DateTime& b);
    // Negative when a is in an earlier month than b.
    static int MonthDiff(const DateTime& a, const DateTime& b);
    // Last day of the month, 00:00:00.
    static DateTime NewMaxDay(const DateTime& date);
    // First day of the month, 00:00:00.
    static DateTime NewMinDayAndTime(const DateTime& date);
    // 23:59:59.999 of the same day.
    static DateTime NewMaxTime(const DateTime& date);
    static DateTime NewMinTime(const DateTime& date);
    static DateTime NewResetTime(const DateTime& date);
    // year * 100 + month.
    static int ToMonthYear(const DateTime& date);

    static std::string GetLocalizedFullMonth(const DateTime& date);
    static std::string GetLocalizedShortMonth(const DateTime& date);

    // "{0}d {1}h", "{0}h {1}m", "{0}m {1}s" or "{0}s"; "-" for a negative span
    // with a seconds part.
    static std::string ToPrettyShortTimeString(const TimeSpan& span);
};
