#pragma once
// JSON for everything stored, sent or read from assets. Key order is part of
// the formats, so everything is ordered_json. Readers are lenient: a missing
// or wrong-typed member keeps its default, logs one line, and never throws.
#include <concepts>
#include <cstddef>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace eng {

using Json = nlohmann::ordered_json;

// Every JSON text, stored or shipped, is parsed by ParseJson under these caps.
// Copying, comparing and writing a document recurse once per level, so a
// deeper one would overflow the stack; ours nest a few levels at most.
inline constexpr int kMaxJsonDepth = 128;
inline constexpr size_t kMaxJsonTextBytes = size_t{4} << 20;

// Compact text; invalid UTF-8 is replaced rather than thrown on.
std::string ToJsonText(const Json& j);
// nullopt (and one logged warning naming `context` and the reason) when the
// text is not JSON, is longer than kMaxJsonTextBytes or nests objects and
// arrays more than kMaxJsonDepth deep. Nothing past the cap is ever built.
std::optional<Json> ParseJson(std::string_view text, std::string_view context);

class JsonReader;

// An enum read from JSON names its members in a function beside it, found by
// argument-dependent lookup:
//     enum class Fill : int32_t { None = 0, Solid = 10 };
//     constexpr bool JsonEnumValid(Fill v) { return v == Fill::None || v == Fill::Solid; }
// A number outside them reads as a wrong-typed member. Reading an enum without
// one does not compile. The enum needs a fixed underlying type (every scoped
// enum has one), or casting an arbitrary number into it is undefined.
template <class T>
concept JsonEnum = std::is_enum_v<T> && requires(T e) {
    { JsonEnumValid(e) } -> std::same_as<bool>;
};

template <class T>
concept JsonReadable = requires(T& t, JsonReader& r) { t.Read(r); };

class JsonReader {
public:
    // `context` names the file or record in log lines. Missing members log at
    // `missingLevel` (Debug by default: templates often set only a few values).
    JsonReader(const Json& j, std::string context, LogLevel missingLevel = LogLevel::Debug)
        : j_(j), context_(std::move(context)), missingLevel_(missingLevel) {}

    const Json& Raw() const { return j_; }
    bool IsObject() const { return j_.is_object(); }
    bool Has(std::string_view key) const { return j_.is_object() && j_.contains(key); }
    const std::string& Context() const { return context_; }

    // True when the member was present and of the right type.
    template <class T>
    bool Read(std::string_view key, T& out) {
        if (!j_.is_object()) return false;
        auto it = j_.find(key);
        if (it == j_.end()) {
            Log::Write(missingLevel_, "[Json] " + context_ + ": member \"" + std::string(key) + "\" missing, default kept");
            return false;
        }
        if (!Convert(*it, out, std::string(key))) {
            Log::Warning("[Json] " + context_ + ": member \"" + std::string(key) + "\" has the wrong type, default kept");
            return false;
        }
        return true;
    }

    // Converts one value; false (out untouched) when it does not fit.
    template <class T>
    bool Convert(const Json& v, T& out, const std::string& path) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!v.is_boolean()) return false;
            out = v.get<bool>();
            return true;
        } else if constexpr (std::is_enum_v<T>) {
            static_assert(JsonEnum<T>, "declare constexpr bool JsonEnumValid(T) next to the enum");
            static_assert(requires { T{std::underlying_type_t<T>{}}; }, "give the enum a fixed underlying type");
            std::underlying_type_t<T> n{};
            if (!Convert(v, n, path)) return false;
            if (!JsonEnumValid(static_cast<T>(n))) return false;
            out = static_cast<T>(n);
            return true;
        } else if constexpr (std::is_integral_v<T>) {
            if (v.is_number_integer()) {
                auto n = v.get<int64_t>();
                if (v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) return false;
                if (n < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
                    (n > 0 && static_cast<uint64_t>(n) > static_cast<uint64_t>(std::numeric_limits<T>::max())))
                    return false;
                out = static_cast<T>(n);
                return true;
            }
            if (v.is_number_float()) {
                // Range first: casting a float outside the integer's range is undefined.
                double d = v.get<double>();
                const double lo = static_cast<double>(std::numeric_limits<T>::min());
                const double hi = std::ldexp(1.0, std::numeric_limits<T>::digits);  // max + 1, exact
                if (!(d >= lo && d < hi) || std::trunc(d) != d) return false;
                out = static_cast<T>(d);
                return true;
            }
            return false;
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!v.is_number()) return false;
            double d = v.get<double>();
            if (std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max())) return false;
            out = static_cast<T>(d);
            return true;
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!v.is_string()) return false;
            out = v.get<std::string>();
            return true;
        } else if constexpr (std::is_same_v<T, Json>) {
            out = v;
            return true;
        } else if constexpr (JsonReadable<T>) {
            if (!v.is_object()) return false;
            JsonReader sub(v, context_ + "." + path, missingLevel_);
            out.Read(sub);
            return true;
        } else if constexpr (IsVector<T>::value) {
            if (!v.is_array()) return false;
            T result;
            for (size_t i = 0; i < v.size(); ++i) {
                typename T::value_type e{};
                std::string p = path + "[" + std::to_string(i) + "]";
                if (Convert(v[i], e, p))
                    result.push_back(std::move(e));
                else
                    Log::Warning("[Json] " + context_ + ": element " + p + " has the wrong type, skipped");
            }
            out = std::move(result);
            return true;
        } else if constexpr (IsStringMap<T>::value) {
            if (!v.is_object()) return false;
            T result;
            for (auto it = v.begin(); it != v.end(); ++it) {
                typename T::mapped_type e{};
                std::string p = path + "." + it.key();
                if (Convert(it.value(), e, p))
                    result.emplace(it.key(), std::move(e));
                else
                    Log::Warning("[Json] " + context_ + ": member " + p + " has the wrong type, skipped");
            }
            out = std::move(result);
            return true;
        } else {
            static_assert(sizeof(T) == 0, "JsonReader cannot read this type");
        }
    }

private:
    template <class T>
    struct IsVector : std::false_type {};
    template <class U, class Al>
    struct IsVector<std::vector<U, Al>> : std::true_type {};
    template <class T>
    struct IsStringMap : std::false_type {};
    template <class U, class C, class Al>
    struct IsStringMap<std::map<std::string, U, C, Al>> : std::true_type {};

    const Json& j_;
    std::string context_;
    LogLevel missingLevel_;
};

// Reads a whole struct from JSON text; a broken text logs and leaves defaults.
template <JsonReadable T>
bool ReadJsonText(std::string_view text, T& out, std::string_view context, LogLevel missingLevel = LogLevel::Debug) {
    auto j = ParseJson(text, context);
    if (!j) return false;
    if (!j->is_object()) {
        Log::Warning("[Json] " + std::string(context) + ": not a JSON object, defaults kept");
        return false;
    }
    JsonReader r(*j, std::string(context), missingLevel);
    out.Read(r);
    return true;
}

} // namespace eng
