/*
 * Records the time of the first initialisation and starts the controller's routine when there is a
 * controller.
 */
#include "core/LocalNotifManager.h"

#include "engine/core/Log.h"

void LocalNotifManager::Initialize() {
    // MinValue marks the first call, so a repeated call keeps the first time and starts no second
    // routine.
    if (_initializeDatetime != DateTime::MinValue()) return;
    _initializeDatetime = DateTime::Now();
    BaseLocalNotifController* controller = GetController();
    if (!controller) return;
    StartRoutine(controller->Initialize([this] { InitializedCallback.Invoke(); }));
}

void LocalNotifManager::CancelAndReschedule() {
    if (!GetController()) {
        eng::Log::Error("Local notif: controller not found!");
        return;
    }
}
