/*
 * Generates repeatable pseudo-random numbers: the seed is expanded into four state words, and each
 * NextU64 call advances them. The number mappings use one draw per call, except that an empty int
 * range uses none, which matters when replaying a sequence.
 */
#include "engine/core/Random.h"

#include "engine/core/Engine.h"

namespace eng {
namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
// k must be 1 to 63; a shift by 64 is undefined.
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
} // namespace

void Random::InitState(uint64_t seed) {
    for (auto& s : s_) s = SplitMix(seed);
}

uint64_t Random::NextU64() {  // xoshiro256**
    uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

// Keeps the top 53 bits, which a double holds exactly, so the result stays below 1.
double Random::NextDouble() { return static_cast<double>(NextU64() >> 11) * 0x1.0p-53; }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first, because the full int range overflows a 32-bit subtraction.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(NextU64() % span));
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

// Dividing by 2^24 - 1 lets the largest 24-bit draw give exactly 1.
float Random::Value() { return static_cast<float>(static_cast<double>(NextU64() >> 40) / static_cast<double>((1ULL << 24) - 1)); }

Random& Random::Shared() {
    if (Engine* e = Engine::TryCurrent()) return e->GetRandom();
    static Random fallback;
    return fallback;
}

} // namespace eng
