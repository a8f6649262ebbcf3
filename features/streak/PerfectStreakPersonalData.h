#pragma once
// The streak event's stored record "PerfectStreak": the one event. Its text
// is the event's JSON alone; the store's version is not written, so every
// loaded copy carries the initial version and a cloud copy never replaces a
// record this device holds (only a device without one takes it).
#include <string>
#include <string_view>

#include "core/BasePersonalData.h"
#include "core/DateTime.h"
#include "features/streak/PerfectStreakEvent.h"

class PerfectStreakPersonalData : public BasePersonalData {
public:
    static constexpr std::string_view TypeFullName = "PerfectStreakPersonalData";
    static constexpr const char* Key = "PerfectStreak";

    PerfectStreakEvent EventData;

    std::string FileName() const override { return Key; }
    std::string Serialize() const override;
    bool Deserialize(const std::string& text) override;

    // A new event offered at `now` (game clock) replaces the current one.
    void GenerateNewEvent(const DateTime& now);
};
