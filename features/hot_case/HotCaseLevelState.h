/*
 * Defines a hot case's three states by their stored numbers and tells whether a value is one of
 * them.
 */
#pragma once
#include <cstdint>

enum class HotCaseLevelState : int32_t {
    Locked = 0,
    Unlocked = 1,
    Completed = 2,
};

constexpr bool JsonEnumValid(HotCaseLevelState v) {
    switch (v) {
    case HotCaseLevelState::Locked:
    case HotCaseLevelState::Unlocked:
    case HotCaseLevelState::Completed:
        return true;
    }
    return false;
}
