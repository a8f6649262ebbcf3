#pragma once
// Local notifications. No controller exists for the device in this edition,
// so the manager records its first initialisation and schedules nothing.
#include <vector>

#include "core/BaseLocalNotifController.h"
#include "core/BaseLocalNotifScheduler.h"
#include "core/EditorLocalNotifController.h"
#include "core/LocalNotifPool.h"
#include "engine/core/Multicast.h"
#include "engine/core/Object.h"

class LocalNotifManager : public eng::Component {
public:
    BaseLocalNotifController* GetController() const { return nullptr; }
    bool IsInitialized() const { return GetController() != nullptr; }
    void Initialize();
    void CancelAndReschedule();

    // DateTime::MinValue() until Initialize has run.
    DateTime InitializeDatetime() const { return _initializeDatetime; }
    eng::Multicast<> InitializedCallback;

    eng::Ref<EditorLocalNotifController> _editorController;
    std::vector<LocalNotifPool> _notifPools;
    std::vector<eng::Ref<BaseLocalNotifScheduler>> _extraSchedulers;

private:
    DateTime _initializeDatetime = DateTime::MinValue();
};
