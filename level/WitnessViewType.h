#pragma once
#include <cstdint>

// How a level's witnesses are shown: one on-screen witness at a time, or a
// row of witness cards under the grid.
enum class WitnessViewType : int32_t {
    UI = 100,
    Card = 200,
};

constexpr bool JsonEnumValid(WitnessViewType v) { return v == WitnessViewType::UI || v == WitnessViewType::Card; }
