#pragma once
#include <cstdint>

// One ad-free mission today.
enum class MissionState : int32_t {
    Progressing = 0,
    Completed = 1,  // claimable
    Claimed = 2,
};
