#include "liveops/TimeUtils.h"

std::string TimeUtils::FormatTime(int64_t seconds) {
    // Negative counts (a clock moved back) show as zero rather than as "-1s".
    if (seconds < 0) seconds = 0;
    int64_t d = seconds / 86400, h = seconds % 86400 / 3600, m = seconds % 3600 / 60, s = seconds % 60;
    if (seconds >= 86400) return std::to_string(d) + "d " + std::to_string(h) + "h ";
    if (seconds >= 3600) return std::to_string(h) + "h " + std::to_string(m) + "m ";
    if (seconds >= 60) return std::to_string(m) + "m " + std::to_string(s) + "s";
    return std::to_string(s) + "s";
}
