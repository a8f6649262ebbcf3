/*
 * Writes date-times as fixed-width text and reads them back by position: separators first, then
 * digits, then ranges, and last the optional fraction and zone. A DateTime is built only after its
 * parts have passed, so bad input ends in nullopt. Offsets are signed minutes throughout, so the
 * result of LocalOffsetMinutes can be handed straight to Format.
 */
#include "platform_sdk/IsoDateText.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Time.h"

namespace Brelith {

namespace {

// The width must match exactly: "09" with 2 digits gives 9, while "9" gives nullopt. The widths
// used here, 2 and 4, always fit an int.
std::optional<int> Number(std::string_view s, size_t digits) {
    if (s.size() != digits) return std::nullopt;
    // Digits only: from_chars would take a sign.
    for (char c : s)
        if (c < '0' || c > '9') return std::nullopt;
    int v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

} // namespace

std::string IsoDateText::Format(const DateTime& d, std::optional<int> offsetMinutes) {
    char text[48];
    int n = std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", d.Year(), d.Month(), d.Day(), d.Hour(),
                          d.Minute(), d.Second());
    std::string out(text, static_cast<size_t>(n));
    if (d.Millisecond() != 0) {
        std::snprintf(text, sizeof text, ".%03d", d.Millisecond());
        out += text;
    }
    if (offsetMinutes) {
        // The sign is written on its own, so the parts use the absolute value: -330 gives 330,
        // then 5 and 30, written "-05:30".
        const int m = std::abs(*offsetMinutes);
        std::snprintf(text, sizeof text, "%c%02d:%02d", *offsetMinutes < 0 ? '-' : '+', m / 60 % 100, m % 60);
        out += text;
    }
    return out;
}

std::optional<IsoDateText::Parsed> IsoDateText::Parse(std::string_view t) {
    // yyyy-MM-ddTHH:mm:ss
    if (t.size() < 19 || t[4] != '-' || t[7] != '-' || t[10] != 'T' || t[13] != ':' || t[16] != ':')
        return std::nullopt;
    auto y = Number(t.substr(0, 4), 4), mo = Number(t.substr(5, 2), 2), d = Number(t.substr(8, 2), 2);
    auto h = Number(t.substr(11, 2), 2), mi = Number(t.substr(14, 2), 2), s = Number(t.substr(17, 2), 2);
    if (!y || !mo || !d || !h || !mi || !s) return std::nullopt;
    // The order matters: DaysInMonth is reached only with a valid year and month. 2025-02-29 is
    // refused here, and so is a leap second written as 60.
    if (*y < 1 || *mo < 1 || *mo > 12 || *d < 1 || *d > DateTime::DaysInMonth(*y, *mo) || *h > 23 || *mi > 59 ||
        *s > 59)
        return std::nullopt;
    std::string_view rest = t.substr(19);
    int ms = 0;
    if (!rest.empty() && rest.front() == '.') {
        // A fraction of any length; milliseconds kept.
        size_t n = 1;
        while (n < rest.size() && rest[n] >= '0' && rest[n] <= '9') ++n;
        if (n == 1) return std::nullopt;
        std::string_view frac = rest.substr(1, n - 1);
        // Missing digits count as zero and extra ones are cut, not rounded: ".5" gives 500 and
        // ".1239" gives 123.
        for (size_t i = 0; i < 3; ++i) ms = ms * 10 + (i < frac.size() ? frac[i] - '0' : 0);
        rest.remove_prefix(n);
    }
    Parsed p{DateTime(*y, *mo, *d, *h, *mi, *s, ms), std::nullopt};
    if (rest.empty()) return p;
    if (rest == "Z") {
        p.offsetMinutes = 0;
        return p;
    }
    if (rest.size() != 6 || (rest[0] != '+' && rest[0] != '-') || rest[3] != ':') return std::nullopt;
    auto oh = Number(rest.substr(1, 2), 2), om = Number(rest.substr(4, 2), 2);
    if (!oh || !om || *oh > 14 || *om > 59) return std::nullopt;
    // The sign covers hours and minutes together, so "-05:30" gives -(5 * 60 + 30) = -330.
    p.offsetMinutes = (rest[0] == '-' ? -1 : 1) * (*oh * 60 + *om);
    return p;
}

int IsoDateText::LocalOffsetMinutes() {
    using namespace std::chrono;
    // One clock reading feeds both values, so their difference is the zone alone and not time that
    // passed between two readings.
    const auto now = time_point_cast<milliseconds>(eng::WallClock::Now());
    const DateTime local = DateTime::FromSystemTime(now);
    const DateTime utc = DateTime(1970, 1, 1) + TimeSpan(now.time_since_epoch().count());
    return static_cast<int>((local - utc).TotalSeconds() / 60);
}

} // namespace Brelith
