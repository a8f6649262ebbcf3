/*
 * Holds one month's record and converts it to and from JSON. FromJson settles month and year
 * first, because the valid day range depends on them, then feeds the entries through the same
 * SetAttemptCount and AddWonDay that other callers use. Days are kept in insertion order rather
 * than sorted, and lookups are linear scans. ToJson packs each attempt entry into the single
 * number that FromJson splits again.
 */
#include "features/daily_challenge/DailyChallengeMonthProgress.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"

namespace {

// Only logs and clears the flag; the caller still has to leave out the entry itself. The flag is
// never set back to true here, so one flag can gather the outcome of many months.
void Skip(const std::string& context, const std::string& what, bool& clean) {
    eng::Log::Warning("[DailyChallengePersonalData] " + context + ": " + what + ", skipped");
    clean = false;
}

} // namespace

std::optional<DailyChallengeMonthProgress> DailyChallengeMonthProgress::FromJson(const eng::Json& j,
                                                                                 const std::string& context,
                                                                                 bool& clean) {
    if (!j.is_object()) {
        Skip(context, "a month that is not a JSON object", clean);
        return std::nullopt;
    }
    eng::JsonReader r(j, context);
    // The zeros are placeholders that fail the range check below, so a missing month or year ends
    // in nullopt.
    DailyChallengeMonthProgress m(0, 0);
    if (r.Has("month") && !r.Read("month", m._month)) clean = false;
    if (r.Has("year") && !r.Read("year", m._year)) clean = false;
    if (m._month < 1 || m._month > 12 || m._year < 1 || m._year > 9999) {
        Skip(context, "no real month (" + std::to_string(m._month) + "/" + std::to_string(m._year) + ")", clean);
        return std::nullopt;
    }
    // Must come after the range check, as it needs a real month. For February 2025 it is 28, so an
    // attempt entry of 2901 is skipped.
    const int32_t days = DateTime::DaysInMonth(m._year, m._month);
    const std::string name = context + " " + std::to_string(m._month) + "/" + std::to_string(m._year);
    if (r.Has("has_pass") && !r.Read("has_pass", m._hasPass)) clean = false;
    // A missing key gives null and leaves the record clean, while a value of the wrong type clears
    // the flag. The pointer refers into j and copies nothing.
    auto array = [&](const char* key) -> const eng::Json* {
        if (!r.Has(key)) return nullptr;
        const eng::Json& v = j.at(key);
        if (v.is_array()) return &v;
        Skip(name, std::string("\"") + key + "\" that is not an array", clean);
        return nullptr;
    };
    if (const eng::Json* chests = array("is_chests_claimed")) {
        for (const eng::Json& c : *chests) {
            if (c.is_boolean()) m._isChestsClaimed.push_back(c.get<bool>());
            else Skip(name, "chest flag " + eng::ToJsonText(c), clean);
        }
    }
    if (const eng::Json* attempts = array("attempt_map")) {
        for (const eng::Json& a : *attempts) {
            int32_t n = -1;
            if (!r.Convert(a, n, "attempt_map") || n < 0) {
                Skip(name, "attempt entry " + eng::ToJsonText(a), clean);
                continue;
            }
            // 501 splits into day 5, count 1, and 1299 into day 12, count 99. Anything below 100
            // gives day 0 and is skipped.
            const int32_t day = n / AttemptMultiplier, count = n % AttemptMultiplier;
            if (day < 1 || day > days) {
                Skip(name, "attempts on day " + std::to_string(day), clean);
                continue;
            }
            // If a day is listed twice, the later count wins but the day keeps its first position.
            m.SetAttemptCount(day, count);
        }
    }
    if (const eng::Json* won = array("won_days")) {
        for (const eng::Json& w : *won) {
            int32_t day = 0;
            if (!r.Convert(w, day, "won_days") || day < 1 || day > days) {
                Skip(name, "won day " + eng::ToJsonText(w), clean);
                continue;
            }
            // A repeated day is dropped here without a warning and without clearing the flag.
            m.AddWonDay(day);
        }
    }
    return m;
}

bool DailyChallengeMonthProgress::IsWin(int32_t day) const {
    return std::find(_wonDays.begin(), _wonDays.end(), day) != _wonDays.end();
}

int32_t DailyChallengeMonthProgress::GetAttemptCount(int32_t day) const {
    for (const auto& [d, count] : _attemptMap)
        if (d == day) return count;
    return 0;
}

void DailyChallengeMonthProgress::SetAttemptCount(int32_t day, int32_t value) {
    value = std::max(value, 0);
    for (auto& [d, count] : _attemptMap)
        if (d == day) {
            count = value;
            return;
        }
    _attemptMap.emplace_back(day, value);
}

void DailyChallengeMonthProgress::AddAttemptCount(int32_t day, int32_t value) {
    // Summed in 64 bits so that the addition cannot overflow before it is capped. A negative sum
    // becomes 0 in SetAttemptCount.
    const int64_t sum = static_cast<int64_t>(GetAttemptCount(day)) + value;
    SetAttemptCount(day, static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max())));
}

void DailyChallengeMonthProgress::AddWonDay(int32_t day) {
    if (!IsWin(day)) _wonDays.push_back(day);
}

bool DailyChallengeMonthProgress::IsChestClaimed(int index) const {
    // The list may be shorter than the month's chests, even empty; a chest without an entry counts
    // as unclaimed.
    if (index < 0 || static_cast<size_t>(index) >= _isChestsClaimed.size()) return false;
    return _isChestsClaimed[static_cast<size_t>(index)];
}

void DailyChallengeMonthProgress::SetIsChestClaimed(int index, bool value) {
    if (index < 0 || index >= ChestCount) {
        eng::Log::Error("[DailyChallengeMonthProgress] there is no chest " + std::to_string(index) + " in a month");
        return;
    }
    // Claiming chest 2 on an empty list yields false, false, true.
    if (_isChestsClaimed.size() < static_cast<size_t>(index) + 1) _isChestsClaimed.resize(static_cast<size_t>(index) + 1, false);
    _isChestsClaimed[static_cast<size_t>(index)] = value;
}

eng::Json DailyChallengeMonthProgress::ToJson() const {
    eng::Json attempts = eng::Json::array();
    // The cap keeps the count out of the day's digits: day 5 with 150 attempts is written as 599,
    // where 650 would read back as day 6 with 50. Counts above 99 are therefore lost on saving.
    for (const auto& [day, count] : _attemptMap)
        attempts.push_back(static_cast<int64_t>(day) * AttemptMultiplier + std::min(count, AttemptMultiplier - 1));
    eng::Json chests = eng::Json::array();
    for (bool c : _isChestsClaimed) chests.push_back(c);
    eng::Json j = eng::Json::object();
    j["month"] = _month;
    j["year"] = _year;
    j["has_pass"] = _hasPass;
    j["is_chests_claimed"] = std::move(chests);
    j["attempt_map"] = std::move(attempts);
    j["won_days"] = _wonDays;
    return j;
}
