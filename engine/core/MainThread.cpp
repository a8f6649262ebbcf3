#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Task.h"

namespace eng {
namespace detail {

MainThreadQueue& MainThreadQueue::Instance() {
    static MainThreadQueue q;
    return q;
}

void MainThreadQueue::Post(std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    items_.push_back(std::move(fn));
}

void MainThreadQueue::Drain() {
    for (int round = 0; round < 64; ++round) {
        std::vector<std::function<void()>> items;
        {
            std::lock_guard lock(mutex_);
            items.swap(items_);
        }
        if (items.empty()) return;
        for (auto& fn : items) {
            try {
                fn();
            } catch (const std::exception& e) {
                Log::Error(std::string("[MainThread] posted work threw: ") + e.what());
            }
        }
    }
}

} // namespace detail

void MainThread::Post(std::function<void()> fn) { detail::MainThreadQueue::Instance().Post(std::move(fn)); }
bool MainThread::IsMainThread() { return detail::MainThreadQueue::Instance().IsMainThread(); }

Task<> Delay(float seconds) {
    TaskSource<> source;
    Task<> task = source.GetTask();
    if (Engine* e = Engine::TryCurrent())
        e->PostAfter(seconds, [source] { source.SetResult(); });
    else
        source.SetCanceled();
    return task;
}

} // namespace eng
