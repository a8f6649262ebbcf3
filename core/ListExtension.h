#pragma once
// Safe access, shuffling and random picks over lists, and map/object helpers.
// An empty list answers "none" (nullopt) instead of failing.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

class ListExtension {
public:
    // The stored value; a default-constructed one is stored first when missing.
    template <class Map, class Key>
    static typename Map::mapped_type& GetOrAdd(Map& dictionary, const Key& key) {
        return dictionary.try_emplace(key).first->second;
    }

    // The element at the index clamped into the list.
    template <class T>
    static std::optional<T> SafeGetByIndex(const std::vector<T>& list, int64_t index) {
        if (list.empty()) return std::nullopt;
        return list[static_cast<size_t>(std::clamp<int64_t>(index, 0, static_cast<int64_t>(list.size()) - 1))];
    }

    // The element at the 1-based position, clamped into the list.
    template <class T>
    static std::optional<T> SafeGetByNumber(const std::vector<T>& list, int64_t number) {
        if (number == INT64_MIN) number = 0;
        return SafeGetByIndex(list, number - 1);
    }

    // A new list in an independent random order; the input is left as it is.
    template <class T>
    static std::vector<T> Shuffle(const std::vector<T>& list) {
        std::vector<T> out(list);
        // Its own generator: shuffles must not shift the shared random sequence.
        static thread_local std::mt19937_64 rng{std::random_device{}()};
        std::shuffle(out.begin(), out.end(), rng);
        return out;
    }

    // Each element's text and a line break; "" for no list.
    template <class T>
    static std::string ToStringLines(const std::vector<T>& list) {
        std::ostringstream s;
        for (const auto& e : list) s << e << '\n';
        return s.str();
    }
};

class ListRandomExtension {
public:
    // Removes a uniformly chosen element and returns it (engine's shared random).
    template <class T>
    static std::optional<T> RandomAndRemove(std::vector<T>& list) {
        if (list.empty()) return std::nullopt;
        int index = eng::Random::Shared().Range(0, static_cast<int>(list.size()));
        T value = std::move(list[static_cast<size_t>(index)]);
        list.erase(list.begin() + index);
        return value;
    }
};

class ObjectExtension {
public:
    // A copy that shares nothing with the original. Shared records (items
    // passed by reference) are copied too, and one the graph reaches twice is
    // copied once and reached twice in the copy, as a serialising round trip
    // would give.
    template <class T>
    static T DeepClone(const T& obj) {
        CloneMemo memo;
        return CloneOf(obj, memo);
    }

private:
    using CloneMemo = std::unordered_map<const void*, std::shared_ptr<void>>;

    template <class T>
    struct IsShared : std::false_type {};
    template <class U>
    struct IsShared<std::shared_ptr<U>> : std::true_type {};
    template <class T>
    struct IsVector : std::false_type {};
    template <class U, class A>
    struct IsVector<std::vector<U, A>> : std::true_type {};
    template <class T>
    struct IsOptional : std::false_type {};
    template <class U>
    struct IsOptional<std::optional<U>> : std::true_type {};

    template <class T>
    static T CloneOf(const T& obj, CloneMemo& memo) {
        if constexpr (IsShared<T>::value) {
            using U = std::remove_const_t<typename T::element_type>;
            if (!obj) return nullptr;
            const void* key = obj.get();
            if (auto it = memo.find(key); it != memo.end()) return std::static_pointer_cast<U>(it->second);
            auto copy = std::make_shared<U>(CloneOf(static_cast<const U&>(*obj), memo));
            memo.emplace(key, copy);
            return copy;
        } else if constexpr (IsVector<T>::value) {
            T out;
            out.reserve(obj.size());
            for (const auto& e : obj) out.push_back(CloneOf(e, memo));
            return out;
        } else if constexpr (IsOptional<T>::value) {
            if (!obj) return std::nullopt;
            return CloneOf(*obj, memo);
        } else if constexpr (requires { typename T::key_type; typename T::mapped_type; }) {
            T out;
            for (const auto& [k, v] : obj) out.emplace(k, CloneOf(v, memo));
            return out;
        } else {
            return T(obj);
        }
    }
};
