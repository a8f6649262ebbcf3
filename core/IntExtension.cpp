/*
 * Converts integers into dates, player-facing texts, star counts and used chances. The functions
 * keep no state, and of the texts only FormatNumber's depends on the current culture. Magnitude
 * and PadNum deal with signs and padding for the others.
 */
#include "core/IntExtension.h"

#include <algorithm>
#include <cstdint>

#include "core/Culture.h"
#include "core/DateTimeExtension.h"
#include "core/GameConstants.h"
#include "engine/core/Log.h"

namespace {

// Magnitude as unsigned so that INT64_MIN has one.
uint64_t Magnitude(int64_t v) { return v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v); }

std::string Pad2(int64_t v) { return IntExtension::PadNum(v, 2); }

} // namespace

DateTime IntExtension::EpochToDateTime(int64_t seconds) { return DateTimeExtension::OriginDateTime.AddSeconds(seconds); }

DateTime IntExtension::MonthYearToDateTime(int key) {
    // Key 202403 splits into year 2024 and month 3; key 202400 has month 0, which becomes January
    // without a warning.
    int year = std::max(1, key / 100);
    int month = std::max(1, key % 100);
    if (month > 12 || year > 9999) {
        eng::Log::Warning("[IntExtension] month key " + std::to_string(key) + " names no month; clamped");
        month = std::min(month, 12);
        year = std::min(year, 9999);
    }
    return DateTime(year, month, 1);
}

std::string IntExtension::FormatNumber(int64_t n) {
    const Culture& c = Culture::Current();
    std::string digits = std::to_string(Magnitude(n));
    std::string out;
    // At least 1, since a group size of 0 would divide by zero below and never advance the loop.
    size_t size = static_cast<size_t>(std::max(1, c.GroupSize));
    size_t lead = digits.size() % size;
    // The first group takes the leftover digits: 1234567 in threes leads with 1, then 234 and 567.
    // With no leftover, as in 123456, it must be a full group or the text would begin with a
    // separator.
    if (lead == 0) lead = size;
    out.append(digits, 0, lead);
    for (size_t i = lead; i < digits.size(); i += size) {
        out += c.GroupSeparator;
        out.append(digits, i, size);
    }
    return n < 0 ? c.NegativeSign + out : out;
}

std::string IntExtension::PadNum(int64_t value, int padNum) {
    std::string digits = std::to_string(Magnitude(value));
    std::string sign = value < 0 ? "-" : "";
    // The sign uses up one character of the width, so -5 padded to 3 gives "-05". The width stays
    // signed because it can fall below zero.
    int width = padNum - static_cast<int>(sign.size());
    if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
    return sign + digits;
}

// Smaller units are cut off, not rounded, and only the neighbouring unit is shown: 90061 gives "1d
// 1h", while 86460 gives "1d" and loses its minute.
std::string IntExtension::FormatTime(int64_t seconds) {
    auto s = [](int64_t v) { return std::to_string(v); };
    if (seconds >= 86400) {
        int64_t days = seconds / 86400, hours = seconds % 86400 / 3600;
        return hours == 0 ? s(days) + "d" : s(days) + "d " + s(hours) + "h";
    }
    if (seconds >= 3600) {
        int64_t hours = seconds / 3600, minutes = seconds % 3600 / 60;
        return minutes == 0 ? s(hours) + "h" : s(hours) + "h " + s(minutes) + "m";
    }
    if (seconds >= 60) {
        int64_t minutes = seconds / 60, rest = seconds % 60;
        return rest == 0 ? s(minutes) + "m" : s(minutes) + "m " + s(rest) + "s";
    }
    if (seconds >= 1) return s(seconds) + "s";
    return "0s";
}

std::string IntExtension::FormatCountdown(int64_t seconds) {
    if (seconds < 0) return "-";
    // Minutes run past 59: 3725 seconds gives "62:05", where FormatCountdownHour gives "01:02:05".
    return std::to_string(seconds / 60) + ":" + Pad2(seconds % 60);
}

std::string IntExtension::FormatCountdownHour(int64_t seconds) {
    if (seconds < 0) return "-";
    return Pad2(seconds / 3600) + ":" + Pad2(seconds % 3600 / 60) + ":" + Pad2(seconds % 60);
}

std::string IntExtension::GetRankString(int rank) {
    switch (rank) {
        case 1: return "1st";
        case 2: return "2nd";
        case 3: return "3rd";
        default: return std::to_string(rank) + "th";
    }
}

// Bounds are tested from the best rating down, so they are expected to ascend. With 30, 60 and 90,
// a duration of 30 earns 3 stars, 60 earns 2 and 90 earns none.
int IntExtension::GetStarCount(float duration, float star3MaxDuration, float star2MaxDuration, float star1MaxDuration) {
    if (duration <= star3MaxDuration) return 3;
    if (duration <= star2MaxDuration) return 2;
    if (duration < star1MaxDuration) return 1;
    return 0;
}

int IntExtension::LifeToChances(int life) {
    // Subtracting in 64 bits keeps a very negative life from overflowing; a life above ChanceCount
    // counts as no chances used.
    int64_t used = static_cast<int64_t>(GameConstants::ChanceCount) - life;
    return static_cast<int>(std::clamp<int64_t>(used, 0, INT32_MAX));
}
