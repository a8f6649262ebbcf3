#include "core/RandomIdGenerator.h"

#include <random>

std::string RandomIdGenerator::GenerateUniqueId(int length, std::string_view chars) {
    if (length <= 0 || chars.empty()) return std::string();
    // A generator per call, seeded from the device: ids must not repeat
    // across runs that share the engine's seed.
    std::mt19937_64 rng{std::random_device{}()};
    std::uniform_int_distribution<size_t> pick(0, chars.size() - 1);
    std::string out;
    out.reserve(static_cast<size_t>(length));
    for (int i = 0; i < length; ++i) out += chars[pick(rng)];
    return out;
}
