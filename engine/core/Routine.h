#pragma once
// Step-wise routines as C++20 coroutines, resumed by the engine each frame.
//
//   Routine Blink(Ref<Image> img) {
//       while (true) { co_await WaitForSeconds(0.5f); ... }
//   }
//   component->StartRoutine(Blink(img));
//
// A routine runs at once to its first wait. What it can wait for: NextFrame(),
// WaitForSeconds (scaled), WaitForSecondsRealtime, WaitUntil / WaitWhile a
// predicate, EndOfFrame(), another Routine (started as a child and awaited),
// a RoutineHandle, a Task, or anything with IsDone().
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace eng {

class Component;
class RoutineScheduler;
struct RoutineState;

enum class RoutinePhase { Update, EndOfFrame };

struct RoutineWait {
    RoutinePhase phase = RoutinePhase::Update;
    std::function<bool()> ready;  // empty: ready at the next check
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        template <class W>
        auto await_transform(W&& w);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Routine() {
        if (h_) h_.destroy();
    }
    Handle Release() { return std::exchange(h_, {}); }
    bool Valid() const { return static_cast<bool>(h_); }

private:
    Handle h_;
};

struct RoutineState {
    Routine::Handle handle;
    Ref<Component> owner;
    bool hasOwner = false;
    bool done = false;
    bool stopRequested = false;
    bool running = false;
    std::string name;
    std::shared_ptr<RoutineState> child;  // a nested routine it is waiting for
};

// A started routine: wait for it or stop it. Empty handles are done.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> s) : s_(std::move(s)) {}
    bool IsDone() const { return !s_ || s_->done; }
    bool Valid() const { return static_cast<bool>(s_); }
    void Stop();
    bool operator==(const RoutineHandle& o) const { return s_ == o.s_; }
    const std::shared_ptr<RoutineState>& State() const { return s_; }

private:
    std::shared_ptr<RoutineState> s_;
};

// ---- waits ----

// The waits have constructors on purpose: GCC 12 destroys the members of an
// aggregate built inside a co_await expression twice (`co_await W{...}`), which
// for a predicate is a double free. A constructor keeps them safe to write so.
struct NextFrame {};
struct EndOfFrame {};
struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
};
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
};
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};
struct WaitWhile {
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};

template <class T>
concept HasIsDone = requires(const T& t) {
    { t.IsDone() } -> std::convertible_to<bool>;
};

namespace detail {
RoutineWait MakeWait(NextFrame);
RoutineWait MakeWait(EndOfFrame);
RoutineWait MakeWait(WaitForSeconds w);
RoutineWait MakeWait(WaitForSecondsRealtime w);
RoutineWait MakeWait(WaitUntil w);
RoutineWait MakeWait(WaitWhile w);
// Starts `r` as a child routine of the same owner; null when it already ended.
std::shared_ptr<RoutineState> StartChild(Routine r, const Ref<Component>& owner, bool hasOwner);
RoutineState* CurrentRoutine();

struct WaitAwaiter {
    Routine::promise_type& p;
    RoutineWait w;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle) { p.wait = std::move(w); }
    void await_resume() const noexcept {}
};
struct ChildAwaiter {
    Routine::promise_type& p;
    std::shared_ptr<RoutineState> child;
    bool await_ready() const noexcept { return !child || child->done; }
    void await_suspend(Routine::Handle) {
        auto c = child;
        p.wait = RoutineWait{RoutinePhase::Update, [c] { return c->done; }};
    }
    void await_resume() const noexcept {}
};
} // namespace detail

template <class W>
auto Routine::promise_type::await_transform(W&& w) {
    using D = std::decay_t<W>;
    if constexpr (std::is_same_v<D, Routine>) {
        RoutineState* cur = detail::CurrentRoutine();
        Ref<Component> owner = cur ? cur->owner : Ref<Component>();
        bool hasOwner = cur && cur->hasOwner;
        return detail::ChildAwaiter{*this, detail::StartChild(std::move(w), owner, hasOwner)};
    } else if constexpr (std::is_same_v<D, RoutineHandle>) {
        return detail::ChildAwaiter{*this, w.State()};
    } else if constexpr (HasIsDone<D>) {
        D copy = w;
        return detail::WaitAwaiter{*this, RoutineWait{RoutinePhase::Update, [copy] { return copy.IsDone(); }}};
    } else {
        return detail::WaitAwaiter{*this, detail::MakeWait(std::forward<W>(w))};
    }
}

// Runs every started routine; the engine owns one.
class RoutineScheduler {
public:
    ~RoutineScheduler();
    RoutineHandle Start(Routine routine, Component* owner, std::string name = {});
    void Stop(const std::shared_ptr<RoutineState>& s);
    void StopAllOf(const Component* owner);
    // Resumes every routine whose wait for `phase` is over.
    void Tick(RoutinePhase phase);
    size_t RunningCount() const;
    void StopAll();

private:
    void Resume(const std::shared_ptr<RoutineState>& s);
    void Finish(RoutineState& s);
    std::vector<std::shared_ptr<RoutineState>> routines_;
};

} // namespace eng
