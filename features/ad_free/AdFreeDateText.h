#pragma once
// The date-time texts of the ad-free missions' stored keys. They are written
// in one fixed form that no locale changes, "2025-03-07T09:05:03.250" (local
// wall-clock time, no zone), and read in that form or, for texts an older
// build wrote, in a culture's general date-and-time form ("3/7/2025 9:05:03 AM",
// "2025/3/7 9:05:03", "07.03.2025 09:05:03", ...). A numeric date whose day
// and month could be either way round is read in the order of the current
// culture, which is the one that wrote it.
#include <optional>
#include <string>
#include <string_view>

#include "core/DateTime.h"

class AdFreeDateText {
public:
    struct Parsed {
        DateTime value;
        // Read from an older culture form: worth writing again in the fixed form.
        bool legacy = false;
    };

    static std::string Format(const DateTime& value);
    // nullopt for a text that is neither form (or names no real date).
    static std::optional<Parsed> Parse(std::string_view text);

private:
    static std::optional<DateTime> ParseFixed(std::string_view text);
    static std::optional<DateTime> ParseCulture(std::string_view text);
};
