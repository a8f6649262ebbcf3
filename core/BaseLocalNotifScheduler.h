#pragma once
#include "engine/core/Component.h"

class LocalNotifManager;

// Extra scheduling rules a notification manager runs after its pools.
class BaseLocalNotifScheduler : public eng::Component {
public:
    virtual void RunScheduler(LocalNotifManager& manager) = 0;
};
