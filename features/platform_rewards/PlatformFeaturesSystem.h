#pragma once
// The reward rules of the host-platform entry routes. Each route (desktop,
// sidebar, favourites) pays its first reward on its first claim and its daily
// reward once on every later local calendar day (the device's clock, not the
// game clock). A claim is recorded only once its items were granted: with no
// game manager or item store to grant through, nothing is given and nothing
// is marked, so the claim stays open. A single instance made on first use.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/DateTime.h"
#include "engine/core/Object.h"
#include "features/platform_rewards/PlatformFeaturesData.h"
#include "features/platform_rewards/PlatformFeaturesRewardConfigs.h"
#include "features/platform_rewards/PlatformFeaturesType.h"

class PlatformFeaturesButton;

class PlatformFeaturesSystem {
public:
    static constexpr const char* Tag = "[PlatformFeaturesSystem]";
    // The analytics event of every host-platform action.
    static constexpr const char* EventName = "平台能力";

    static PlatformFeaturesSystem& Instance();
    // Forgets the instance, as a new process would.
    static void Reset();

    // The first reward not granted yet, or today later than the last reward's
    // date; false for types without rewards.
    bool HasReward(PlatformFeaturesType type) const;
    // Grants the reward due today; true when it was granted and recorded.
    bool GiveRewards(PlatformFeaturesType type);
    void UpdateFeaturesButtons(PlatformFeaturesType type);
    PlatformFeaturesData& FeaturesData() const;
    void SetRewardConfigs(const PlatformFeaturesRewardConfigs& configs) { _rewardConfigs = configs; }
    const PlatformFeaturesRewardConfigs& RewardConfigs() const { return _rewardConfigs; }

    // The analytics labels of a route's first and daily rewards ("" for others).
    static const char* RewardLabel(PlatformFeaturesType type, bool first);
    // Today's local calendar date.
    static DateTime Today();

private:
    PlatformFeaturesSystem();
    // A date far ahead of today (the clock was set forward) reads as today,
    // so it cannot stop the daily reward for years; a time zone's day ahead stays.
    void RepairFutureDates();
    bool CanGrant(const RewardInfo& reward) const;

    PlatformFeaturesRewardConfigs _rewardConfigs;
    std::map<PlatformFeaturesType, eng::Ref<PlatformFeaturesButton>> _featuresButtons;
};
