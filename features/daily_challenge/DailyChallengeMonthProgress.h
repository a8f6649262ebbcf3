#pragma once
// The daily challenge's progress in one calendar month: the month pass, the
// three chests of the wins bar, the attempts started per day and the days
// won. Its JSON object, members in this order:
//     {"month":3,"year":2025,"has_pass":false,"is_chests_claimed":[],
//      "attempt_map":[501],"won_days":[]}
// "attempt_map" holds day x 100 + min(count, 99) per day, in the order the
// days were first recorded; "won_days" the days in the order they were won.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/DateTime.h"
#include "engine/core/Json.h"

class DailyChallengeMonthProgress {
public:
    static constexpr int32_t AttemptMultiplier = 100;
    static constexpr int ChestCount = 3;

    DailyChallengeMonthProgress(int32_t month, int32_t year) : _month(month), _year(year) {}
    explicit DailyChallengeMonthProgress(const DateTime& date) : DailyChallengeMonthProgress(date.Month(), date.Year()) {}
    // Reads a month object member by member. Entries that cannot be right
    // (a day outside the month, a negative count, a chest flag that is not a
    // boolean) are skipped and `clean` cleared; nullopt for an object that
    // names no real month.
    static std::optional<DailyChallengeMonthProgress> FromJson(const eng::Json& j, const std::string& context,
                                                                bool& clean);

    int32_t Month() const { return _month; }
    int32_t Year() const { return _year; }
    bool HasPass() const { return _hasPass; }
    const std::vector<bool>& IsChestsClaimed() const { return _isChestsClaimed; }
    // Day to count, in the order the days were first recorded.
    const std::vector<std::pair<int32_t, int32_t>>& AttemptMap() const { return _attemptMap; }
    const std::vector<int32_t>& WonDays() const { return _wonDays; }

    int32_t WonCount() const { return static_cast<int32_t>(_wonDays.size()); }
    bool IsMatch(const DateTime& date) const { return IsMatch(date.Month(), date.Year()); }
    bool IsMatch(int32_t month, int32_t year) const { return _month == month && _year == year; }
    bool IsWin(const DateTime& date) const { return IsWin(date.Day()); }
    bool IsWin(int32_t day) const;
    // 0 for a day without attempts.
    int32_t GetAttemptCount(int32_t day) const;
    // Below 0 counts as 0.
    void SetAttemptCount(int32_t day, int32_t value);
    // Saturates at the 32-bit range.
    void AddAttemptCount(int32_t day, int32_t value);
    void AddWonDay(const DateTime& date) { AddWonDay(date.Day()); }
    // Once per day.
    void AddWonDay(int32_t day);
    void SetHasPass(bool value) { _hasPass = value; }
    bool IsChestClaimed(int index) const;
    // Grows the list with false entries up to the index first. Only the
    // month's chests (0 .. ChestCount - 1) can be claimed: any other index
    // changes nothing and is logged.
    void SetIsChestClaimed(int index, bool value);

    eng::Json ToJson() const;

private:
    int32_t _month;
    int32_t _year;
    bool _hasPass = false;
    std::vector<bool> _isChestsClaimed;
    std::vector<std::pair<int32_t, int32_t>> _attemptMap;
    std::vector<int32_t> _wonDays;
};
