/*
 * Logs notification requests in place of scheduling them. Initialize must have run before
 * ScheduleNotification accepts a request, while CancelAllNotifications logs in any state.
 */
#include "core/EditorLocalNotifController.h"

#include "engine/core/Log.h"

eng::Routine EditorLocalNotifController::Initialize(std::function<void()> onComplete) {
    if (_isInitializing) {
        eng::Log::Error("Editor Local Notif: Initialising already!");
        co_return;
    }
    if (_isInitialized) {
        eng::Log::Info("Editor Local Notif: Initialized already!");
        co_return;
    }
    // Set before the callback, so onComplete can schedule a notification at once; the early exits
    // above never call it.
    _isInitialized = true;
    if (onComplete) onComplete();
}

void EditorLocalNotifController::ScheduleNotification(const std::string& title, const std::string& text, DateTime dateTime) {
    if (!_isInitialized) {
        eng::Log::Error("Editor Local Notif: Not initialized yet");
        return;
    }
    eng::Log::Info("EDITOR LOCAL NOTIF: SCHEDULE NOTIFICATION WITH TITLE = '" + title + "' AND BODY = '" + text + " AT " +
                   dateTime.ToString());
}

void EditorLocalNotifController::CancelAllNotifications() { eng::Log::Info("Editor Local Notif: Cancel All"); }
