#pragma once
// A float range set on templates or in code; Get draws from it uniformly.
#include "engine/core/Json.h"

class RandomRangeFloat {
public:
    RandomRangeFloat() = default;
    RandomRangeFloat(float minValue, float maxValue) : _minValue(minValue), _maxValue(maxValue) {}

    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    // Both ends included.
    float Get() const;

    void Read(eng::JsonReader& r) {
        r.Read("_minValue", _minValue);
        r.Read("_maxValue", _maxValue);
    }

private:
    float _minValue = 0;
    float _maxValue = 0;
};
