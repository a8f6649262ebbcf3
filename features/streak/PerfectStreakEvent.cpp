/*
 * Holds one event's streak and claimed rewards and converts them, with the event's times, to and
 * from JSON. The streak passes through SetStreakCount whether it is added to, set or read, so it
 * stays at 0 or above. Claims are a list by milestone index that grows on demand, and an index
 * beyond its end reads as unclaimed.
 */
#include "features/streak/PerfectStreakEvent.h"

#include <algorithm>

#include "engine/core/Log.h"

void PerfectStreakEvent::AddStreakCount(int32_t value) {
    // Added in 64 bits, so a full counter stays at INT32_MAX instead of wrapping, and 2 plus -5
    // gives 0.
    SetStreakCount(static_cast<int32_t>(std::clamp<int64_t>(int64_t{_streakCount} + value, 0, INT32_MAX)));
}

void PerfectStreakEvent::SetStreakCount(int32_t value) { _streakCount = std::max(value, 0); }

bool PerfectStreakEvent::IsRewardClaimed(int index) const {
    return index >= 0 && static_cast<size_t>(index) < _isRewardsClaimed.size() &&
           _isRewardsClaimed[static_cast<size_t>(index)];
}

void PerfectStreakEvent::SetIsRewardClaimed(int index, bool value) {
    if (index < 0) return;
    const auto at = static_cast<size_t>(index);
    // The gap is filled with false: setting index 3 on a list of one adds indexes 1 to 3 before
    // the write.
    if (_isRewardsClaimed.size() <= at) _isRewardsClaimed.resize(at + 1, false);
    _isRewardsClaimed[at] = value;
}

eng::Json PerfectStreakEvent::ToJson() const {
    eng::Json claimed = eng::Json::array();
    for (bool b : _isRewardsClaimed) claimed.push_back(b);
    eng::Json j = eng::Json::object();
    j["version"] = Version;
    j["offer_epoch"] = OfferEpoch;
    j["join_epoch"] = JoinEpoch;
    j["streak_count"] = _streakCount;
    j["is_rewards_claimed"] = std::move(claimed);
    return j;
}

bool PerfectStreakEvent::Read(const eng::Json& j, const char* context) {
    bool clean = true;
    eng::JsonReader r(j, context);
    auto read = [&](const char* key, int32_t& out) {
        // An absent member keeps its value and is no error; one that is there but cannot be read
        // makes the result false.
        if (r.Has(key) && !r.Read(key, out)) clean = false;
    };
    read("version", Version);
    read("offer_epoch", OfferEpoch);
    read("join_epoch", JoinEpoch);
    int32_t streak = _streakCount;
    read("streak_count", streak);
    SetStreakCount(streak);
    if (r.Has("is_rewards_claimed")) {
        const eng::Json& list = j.at("is_rewards_claimed");
        if (!list.is_array()) {
            eng::Log::Warning(std::string("[Json] ") + context +
                              ": member \"is_rewards_claimed\" has the wrong type, default kept");
            // The version, times and streak read above stay in place although the result is false.
            return false;
        }
        // Entries keep their places, so a bad one cannot move a claim to another milestone.
        std::vector<bool> claimed;
        for (size_t i = 0; i < list.size(); ++i) {
            if (!list[i].is_boolean()) {
                eng::Log::Warning(std::string("[Json] ") + context + ": element is_rewards_claimed[" +
                                  std::to_string(i) + "] is no boolean, read as unclaimed");
                clean = false;
            }
            claimed.push_back(list[i].is_boolean() && list[i].get<bool>());
        }
        _isRewardsClaimed = std::move(claimed);
    }
    return clean;
}
