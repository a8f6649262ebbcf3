/*
 * Converts dates to and from fixed-position text with plain digit arithmetic, so that what Format
 * writes for a four-digit year Parse reads back.
 */
#include "liveops/LiveOpsDate.h"

#include <cstdio>

std::string LiveOpsDate::Format(const DateTime& date) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", date.Year(), date.Month(), date.Day(), date.Hour(),
                  date.Minute(), date.Second());
    return buf;
}

std::optional<DateTime> LiveOpsDate::Parse(std::string_view text) {
    // Reads exactly n digits at a position. The length test comes first, so short text fails
    // instead of being read past its end.
    auto digits = [&](size_t at, size_t n, int& out) {
        if (at + n > text.size()) return false;
        int v = 0;
        for (size_t i = at; i < at + n; ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
            v = v * 10 + (text[i] - '0');
        }
        out = v;
        return true;
    };
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!digits(0, 4, y) || text.size() < 10 || text[4] != '-' || !digits(5, 2, mo) || text[7] != '-' || !digits(8, 2, d))
        return std::nullopt;
    if (text.size() != 10) {
        if (text.size() != 19 || text[10] != ' ' || !digits(11, 2, h) || text[13] != ':' || !digits(14, 2, mi) ||
            text[16] != ':' || !digits(17, 2, s))
            return std::nullopt;
    }
    // Month and year are checked before DaysInMonth sees them; "2025-02-29" fails because that
    // month has 28 days. Digits cannot yield negatives, so the time needs upper limits only.
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > DateTime::DaysInMonth(y, mo) || h > 23 || mi > 59 || s > 59)
        return std::nullopt;
    return DateTime(y, mo, d, h, mi, s);
}
