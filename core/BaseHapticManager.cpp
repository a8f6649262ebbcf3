/*
 * Logs haptic calls when _isShowLog is set; SetHapticEnabled here stores nothing.
 */
#include "core/BaseHapticManager.h"

#include "engine/core/Log.h"

void BaseHapticManager::SetHapticEnabled(bool value) {
    ShowLog(std::string("Set haptic enabled to ") + (value ? "True" : "False"));
}

void BaseHapticManager::ShowLog(const std::string& message) const {
    if (_isShowLog) eng::Log::Info("Haptic Manager: " + message);
}
