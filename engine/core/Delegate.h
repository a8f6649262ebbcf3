#pragma once
// Callbacks bound to an owner. Every place that keeps a callback for later
// (multicasts, posts, timers, scene loads, tasks, tweens) takes an owner: the
// engine object whose state the callback touches. Once the owner is destroyed
// the callback is dropped and never called.
//
//   button.onClick.Add(this, [this] { Close(); });
//   eng::MainThread::Post(this, [this] { Refresh(); });
//
// `eng::Unbound` is the explicit form for the rare callback that must outlive
// everything; say in a comment why. A plain (non-scene) class that keeps
// callbacks derives from eng::Object so that it can own them.
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace eng {

struct UnboundTag {
    explicit constexpr UnboundTag(int) {}
};
// Owner of a callback that belongs to nobody.
inline constexpr UnboundTag Unbound{0};

// Who a callback belongs to: an engine object, or nobody (Unbound).
class Owner {
public:
    // A null owner counts as one already gone: the callback never runs.
    Owner(const Object* o) {
        if (o)
            life_ = o->Life();
        else
            Log::Warning("[Callback] a callback was given a null owner; it will never run");
    }
    template <class T>
    Owner(const Ref<T>& r) {
        if (T* p = r.Get()) life_ = static_cast<const Object*>(p)->Life();
    }
    Owner(UnboundTag) : bound_(false) {}

    bool Bound() const { return bound_; }
    // Unbound, or the owner is still alive.
    bool Alive() const { return !bound_ || (life_ && life_->object); }
    const std::shared_ptr<LifeBlock>& Life() const { return life_; }
    const Object* Get() const { return life_ ? life_->object : nullptr; }

private:
    std::shared_ptr<LifeBlock> life_;
    bool bound_ = true;
};

template <class Sig>
class Delegate;

template <class... A>
class Delegate<void(A...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}
    // A lambda or function owned by `owner`. Each such delegate has its own
    // identity: keep it (or the multicast's Connection) to remove it again.
    template <class F>
        requires std::is_invocable_v<F&, A...>
    Delegate(Owner owner, F&& f) : fn_(std::forward<F>(f)), owner_(std::move(owner)), id_{NextId(), 0, {}} {}

    // A member function of an engine object, owned by that object; equal to
    // any other delegate of the same object and member, like a bound method.
    template <class T, class R>
    static Delegate Method(T* target, R (T::*m)(A...)) {
        static_assert(std::is_base_of_v<Object, T>,
                      "a method delegate binds an engine object; derive the class from eng::Object");
        Delegate d;
        d.owner_ = Owner(target);
        d.fn_ = [target, m](A... a) { (target->*m)(a...); };
        d.id_.target = reinterpret_cast<uintptr_t>(target);
        static_assert(sizeof(m) <= sizeof(d.id_.member));
        std::memcpy(d.id_.member, &m, sizeof(m));
        return d;
    }

    explicit operator bool() const { return static_cast<bool>(fn_); }
    // Still callable: set, and its owner (if any) alive.
    bool Alive() const { return fn_ && owner_.Alive(); }
    const Owner& owner() const { return owner_; }
    // Calls it unless its owner is gone; true when it ran.
    bool Run(A... a) const {
        if (!Alive()) return false;
        fn_(a...);
        return true;
    }
    void operator()(A... a) const { Run(a...); }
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
    Owner owner_{Unbound};
    Identity id_;
};

// Runs `fn`, logging whatever it throws under `what` instead of letting it out.
template <class F>
bool Guarded(const char* what, F&& fn) {
    try {
        fn();
        return true;
    } catch (...) {
        Log::Error(std::string(what) + ": " + DescribeCurrentException());
        return false;
    }
}

} // namespace eng
