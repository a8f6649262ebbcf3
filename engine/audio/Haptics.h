#pragma once
// Vibration. There is no vibration motor here, so every request is recorded
// for tests and the automation driver to read.
#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"

namespace eng {

enum class HapticKind { Short, Long };

struct HapticEvent {
    HapticKind kind;
    double time = 0;  // unscaled game seconds
    int64_t frame = 0;
};

class Haptics : public EngineService {
public:
    explicit Haptics(Engine& engine) : engine_(engine) {}

    void VibrateShort() { Record(HapticKind::Short); }
    void VibrateLong() { Record(HapticKind::Long); }

    const std::vector<HapticEvent>& Events() const { return events_; }
    void Clear() { events_.clear(); }

private:
    void Record(HapticKind kind);

    Engine& engine_;
    std::vector<HapticEvent> events_;
};

} // namespace eng
