#pragma once
// This edition has no remote-configuration back end: every value is the
// caller's default and ConfigsUpdatedCallback never fires. Values that do
// reach the game come through the porting layer's custom values.
#include "core/BaseRemoteConfigManager.h"
#include "engine/core/Json.h"

class DefaultRemoteConfigManager : public BaseRemoteConfigManager {
public:
    struct Values {
        int _minimumFetchInterval = 1800;
        void Read(eng::JsonReader& r) { r.Read("_minimumFetchInterval", _minimumFetchInterval); }
    };
    void ApplyValues(const Values& values) { _minimumFetchInterval = values._minimumFetchInterval; }

    bool IsInitialized() const override { return _isInitialized; }
    void Initialize() override { _isInitialized = true; }
    void FetchConfigs() override {}
    std::string GetStringValue(const std::string& key, const std::string& defValue) override;
    int GetIntValue(const std::string& key, int defValue) override;
    float GetFloatValue(const std::string& key, float defValue) override;
    bool GetBoolValue(const std::string& key, bool defValue) override;

    int MinimumFetchInterval() const { return _minimumFetchInterval; }
    std::string InstallationToken;

private:
    int _minimumFetchInterval = 1800;
    bool _isInitialized = false;
};
