#include "core/AppOpenAdManager.h"

bool AppOpenAdManager::Show(const std::string& /*adUnitId*/, const std::string& placement,
                            Callback showFailedCallback, Callback hiddenCallback) {
    _currentPlacement = placement;
    _showFailedCallback = std::move(showFailedCallback);
    _hiddenCallback = std::move(hiddenCallback);
    return true;
}

void AppOpenAdManager::RecordPlay(const std::string& adUnitId) { _lastPlayMap[adUnitId] = DateTime::Now(); }

DateTime AppOpenAdManager::GetLastPlay(const std::string& adUnitId) const {
    auto it = _lastPlayMap.find(adUnitId);
    return it == _lastPlayMap.end() ? DateTime(1970, 1, 1) : it->second;
}

bool AppOpenAdManager::IsCooldown(const std::string& adUnitId) {
    const DateTime now = DateTime::Now();
    auto it = _lastPlayMap.find(adUnitId);
    // A last play ahead of now (the clock was set back) counts as now, so the
    // cooldown still ends one interval later.
    if (it != _lastPlayMap.end() && it->second > now) it->second = now;
    return (now - GetLastPlay(adUnitId)).TotalSeconds() < _cooldownInterval;
}
