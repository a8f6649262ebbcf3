#pragma once
// ISO 8601 date-time texts as the layer's records carry them:
// "2026-03-10T09:05:03", with ".250" when there are milliseconds, and "Z" or
// "+08:00" when the writer gave a zone. Reading takes the wall-clock reading
// as written and reports the zone separately, so a caller that wants the
// calendar date the writer meant is not moved by the zone it reads in.
#include <optional>
#include <string>
#include <string_view>

#include "core/DateTime.h"

namespace Brelith {

class IsoDateText {
public:
    struct Parsed {
        DateTime value;                     // as written, no zone applied
        std::optional<int> offsetMinutes;   // east of UTC; none when no zone was written
    };
    // Without an offset the text has no zone part.
    static std::string Format(const DateTime& value, std::optional<int> offsetMinutes = std::nullopt);
    // nullopt for anything else (another form, a date that does not exist).
    static std::optional<Parsed> Parse(std::string_view text);
    // The device's offset east of UTC now, in minutes.
    static int LocalOffsetMinutes();
};

} // namespace Brelith
