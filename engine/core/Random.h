#pragma once
// The engine's one seedable random source. Its own generator and mappings, so
// a seed gives the same sequence on every machine and standard library.
#include <cstdint>

namespace eng {

class Random {
public:
    explicit Random(uint64_t seed = 0x5eed) { InitState(seed); }
    void InitState(uint64_t seed);
    uint64_t NextU64();
    // [minInclusive, maxExclusive); returns min when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // [min, max], both inclusive.
    float Range(float min, float max);
    // [0, 1]
    float Value();
    // [0, 1)
    double NextDouble();

    // The engine's source (seeded by --seed).
    static Random& Shared();

private:
    uint64_t s_[4] = {};
};

} // namespace eng
