#pragma once
// The settings the backend bridge starts the live-operations client with,
// and the publisher core's settings lookup that hands them out.
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "sdk/liveops/Client.h"

// The publisher core's base of settings assets; it reads nothing of its own.
class ITavixSettingsInfo {
public:
    virtual ~ITavixSettingsInfo() = default;
};

class LiveOpsSystemSettings : public ITavixSettingsInfo {
public:
    using Environment = sdk::liveops::Environment;

    std::string ApiGameID;
    std::string PublicKey;
    sdk::liveops::Platform EditorPlatform = sdk::liveops::Platform::Android;
    Environment EditorEnvironment = Environment::Development;  // editor only
    Environment DebugBuild = Environment::Stage;
    Environment ProductionBuild = Environment::Production;
    std::vector<std::string> TemplateFolders{"Assets/LiveOps/Templates"};  // editor tooling only

    Environment GetEnvironment() const { return IsDebugBuild() ? DebugBuild : ProductionBuild; }

    // This edition ships its debugging build (debug overlay and cheats on).
    static bool IsDebugBuild() { return debugBuild_; }
    static void SetDebugBuild(bool debug) { debugBuild_ = debug; }

private:
    static inline bool debugBuild_ = true;
};

class LiveOpsSystemSettingsProvider {
public:
    static constexpr const char* Name = "LiveOpsSystem";

    // Makes the default settings current.
    LiveOpsSystemSettingsProvider();
    static std::shared_ptr<LiveOpsSystemSettings> GetSettings() { return settings_; }
    static void ApplySettings(std::shared_ptr<LiveOpsSystemSettings> settings) { settings_ = std::move(settings); }

private:
    static inline std::shared_ptr<LiveOpsSystemSettings> settings_;
};

class TavixSettingsService {
public:
    // The settings object of type T; none (with an error line) when no provider serves T.
    template <class T>
    static std::shared_ptr<T> GetSettings() {
        Build();
        if constexpr (std::is_same_v<T, LiveOpsSystemSettings>) {
            if (auto s = LiveOpsSystemSettingsProvider::GetSettings()) return s;
        }
        LogMissing(typeid(T));
        return nullptr;
    }

private:
    static void Build();
    static void LogMissing(const std::type_info& type);
};
