/*
 * Reads single members from a JSON object into variables the caller has already filled with
 * defaults. An absent key changes nothing and logs nothing. Numbers go through a 64-bit step,
 * shared by integers and flags, before they are narrowed or compared. A form that is odd but
 * understood only warns, while an unusable one also sets the clean flag to false; the flag is
 * never set back to true, so one can serve a whole record.
 */
#include "town/TownRecordJson.h"

#include <charconv>
#include <limits>

#include "engine/core/Log.h"

namespace TownRecordJson {
namespace {

void Warn(const std::string& context, std::string_view key, std::string_view what) {
    eng::Log::Warning("[TownPersonalData] " + context + ": member \"" + std::string(key) + "\" " + std::string(what));
}

bool ParseInt(std::string_view text, int64_t& out) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // from_chars takes a leading minus but not a plus.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must be used up, so "12a" fails, as does a number too big for 64 bits.
    return ec == std::errc() && end == text.data() + text.size();
}

bool IntOfNumber(const eng::Json& v, int64_t& out) {
    if (v.is_number_unsigned()) {
        // A larger unsigned value would not fit the signed result.
        if (v.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) return false;
        out = static_cast<int64_t>(v.get<uint64_t>());
        return true;
    }
    if (v.is_number_integer()) {
        out = v.get<int64_t>();
        return true;
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // The range test comes first because casting an oversized double is undefined; NaN fails
        // it too. Up to 9.0e15 a double holds whole numbers exactly. So 3.0 passes, while 3.5
        // casts to 3 and is refused.
        if (!(d >= -9.0e15 && d <= 9.0e15) || static_cast<double>(static_cast<int64_t>(d)) != d) return false;
        out = static_cast<int64_t>(d);
        return true;
    }
    return false;
}

} // namespace

void ReadText(const eng::Json& obj, std::string_view key, std::string& out, const std::string& context, bool& clean) {
    auto it = obj.find(key);
    if (it == obj.end()) return;
    if (it->is_string()) {
        out = it->get<std::string>();
    } else if (it->is_null()) {
        out.clear();
        Warn(context, key, "is null, read as the empty text");
    } else {
        Warn(context, key, "is not a text, read as the empty text");
        out.clear();
        clean = false;
    }
}

void ReadInt(const eng::Json& obj, std::string_view key, int32_t& out, bool atLeastZero, const std::string& context,
             bool& clean) {
    auto it = obj.find(key);
    if (it == obj.end()) return;
    int64_t n = 0;
    // Left empty on purpose: a plain number needs no warning, and n is already filled.
    if (IntOfNumber(*it, n)) {
    } else if (it->is_string() && ParseInt(it->get_ref<const std::string&>(), n)) {
        Warn(context, key, "is a number written as a text, read as " + std::to_string(n));
    } else {
        Warn(context, key, "is not a whole number, " + std::to_string(out) + " kept");
        clean = false;
        return;
    }
    // Tested before the below-zero rule, so -3000000000 keeps the old value instead of reading as
    // 0.
    if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max()) {
        Warn(context, key, "is out of range, " + std::to_string(out) + " kept");
        clean = false;
        return;
    }
    // Raising a negative to 0 warns but leaves the clean flag alone.
    if (atLeastZero && n < 0) {
        Warn(context, key, "is below 0, read as 0");
        n = 0;
    }
    out = static_cast<int32_t>(n);
}

void ReadFlag(const eng::Json& obj, std::string_view key, bool& out, const std::string& context, bool& clean) {
    auto it = obj.find(key);
    if (it == obj.end()) return;
    if (it->is_boolean()) {
        out = it->get<bool>();
        return;
    }
    int64_t n = 0;
    if (it->is_null()) {
        out = false;
        Warn(context, key, "is null, read as false");
    } else if ((IntOfNumber(*it, n) || (it->is_string() && ParseInt(it->get_ref<const std::string&>(), n))) &&
               (n == 0 || n == 1)) {
        out = n == 1;
        Warn(context, key, std::string("is ") + (it->is_string() ? "a text" : "a number") + ", read as " +
                               (out ? "true" : "false"));
    } else if (it->is_string() && (*it == "true" || *it == "false")) {
        out = *it == "true";
        Warn(context, key, "is a text, read as " + it->get<std::string>());
    } else {
        // Numbers other than 0 and 1 end up here as well: 5 or "5" keeps the current value.
        Warn(context, key, std::string("is not true or false, ") + (out ? "true" : "false") + " kept");
        clean = false;
    }
}

const eng::Json* ArrayMember(const eng::Json& obj, std::string_view key, const std::string& context, bool& clean) {
    auto it = obj.find(key);
    if (it == obj.end()) return nullptr;
    // Points into obj, so it is valid only while obj lives and is not changed.
    if (it->is_array()) return &*it;
    // A null member counts as absent: no warning, and the flag stays as it was.
    if (!it->is_null()) {
        Warn(context, key, "is not a list, ignored");
        clean = false;
    }
    return nullptr;
}

} // namespace TownRecordJson
