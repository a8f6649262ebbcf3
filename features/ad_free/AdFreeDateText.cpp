/*
 * Writes date-times in one fixed form and reads them back, trying that strict form first and a
 * tolerant culture form second. The culture reader moves a single index `at` through the text, and
 * its helpers advance that index past what they accept. The whole text must be used up and must
 * name a real date and time, or the result is nullopt. Parsed::legacy tells the caller which
 * reader succeeded.
 */
#include "features/ad_free/AdFreeDateText.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <vector>

#include "core/Culture.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads 1..maxDigits digits at `at`; nullopt when there is none.
std::optional<int> Number(std::string_view s, size_t& at, size_t maxDigits, size_t* digits = nullptr) {
    // The index moves even when the read fails, so callers must give up on nullopt rather than try
    // again from `at`.
    size_t start = at;
    int value = 0;
    while (at < s.size() && IsDigit(s[at]) && at - start < maxDigits) value = value * 10 + (s[at++] - '0');
    // A run longer than `maxDigits` is refused, not split: "20255" with a limit of 4 fails instead
    // of giving 2025 and a leftover 5.
    if (at == start || (at < s.size() && IsDigit(s[at]))) return std::nullopt;
    // The digit count keeps what the value loses: "0007" and "7" are both 7, yet only the first
    // can be a year.
    if (digits) *digits = at - start;
    return value;
}

void SkipSpaces(std::string_view s, size_t& at) {
    while (at < s.size() && (s[at] == ' ' || s[at] == '\t' || s[at] == ',')) ++at;
}

struct Clock {
    int hour = 0, minute = 0, second = 0, millisecond = 0;
};

// Month is tested before DaysInMonth is called, so that call only sees months 1 to 12.
bool Valid(int year, int month, int day, const Clock& c) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DateTime::DaysInMonth(year, month) && c.hour >= 0 && c.hour <= 23 && c.minute >= 0 &&
           c.minute <= 59 && c.second >= 0 && c.second <= 59 && c.millisecond >= 0 && c.millisecond <= 999;
}

// 0 none, 1 before noon, 2 after noon; advances past the marker.
int Meridiem(std::string_view s, size_t& at) {
    // Matching is by exact case and at the current index only, so callers skip spaces first.
    static const std::array<std::pair<std::string_view, int>, 14> markers{{
        {"A.M.", 1}, {"a.m.", 1}, {"AM", 1}, {"am", 1}, {"上午", 1}, {"午前", 1}, {"오전", 1},
        {"P.M.", 2}, {"p.m.", 2}, {"PM", 2}, {"pm", 2}, {"下午", 2}, {"午後", 2}, {"오후", 2},
    }};
    // `at` never passes the end of the text, which substr requires; at the end itself it yields an
    // empty view that matches no marker.
    for (const auto& [text, kind] : markers)
        if (s.substr(at, text.size()) == text) {
            at += text.size();
            return kind;
        }
    return 0;
}

// Cultures whose numeric dates put the month first.
bool MonthFirstCulture(const std::string& name) {
    return name.empty() || name == "en-US" || name == "en-PH" || name == "es-US" || name == "fil-PH";
}

} // namespace

std::string AdFreeDateText::Format(const DateTime& v) {
    char buf[32];
    // Milliseconds are written even when 0, so a four-digit year gives 23 characters, the longer
    // of the two lengths ParseFixed takes.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", v.Year(), v.Month(), v.Day(), v.Hour(),
                  v.Minute(), v.Second(), v.Millisecond());
    return buf;
}

std::optional<AdFreeDateText::Parsed> AdFreeDateText::Parse(std::string_view text) {
    // The strict form goes first so that its texts are not marked legacy.
    if (auto fixed = ParseFixed(text)) return Parsed{*fixed, false};
    if (auto culture = ParseCulture(text)) return Parsed{*culture, true};
    return std::nullopt;
}

std::optional<DateTime> AdFreeDateText::ParseFixed(std::string_view s) {
    // yyyy-MM-ddTHH:mm:ss with an optional .fff
    if (s.size() != 19 && s.size() != 23) return std::nullopt;
    static constexpr std::string_view shape = "dddd-dd-ddTdd:dd:dd.ddd";
    for (size_t i = 0; i < s.size(); ++i)
        if (shape[i] == 'd' ? !IsDigit(s[i]) : s[i] != shape[i]) return std::nullopt;
    // No digit checks are needed here, as the shape test has already passed.
    auto num = [&](size_t at, size_t n) {
        int v = 0;
        for (size_t i = at; i < at + n; ++i) v = v * 10 + (s[i] - '0');
        return v;
    };
    const int year = num(0, 4), month = num(5, 2), day = num(8, 2);
    const Clock c{num(11, 2), num(14, 2), num(17, 2), s.size() == 23 ? num(20, 3) : 0};
    if (!Valid(year, month, day, c)) return std::nullopt;
    return DateTime(year, month, day, c.hour, c.minute, c.second, c.millisecond);
}

std::optional<DateTime> AdFreeDateText::ParseCulture(std::string_view s) {
    size_t at = 0;
    SkipSpaces(s, at);
    // The date: three numbers with one separator.
    std::array<int, 3> part{};
    std::array<size_t, 3> digits{};
    char separator = 0;
    for (size_t i = 0; i < 3; ++i) {
        // Up to four digits are allowed in each place, because the year may come first or last.
        auto n = Number(s, at, 4, &digits[i]);
        if (!n) return std::nullopt;
        part[i] = *n;
        if (i == 2) break;
        if (at >= s.size() || (s[at] != '/' && s[at] != '-' && s[at] != '.')) return std::nullopt;
        // Mixed separators such as "3/7-2025" are refused.
        if (separator && s[at] != separator) return std::nullopt;
        separator = s[at++];
    }
    if (at < s.size() && s[at] == '.') ++at;  // "07.03.2025."
    int year = 0, month = 0, day = 0;
    // The year is the number written with four digits. When neither the first nor the last has
    // four, as in "3/7/25", the text is refused rather than guessed at.
    if (digits[0] == 4) {
        year = part[0], month = part[1], day = part[2];
    } else if (digits[2] == 4) {
        year = part[2];
        // The culture decides only when both numbers could be months. "25/3/2025" is 25 March and
        // "3/25/2025" is 25 March under any culture; "13/14/2025" ends up with month 13 and fails
        // in Valid.
        bool monthFirst = MonthFirstCulture(Culture::Current().Name);
        if (part[0] > 12) monthFirst = false;
        if (part[1] > 12) monthFirst = true;
        month = monthFirst ? part[0] : part[1];
        day = monthFirst ? part[1] : part[0];
    } else {
        return std::nullopt;
    }

    // The time, with a before/after-noon marker in front of it or behind it.
    Clock c;
    SkipSpaces(s, at);
    // For forms with the marker in front, such as "2025/3/7 上午 9:05:03"; the one behind is tried
    // later only if this found none.
    int meridiem = Meridiem(s, at);
    SkipSpaces(s, at);
    // A date with nothing after it is accepted and means midnight.
    if (at < s.size()) {
        auto h = Number(s, at, 2);
        if (!h || at >= s.size() || s[at] != ':') return std::nullopt;
        ++at;
        auto m = Number(s, at, 2);
        if (!m) return std::nullopt;
        c.hour = *h;
        c.minute = *m;
        // Seconds are optional, and so is the fraction after them.
        if (at < s.size() && s[at] == ':') {
            ++at;
            auto sec = Number(s, at, 2);
            if (!sec) return std::nullopt;
            c.second = *sec;
            if (at < s.size() && (s[at] == '.' || s[at] == ',') && at + 1 < s.size() && IsDigit(s[at + 1])) {
                ++at;
                size_t n = 0;
                auto frac = Number(s, at, 7, &n);
                if (!frac) return std::nullopt;
                int ms = *frac;
                // Scales the fraction to three digits: "5" becomes 500, and "1234567" is cut to
                // 123. The limit of seven digits keeps the value within an int.
                for (; n > 3; --n) ms /= 10;
                for (; n < 3; ++n) ms *= 10;
                c.millisecond = ms;
            }
        }
        SkipSpaces(s, at);
        if (!meridiem) meridiem = Meridiem(s, at);
        SkipSpaces(s, at);
    }
    // Leftover text means the form was misread, so nothing is returned.
    if (at != s.size()) return std::nullopt;
    if (meridiem) {
        if (c.hour < 1 || c.hour > 12) return std::nullopt;
        // 12 counts as 0 before the shift: 12 AM gives 0, 12 PM gives 12 and 3 PM gives 15. An
        // hour outside 1..12 with a marker was refused above.
        c.hour = c.hour % 12 + (meridiem == 2 ? 12 : 0);
    }
    if (!Valid(year, month, day, c)) return std::nullopt;
    return DateTime(year, month, day, c.hour, c.minute, c.second, c.millisecond);
}
