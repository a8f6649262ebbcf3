/*
 * Draws a stepped random integer.
 */
#include "core/RandomRangeInt.h"

#include <cstdint>

#include "engine/core/Random.h"

int RandomRangeInt::Get() const {
    if (_step <= 0) return _minValue;
    // 64-bit so that a span across the whole int range cannot overflow.
    int64_t steps = (static_cast<int64_t>(_maxValue) - _minValue) / _step;
    // Also covers a maximum below the minimum.
    if (steps < 1) return _minValue;
    auto& random = eng::Random::Shared();
    // From 10 to 20 by 4 there are 2 steps, so k is 0 to 2 and the result 10, 14 or 18. Range
    // takes int bounds, and steps + 1 must fit.
    int64_t k = steps < INT32_MAX ? random.Range(0, static_cast<int>(steps) + 1)
                                  : static_cast<int64_t>(random.NextU64() % static_cast<uint64_t>(steps + 1));
    return static_cast<int>(_minValue + k * _step);
}

void RandomRangeInt::SetValues(int value) {
    _minValue = value;
    _maxValue = value;
    _step = 1;
}
