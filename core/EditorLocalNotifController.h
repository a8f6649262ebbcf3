#pragma once
// The desktop controller: logs what a device would schedule.
#include "core/BaseLocalNotifController.h"

class EditorLocalNotifController : public BaseLocalNotifController {
public:
    eng::Routine Initialize(std::function<void()> onComplete) override;
    void ScheduleNotification(const std::string& title, const std::string& text, DateTime dateTime) override;
    void CancelAllNotifications() override;
    bool IsInitialized() const { return _isInitialized; }
};
