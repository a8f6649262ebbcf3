#pragma once
// One ad-free-time mission: the rewarded videos it needs today and the
// seconds of ad-free time it grants. Set in the manager's template.
#include <cstdint>
#include <string>

#include "engine/core/Json.h"

struct RemoveIntAdMissionConfig {
    int32_t RvRequire = 0;
    int32_t Reward = 0;
    // The sprite of the mission's text, a path under assets/.
    std::string MissionText;

    void Read(eng::JsonReader& r) {
        r.Read("RvRequire", RvRequire);
        r.Read("Reward", Reward);
        r.Read("MissionText", MissionText);
    }
};
