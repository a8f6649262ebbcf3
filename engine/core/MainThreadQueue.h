#pragma once
// The queue behind MainThread::Post: each engine owns one, filled from any
// thread and drained by its engine at the start of each frame.
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Delegate.h"

namespace eng::detail {

class MainThreadQueue {
public:
    // The constructing thread is the main thread.
    MainThreadQueue() : mainThread_(std::this_thread::get_id()) {}
    bool IsMainThread() const { return std::this_thread::get_id() == mainThread_; }
    // False once the queue is closed (its engine is shutting down for good).
    bool Post(Delegate<void()> fn);
    // Runs everything posted so far, including what those posts post.
    void Drain();
    // Later posts are refused; what is queued is dropped.
    void Close();

    // The running engine's queue, or null. Thread-safe.
    static std::shared_ptr<MainThreadQueue> Current();
    static void SetCurrent(std::shared_ptr<MainThreadQueue> q);

private:
    std::mutex mutex_;
    std::vector<Delegate<void()>> items_;
    std::thread::id mainThread_;
    bool closed_ = false;
};

} // namespace eng::detail
