/*
 * Stamps each vibration request with unscaled time and frame, then stores it.
 */
#include "engine/audio/Haptics.h"

namespace eng {

void Haptics::Record(HapticKind kind) {
    const TimeState& t = engine_.GetTime();
    events_.push_back({kind, t.unscaledTime, t.frameCount});
}

} // namespace eng
