/*
 * Derives energy and remaining times from stored stamps and a clock reading. Recalc works out the
 * pair of energy and refill start, RecalcThenApply stores it, and GetRefillSecondsRemaining takes
 * such a pair to time the next refill. Setters keep the energy within the maximum and the interval
 * positive, which the division in Recalc relies on.
 */
#include "features/energy/EnergyData.h"

#include <algorithm>
#include <limits>

#include "core/DateTimeExtension.h"
#include "engine/core/Log.h"
#include "features/energy/EnergyPersonalData.h"

int64_t EnergyData::Now() { return DateTimeExtension::ToEpoch64(DateTimeExtension::GetGameNow()); }

int32_t EnergyData::ToStored(int64_t epoch) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(epoch, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The sum is widened before adding, so it cannot overflow. A start of 1000 with duration 60 still
// holds at 1060, with 0 seconds remaining, and is over at 1061.
bool EnergyData::IsEternal(int64_t now) const {
    return static_cast<int64_t>(eternalStartEpoch_) + eternalDuration_ >= now;
}

int64_t EnergyData::GetEternalSecondsRemaining(int64_t now) const {
    if (!IsEternal(now)) return -1;
    return static_cast<int64_t>(eternalStartEpoch_) + eternalDuration_ - now;
}

std::pair<int32_t, int32_t> EnergyData::Recalc(int64_t now) const {
    if (currEnergy_ >= maxEnergy_ || IsEternal(now)) return {currEnergy_, refillStartEpoch_};
    if (now < refillStartEpoch_) return {currEnergy_, ToStored(now)};
    // A bad interval set behind the setter's back refills nothing rather than dividing by it.
    if (refillInterval_ <= 0) return {currEnergy_, refillStartEpoch_};
    // Only whole intervals count, and the start moves by exactly those, so the partly elapsed one
    // is kept. Energy is capped but the start is not: 4 of 5 from 1000 at 1600 with interval 180
    // gains 3, giving 5 and 1540.
    const int64_t gained = (now - refillStartEpoch_) / refillInterval_;
    const int64_t energy = currEnergy_ + std::min<int64_t>(gained, static_cast<int64_t>(maxEnergy_) - currEnergy_);
    return {static_cast<int32_t>(energy), ToStored(refillStartEpoch_ + gained * refillInterval_)};
}

void EnergyData::RecalcThenApply(int64_t now) {
    auto [energy, start] = Recalc(now);
    currEnergy_ = energy;
    refillStartEpoch_ = start;
}

int64_t EnergyData::GetRefillSecondsRemaining(int32_t currEnergy, int32_t epoch, int64_t now) const {
    if (currEnergy >= maxEnergy_) return -1;
    // An overdue refill reads 0, since a negative result is reserved for full.
    return std::max<int64_t>(0, static_cast<int64_t>(epoch) + refillInterval_ - now);
}

// The energy is clamped against the maximum held now, so set the maximum first: a stored 8 loaded
// under a maximum of 5 becomes 5.
void EnergyData::SetFromPersonalData(const EnergyPersonalData& record) {
    SetCurrEnergy(record.CurrEnergy());
    refillStartEpoch_ = record.RefillStartEpoch();
    eternalStartEpoch_ = record.EternalStartEpoch();
    eternalDuration_ = record.EternalDuration();
}

// The inner max keeps the upper bound from falling below 0, as std::clamp is undefined when its
// bounds are reversed.
void EnergyData::SetCurrEnergy(int32_t value) { currEnergy_ = std::clamp(value, 0, std::max(maxEnergy_, 0)); }

void EnergyData::SetMaxEnergy(int32_t value) {
    // A maximum of 0 would leave every play refused for good.
    if (value <= 0) {
        eng::Log::Error("[EnergyData] a maximum energy of " + std::to_string(value) + " is refused; it stays " +
                        std::to_string(maxEnergy_));
        return;
    }
    maxEnergy_ = value;
    SetCurrEnergy(currEnergy_);
}

void EnergyData::SetRefillInterval(int32_t value) {
    if (value <= 0) {
        eng::Log::Error("[EnergyData] a refill interval of " + std::to_string(value) + " s is refused; it stays " +
                        std::to_string(refillInterval_) + " s");
        return;
    }
    refillInterval_ = value;
}

void EnergyData::AddEternalDuration(int32_t value) {
    eternalDuration_ = ToStored(static_cast<int64_t>(eternalDuration_) + value);
}

void EnergyData::AddRefillStartEpoch(int32_t value) {
    refillStartEpoch_ = ToStored(static_cast<int64_t>(refillStartEpoch_) + value);
}
