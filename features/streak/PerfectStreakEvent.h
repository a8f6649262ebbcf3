#pragma once
// One streak event: when it was offered (also its id) and joined, the
// current streak and which milestone rewards were claimed. Its JSON is
// {"version":..,"offer_epoch":..,"join_epoch":..,"streak_count":..,
// "is_rewards_claimed":[...]}; "version" is the event's own, not the store's.
#include <cstdint>
#include <vector>

#include "engine/core/Json.h"

class PerfectStreakEvent {
public:
    int32_t Version = 0;
    // Game-clock epochs; 0 = none.
    int32_t OfferEpoch = 0;
    int32_t JoinEpoch = 0;

    int32_t EventId() const { return OfferEpoch; }
    int32_t StreakCount() const { return _streakCount; }
    const std::vector<bool>& IsRewardsClaimed() const { return _isRewardsClaimed; }

    // Neither offered nor joined.
    bool IsEmpty() const { return OfferEpoch == 0 && JoinEpoch == 0; }
    void SetOfferEpoch(int32_t epoch) { OfferEpoch = epoch; }
    void SetJoinEpoch(int32_t epoch) { JoinEpoch = epoch; }
    // Results below 0 become 0.
    void AddStreakCount(int32_t value);
    void SetStreakCount(int32_t value);
    // False for an index outside the list.
    bool IsRewardClaimed(int index) const;
    // Grows the list with unclaimed entries up to the index first; a negative index changes nothing.
    void SetIsRewardClaimed(int index, bool value);

    eng::Json ToJson() const;
    // Reads each present member (the streak clamped at 0; a present claim
    // list replaces the list, an entry that is no boolean reading false).
    // False when a member was unusable.
    bool Read(const eng::Json& j, const char* context);

private:
    int32_t _streakCount = 0;
    std::vector<bool> _isRewardsClaimed;
};
