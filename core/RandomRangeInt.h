#pragma once
// An integer range with a step, set on templates or in code: Get draws
// _minValue + k * _step for a uniform k that keeps the value within the range.
#include "engine/core/Json.h"

class RandomRangeInt {
public:
    RandomRangeInt() = default;
    RandomRangeInt(int minValue, int maxValue, int step = 1) : _minValue(minValue), _maxValue(maxValue), _step(step) {}

    int MinValue() const { return _minValue; }
    int MaxValue() const { return _maxValue; }
    int Step() const { return _step; }
    // _minValue when the step is 0 or less or the span holds no whole step.
    int Get() const;
    void SetValues(int value);

    void Read(eng::JsonReader& r) {
        r.Read("_minValue", _minValue);
        r.Read("_maxValue", _maxValue);
        r.Read("_step", _step);
    }

private:
    int _minValue = 0;
    int _maxValue = 0;
    int _step = 1;
};
