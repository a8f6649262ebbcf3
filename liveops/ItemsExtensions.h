#pragma once
// The count texts of rewards: a reward look's own format, else the item's
// amount format and custom format, else the plain count. Formats are the
// configuration's texts with one placeholder ("{0}"); a format that does not
// apply falls back to the plain count, never throws.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "liveops/LiveOpsRecords.h"
#include "sdk/liveops/Catalogue.h"

enum class AmountFormat : int32_t { DEFAULT = 0, K_M_B_T = 1, HOURS_DAYS = 2, CURRENT_MONTH = 100, CURRENT_MONTH_SHORT = 101 };

namespace ItemsExtensions {

// The text of a reward entry's count under a reward look (or none).
std::string GetCountText(const sdk::liveops::ItemAmount& entry, const ItemUI* look);
std::string GetFormattedCount(AmountFormat format, int64_t count);

// 999, 1.5K, 2M, 1B: thousands, millions and billions, at most two decimals.
std::string FormatKMB(int64_t count);
// A number of seconds as whole days (past 72 hours), hours, minutes or, under
// a minute, seconds: "3 Days", "1 Hour", "2 Minutes", "59 Seconds".
std::string FormatHoursDays(int64_t seconds);
// The month's name as the configuration's localisation key: "March", or
// "MAR" when short. The names are fixed, whatever the device's language.
std::string MonthKey(int month, bool shortName);

// The format with `value` in its placeholder: "{0}" and "{0:...}" take it,
// "{{" and "}}" are braces; none for any other placeholder or a stray brace.
std::optional<std::string> ApplyFormat(std::string_view format, std::string_view value);

} // namespace ItemsExtensions
