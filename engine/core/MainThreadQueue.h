#pragma once
// The queue behind MainThread::Post: filled from any thread, drained by the
// engine at the start of each frame.
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace eng::detail {

class MainThreadQueue {
public:
    static MainThreadQueue& Instance();
    void SetMainThread() { mainThread_ = std::this_thread::get_id(); }
    bool IsMainThread() const { return std::this_thread::get_id() == mainThread_; }
    void Post(std::function<void()> fn);
    // Runs everything posted so far, including what those posts post.
    void Drain();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> items_;
    std::thread::id mainThread_ = std::this_thread::get_id();
};

} // namespace eng::detail
