/*
 * Abstract interface through which a subclass starts up, schedules notifications and cancels them.
 */
#pragma once
// A platform's local-notification back end.
#include <functional>
#include <string>

#include "core/DateTime.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class BaseLocalNotifController : public eng::Component {
public:
    virtual eng::Routine Initialize(std::function<void()> onComplete) = 0;
    virtual void ScheduleNotification(const std::string& title, const std::string& text, DateTime dateTime) = 0;
    virtual void CancelAllNotifications() = 0;

protected:
    // This class only gives the flags their starting values; keeping them current is left to
    // subclasses.
    bool _isInitialized = false;
    bool _isInitializing = false;
};
