#pragma once
// Why energy was used, for analytics.
#include <cstdint>
#include <string>

enum class EnergyUsageType : int32_t { None = 0, Quit = 10, Fail = 20 };

class EnergyUsageTypeExtension {
public:
    // The member name in snake case ("quit"); the number for an unknown value.
    static std::string ToAnalyticName(EnergyUsageType type);
};
