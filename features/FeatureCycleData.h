#pragma once
// The cycle shared by the spin wheel and the piggy bank: a numbered run that
// counts up to a target and is claimed once. The epochs are game-clock
// seconds used as flags (0 = none). The target is not stored: every refresh
// sets it. Stored form, compact and in this order:
//     {"number":N,"current":C,"start_epoch":S,"claim_epoch":E}
#include <cstdint>
#include <string>

#include "engine/core/Json.h"

class FeatureCycleData {
public:
    int32_t Number() const { return number_; }
    int32_t CurrentValue() const { return currentValue_; }
    int32_t TargetValue() const { return targetValue_; }
    int32_t StartEpoch() const { return startEpoch_; }
    int32_t ClaimEpoch() const { return claimEpoch_; }

    bool IsStarted() const { return startEpoch_ > 0; }
    bool IsClaimed() const { return claimEpoch_ > 0; }
    bool IsFull() const { return currentValue_ >= targetValue_; }
    bool IsClaimable() const { return IsFull() && claimEpoch_ <= 0; }
    // CurrentValue within [0, TargetValue].
    int32_t ClampedValue() const;
    // CurrentValue / TargetValue, unclamped; a target below 1 reads as
    // reached (1) or not (0).
    float GetProgressPct() const;
    int32_t GetTargetRemaining() const;

    void SetNumber(int32_t value) { number_ = value; }
    void SetCurrentValue(int32_t value) { currentValue_ = value; }
    void SetTargetValue(int32_t value) { targetValue_ = value; }
    void SetStartEpoch(int32_t value) { startEpoch_ = value; }
    void SetClaimEpoch(int32_t value) { claimEpoch_ = value; }
    // Saturates at the 32-bit range; returns the new value.
    int32_t AddCurrentValue(int32_t value);

    eng::Json ToJson() const;
    // Sets each member present; a count below 0 or a wrong-typed member is
    // logged and ignored. False when something was not read.
    bool ReadJson(const eng::Json& j, const std::string& context);

    // What a refresh did (RefreshCycle below).
    enum class Refresh { None, Started, Stopped, Retargeted };
    // The upkeep both features run at every level start. While `running`
    // (feature on, main level high enough): the target becomes `target`;
    // when no cycle runs or the last one was claimed, the next one starts
    // (number + 1, value 0, target `nextTarget`, started at `nowEpoch`).
    // Otherwise a started cycle is stopped: both epochs cleared, number and
    // value kept.
    Refresh RefreshCycle(bool running, int32_t target, int32_t nextTarget, int32_t nowEpoch);

    bool operator==(const FeatureCycleData&) const = default;

protected:
    explicit FeatureCycleData(int32_t initialTarget) : targetValue_(initialTarget) {}

private:
    int32_t number_ = 0;
    int32_t currentValue_ = 0;
    int32_t targetValue_;
    int32_t startEpoch_ = 0;
    int32_t claimEpoch_ = 0;
};
