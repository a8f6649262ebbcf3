/*
 * Defines a booster button's states with fixed numbers and a check for values that name none of
 * them.
 */
#pragma once
#include <cstdint>

enum class BoosterButtonState : int32_t {
    None = 0,
    Locked = 1,
    Idle = 2,
    IdleHighlight = 3,
    Active = 4,
};

/* A value such as 7 matches no case and gives false. A new state needs a case here, or it is
   rejected. */
constexpr bool JsonEnumValid(BoosterButtonState v) {
    switch (v) {
    case BoosterButtonState::None:
    case BoosterButtonState::Locked:
    case BoosterButtonState::Idle:
    case BoosterButtonState::IdleHighlight:
    case BoosterButtonState::Active:
        return true;
    }
    return false;
}
