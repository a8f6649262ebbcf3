#pragma once
// The icons of the reward toasts, by reward type.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"

enum class RewardType : int32_t {
    None = 0,
    Money = 1,
    Gold = 2,
    UnlimitedHold = 3,
    TapIncomeBoost = 4,
    PassiveIncomeBoost = 5,
    Fireboost = 6,
    Rewind0 = 7,
    Rewind1 = 8,
    Rewind2 = 9,
};
constexpr bool JsonEnumValid(RewardType v) { return v >= RewardType::None && v <= RewardType::Rewind2; }
const char* RewardTypeName(RewardType type);

struct RewardParticleConfig {
    RewardType rewardType = RewardType::None;
    std::optional<eng::Sprite> Icon;
};

class RewardParticleConfigs {
public:
    std::vector<RewardParticleConfig> _rewardParticleConfigs;
    // The first config's icon; none (with an error line) without a config.
    std::optional<eng::Sprite> GetRewardIcon(RewardType rewardType) const;
};
