/*
 * Keeps the latest video request and the watch counts, the state a concrete manager builds on. The
 * displayed count lives in memory, and SetWatchCounter writes it through to the stored
 * preferences. Initialize has to run before the first add: otherwise the add starts from 0 and
 * overwrites the stored total.
 */
#include "services/RVAdManager.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Engine.h"
#include "platform_sdk/IAA.h"

void RVAdManager::Initialize() { _showCount = eng::Prefs::GetInt(_prefKeyShowCount, 0); }

bool RVAdManager::Show(const std::string& placement, const std::vector<GameItem>& rewards, Callback rewardCallback,
                       Callback showFailedCallback, Callback hiddenCallback, const AddiData& addiData) {
    StoreRequest(placement, rewards, std::move(rewardCallback), std::move(showFailedCallback), std::move(hiddenCallback),
                 addiData);
    return true;
}

// A new request replaces the previous one whole; the old callbacks are dropped without being run.
void RVAdManager::StoreRequest(const std::string& placement, const std::vector<GameItem>& rewards,
                               Callback rewardCallback, Callback showFailedCallback, Callback hiddenCallback,
                               const AddiData& addiData) {
    _currentPlacement = placement;
    _currentRewards = rewards;
    _currentAddiData = addiData;
    _rewardCallback = std::move(rewardCallback);
    _showFailedCallback = std::move(showFailedCallback);
    _hiddenCallback = std::move(hiddenCallback);
}

int RVAdManager::AddWatchCounter(int n) {
    // A stored count near the limit stays at it instead of wrapping.
    const int64_t sum = int64_t{_showCount} + n;
    // With _showCount at 2147483647 and n at 1, the 64-bit sum 2147483648 is clamped back to
    // 2147483647.
    return SetWatchCounter(static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX)));
}

int RVAdManager::SetWatchCounter(int n) {
    _showCount = n;
    eng::Prefs::SetInt(_prefKeyShowCount, _showCount);
    return _showCount;
}

int RVAdManager::GetRvCount(const std::string& label) {
    // A count: a stored one below 0 reads as 0.
    return std::max(eng::Prefs::GetInt(Brelith::IAA::GetRewardedVideoCountPersistKey(label), 0), 0);
}

// Stores the count unchecked; GetRvCount turns a negative one into 0 when it reads it.
void RVAdManager::SetRvCount(const std::string& label, int count) {
    eng::Prefs::SetInt(Brelith::IAA::GetRewardedVideoCountPersistKey(label), count);
}
