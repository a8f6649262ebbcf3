#pragma once
// Awaitable tasks that always resume on the main thread.
//
//   Task<std::string> Fetch() { std::string s = co_await source.GetTask(); co_return s; }
//
// A Task starts at once (like an async method) and may be awaited by other
// tasks, by routines, or polled with IsDone(). A TaskSource completes a task by
// hand; completed from another thread, the completion is posted to the main
// thread. A source dropped without a result cancels its task at once
// (IsDone() and IsCanceled() read true), and its awaiters resume with a
// default value on the main thread's next drain, never inside the destructor
// that dropped the source, so nothing waits forever.
//
// A task coroutine whose first parameter is an engine object (a member
// coroutine of a component: `*this` comes first) belongs to that object: once
// it is destroyed the coroutine is never resumed; its frame is freed and its
// own task is canceled. Components should still wait inside routines.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <type_traits>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"

namespace eng {

class MainThread {
public:
    // Runs `fn` on the main thread at the start of the next frame, unless its
    // owner is gone by then. Thread-safe; dropped (with a log line) when no
    // engine runs.
    static void Post(Owner owner, std::function<void()> fn);
    static bool IsMainThread();
};

namespace detail {

// Hands work to the main thread of the engine that was running when it was
// made; false when that engine is gone (or none was running).
using Poster = std::function<bool(std::function<void()>)>;
Poster MainThreadPoster();

struct TaskWaiter {
    std::coroutine_handle<> handle;
    Owner owner{Unbound};
    // Frees the coroutine without running it and cancels its task.
    void (*drop)(std::coroutine_handle<>) = nullptr;
};

template <class T>
struct TaskState : std::enable_shared_from_this<TaskState<T>> {
    using Value = std::conditional_t<std::is_void_v<T>, bool, T>;
    bool done = false;
    bool canceled = false;
    std::optional<Value> value;
    std::vector<TaskWaiter> waiters;
    std::vector<Delegate<void()>> callbacks;

    void Complete(std::optional<Value> v, bool cancel) {
        if (done) return;
        done = true;
        canceled = cancel;
        value = std::move(v);
        Wake();
    }
    // Cancels now; awaiters and callbacks run on the main thread's next drain.
    // `post` is where to send them; without one they are dropped unrun.
    void CancelLater(const Poster& post) {
        if (done) return;
        done = true;
        canceled = true;
        if (waiters.empty() && callbacks.empty()) return;
        if (post && post([self = this->shared_from_this()] { self->Wake(); })) return;
        // No main thread will come back for them: free the waiting tasks unrun.
        auto w = std::move(waiters);
        waiters.clear();
        callbacks.clear();
        for (auto& x : w) {
            if (x.drop)
                x.drop(x.handle);
            else
                x.handle.resume();
        }
    }
    void Wake() {
        auto w = std::move(waiters);
        auto c = std::move(callbacks);
        waiters.clear();
        callbacks.clear();
        for (auto& x : w) {
            if (x.owner.Alive() || !x.drop)
                x.handle.resume();
            else
                x.drop(x.handle);
        }
        for (auto& f : c) Guarded("[Task] a completion callback threw", [&] { f.Run(); });
    }
};

// The owner of a coroutine, from its parameters (see the header comment).
template <class... P>
Owner CoroutineOwner(P&... params) {
    if constexpr (sizeof...(P) == 0) {
        return Owner(Unbound);
    } else {
        auto first = [](auto& p, auto&...) -> Owner {
            using Self = std::remove_cvref_t<decltype(p)>;
            if constexpr (std::is_base_of_v<Object, Self>)
                return Owner(static_cast<const Object*>(&p));
            else
                return Owner(Unbound);
        };
        return first(params...);
    }
}

} // namespace detail

template <class T = void>
class Task {
public:
    using State = detail::TaskState<T>;
    using Value = typename State::Value;

    struct promise_base {
        std::shared_ptr<State> s = std::make_shared<State>();
        Owner owner{Unbound};
        promise_base() = default;
        template <class... P>
        explicit promise_base(P&... params) : owner(detail::CoroutineOwner(params...)) {}

        Task get_return_object() { return Task(s); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void unhandled_exception() {
            Log::Error("[Task] unhandled exception: " + DescribeCurrentException());
            s->Complete(std::nullopt, true);
        }
    };
    struct promise_value : promise_base {
        using promise_base::promise_base;
        void return_value(Value v) { this->s->Complete(std::move(v), false); }
    };
    struct promise_void : promise_base {
        using promise_base::promise_base;
        void return_void() { this->s->Complete(true, false); }
    };
    using promise_type = std::conditional_t<std::is_void_v<T>, promise_void, promise_value>;

    Task() = default;
    explicit Task(std::shared_ptr<State> s) : s_(std::move(s)) {}

    bool Valid() const { return static_cast<bool>(s_); }
    bool IsDone() const { return !s_ || s_->done; }
    bool IsCanceled() const { return s_ && s_->canceled; }
    // The result once done (a default value when canceled or not done).
    Value Result() const {
        if (s_ && s_->value) return *s_->value;
        return Value{};
    }
    // Runs `fn` when done (at once when already done), unless its owner is gone.
    void Then(Owner owner, std::function<void()> fn) const {
        Delegate<void()> d(std::move(owner), std::move(fn));
        if (!s_ || (s_->done && s_->waiters.empty() && s_->callbacks.empty()))
            Guarded("[Task] a completion callback threw", [&] { d.Run(); });
        else
            s_->callbacks.push_back(std::move(d));
    }

    struct Awaiter {
        std::shared_ptr<State> s;
        bool await_ready() const noexcept { return !s || s->done; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) {
            if constexpr (requires { h.promise().owner; h.promise().s; })
                s->waiters.push_back({h, h.promise().owner, &Drop<P>});
            else
                s->waiters.push_back({h, Owner(Unbound), nullptr});
        }
        auto await_resume() const {
            if constexpr (std::is_void_v<T>)
                return;
            else
                return s && s->value ? *s->value : Value{};
        }
    };
    Awaiter operator co_await() const { return Awaiter{s_}; }

    static Task FromResult(Value v) {
        auto s = std::make_shared<State>();
        s->Complete(std::move(v), false);
        return Task(s);
    }
    static Task Completed()
        requires std::is_void_v<T>
    {
        return FromResult(true);
    }

private:
    template <class P>
    static void Drop(std::coroutine_handle<> h) {
        auto typed = std::coroutine_handle<P>::from_address(h.address());
        auto own = typed.promise().s;
        typed.destroy();
        own->CancelLater(detail::MainThreadPoster());
    }

    std::shared_ptr<State> s_;
};

template <class T = void>
class TaskSource {
public:
    using State = detail::TaskState<T>;
    using Value = typename State::Value;

    TaskSource() : guard_(std::make_shared<Guard>(std::make_shared<State>())) {}
    Task<T> GetTask() const { return Task<T>(guard_->s); }
    bool IsDone() const { return guard_->s->done; }

    void SetResult(Value v = Value{}) const { Finish(std::make_optional(std::move(v)), false); }
    void SetCanceled() const { Finish(std::nullopt, true); }

private:
    struct Guard {
        std::shared_ptr<State> s;
        // Where completions from other threads, and the wake of a drop, go.
        detail::Poster post = detail::MainThreadPoster();
        explicit Guard(std::shared_ptr<State> st) : s(std::move(st)) {}
        // Often runs inside its holder's destructor: cancel, and let the
        // awaiters resume later, when the holder is gone.
        ~Guard() { s->CancelLater(post); }
    };
    void Finish(std::optional<Value> v, bool cancel) const {
        auto st = guard_->s;
        if (MainThread::IsMainThread()) {
            st->Complete(std::move(v), cancel);
        } else {
            auto shared = std::make_shared<std::optional<Value>>(std::move(v));
            if (!guard_->post || !guard_->post([st, shared, cancel] { st->Complete(std::move(*shared), cancel); }))
                Log::Warning("[Task] a task completed on another thread after its engine stopped; dropped");
        }
    }
    std::shared_ptr<Guard> guard_;
};

// Completes after `seconds` of unscaled game time.
Task<> Delay(float seconds);

} // namespace eng
