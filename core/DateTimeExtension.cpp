/*
 * Derives game time, stored time stamps, month values and short player texts from DateTime and
 * TimeSpan. The debug day source sits in one process-wide function object: SetDebugDayAddSource
 * replaces it and GetGameNow calls it on each read, so a changed offset shows at once. ToEpoch
 * narrows the result of ToEpoch64, and the month names reach L10NString through English keys. The
 * source is held without a lock, so installing it must not overlap a clock read on another thread.
 */
#include "core/DateTimeExtension.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <limits>

#include "core/Culture.h"
#include "core/L10NString.h"
#include "engine/core/Log.h"

namespace {

std::function<int()>& DayAddSource() {
    static std::function<int()> source;
    return source;
}

std::string Lower(std::string s) {
    // tolower needs a value in the unsigned char range; a negative char passed directly would be
    // undefined behaviour.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::atomic<bool> clampWarned{false};

} // namespace

DateTime DateTimeExtension::GetGameNow() {
    DateTime now = DateTime::Now();
    const auto& source = DayAddSource();
    if (!source) return now;
    return now.AddDays(source());
}

void DateTimeExtension::SetDebugDayAddSource(std::function<int()> source) { DayAddSource() = std::move(source); }

int64_t DateTimeExtension::ToEpoch64(const DateTime& date) { return (date - OriginDateTime).TotalSecondsWhole(); }

int32_t DateTimeExtension::ToEpoch(const DateTime& date) {
    int64_t seconds = ToEpoch64(date);
    constexpr int64_t lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
    if (seconds < lo || seconds > hi) {
        // exchange returns the previous value, so a single caller logs even when several threads
        // clamp at once.
        if (!clampWarned.exchange(true))
            eng::Log::Warning("[DateTimeExtension] " + date.ToString() +
                              " is outside the 32-bit epoch range; time stamps are clamped to it");
        return static_cast<int32_t>(std::clamp(seconds, lo, hi));
    }
    return static_cast<int32_t>(seconds);
}

bool DateTimeExtension::IsSameDay(const DateTime& a, const DateTime& b) { return a.Date() == b.Date(); }

bool DateTimeExtension::IsSameMonthYear(const DateTime& a, const DateTime& b) {
    return a.Year() == b.Year() && a.Month() == b.Month();
}

int DateTimeExtension::MonthDiff(const DateTime& a, const DateTime& b) {
    // January against November of the year before gives 12 + (1 - 11) = 2. Days are ignored, so
    // the last day of one month and the first of the next are 1 apart.
    return (a.Year() - b.Year()) * 12 + (a.Month() - b.Month());
}

DateTime DateTimeExtension::NewMaxDay(const DateTime& date) {
    return DateTime(date.Year(), date.Month(), DateTime::DaysInMonth(date.Year(), date.Month()));
}

DateTime DateTimeExtension::NewMinDayAndTime(const DateTime& date) { return DateTime(date.Year(), date.Month(), 1); }

DateTime DateTimeExtension::NewMaxTime(const DateTime& date) {
    // Adds 86,399,999 ms to midnight, one less than a full day, so the result stays on the same
    // date.
    return date.Date() + TimeSpan(TimeSpan::MsPerDay - 1);
}

DateTime DateTimeExtension::NewMinTime(const DateTime& date) { return date.Date(); }
DateTime DateTimeExtension::NewResetTime(const DateTime& date) { return date.Date(); }

int DateTimeExtension::ToMonthYear(const DateTime& date) { return date.Year() * 100 + date.Month(); }

// Keys and default texts use English whatever the culture, so translations
// are found the same way on every device.
std::string DateTimeExtension::GetLocalizedFullMonth(const DateTime& date) {
    const std::string& name = Culture::English().MonthName(date.Month());
    return L10NString("UI/general." + Lower(name), name).LocalizedValue();
}

std::string DateTimeExtension::GetLocalizedShortMonth(const DateTime& date) {
    const Culture& en = Culture::English();
    return L10NString("UI/general." + Lower(en.MonthName(date.Month())) + "_short",
                      en.AbbreviatedMonthName(date.Month()))
        .LocalizedValue();
}

std::string DateTimeExtension::ToPrettyShortTimeString(const TimeSpan& span) {
    auto s = [](int64_t v) { return std::to_string(v); };
    // The two largest units are kept and the rest is cut, not rounded: 1 day, 1 hour and 59
    // minutes reads "1d 1h".
    if (span.Days() > 0) return s(span.Days()) + "d " + s(span.Hours()) + "h";
    if (span.Hours() > 0) return s(span.Hours()) + "h " + s(span.Minutes()) + "m";
    if (span.Minutes() > 0) return s(span.Minutes()) + "m " + s(span.Seconds()) + "s";
    if (span.Seconds() < 0) return "-";
    return s(span.Seconds()) + "s";
}
