#pragma once
// The live energy state. Nothing ticks it: every reader recomputes the
// refills from the refill start and the current time (Recalc). Times are
// game-clock epochs, stored as 32-bit seconds and computed in 64 bits, so
// stamps far apart (a stored 0, a clock moved back or forward by years)
// never wrap. The forms taking `now` are for callers that already read the
// clock.
#include <cstdint>
#include <utility>

class EnergyPersonalData;

class EnergyData {
public:
    static constexpr int32_t DefaultMaxEnergy = 5;
    static constexpr int32_t DefaultRefillInterval = 180;

    // The game clock's current epoch, in 64 bits.
    static int64_t Now();
    // A 64-bit epoch in its stored 32-bit form (clamped to the range).
    static int32_t ToStored(int64_t epoch);

    int32_t CurrEnergy() const { return currEnergy_; }
    int32_t MaxEnergy() const { return maxEnergy_; }
    int32_t RefillStartEpoch() const { return refillStartEpoch_; }
    int32_t RefillInterval() const { return refillInterval_; }
    int32_t EternalStartEpoch() const { return eternalStartEpoch_; }
    int32_t EternalDuration() const { return eternalDuration_; }

    // The unlimited window holds `now` (its last second counts).
    bool IsEternal() const { return IsEternal(Now()); }
    bool IsEternal(int64_t now) const;
    // -1 when not eternal.
    int64_t GetEternalSecondsRemaining() const { return GetEternalSecondsRemaining(Now()); }
    int64_t GetEternalSecondsRemaining(int64_t now) const;

    // (energy, refill start) after the refills due at `now`; changes nothing.
    // Full or unlimited: nothing refills and the start stays. A clock moved
    // back before the start restarts the interval at `now`.
    std::pair<int32_t, int32_t> Recalc() const { return Recalc(Now()); }
    std::pair<int32_t, int32_t> Recalc(int64_t now) const;
    void RecalcThenApply() { RecalcThenApply(Now()); }
    void RecalcThenApply(int64_t now);

    // -1 when `currEnergy` is full, else the seconds until the next refill.
    int64_t GetRefillSecondsRemaining(int32_t currEnergy, int32_t epoch) const {
        return GetRefillSecondsRemaining(currEnergy, epoch, Now());
    }
    int64_t GetRefillSecondsRemaining(int32_t currEnergy, int32_t epoch, int64_t now) const;
    int64_t GetRefillSecondsRemaining() const { return GetRefillSecondsRemaining(currEnergy_, refillStartEpoch_); }

    // The record's energy clamped to [0, MaxEnergy]; the times copied.
    void SetFromPersonalData(const EnergyPersonalData& record);
    // Clamped to [0, MaxEnergy].
    void SetCurrEnergy(int32_t value);
    void SetRefillStartEpoch(int32_t value) { refillStartEpoch_ = value; }
    void SetEternalStartEpoch(int32_t value) { eternalStartEpoch_ = value; }
    void SetEternalDuration(int32_t value) { eternalDuration_ = value; }
    // Must be positive: anything else is refused (logged) and the maximum stays;
    // the energy held is clamped to the new maximum.
    void SetMaxEnergy(int32_t value);
    // Must be positive: anything else is refused (logged) and the interval stays.
    void SetRefillInterval(int32_t value);
    // Saturate at the 32-bit range.
    void AddEternalDuration(int32_t value);
    void AddRefillStartEpoch(int32_t value);

    bool IsDepleted() const { return currEnergy_ <= 0; }
    bool IsMax() const { return IsMax(currEnergy_); }
    bool IsMax(int32_t currEnergy) const { return currEnergy >= maxEnergy_; }

    bool operator==(const EnergyData&) const = default;

private:
    int32_t currEnergy_ = 0;
    int32_t maxEnergy_ = DefaultMaxEnergy;
    int32_t refillStartEpoch_ = 0;
    int32_t refillInterval_ = DefaultRefillInterval;
    int32_t eternalStartEpoch_ = 0;
    int32_t eternalDuration_ = 0;
};
