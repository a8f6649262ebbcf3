#pragma once
// The porting layer's small utility library: the logging front end, JSON
// conversion of any value, and list, text and scene-tree helpers. The list,
// text and tree classes share their names with the game's own helpers, so
// they live under UtilExtensions.
#include <charconv>
#include <concepts>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace eng {
class GameObject;
class Transform;
} // namespace eng

namespace Brelith {

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class U, class A>
struct IsVector<std::vector<U, A>> : std::true_type {};
template <class T>
struct IsStringMap : std::false_type {};
template <class U, class C, class A>
struct IsStringMap<std::map<std::string, U, C, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class U>
struct IsOptional<std::optional<U>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class U>
struct IsSharedPtr<std::shared_ptr<U>> : std::true_type {};

template <class T>
concept Streamable = requires(std::ostream& os, const T& v) { os << v; };

// The shortest text that reads back as the same number, in the C locale.
template <class T>
std::string NumberText(T v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

} // namespace detail

// A value's text form, as log lines and joins show it.
template <class T>
std::string ToText(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return detail::NumberText(value);
    } else if constexpr (std::is_enum_v<T>) {
        return detail::NumberText(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_same_v<T, eng::Json>) {
        return eng::ToJsonText(value);
    } else if constexpr (std::is_base_of_v<std::exception, T>) {
        return value.what();
    } else if constexpr (detail::IsOptional<T>::value || detail::IsSharedPtr<T>::value) {
        return value ? ToText(*value) : std::string();
    } else if constexpr (detail::Streamable<T>) {
        std::ostringstream s;
        s << value;
        return s.str();
    } else if constexpr (requires { value.Write(); }) {
        return eng::ToJsonText(value.Write());
    } else {
        static_assert(sizeof(T) == 0, "no text form for this type");
    }
}

namespace detail {
// True for a line that reports a failure of a service the transport has
// already named unreachable in this run (defined with the transport, Http.cpp).
bool IsUnreachableServiceReport(std::string_view line);
} // namespace detail

// Logging front end of the layer. Built with DEV_LOG_ENABLE it writes to the
// engine log; without it every call is an empty inline function. A warning
// or an error about a service the transport already reported unreachable in
// this run goes to the debug level: that service had its one warning.
class DevLog {
public:
#ifdef DEV_LOG_ENABLE
    static constexpr bool Enabled = true;
#else
    static constexpr bool Enabled = false;
#endif
    template <class T>
    static void Log(const T& message) {
        if constexpr (Enabled) eng::Log::Info(ToText(message));
    }
    template <class T>
    static void Warn(const T& message) {
        if constexpr (Enabled) Write(eng::LogLevel::Warning, ToText(message));
    }
    template <class T>
    static void Error(const T& message) {
        if constexpr (Enabled) Write(eng::LogLevel::Error, ToText(message));
    }

private:
    static void Write(eng::LogLevel level, const std::string& text) {
        eng::Log::Write(detail::IsUnreachableServiceReport(text) ? eng::LogLevel::Debug : level, text);
    }
};

// Thrown by JsonExtension::Deserialize on a text it cannot read.
class JsonReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JsonExtension {
public:
    // The JSON value of anything: records through their Write(), texts,
    // numbers, lists, text-keyed maps; empty optionals and pointers are null.
    template <class T>
    static eng::Json ToJson(const T& value) {
        if constexpr (std::is_same_v<T, eng::Json>) {
            return value;
        } else if constexpr (requires { value.Write(); }) {
            return value.Write();
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else if constexpr (std::is_arithmetic_v<T>) {
            return value;
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<std::underlying_type_t<T>>(value);
        } else if constexpr (detail::IsOptional<T>::value || detail::IsSharedPtr<T>::value) {
            return value ? ToJson(*value) : eng::Json(nullptr);
        } else if constexpr (detail::IsVector<T>::value) {
            eng::Json a = eng::Json::array();
            for (const auto& e : value) a.push_back(ToJson(e));
            return a;
        } else if constexpr (detail::IsStringMap<T>::value) {
            eng::Json o = eng::Json::object();
            for (const auto& [k, v] : value) o[k] = ToJson(v);
            return o;
        } else {
            static_assert(sizeof(T) == 0, "no JSON form for this type");
        }
    }

    // Compact JSON text of the value.
    template <class T>
    static std::string Serialize(const T& value) {
        return eng::ToJsonText(ToJson(value));
    }

    // The value read from JSON text. Throws JsonReadError when the text is not
    // JSON or its top level is not of T's kind; members of a record are read
    // leniently (a wrong one keeps its default and logs).
    template <class T>
    static T Deserialize(std::string_view text, std::string_view context = "JsonExtension") {
        eng::LogCapture reason;  // the parser's line, for the exception
        std::optional<eng::Json> j = eng::ParseJson(text, context);
        if (!j) throw JsonReadError(FirstLine(reason, "not a JSON text"));
        return FromJson<T>(*j, context);
    }

    template <class T>
    static T FromJson(const eng::Json& j, std::string_view context = "JsonExtension") {
        T out{};
        if constexpr (std::is_same_v<T, eng::Json>) {
            out = j;
        } else {
            eng::JsonReader r(j, std::string(context));
            if (!r.Convert(j, out, "value"))
                throw JsonReadError("cannot read " + eng::TypeName(typeid(T)) + " from JSON " +
                                    std::string(j.type_name()));
        }
        return out;
    }

private:
    static std::string FirstLine(const eng::LogCapture& c, std::string fallback) {
        return c.Records().empty() ? fallback : c.Records().front().message;
    }
};

namespace UtilExtensions {

class ListExtension {
public:
    template <class T>
    static std::string Join(const std::vector<T>& list, std::string_view delimiter) {
        std::string out;
        for (size_t i = 0; i < list.size(); ++i) {
            if (i) out += delimiter;
            out += ToText(list[i]);
        }
        return out;
    }

    // The last element; an empty value for an empty list.
    template <class T>
    static T Last(const std::vector<T>& list) {
        return list.empty() ? T{} : list.back();
    }

    // An element drawn uniformly with the engine's random source; an empty
    // value for an empty list.
    template <class T>
    static T Random(const std::vector<T>& list) {
        if (list.empty()) return T{};
        return list[static_cast<size_t>(eng::Random::Shared().Range(0, static_cast<int>(list.size())))];
    }

    // Reorders the first weights.size() elements by weight, largest first,
    // reordering the weights with them; equal weights keep their order. A list
    // shorter than the weights is left alone (and logged): there is nothing
    // to pair the extra weights with.
    template <class T>
    static void Sort(std::vector<T>& list, std::vector<double>& weights) {
        const size_t n = weights.size();
        if (n < 2) return;
        if (list.size() < n) {
            eng::Log::Warning("[UtilExtensions] Sort: " + std::to_string(n) + " weights for a list of " +
                              std::to_string(list.size()) + "; left unsorted");
            return;
        }
        for (size_t i = 0; i + 1 < n; ++i)
            for (size_t j = i + 1; j < n; ++j)
                if (weights[i] < weights[j]) {
                    std::swap(weights[i], weights[j]);
                    std::swap(list[i], list[j]);
                }
    }

    // The largest element; an empty list gives 0, with an error line.
    template <class T>
        requires std::same_as<T, int> || std::same_as<T, int64_t> || std::same_as<T, float> ||
                 std::same_as<T, double>
    static T Max(const std::vector<T>& list) {
        if (list.empty()) {
            eng::Log::Error("[UtilExtensions] Max of an empty list; 0 returned");
            return T{};
        }
        T best = list.front();
        for (const T& v : list)
            if (v > best) best = v;
        return best;
    }
};

class StringExtension {
public:
    // Colouring is left to the log viewer: the text comes back unchanged.
    static std::string Color(std::string_view text, std::string_view /*colorName*/) { return std::string(text); }
    static std::string Color(std::string_view text, const eng::Color& /*color*/) { return std::string(text); }
};

class TransformExtension {
public:
    // A direct child of that name first, else each child's subtree in order.
    static eng::Transform* FindRecursive(const eng::Transform& node, std::string_view name);
    // Every child's object, last child first (destroyed at the end of the frame).
    static void DestroyChildren(const eng::Transform& node);
};

class GameObjectExtension {
public:
    static void SetLayerRecursive(eng::GameObject& object, int layer);
};

} // namespace UtilExtensions

} // namespace Brelith
