#pragma once
// Vibration feedback in six kinds. The base is silent and reports the switch
// as off; NiceHapticManager vibrates while its stored switch is on.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Json.h"

class BaseHapticManager : public eng::Component {
public:
    struct Values {
        bool _isShowLog = false;
        void Read(eng::JsonReader& r) { r.Read("_isShowLog", _isShowLog); }
    };
    void ApplyValues(const Values& values) { _isShowLog = values._isShowLog; }

    virtual bool IsHapticEnabled() const { return false; }
    virtual void SetIsHapticEnabled(bool /*value*/) {}
    virtual void Initialize() {}
    virtual void SetHapticEnabled(bool value);
    virtual void HapticSuccess() { ShowLog("Success"); }
    virtual void HapticFailure() { ShowLog("Failure"); }
    virtual void HapticLight() { ShowLog("Light"); }
    virtual void HapticMedium() { ShowLog("Medium"); }
    virtual void HapticHeavy() { ShowLog("Heavy"); }
    virtual void HapticSelection() { ShowLog("Selection"); }

protected:
    // "Haptic Manager: " and the message, only when the template asks for it.
    void ShowLog(const std::string& message) const;

private:
    bool _isShowLog = false;
};
