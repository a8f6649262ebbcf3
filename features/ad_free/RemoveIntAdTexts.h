#pragma once
// The texts and the bar of the ad-free missions' popup and rows, apart from
// the views that show them.
#include <string>

#include "core/DateTime.h"

class RemoveIntAdTexts {
public:
    // The popup's count and bar are out of ten videos, whatever the missions need.
    static constexpr int BarVideos = 10;

    // A row's reward: whole minutes + "<size=120%>m" below an hour, else
    // whole hours + "<size=120%>h".
    static std::string RewardText(int rewardSeconds);
    // "{count}/10".
    static std::string CountText(int todayCount);
    // count / 10 within 0..1.
    static float BarFill(int todayCount);
    // The ad-free time left (none once the end has passed), in hours and
    // minutes from an hour, else minutes and seconds from a minute, else seconds.
    static std::string TimerText(const DateTime& end, const DateTime& now);
};
