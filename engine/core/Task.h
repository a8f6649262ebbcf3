#pragma once
// Awaitable tasks that always resume on the main thread.
//
//   Task<std::string> Fetch() { std::string s = co_await source.GetTask(); co_return s; }
//
// A Task starts at once (like an async method) and may be awaited by other
// tasks, by routines, or polled with IsDone(). A TaskSource completes a task by
// hand; completed from another thread, the completion is posted to the main
// thread. A source dropped without a result cancels its task: awaiters resume
// with a default value and IsCanceled() is true, so nothing waits forever.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"

namespace eng {

class MainThread {
public:
    // Runs `fn` on the main thread at the start of the next frame. Thread-safe.
    static void Post(std::function<void()> fn);
    static bool IsMainThread();
};

namespace detail {

template <class T>
struct TaskState {
    using Value = std::conditional_t<std::is_void_v<T>, bool, T>;
    bool done = false;
    bool canceled = false;
    std::optional<Value> value;
    std::vector<std::coroutine_handle<>> waiters;
    std::vector<std::function<void()>> callbacks;

    void Complete(std::optional<Value> v, bool cancel) {
        if (done) return;
        done = true;
        canceled = cancel;
        value = std::move(v);
        auto w = std::move(waiters);
        auto c = std::move(callbacks);
        for (auto h : w) h.resume();
        for (auto& f : c) f();
    }
};

} // namespace detail

template <class T = void>
class Task {
public:
    using State = detail::TaskState<T>;
    using Value = typename State::Value;

    struct promise_base {
        std::shared_ptr<State> s = std::make_shared<State>();
        Task get_return_object() { return Task(s); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void unhandled_exception() {
            try {
                std::rethrow_exception(std::current_exception());
            } catch (const std::exception& e) {
                Log::Error(std::string("[Task] unhandled exception: ") + e.what());
            } catch (...) {
                Log::Error("[Task] unhandled exception");
            }
            s->Complete(std::nullopt, true);
        }
    };
    struct promise_value : promise_base {
        void return_value(Value v) { this->s->Complete(std::move(v), false); }
    };
    struct promise_void : promise_base {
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
    // Runs `fn` when done (at once when already done).
    void Then(std::function<void()> fn) const {
        if (IsDone())
            fn();
        else
            s_->callbacks.push_back(std::move(fn));
    }

    auto operator co_await() const {
        struct Awaiter {
            std::shared_ptr<State> s;
            bool await_ready() const noexcept { return !s || s->done; }
            void await_suspend(std::coroutine_handle<> h) { s->waiters.push_back(h); }
            auto await_resume() const {
                if constexpr (std::is_void_v<T>)
                    return;
                else
                    return s && s->value ? *s->value : Value{};
            }
        };
        return Awaiter{s_};
    }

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
        explicit Guard(std::shared_ptr<State> st) : s(std::move(st)) {}
        ~Guard() {
            if (s->done) return;
            auto st = s;
            if (MainThread::IsMainThread())
                st->Complete(std::nullopt, true);
            else
                MainThread::Post([st] { st->Complete(std::nullopt, true); });
        }
    };
    void Finish(std::optional<Value> v, bool cancel) const {
        auto st = guard_->s;
        if (MainThread::IsMainThread()) {
            st->Complete(std::move(v), cancel);
        } else {
            auto shared = std::make_shared<std::optional<Value>>(std::move(v));
            MainThread::Post([st, shared, cancel] { st->Complete(std::move(*shared), cancel); });
        }
    }
    std::shared_ptr<Guard> guard_;
};

// Completes after `seconds` of unscaled game time.
Task<> Delay(float seconds);

} // namespace eng
