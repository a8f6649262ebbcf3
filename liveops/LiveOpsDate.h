#pragma once
// Dates the live-operations layer stores as text and reads back: one fixed
// form, whatever the device's culture ("2025-03-07 14:05:09").
#include <optional>
#include <string>
#include <string_view>

#include "core/DateTime.h"

class LiveOpsDate {
public:
    static std::string Format(const DateTime& date);
    // A date alone ("2025-03-07") reads as its midnight. nullopt for anything else.
    static std::optional<DateTime> Parse(std::string_view text);
};
