#pragma once
// Reports one "active" event of an advertised user to the porting firm's
// attribution service, so that the advertising channel that brought the user
// is credited. It needs the app id, the open id, the channel id (telnId) and
// the click id; without all four it reports nothing. Nothing in this edition
// starts it; it keeps the stored ids it shares with the facade consistent.
// The open id is never logged in clear.
#include <string>

#include "engine/core/Task.h"

namespace Brelith::MediaAttribution {

class Attribution {
public:
    static constexpr const char* Tag = "[Attribution]";
    static constexpr const char* KeyClickId = "Attribution.ClickId";
    static constexpr const char* KeyTelnId = "Attribution.TelnId";
    static constexpr const char* OldKeyClickId = "IAA.Trakcing.ClickId";
    static constexpr const char* OldKeyTelnId = "IAA.Trakcing.TelnId";
    static constexpr const char* QueryKeyTelnId = "telnId";
    static constexpr const char* QueryKeyClickId = "clickId";
    // The remote configuration's custom keys it reads.
    static constexpr const char* ConfigKeyUseNewAttribution = "UserNewAttribution";
    static constexpr const char* ConfigKeyDebugAttribution = "DebugAttribution";
    static constexpr const char* ConfigKeyTelnIdForDebug = "TelnIdForDebug";
    static constexpr const char* ConfigKeyClickIdForDebug = "ClickIdForDebug";

    // The service's address, path "/api/douyin/trackActive".
    static std::string ApiUrl();

    // The reported values, as the last start left them.
    static const std::string& appId();
    static const std::string& openId();
    static const std::string& telnId();
    static const std::string& clickId();
    static const std::string& os();
    static bool canReport();

    // "UserNewAttribution" of the remote configuration (false when missing).
    static bool UseNewAttribution();
    static bool DebugAttribution();
    static std::string TelnIdForDebug();
    static std::string ClickIdForDebug();

    // Keeps the values, then the debug set-up, the report check and the
    // report; the task ends when the report has its answer (or at once).
    static eng::Task<> Init(std::string appId, std::string openId, std::string telnId, std::string clickId,
                            std::string os);
    // The values from the facade and the stored ids, then the same steps.
    static eng::Task<> AutoSetup();
    // A stored id: the launch query's value (stored under prefKey), else the
    // stored value, else the older key's value moved to prefKey.
    static std::string GetData(const std::string& queryKey, const std::string& prefKey,
                               const std::string& oldPrefKey);
    // The launch query's value; there is no launch query in this edition.
    static std::string GetQuery(const std::string& key);

    static void Reset();

private:
    static void DebugSetup();
    static void DetermineCanReport();
    static eng::Task<> ReportActive();
};

} // namespace Brelith::MediaAttribution
