/*
 * Holds the arithmetic, storage and start/stop rules of a numbered cycle. RefreshCycle moves the
 * cycle between its states, AddCurrentValue counts it up, and the two epochs alone tell whether it
 * is started or claimed. Sums and differences are taken in 64 bits and saturated, so large values
 * stop at the 32-bit limits instead of wrapping.
 */
#include "features/FeatureCycleData.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"

namespace {

int32_t Saturate(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

} // namespace

// The inner max keeps the upper bound at 0 or more; std::clamp is undefined when it lies below the
// lower one.
int32_t FeatureCycleData::ClampedValue() const { return std::clamp(currentValue_, 0, std::max(targetValue_, 0)); }

float FeatureCycleData::GetProgressPct() const {
    // Avoids a division by zero: with target 0, a value of 0 gives 1 and a value of -1 gives 0.
    if (targetValue_ <= 0) return IsFull() ? 1.f : 0.f;
    return static_cast<float>(currentValue_) / static_cast<float>(targetValue_);
}

int32_t FeatureCycleData::GetTargetRemaining() const {
    // Never negative: target 10 with value 12 leaves 0.
    return Saturate(std::max<int64_t>(0, static_cast<int64_t>(targetValue_) - currentValue_));
}

int32_t FeatureCycleData::AddCurrentValue(int32_t value) {
    currentValue_ = Saturate(static_cast<int64_t>(currentValue_) + value);
    return currentValue_;
}

eng::Json FeatureCycleData::ToJson() const {
    eng::Json j = eng::Json::object();
    j["number"] = number_;
    j["current"] = currentValue_;
    j["start_epoch"] = startEpoch_;
    j["claim_epoch"] = claimEpoch_;
    return j;
}

bool FeatureCycleData::ReadJson(const eng::Json& j, const std::string& context) {
    bool clean = true;
    eng::JsonReader r(j, context);
    // Reads into a local first, so a rejected count such as -5 leaves the field as it was. The
    // remaining members are still read.
    auto count = [&](const char* key, int32_t& field) {
        if (!r.Has(key)) return;
        int32_t v = 0;
        if (!r.Read(key, v)) {
            clean = false;
        } else if (v < 0) {
            eng::Log::Warning("[" + context + "] \"" + key + "\" is " + std::to_string(v) + ", below 0: ignored");
            clean = false;
        } else {
            field = v;
        }
    };
    // Epochs have no lower limit here; 0 or less simply reads as not set.
    auto epoch = [&](const char* key, int32_t& field) {
        if (r.Has(key) && !r.Read(key, field)) clean = false;
    };
    count("number", number_);
    count("current", currentValue_);
    epoch("start_epoch", startEpoch_);
    epoch("claim_epoch", claimEpoch_);
    return clean;
}

FeatureCycleData::Refresh FeatureCycleData::RefreshCycle(bool running, int32_t target, int32_t nextTarget,
                                                         int32_t nowEpoch) {
    if (running) {
        const int32_t oldTarget = targetValue_;
        targetValue_ = target;
        // A claimed cycle is replaced at once: number 3, claimed, becomes number 4 with value 0,
        // and `nextTarget` overrides the target set just above.
        if (!IsStarted() || IsClaimed()) {
            number_ = Saturate(static_cast<int64_t>(number_) + 1);
            currentValue_ = 0;
            targetValue_ = nextTarget;
            // The start time is also the started flag, so it must stay above 0.
            startEpoch_ = std::max(nowEpoch, 1);
            claimEpoch_ = 0;
            return Refresh::Started;
        }
        return targetValue_ != oldTarget ? Refresh::Retargeted : Refresh::None;
    }
    // The value survives a stop, but the next running refresh finds no start time and so begins a
    // new number from 0.
    if (!IsStarted()) return Refresh::None;
    startEpoch_ = 0;
    claimEpoch_ = 0;
    return Refresh::Stopped;
}
