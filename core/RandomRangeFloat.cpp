/*
 * Draws the value from the engine's shared random source.
 */
#include "core/RandomRangeFloat.h"

#include "engine/core/Random.h"

float RandomRangeFloat::Get() const { return eng::Random::Shared().Range(_minValue, _maxValue); }
