/*
 * Counts the interstitial cooldown down frame by frame and decides whether a show request may go
 * through. TryShowInterstitial passes the no-ads check, then on request the two cooldown checks,
 * restarts the cooldown and hands over to the virtual Show. The interval is read only when the
 * cooldown restarts, while rewarded videos add straight to the remaining time. The shown count
 * goes to the preferences at each change.
 */
#include "services/IntAdManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "platform_sdk/RemoteConfig.h"
#include "services/ManagerLinks.h"

void IntAdManager::ApplyValues(const Values& values) {
    if (std::isfinite(values._cooldownInterval) && values._cooldownInterval >= 0) {
        _cooldownInterval = values._cooldownInterval;
    } else {
        eng::Log::Warning("[IntAdManager] a cooldown interval that is negative or not a number was ignored");
    }
}

void IntAdManager::Update() {
    // The last step may leave the tick a little below 0, where it then rests.
    if (_cooldownTick > 0) _cooldownTick -= eng::Time::deltaTime();
}

void IntAdManager::Initialize() {
    _showCount = eng::Prefs::GetInt(_prefKeyShowCount, 0);
    // The fallback of -1 stands for no remote value, so a remote 0 is accepted and means no
    // cooldown at all.
    const int remote = Brelith::RemoteConfig::Instance().GetCustomInt("IntAdCooldownInterval", -1);
    if (remote >= 0) _cooldownInterval = static_cast<float>(remote);
}

bool IntAdManager::Show(const std::string& placement, Callback showFailedCallback, Callback hiddenCallback) {
    StoreRequest(placement, std::move(showFailedCallback), std::move(hiddenCallback));
    return true;
}

void IntAdManager::StoreRequest(const std::string& placement, Callback showFailedCallback, Callback hiddenCallback) {
    _currentPlacement = placement;
    _showFailedCallback = std::move(showFailedCallback);
    _hiddenCallback = std::move(hiddenCallback);
}

// With an interval of 120, a remaining 30 becomes 120, while a remaining 150 stays 150.
void IntAdManager::ResetCooldown() { _cooldownTick = std::max(_cooldownInterval, _cooldownTick); }

void IntAdManager::AddCooldown(float seconds) {
    // An infinite tick would never run down.
    if (!std::isfinite(seconds) || seconds <= 0) return;
    // A rest below 0 is dropped first: -0.01 plus 30 gives 30.
    _cooldownTick = std::max(_cooldownTick, 0.f) + seconds;
}

void IntAdManager::SetCooldownInterval(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0) {
        eng::Log::Warning("[IntAdManager] a cooldown interval that is negative or not a number was ignored");
        return;
    }
    _cooldownInterval = seconds;
}

int IntAdManager::AddWatchCounter(int n) {
    // Summed in 64 bits and clamped: 2147483647 plus 1 stays 2147483647 instead of overflowing.
    const int64_t sum = int64_t{_showCount} + n;
    return SetWatchCounter(static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX)));
}

int IntAdManager::SetWatchCounter(int n) {
    _showCount = n;
    eng::Prefs::SetInt(_prefKeyShowCount, _showCount);
    return _showCount;
}

bool IntAdManager::TryShowInterstitial(IntAdManager* manager, const std::string& placement, bool isCheckCooldown,
                                       Callback closeCallback) {
    // A refusal returns false without running closeCallback, so the caller has to carry on by
    // itself.
    if (!manager) return false;
    if (ManagerLinks::NoAdsService* noAds = ManagerLinks::GetNoAdsService();
        noAds && noAds->IsInitialized() && noAds->IsNoAdsActive())
        return false;
    if (isCheckCooldown) {
        if (manager->IsCooldown()) return false;
        if (ManagerLinks::RemoveIntAdManager* missions = ManagerLinks::GetRemoveIntAdManager();
            missions && missions->IsCooldown())
            return false;
    }
    // Restarted before Show, so a close action that runs inside Show already meets the new
    // cooldown.
    manager->ResetCooldown();
    return manager->Show(placement, closeCallback, closeCallback);
}
