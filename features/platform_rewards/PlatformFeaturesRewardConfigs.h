#pragma once
// The rewards of the three entry routes, part of the screen's template
// (assets/templates/PlatformFeaturesScreen.json, "_rewardConfigs"): per
// reward a list of {"VaviId", "Amount"} of the item store's items.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "features/platform_rewards/PlatformFeaturesType.h"
#include "liveops/RewardInfo.h"

struct PlatformRewardEntry {
    std::string VaviId;
    int Amount = 0;
    void Read(eng::JsonReader& r) {
        r.Read("VaviId", VaviId);
        r.Read("Amount", Amount);
    }
};

struct PlatformFeaturesRewardConfigs {
    RewardInfo FirstAddToDeskReward;
    RewardInfo DailyAddToDeskReward;
    RewardInfo FirstEnterFromSideBarReward;
    RewardInfo DailyEnterFromSideBarReward;
    RewardInfo FirstFavoriteReward;
    RewardInfo DailyEnterFromFavoriteReward;

    // The route's first or daily reward; null for other types.
    const RewardInfo* For(PlatformFeaturesType type, bool first) const;

    // Entries without an id or with an amount below 1 are left out (logged).
    void Read(eng::JsonReader& r);
    static RewardInfo FromEntries(const std::vector<PlatformRewardEntry>& entries, const std::string& context);
};
