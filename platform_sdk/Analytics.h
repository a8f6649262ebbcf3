#pragma once
// The layer's event logger. An event is stamped with its creation time, waits
// in a stored queue and leaves as one GET to the log store's web-tracking
// endpoint: the base address (player, session and app parameters) followed by
// the event's time, name and data, every value percent-encoded.
//
//   Analytics::LogEvent("资源加载", 0);
//   Analytics::LogEvent("功能点击", std::string("shop"), 0);     // data {"label":"shop"}
//   Analytics::LogEvent("关卡胜利", eng::Json{{"level", 7}}, 0);  // data {"level":7}
//
// Events may be logged before Init: they are stored and sent once the queue
// starts. The state belongs to the current engine (one engine is one run).
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Multicast.h"
#include "engine/core/Task.h"
#include "platform_sdk/RemoteMessageQueue.h"

namespace Brelith {

// One event as the queue stores it.
struct AnalyticEvent {
    std::string name;
    std::string data;       // JSON text of the parameters, or empty
    int64_t createdAt = 0;  // Unix seconds

    eng::Json ToJson() const { return {{"name", name}, {"data", data}, {"createdAt", createdAt}}; }
    void Read(eng::JsonReader& r) {
        r.Read("name", name);
        r.Read("data", data);
        r.Read("createdAt", createdAt);
    }
};

class Analytics {
public:
    static constexpr const char* Tag = "[Analytics]";
    static constexpr const char* KeyPlayerId = "Analytics.PlayerId";
    static constexpr const char* KeyActivationLogged = "Analytics.ActivationLogged";
    // The level of the layer's own events.
    static constexpr int VeryHighLevel = 1000;
    static constexpr const char* DateTimeFormat = "yyyy-MM-dd";
    static constexpr const char* UrlVersionQuery = "?version=1.4.0&APIVersion=0.6.0";
    // A send that has no answer after this many seconds of real time is
    // abandoned and tried again later, so a hung connection never holds the queue.
    static constexpr int SendTimeoutSeconds = 10;

    // Once per run: player id, base parameters, identity registrations, the
    // base address, the queue, the two reporters and the start events.
    static void Init();
    static bool IsInitialized();

    // ---- events ----

    // No data.
    static void LogEvent(const std::string& eventName, int level);
    // Data: the value as compact JSON text in its key order; a null value
    // (no map) gives empty data.
    static void LogEvent(const std::string& eventName, const eng::Json& data, int level);
    // Data: {"label":<label>}; a null label gives {"label":null}.
    static void LogEvent(const std::string& eventName, const std::string& label, int level);
    static void LogEvent(const std::string& eventName, const char* label, int level);
    // One request at once, outside the queue and its level; dropped whatever
    // the outcome (a failure is logged). `data` goes as it is, not as JSON.
    static void LogEventImmediately(const std::string& eventName, const std::string& data);

    static void SetLogLevel(int level);
    static void EnableChineseEventNames();
    static void DisableChineseEventNames();
    static void EnableEnglishEventNames();
    static void DisableEnglishEventNames();
    // Every event is also written to the log, here and in the queue.
    static void EnableDebugging();
    static void DisableDebugging();

    // The outbox: "[Analytics]", stored, level 0 until Init.
    static RemoteMessageQueue<AnalyticEvent>& MessageQueue();

    // ---- the request address ----

    // The address without the event's part. A handler of onBaseUrlChange may
    // extend it (the A/B holder appends its groups); every rebuild starts over.
    static const std::string& BaseUrl();
    static void SetBaseUrl(std::string url);
    // Raised after every rebuild of BaseUrl. Process-wide, so a listener can
    // join before the layer starts; listeners are bound to their owners.
    static inline eng::Multicast<> onBaseUrlChange;
    // Log store + version query + "&key=value" per base parameter, in the
    // order each key was first set, values percent-encoded.
    static void UpdateBaseUrl();
    // The base parameters, in order.
    static const std::vector<std::pair<std::string, std::string>>& BaseParams();

    // ---- helpers ----

    static int64_t GetTimestamp();
    // A send function that completes at once without sending.
    static eng::Task<SendResult> DoNothing(const AnalyticEvent& event);
    static void TryAdd(std::map<std::string, std::string>& map, const std::string& key, const std::string& value);

    // ---- the layer's own events (Chinese names in this build) ----

    static void LogFirstSceneStart();
    static void LogActivation();
    static void LogActive();
    static void LogGameStart();
    static void LogKeyBehaviour();
    static void LogUserGuide(const std::string& label, int step);
    static void LogLevelStart(int level);
    static void LogLevelQuit(int level);
    static void LogLevelComplete(int level);
    static void LogLevelFail(int level);
    static void LogLevelRevive(int level);
    static void LogLevelRestart(int level);
    static void LogLevelUseBooster(const std::string& label, int level);
    static void LogAnythingLevel(const std::string& label, int level);
    static void LogUIClick(const std::string& label);
    static void LogPlayTime(int64_t duration);
    static void LogLoginRequest();
    static void LogLoginComplete(const std::string& data);
    static void LogLoginFail(const std::string& serverResponse);
    static void LogDuplicatedUser(int count);
    static void LogTrackingSend(const std::string& eventType);
    static void LogTrackingResponse(const std::string& eventType);
    static void LogRemoteConfigLoadComplete();
    static void LogRemoteConfigLoadFail();
    static void LogRvRequest(const std::string& label);
    static void LogRvShow(const std::string& label);
    static void LogRvComplete(const std::string& label);
    static void LogInterstitialShow(const std::string& label);
    static void LogInterstitialClose(const std::string& label);
    static void LogPurchaseRequest(const std::string& label);
    static void LogPurchaseSuccess(const std::string& label, double amount, const std::string& orderId);
    static void LogShareRequest(const std::string& label);
    static void LogShareComplete(const std::string& label);
    static void LogAddDesktopClick();
    static void LogAddDesktopSuccess();
    static void LogDesktopEnter();
    static void LogAddFavoriteClick();
    static void LogAddFavoriteSuccess();
    static void LogFavoriteEnter();
    static void LogFollowComplete();
    static void LogSidebarShow();
    static void LogSidebarClaimReward();
    static void LogSessionDuration();

    // Forgets this engine's analytics (queue, parameters, reporters) without
    // logging anything, as a new run would start; stored events stay.
    // Tests use it between simulated starts.
    static void Reset();
};

} // namespace Brelith
