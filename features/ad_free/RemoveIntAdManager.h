#pragma once
// Ad-free-time missions: every rewarded video the game's rewarded-video
// manager completes counts for today; each mission needs a number of them
// and grants seconds of ad-free time when claimed, during which the game
// shows no interstitials and the offer popups wait while a claim is open.
// A single-instance scene object that lives across scenes; it installs itself
// as the advert managers' and the offer popups' ad-free missions when it
// wakes, and reads as absent there once destroyed.
//
// Stored preferences (device clock): "RewardedAdCountTime" (the date of the
// last daily reset), "TodayRewardedAdCount", "TodayClaimedCount" (the index
// of the last mission claimed today, -1 for none) and
// "RemoveIntAdRemainingTime" (when the ad-free time ends). The daily reset
// runs once, when the manager is made: a run that crosses midnight keeps the
// old day's counts until the next start. A count date ahead of today (the
// clock was set back) reads as today, and an ad-free end further ahead than
// the missions grant from now reads as now, so neither outlives the clock.
#include <cstdint>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/SimpleSingleton.h"
#include "engine/core/Json.h"
#include "engine/core/Multicast.h"
#include "features/ad_free/MissionState.h"
#include "features/ad_free/RemoveIntAdMissionConfig.h"
#include "liveops/GameLinks.h"
#include "services/ManagerLinks.h"

class RemoveIntAdManager : public SimpleSingletonMB<RemoveIntAdManager>,
                           public ManagerLinks::RemoveIntAdManager,
                           public IRemoveIntAdManager {
public:
    static constexpr const char* Tag = "[RemoveIntAdManager]";
    static constexpr const char* KeyRewardedAdCountTime = "RewardedAdCountTime";
    static constexpr const char* KeyTodayRewardedAdCount = "TodayRewardedAdCount";
    static constexpr const char* KeyTodayClaimedCount = "TodayClaimedCount";
    static constexpr const char* KeyRemoveIntAdRemainingTime = "RemoveIntAdRemainingTime";

    struct Values {
        std::vector<RemoveIntAdMissionConfig> _configs;
        void Read(eng::JsonReader& r) { r.Read("_configs", _configs); }
    };
    // Takes the missions that can be played: each needs at least one video,
    // more than the one before it, and grants a positive time. Others are
    // left out with a line naming them.
    void ApplyValues(const Values& values);

    // One more completed rewarded video today.
    void OnRewardedAdSuccess() override;
    // The highest mission past the last claimed one that today's count
    // reaches, else the last claimed index.
    int GetCanClaimRewardIndex() const;
    // A mission can be claimed.
    bool HasReward() const override;
    MissionState GetMissionState(int rewardIndex) const;
    // Claims the mission when it is past the last claimed one and reached;
    // its time is added to the ad-free time left (counted from now when none
    // is left). Earlier unclaimed missions are marked claimed without their
    // time. OnChange is raised whatever happened.
    void ClaimReward(int index);
    // Ad-free time is running (device clock).
    bool IsCooldown() const override;
    // Progress towards the next mission, 0..1 (more past it); 0 without missions.
    float GetNextRewardedAdRequireProgress() const;

    int MissionsCount() const { return static_cast<int>(_configs.size()); }
    const std::vector<RemoveIntAdMissionConfig>& MissionConfigs() const { return _configs; }

    // The stored properties.
    DateTime RewardedAdCountTime() const;
    // Stores today's date, whatever it is given.
    void SetRewardedAdCountTime(const DateTime& value);
    int TodayRewardedAdCount() const;
    void SetTodayRewardedAdCount(int value);
    int TodayClaimedIndex() const;
    void SetTodayClaimedIndex(int value);
    DateTime RemoveIntAdRemainingTime() const { return _remainingTime; }
    void SetRemoveIntAdRemainingTime(const DateTime& value);

    // Today's local date when the manager was made.
    DateTime Today;
    eng::Multicast<> OnChange;

protected:
    void Awake() override;

private:
    void DailyReset();
    // An ad-free end further ahead than the missions can grant reads as now.
    void BoundRemainingTime();
    // The stored text of a date key, or the smallest date; a text in an
    // older culture form is written again in the fixed form.
    static DateTime ReadDate(const char* key);

    std::vector<RemoveIntAdMissionConfig> _configs;
    bool _debugTomorrow = false;
    DateTime _remainingTime;
};
