#pragma once
// Number and calendar conventions of the player's culture. English unless the
// game sets another; texts that must not vary (keys, default month texts)
// never read it.
#include <array>
#include <string>

struct Culture {
    std::string Name = "en-US";
    std::string GroupSeparator = ",";
    int GroupSize = 3;
    std::string NegativeSign = "-";
    std::array<std::string, 12> MonthNames{"January", "February", "March",     "April",   "May",      "June",
                                           "July",    "August",   "September", "October", "November", "December"};
    std::array<std::string, 12> AbbreviatedMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

    static const Culture& English();
    static const Culture& Current();
    static void SetCurrent(Culture culture);

    // Month 1..12, clamped.
    const std::string& MonthName(int month) const;
    const std::string& AbbreviatedMonthName(int month) const;
};
