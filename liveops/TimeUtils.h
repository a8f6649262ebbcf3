#pragma once
// Countdown texts of the live-operations views.
#include <cstdint>
#include <string>

class TimeUtils {
public:
    // "1d 1h ", "1h 2m ", "2m 5s", "7s": the two largest units from the day
    // down; the day and hour forms end with a blank.
    static std::string FormatTime(int64_t seconds);
};
