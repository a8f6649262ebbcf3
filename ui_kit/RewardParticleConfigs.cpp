/*
 * Finds the icon for a reward type by searching the configs in order, and names the types for the
 * error line.
 */
#include "ui_kit/RewardParticleConfigs.h"

#include "engine/core/Log.h"

const char* RewardTypeName(RewardType type) {
    switch (type) {
    case RewardType::None: return "None";
    case RewardType::Money: return "Money";
    case RewardType::Gold: return "Gold";
    case RewardType::UnlimitedHold: return "UnlimitedHold";
    case RewardType::TapIncomeBoost: return "TapIncomeBoost";
    case RewardType::PassiveIncomeBoost: return "PassiveIncomeBoost";
    case RewardType::Fireboost: return "Fireboost";
    case RewardType::Rewind0: return "Rewind0";
    case RewardType::Rewind1: return "Rewind1";
    case RewardType::Rewind2: return "Rewind2";
    }
    // Reached only by a value outside the enum, since the switch covers each named type.
    return "Unknown";
}

std::optional<eng::Sprite> RewardParticleConfigs::GetRewardIcon(RewardType rewardType) const {
    // The first match wins and later duplicates are ignored. A matching config without an icon
    // returns none, but without the error line.
    for (const auto& c : _rewardParticleConfigs)
        if (c.rewardType == rewardType) return c.Icon;
    eng::Log::Error(std::string(RewardTypeName(rewardType)) + " rewardParticleConfig is null");
    return std::nullopt;
}
