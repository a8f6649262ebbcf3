#pragma once
// The stored daily challenge, "DailyChallenge": one month record per month
// touched, in the order they were first created (nothing removes a month),
// as compact JSON:
//     {"month_progresses":[{...one month...}],"version":V}
// Reading skips months that name no real month or repeat one already read.
#include <string>
#include <string_view>
#include <vector>

#include "core/BasePersonalData.h"
#include "core/DateTime.h"
#include "features/daily_challenge/DailyChallengeMonthProgress.h"

class DailyChallengePersonalData : public BasePersonalData {
public:
    static constexpr std::string_view TypeFullName = "DailyChallengePersonalData";
    static constexpr const char* Key = "DailyChallenge";

    std::vector<DailyChallengeMonthProgress> MonthProgresses;

    // The date's month record, created empty and appended (not saved) when
    // missing. The reference lasts until the next month is created.
    DailyChallengeMonthProgress& SafeGetProgress(const DateTime& date);
    // The date's month record if there is one; creates nothing.
    const DailyChallengeMonthProgress* FindProgress(const DateTime& date) const;
    int32_t GetTotalWinCount() const;

    std::string FileName() const override { return Key; }
    std::string Serialize() const override;
    bool Deserialize(const std::string& text) override;
};
