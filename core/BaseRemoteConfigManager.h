#pragma once
// The game's remote-configuration manager: values by key with the caller's
// default, and a callback raised when new values arrive.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Multicast.h"

class BaseRemoteConfigManager : public eng::Component {
public:
    eng::Multicast<> ConfigsUpdatedCallback;

    virtual bool IsInitialized() const { return false; }
    virtual void Initialize() {}
    virtual void FetchConfigs() {}
    virtual std::string GetStringValue(const std::string& /*key*/, const std::string& defValue) { return defValue; }
    virtual int GetIntValue(const std::string& /*key*/, int defValue) { return defValue; }
    virtual float GetFloatValue(const std::string& /*key*/, float defValue) { return defValue; }
    virtual bool GetBoolValue(const std::string& /*key*/, bool defValue) { return defValue; }
    virtual std::string GetKeyValueStrings() { return {}; }
};
