/*
 * Turns the reason energy was spent into an analytics label, snake-casing the known members and
 * giving the plain number for others.
 */
#include "features/energy/EnergyUsageType.h"

#include "core/StringUtil.h"

std::string EnergyUsageTypeExtension::ToAnalyticName(EnergyUsageType type) {
    switch (type) {
    case EnergyUsageType::None: return StringUtil::ToSnakeCase("None");
    case EnergyUsageType::Quit: return StringUtil::ToSnakeCase("Quit");
    case EnergyUsageType::Fail: return StringUtil::ToSnakeCase("Fail");
    }
    return std::to_string(static_cast<int32_t>(type));
}
