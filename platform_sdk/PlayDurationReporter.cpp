/*
 * Truncates real time to whole seconds and reports multiples of 60, remembering the last so that
 * many frames report once.
 */
#include "platform_sdk/PlayDurationReporter.h"

#include "engine/core/Time.h"
#include "platform_sdk/Analytics.h"

namespace Brelith {

void PlayDurationReporter::Update() {
    const auto seconds = static_cast<int64_t>(eng::Time::realtimeSinceStartup());
    if (seconds % static_cast<int64_t>(ReportInterval) != 0 || seconds == lastReported_) return;
    lastReported_ = seconds;
    Analytics::LogPlayTime(seconds);
}

} // namespace Brelith
