#pragma once
// The porting layer's configuration: which app and publisher group this build
// is, the advert unit ids, a few switches and free-form custom keys. It starts
// from the settings asset resources/RemoteConfig.json and is refreshed once a
// run from a JSON file per app id on the group's content network. A file is
// parsed and checked whole before anything of it is applied.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Routine.h"
#include "engine/core/Task.h"
#include "platform_sdk/Http.h"

namespace Brelith {

struct RewardedVideoAdConfig {
    std::string label;
    std::string adUnitId;
    void Read(eng::JsonReader& r);
    void Copy(const RewardedVideoAdConfig& src) { *this = src; }
};

enum class CustomAdType : int32_t { Single = 0, Multiple = 1, Matrix = 2 };
constexpr bool JsonEnumValid(CustomAdType t) {
    return t == CustomAdType::Single || t == CustomAdType::Multiple || t == CustomAdType::Matrix;
}
enum class MultipleCustomAdDirection : int32_t { Horizontal = 0, Vertical = 1 };
constexpr bool JsonEnumValid(MultipleCustomAdDirection d) {
    return d == MultipleCustomAdDirection::Horizontal || d == MultipleCustomAdDirection::Vertical;
}

struct CustomAdIdConfig {
    std::string label;
    std::string adUnitId;
    CustomAdType type = CustomAdType::Single;
    MultipleCustomAdDirection direction = MultipleCustomAdDirection::Horizontal;
    int rows = 1;
    int columns = 1;
    void Read(eng::JsonReader& r);
};

struct AdIdConfig {
    std::vector<std::string> rewardedVideoAdIds;
    std::vector<RewardedVideoAdConfig> rewardedVideoAdConfigs;
    std::string interstitialAdId;
    std::string bannerId;
    std::vector<CustomAdIdConfig> customAdIds;
    void Read(eng::JsonReader& r);
    // Takes the source's ids; without video records, one per id ("video0", ...).
    void Copy(const AdIdConfig& src);
};

struct GravityEngineConfig {
    std::string accessToken;
    bool autoTrack = false;
    bool debug = false;
    void Read(eng::JsonReader& r);
    void Copy(const GravityEngineConfig& src) { *this = src; }
};

namespace ABTest {
struct ABTestGroup {
    std::string groupName;
    int groupCount = 3;
    std::vector<int> groupValues = std::vector<int>(6, 0);
    std::vector<float> groupPercentages = std::vector<float>(6, 0.f);
    bool useSpecificGroup = false;
    int specificGroupIndex = 0;
    void Read(eng::JsonReader& r);
};
} // namespace ABTest

// Distribution channels of the HuoSDK distribution SDK.
enum class HuoSDKChannel : int32_t { Official = 0, Partner = 1, Store = 2, DevOfficial = 3, DevPartner = 4 };
constexpr bool JsonEnumValid(HuoSDKChannel c) {
    return static_cast<int32_t>(c) >= 0 && static_cast<int32_t>(c) <= 4;
}

struct CustomData {
    std::string key;
    std::string value;
    void Read(eng::JsonReader& r);
};

class RemoteConfig {
public:
    static constexpr const char* Tag = "[RemoteConfig]";
    static constexpr int DownloadTimeoutSeconds = 5;

    std::string projectGroup;
    std::string appId;
    std::string appName;
    std::string fallbackAppVersion;
    std::string reviewAppVersion;
    AdIdConfig adIdConfig;
    bool isUnderReview = false;
    bool forceLogin = false;
    bool disableDebuggingFeatures = false;
    float bannerAdDelay = 0;
    float customAdDelay = 0;
    int logLevel = 0;
    std::string offerId;
    std::string paymentImageUrl;
    int exchangeRate = 100;
    float trackRate = 1;
    bool enableClientTracking = true;
    std::string corpId;
    std::string customerServiceUrl;
    bool forceTrueShare = false;
    float pullBackDelay = 40;
    std::vector<std::string> shareTemplateIds;
    std::vector<std::string> shareTitles;
    std::vector<std::string> shareImageUrls;
    GravityEngineConfig gravity;
    ABTest::ABTestGroup abTestGroup;
    bool isUsingHuoSDK = false;
    std::string huosdkappid;
    HuoSDKChannel SDKChannel = HuoSDKChannel::Official;
    std::vector<CustomData> customData;
    std::map<std::string, std::string> customDataMap;

    // The shared configuration, loaded from the resource on first use.
    static RemoteConfig& Instance();
    // Downloads this app's file from the group's content network and applies
    // it; the second network is tried once after a connection failure or
    // time-out. Values stay as they were when nothing usable arrives.
    static eng::Routine Load();
    static eng::Task<> LoadAsync();
    // The download's address on a content network ("scheme://host"), its
    // headers and its time-out in real seconds.
    static std::string DownloadUrl(const std::string& host);
    static HttpHeaders DownloadHeaders();
    static int DownloadTimeout();
    // Tests wait a second, not five, for a network that never answers.
    static void SetDownloadTimeoutForTests(int seconds);

    // The group's log store; empty (logged) when projectGroup names no group.
    std::string LogStoreUrl() const;
    std::string CdnUrl() const;

    bool HasCustomData(const std::string& key) const;
    std::string GetCustomString(const std::string& key, const std::string& defaultValue) const;
    // Numbers parse the same everywhere ("0.4"), whatever the device's locale.
    int GetCustomInt(const std::string& key, int defaultValue) const;
    int64_t GetCustomLong(const std::string& key, int64_t defaultValue) const;
    float GetCustomFloat(const std::string& key, float defaultValue) const;
    // "1" or "true" in any case is true, anything else false.
    bool GetCustomBool(const std::string& key, bool defaultValue) const;

    // Copies every downloadable field; projectGroup, abTestGroup, the HuoSDK
    // fields and customDataMap stay. A list is taken only when `src` was read
    // from a text that had it.
    void Copy(const RemoteConfig& src);
    // Applies a downloaded file to this configuration: all of it, or, when it
    // is not a JSON object of this shape, none of it (two warnings).
    bool ApplyDownloaded(const std::string& text);
    void RebuildCustomDataMap();

    // Lenient: what the text lacks or gets wrong keeps its default.
    void Read(eng::JsonReader& r);
    // Strict: nullopt, with the reason, when any member has the wrong type.
    static std::optional<RemoteConfig> Parse(const std::string& text, std::string& why);

    // Drops the shared instance; the next use reads the resource again.
    static void Reset();

private:
    bool hasShareTemplateIds_ = false;
    bool hasShareTitles_ = false;
    bool hasShareImageUrls_ = false;
    bool hasCustomData_ = false;
};

} // namespace Brelith
