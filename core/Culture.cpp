/*
 * Keeps one current culture for the whole process beside a constant English one.
 */
#include "core/Culture.h"

#include <algorithm>

namespace {
// Built on first use, so other statics can read it during start-up.
Culture& CurrentSlot() {
    static Culture current;
    return current;
}
} // namespace

const Culture& Culture::English() {
    static const Culture english;
    return english;
}

const Culture& Culture::Current() { return CurrentSlot(); }

void Culture::SetCurrent(Culture culture) {
    // A size below 1 would never place a separator sensibly.
    if (culture.GroupSize < 1) culture.GroupSize = 3;
    // Assigned in place: references from Current() stay valid but now show the new values.
    CurrentSlot() = std::move(culture);
}

const std::string& Culture::MonthName(int month) const { return MonthNames[std::clamp(month, 1, 12) - 1]; }
const std::string& Culture::AbbreviatedMonthName(int month) const {
    return AbbreviatedMonthNames[std::clamp(month, 1, 12) - 1];
}
