#pragma once
// Random texts for ids (the town's people use 8 letters and digits).
#include <string>
#include <string_view>

class RandomIdGenerator {
public:
    // `length` characters drawn uniformly from `chars`; no uniqueness check.
    // Empty when `chars` is empty or `length` is not positive.
    static std::string GenerateUniqueId(int length, std::string_view chars);
};
