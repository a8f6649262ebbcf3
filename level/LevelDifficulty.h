/*
 * Lists the difficulty grades by explicit number, and JsonEnumValid accepts exactly these: 12
 * passes while 13 falls through to false, so a new grade needs its own case there.
 */
#pragma once
#include <cstdint>

enum class LevelDifficulty : int32_t {
    None = 0,
    Easy = 10,
    EasyStory = 12,
    Normal = 20,
    SemiHard = 30,
    Hard = 100,
    DailyChallenge = 200,
    Story = 300,
};

constexpr bool JsonEnumValid(LevelDifficulty v) {
    switch (v) {
    case LevelDifficulty::None:
    case LevelDifficulty::Easy:
    case LevelDifficulty::EasyStory:
    case LevelDifficulty::Normal:
    case LevelDifficulty::SemiHard:
    case LevelDifficulty::Hard:
    case LevelDifficulty::DailyChallenge:
    case LevelDifficulty::Story:
        return true;
    }
    return false;
}
