#pragma once
// App-open adverts: an inactive stub that nothing in the game uses. It keeps
// the requests it is given and a cooldown per advert unit.
#include <map>
#include <string>

#include "core/DateTime.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Multicast.h"

class AppOpenAdManager : public eng::Component {
public:
    using Callback = eng::Delegate<void()>;
    using ManagerCallback = eng::Multicast<AppOpenAdManager*>;

    static inline ManagerCallback GlobalLoadCallback;
    static inline ManagerCallback GlobalLoadFailCallback;
    static inline ManagerCallback GlobalShowCallback;
    static inline ManagerCallback GlobalShowFailCallback;
    static inline ManagerCallback GlobalEndCallback;
    static inline ManagerCallback GlobalClickCallback;

    virtual void Initialize() {}
    virtual void Load(const std::string& /*adUnitId*/) {}
    virtual bool Show(const std::string& adUnitId, const std::string& placement, Callback showFailedCallback,
                      Callback hiddenCallback);
    virtual bool IsReady(const std::string& /*adUnitId*/) { return false; }
    // Fewer than the interval's seconds since the unit's last play.
    virtual bool IsCooldown(const std::string& adUnitId);
    virtual std::string GetDefAdUnitId() { return ""; }

    void RecordPlay(const std::string& adUnitId);
    // The unit's last play in local time, 1970-01-01 when it never played.
    DateTime GetLastPlay(const std::string& adUnitId) const;
    void SetCooldownInterval(float seconds) { _cooldownInterval = seconds; }

    const std::string& CurrentPlacement() const { return _currentPlacement; }

private:
    float _cooldownInterval = 90;
    Callback _showFailedCallback;
    Callback _hiddenCallback;
    std::map<std::string, DateTime> _lastPlayMap;
    std::string _currentPlacement;
};
