/*
 * Turns a level's closed slots into an ordered id list and carries it, with the level's name and
 * attempt count, through JSON text to the preferences and back. Serialize and Deserialize share
 * the key constants and must agree on each value's type. Loading overwrites a field only when its
 * stored value has a usable type.
 */
#include "gameplay/RetryLevelData.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/ListExtension.h"
#include "engine/core/Engine.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "level/Level.h"

RetryLevelData::RetryLevelData(const Level* level, int32_t attemptCount) {
    // A null level drops attemptCount too, so the record stays empty.
    if (!level) return;
    _levelName = level->gameObject().name();
    _attemptCount = attemptCount;
    std::array<std::vector<std::string>, 3> tiers;
    for (SlotMono* s : level->Slots())
        if (s->IsClosed()) tiers[GetSlotTier(*s)].push_back(s->SlotId());
    // Shuffling each tier separately keeps tier order: b and c in tier 0 with a in tier 2 give b,
    // c, a or c, b, a.
    for (const auto& tier : tiers)
        for (auto& id : ListExtension::Shuffle(tier)) _shuffledClosedSlotIds.push_back(std::move(id));
}

int RetryLevelData::GetSlotTier(const SlotMono& slot) {
    // Tested first, so a criminal with a "text" entry is still 2. The result indexes the
    // constructor's three-element array.
    if (slot.IsCriminal()) return 2;
    return slot.DataMap().contains("text") ? 0 : 1;
}

RetryLevelData RetryLevelData::NewFromPref() { return RetryLevelData(eng::Prefs::GetString(std::string(PrefKey))); }

void RetryLevelData::SaveToPref() const {
    eng::Prefs::SetString(std::string(PrefKey), Serialize());
    eng::Prefs::Save();
}

std::string RetryLevelData::Serialize() const {
    eng::Json j = eng::Json::object();
    j[std::string(KeyName)] = _levelName;
    j[std::string(KeyAttemptCount)] = _attemptCount;
    j[std::string(KeyShuffledIds)] = _shuffledClosedSlotIds;
    return eng::ToJsonText(j);
}

void RetryLevelData::Deserialize(const std::string& value) {
    if (value.empty()) return;
    auto parsed = eng::ParseJson(value, std::string(PrefKey));
    if (!parsed || !parsed->is_object()) {
        if (parsed) eng::Log::Warning("[RetryLevelData] the stored record is not an object; read as empty");
        return;
    }
    const eng::Json& j = *parsed;
    if (auto it = j.find(KeyName); it != j.end()) {
        if (it->is_string()) _levelName = it->get<std::string>();
        else eng::Log::Warning("[RetryLevelData] \"name\" is not a text; kept empty");
    }
    if (auto it = j.find(KeyAttemptCount); it != j.end()) {
        if (it->is_number()) {
            double d = it->get<double>();
            // Clamped as a double because casting an out-of-range value is undefined: 2.9 gives 2,
            // -5 gives 0, 3e9 gives 1000000.
            if (std::isfinite(d)) _attemptCount = static_cast<int32_t>(std::clamp(std::trunc(d), 0.0, double(MaxAttemptCount)));
        } else {
            eng::Log::Warning("[RetryLevelData] \"attempt_count\" is not a number; kept 0");
        }
    }
    if (auto it = j.find(KeyShuffledIds); it != j.end()) {
        if (it->is_array()) {
            _shuffledClosedSlotIds.clear();
            // Numeric ids become their JSON text, 12 giving "12"; other non-string elements are
            // skipped.
            for (const auto& e : *it) {
                if (e.is_string()) _shuffledClosedSlotIds.push_back(e.get<std::string>());
                else if (e.is_number()) _shuffledClosedSlotIds.push_back(e.dump());
            }
        } else {
            eng::Log::Warning("[RetryLevelData] \"shuffled_ids\" is not a list; kept empty");
        }
    }
}
