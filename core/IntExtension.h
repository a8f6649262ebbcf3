#pragma once
// Integer conversions and the number, countdown and rank texts shown to the player.
#include <cstdint>
#include <string>

#include "core/DateTime.h"

class IntExtension {
public:
    // 1970-01-01 00:00:00 plus the seconds (inverse of DateTimeExtension::ToEpoch).
    static DateTime EpochToDateTime(int64_t seconds);
    // Day 1 of the month key year * 100 + month; parts below 1 are raised to 1,
    // a month above 12 is lowered to 12 with a warning.
    static DateTime MonthYearToDateTime(int key);

    // Group separators of the current culture, no decimals.
    static std::string FormatNumber(int64_t n);
    // Digits left-padded with "0" to at least padNum characters, sign included.
    static std::string PadNum(int64_t value, int padNum);
    // The two largest non-zero units: "1d 1h", "1h", "1m 1s", "59s"; "0s" for 0 or less.
    static std::string FormatTime(int64_t seconds);
    // "m:ss" with unpadded total minutes; "-" when negative.
    static std::string FormatCountdown(int64_t seconds);
    // "hh:mm:ss", hours not capped; "-" when negative.
    static std::string FormatCountdownHour(int64_t seconds);
    static std::string GetRankString(int rank);
    // Upper bounds of 3 and 2 stars are inclusive, the 1-star bound is strict.
    static int GetStarCount(float duration, float star3MaxDuration, float star2MaxDuration, float star1MaxDuration);
    // Chances already used of GameConstants::ChanceCount, never below 0.
    static int LifeToChances(int life);
};
