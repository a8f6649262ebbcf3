/*
 * Hands out tasks for a pending load, then settles them together from Update.
 */
#include "core/AssetLoader.h"

eng::Task<bool> AssetLoader::LoadAsync() {
    if (IsLoaded()) return eng::Task<bool>::FromResult(true);
    if (hasFailed_) return eng::Task<bool>::FromResult(false);
    waiters_.emplace_back();
    return waiters_.back().GetTask();
}

void AssetLoader::Update() {
    if (waiters_.empty()) return;
    const bool loaded = IsLoaded();
    if (!loaded && !hasFailed_) return;
    // Emptied before any SetResult, so a LoadAsync made meanwhile cannot disturb the loop.
    auto done = std::move(waiters_);
    waiters_.clear();
    for (auto& w : done) w.SetResult(loaded);
}
