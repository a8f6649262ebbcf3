/*
 * Turns counts, seconds and dates into the strings and bar fill the ad-free views show. It holds
 * no state and takes the current time as an argument, so equal input gives equal output.
 */
#include "features/ad_free/RemoveIntAdTexts.h"

#include <algorithm>
#include <cstdio>

std::string RemoveIntAdTexts::RewardText(int rewardSeconds) {
    // Whole units only, rounded down: 45 seconds read 0m, 90 read 1m and 5400 read 1h.
    if (rewardSeconds < 3600) return std::to_string(rewardSeconds / 60) + "<size=120%>m";
    return std::to_string(rewardSeconds / 3600) + "<size=120%>h";
}

std::string RemoveIntAdTexts::CountText(int todayCount) { return std::to_string(todayCount) + "/10"; }

float RemoveIntAdTexts::BarFill(int todayCount) {
    // 13 videos would fill 1.3 and are held to 1, while CountText still reads 13/10.
    return std::clamp(static_cast<float>(todayCount) / static_cast<float>(BarVideos), 0.f, 1.f);
}

std::string RemoveIntAdTexts::TimerText(const DateTime& end, const DateTime& now) {
    const TimeSpan left = end > now ? end - now : TimeSpan();
    // Hours come from the whole span and do not wrap at a day, so 26 hours left read 26.
    const int64_t hours = left.TotalMilliseconds() / TimeSpan::MsPerHour;
    char buf[160];
    if (hours >= 1)
        std::snprintf(buf, sizeof buf, "剩余免广时间   <size=110%%>%02lld</size>时<size=110%%>%02lld</size>分",
                      static_cast<long long>(hours), static_cast<long long>(left.Minutes()));
    else if (left.Minutes() >= 1)
        std::snprintf(buf, sizeof buf, "剩余免广时间   <size=110%%>%02lld</size>分<size=110%%>%02lld</size>秒",
                      static_cast<long long>(left.Minutes()), static_cast<long long>(left.Seconds()));
    else
        std::snprintf(buf, sizeof buf, "剩余免广时间   <size=110%%>%lld</size>秒", static_cast<long long>(left.Seconds()));
    return buf;
}
