/*
 * Hands work from other threads to the engine's main thread. A post fetches the current queue
 * through a mutex-guarded shared pointer, then appends under that queue's own lock, and Drain runs
 * the batches in posting order. When no queue is current or it is closed, the post is refused and
 * MainThread::Post logs a warning. Delay goes through the engine's timer instead.
 */
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Task.h"

namespace eng {
namespace detail {
namespace {
std::mutex g_currentMutex;
std::shared_ptr<MainThreadQueue> g_currentQueue;
// Where code runs before any engine starts: the thread that loaded the program.
const std::thread::id g_firstThread = std::this_thread::get_id();
} // namespace

std::shared_ptr<MainThreadQueue> MainThreadQueue::Current() {
    std::lock_guard lock(g_currentMutex);
    return g_currentQueue;
}

void MainThreadQueue::SetCurrent(std::shared_ptr<MainThreadQueue> q) {
    std::lock_guard lock(g_currentMutex);
    g_currentQueue = std::move(q);
}

bool MainThreadQueue::Post(Delegate<void()> fn) {
    std::lock_guard lock(mutex_);
    if (closed_) return false;
    items_.push_back(std::move(fn));
    return true;
}

void MainThreadQueue::Drain() {
    // Work that keeps reposting gets 64 batches per call; the rest stays queued for the next
    // Drain.
    for (int round = 0; round < 64; ++round) {
        std::vector<Delegate<void()>> items;
        {
            std::lock_guard lock(mutex_);
            // Posted work may call Post, which locks this same non-recursive mutex, so the batch
            // is taken out and run unlocked.
            items.swap(items_);
        }
        if (items.empty()) return;
        for (auto& fn : items) Guarded("[MainThread] posted work threw", [&] { fn.Run(); });
    }
}

void MainThreadQueue::Close() {
    // Declared before the lock so it is destroyed after unlocking: destructors of dropped captures
    // may then post without deadlock.
    std::vector<Delegate<void()>> dropped;
    std::lock_guard lock(mutex_);
    closed_ = true;
    dropped.swap(items_);
}

Poster MainThreadPoster() {
    // Weak, so a poster that is kept around does not keep its queue alive.
    std::weak_ptr<MainThreadQueue> weak = MainThreadQueue::Current();
    if (weak.expired()) return {};
    return [weak](std::function<void()> fn) {
        auto q = weak.lock();
        // Internal wakes: they free waiting tasks, so they run whoever asked.
        return q && q->Post(Delegate<void()>(Unbound, std::move(fn)));
    };
}

} // namespace detail

void MainThread::Post(Owner owner, std::function<void()> fn) {
    auto q = detail::MainThreadQueue::Current();
    if (!q || !q->Post(Delegate<void()>(std::move(owner), std::move(fn))))
        Log::Warning("[MainThread] no engine is running; the posted work is dropped");
}

bool MainThread::IsMainThread() {
    auto q = detail::MainThreadQueue::Current();
    return q ? q->IsMainThread() : std::this_thread::get_id() == detail::g_firstThread;
}

Task<> Delay(float seconds) {
    TaskSource<> source;
    Task<> task = source.GetTask();
    if (Engine* e = Engine::TryCurrent())
        // Owned by the timer alone: dropping the timer cancels the task.
        e->PostAfter(seconds, Unbound, [source] { source.SetResult(); });
    else
        source.SetCanceled();
    return task;
}

} // namespace eng
