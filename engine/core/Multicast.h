#pragma once
// Multicast callbacks: handlers run in the order they were added. A handler
// added twice and removed once stays once (the last match is removed). During
// an invocation, handlers removed by a handler are skipped and handlers added
// by one first run on the next invocation. A handler bound to an engine Object
// is skipped once that object is destroyed.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace eng {

template <class Sig>
class Delegate;

template <class... A>
class Delegate<void(A...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}
    // A free function or lambda; each such delegate has its own identity, so keep
    // the delegate to remove it again.
    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, Delegate> && std::is_invocable_v<F&, A...>)
    Delegate(F&& f) : fn_(std::forward<F>(f)), id_{NextId(), 0, {}} {}

    // A member function of an object; equal to any other delegate of the same
    // object and member, like a bound method.
    template <class T, class R>
    static Delegate Method(T* target, R (T::*m)(A...)) {
        Delegate d;
        if constexpr (std::is_base_of_v<Object, T>) {
            Ref<T> ref(target);
            d.fn_ = [ref, m](A... a) {
                if (T* t = ref.Get()) (t->*m)(a...);
            };
        } else {
            d.fn_ = [target, m](A... a) { (target->*m)(a...); };
        }
        d.id_.target = reinterpret_cast<uintptr_t>(target);
        static_assert(sizeof(m) <= sizeof(d.id_.member));
        std::memcpy(d.id_.member, &m, sizeof(m));
        return d;
    }

    explicit operator bool() const { return static_cast<bool>(fn_); }
    void operator()(A... a) const {
        if (fn_) fn_(a...);
    }
    bool operator==(const Delegate& o) const { return id_ == o.id_; }

private:
    struct Identity {
        uint64_t serial = 0;
        uintptr_t target = 0;
        unsigned char member[2 * sizeof(void*)] = {};
        bool operator==(const Identity& o) const {
            return serial == o.serial && target == o.target && std::memcmp(member, o.member, sizeof(member)) == 0;
        }
    };
    static uint64_t NextId() {
        static std::atomic<uint64_t> next{1};
        return next++;
    }

    std::function<void(A...)> fn_;
    Identity id_;
};

template <class... A>
class Multicast {
public:
    using Handler = Delegate<void(A...)>;

    // Returns the handler so that a lambda can be removed later.
    Handler Add(Handler h) {
        if (!h) return {};
        entries_.push_back(std::make_shared<Entry>(Entry{std::move(h), true}));
        return entries_.back()->handler;
    }
    void Remove(const Handler& h) {
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            if ((*it)->alive && (*it)->handler == h) {
                (*it)->alive = false;
                entries_.erase(std::next(it).base());
                return;
            }
        }
    }
    Multicast& operator+=(Handler h) { Add(std::move(h)); return *this; }
    Multicast& operator-=(const Handler& h) { Remove(h); return *this; }
    void Clear() {
        for (auto& e : entries_) e->alive = false;
        entries_.clear();
    }
    bool Empty() const { return entries_.empty(); }
    size_t Count() const { return entries_.size(); }
    explicit operator bool() const { return !entries_.empty(); }

    void Invoke(A... a) const {
        if (entries_.empty()) return;
        auto snapshot = entries_;
        for (auto& e : snapshot)
            if (e->alive) e->handler(a...);
    }
    void operator()(A... a) const { Invoke(a...); }

private:
    struct Entry {
        Handler handler;
        bool alive;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
};

} // namespace eng
