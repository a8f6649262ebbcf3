/*
 * Gives the gameplay modes fixed integer values, with 0 for undefined.
 */
#pragma once
#include <cstdint>

enum class GameplayMode : int32_t {
    Undefined = 0,
    Main = 100,
    DailyChallenge = 200,
    Story = 300,
    HotCase = 1000,
};
