/*
 * Gives a level's outcome fixed integer values, with 0 for none.
 */
#pragma once
#include <cstdint>

enum class LevelCompleteStatus : int32_t {
    None = 0,
    Win = 1,
    Fail = 2,
};
