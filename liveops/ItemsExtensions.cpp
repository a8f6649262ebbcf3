/*
 * Turns a reward's count into the text shown to the player. GetCountText picks the source of the
 * format, GetFormattedCount shapes the number by the item's amount format, and ApplyFormat puts
 * the result into a localised text. Localisation and item lookup go through the live-operations
 * client; without it, keys stand for themselves and items count as unknown.
 */
#include "liveops/ItemsExtensions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "core/DateTime.h"
#include "engine/core/Log.h"
#include "liveops/BalancyService.h"
#include "liveops/LiveOpsSystem.h"

namespace {

sdk::liveops::Client* ClientOrNull() {
    BalancyService* bridge = LiveOpsSystem::Find<BalancyService>();
    return bridge ? &bridge->Client() : nullptr;
}

std::string Localize(std::string_view key) {
    sdk::liveops::Client* client = ClientOrNull();
    return client ? client->Localize(key) : std::string(key);
}

// "{0:0.##}" of a single-precision value: at most two decimals, no trailing zeros.
std::string TwoDecimals(float value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(value));
    std::string s = buf;
    // Strips zeros first and then a bare point: 1.50 becomes 1.5, and 2.00 becomes 2. and then 2.
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    return s;
}

std::string Unit(int64_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

} // namespace

namespace ItemsExtensions {

// Copies the format character by character, and gives up with no result at the first part it
// cannot apply. The placeholder may occur more than once; "x{0}" with "5" gives "x5".
std::optional<std::string> ApplyFormat(std::string_view format, std::string_view value) {
    std::string out;
    out.reserve(format.size() + value.size());
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '{') {
            if (i + 1 < format.size() && format[i + 1] == '{') {
                out += '{';
                ++i;
                continue;
            }
            const size_t close = format.find('}', i);
            if (close == std::string_view::npos) return std::nullopt;
            std::string_view inside = format.substr(i + 1, close - i - 1);
            const size_t colon = inside.find(':');
            // Only the part before a colon names the placeholder, so "{0:N0}" is accepted and its
            // "N0" ignored. Without a colon the whole content is taken.
            std::string_view index = inside.substr(0, colon);
            while (!index.empty() && index.back() == ' ') index.remove_suffix(1);
            if (index != "0") return std::nullopt;
            out += value;
            // The loop's own increment then steps past the closing brace.
            i = close;
        } else if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            return std::nullopt;
        } else {
            out += c;
        }
    }
    return out;
}

std::string FormatKMB(int64_t count) {
    // The largest unit is tested first, as a billion would also pass the smaller limits. 1,234,567
    // becomes "1.23M"; counts below 1,000, negative ones included, stay plain.
    if (count >= 1'000'000'000) return TwoDecimals(static_cast<float>(count) / 1e9f) + "B";
    if (count >= 1'000'000) return TwoDecimals(static_cast<float>(count) / 1e6f) + "M";
    if (count >= 1'000) return TwoDecimals(static_cast<float>(count) / 1e3f) + "K";
    return std::to_string(count);
}

std::string FormatHoursDays(int64_t seconds) {
    const int64_t hours = seconds / 3600;
    // Whole units are cut off, not rounded. Exactly 72 hours still reads "72 Hours", and 73 hours
    // reads "3 Days".
    if (hours > 72) return Unit(seconds / 86400, "Day", "Days");
    if (hours >= 1) return Unit(hours, "Hour", "Hours");
    if (seconds >= 60) return Unit(seconds / 60, "Minute", "Minutes");
    // A negative duration fails all the tests above and ends here as "0 Seconds".
    return Unit(std::max<int64_t>(seconds, 0), "Second", "Seconds");
}

std::string MonthKey(int month, bool shortName) {
    static constexpr std::array<const char*, 12> full = {"January", "February", "March",     "April",   "May",      "June",
                                                         "July",    "August",   "September", "October", "November", "December"};
    static constexpr std::array<const char*, 12> abbreviated = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                                "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    // Keeps the array index valid: month 0 reads as January and 13 as December.
    const int i = std::clamp(month, 1, 12) - 1;
    return shortName ? abbreviated[i] : full[i];
}

std::string GetFormattedCount(AmountFormat format, int64_t count) {
    switch (format) {
    case AmountFormat::K_M_B_T:
        return FormatKMB(count);
    case AmountFormat::HOURS_DAYS:
        return FormatHoursDays(count);
    case AmountFormat::CURRENT_MONTH:
    case AmountFormat::CURRENT_MONTH_SHORT: {
        // The device's own calendar, not the game clock.
        const DateTime now = DateTime::Now();
        std::string text = Localize(MonthKey(now.Month(), format == AmountFormat::CURRENT_MONTH_SHORT));
        // Removes each occurrence of the 8-character prefix, so "DEFAULT/March" becomes "March".
        for (size_t at; (at = text.find("DEFAULT/")) != std::string::npos;) text.erase(at, 8);
        return text;
    }
    default:
        return std::to_string(count);
    }
}

// A look with its own text wins outright: it receives the plain count, and the item's formats are
// not tried even if that text does not apply. A look without text is treated like no look.
std::string GetCountText(const sdk::liveops::ItemAmount& entry, const ItemUI* look) {
    const std::string plain = std::to_string(entry.count);
    if (look && !look->Text.empty()) {
        const std::string format = Localize(look->Text);
        if (auto text = ApplyFormat(format, plain)) return *text;
        eng::Log::Warning("[ItemsExtensions] the reward look's format \"" + format + "\" does not apply; plain count shown");
        return plain;
    }
    sdk::liveops::Client* client = ClientOrNull();
    const sdk::liveops::Item* item = client ? client->GetCatalogue().FindItem(entry.item) : nullptr;
    if (!item || !item->record.is_object()) return plain;
    // Zero is the default format, so a record with a missing or non-integer field shows the plain
    // count. An unknown number ends up there too, through the default case of the switch.
    int32_t formatValue = 0;
    std::string customFormat;
    if (auto it = item->record.find("AmountFormat"); it != item->record.end() && it->is_number_integer())
        formatValue = it->get<int32_t>();
    if (auto it = item->record.find("CustomFormat"); it != item->record.end() && it->is_string())
        customFormat = it->get<std::string>();
    std::string formatted = GetFormattedCount(static_cast<AmountFormat>(formatValue), entry.count);
    if (customFormat.empty()) return formatted;
    const std::string format = Localize(customFormat);
    // The custom format wraps the shaped count: 1500 with K_M_B_T and "x{0}" gives "x1.5K". If the
    // format does not apply, the result is "1500", not "1.5K".
    if (auto text = ApplyFormat(format, formatted)) return *text;
    eng::Log::Warning("[ItemsExtensions] item " + entry.item + ": its format \"" + format +
                      "\" does not apply; plain count shown");
    return plain;
}

} // namespace ItemsExtensions
