/*
 * Gathers the ids that link a player to an advert click and posts them as JSON to the attribution
 * service. AutoSetup finds the ids and passes them to Init, which replaces the shared state,
 * applies debug ids, decides whether reporting is possible and starts the report, in that order.
 * The steps pass their results through one static State, so a later Init or Reset changes what the
 * getters return.
 */
#include "platform_sdk/MediaAttribution.h"

#include <utility>

#include "engine/core/Engine.h"
#include "platform_sdk/BR.h"
#include "platform_sdk/EndpointSettings.h"
#include "platform_sdk/Guid.h"
#include "platform_sdk/Http.h"
#include "platform_sdk/RemoteConfig.h"
#include "platform_sdk/UtilExtensions.h"

namespace Brelith::MediaAttribution {

namespace {

struct State {
    std::string appId, openId, telnId, clickId, os;
    // Derived from the ids by DetermineCanReport, so it must be worked out again whenever they
    // change.
    bool canReport = false;
};

State& S() {
    static State state;
    return state;
}

std::string T(const std::string& rest) { return std::string(Attribution::Tag) + " " + rest; }

} // namespace

std::string Attribution::ApiUrl() { return EndpointSettings::Current().attributionServiceBase + "/api/douyin/trackActive"; }

// The getters that return references point into the static State, so a kept reference shows the
// new value after Init or Reset; copy it to keep the old one.
const std::string& Attribution::appId() { return S().appId; }
const std::string& Attribution::openId() { return S().openId; }
const std::string& Attribution::telnId() { return S().telnId; }
const std::string& Attribution::clickId() { return S().clickId; }
const std::string& Attribution::os() { return S().os; }
bool Attribution::canReport() { return S().canReport; }

bool Attribution::UseNewAttribution() {
    return RemoteConfig::Instance().GetCustomBool(ConfigKeyUseNewAttribution, false);
}
bool Attribution::DebugAttribution() {
    return RemoteConfig::Instance().GetCustomBool(ConfigKeyDebugAttribution, false);
}
std::string Attribution::TelnIdForDebug() {
    return RemoteConfig::Instance().GetCustomString(ConfigKeyTelnIdForDebug, "");
}
std::string Attribution::ClickIdForDebug() {
    return RemoteConfig::Instance().GetCustomString(ConfigKeyClickIdForDebug, "");
}

eng::Task<> Attribution::Init(std::string appId, std::string openId, std::string telnId, std::string clickId,
                              std::string os) {
    S() = State{std::move(appId), std::move(openId), std::move(telnId), std::move(clickId), std::move(os), false};
    // Must come before DetermineCanReport: debug ids can then make a report possible for a start
    // that came with no click.
    DebugSetup();
    DetermineCanReport();
    return ReportActive();
}

eng::Task<> Attribution::AutoSetup() {
    std::string telnId = GetData(QueryKeyTelnId, KeyTelnId, OldKeyTelnId);
    std::string clickId = GetData(QueryKeyClickId, KeyClickId, OldKeyClickId);
    return Init(BR::AppId(), BR::OpenId(), std::move(telnId), std::move(clickId), ToString(BR::OS()));
}

// Looks in the launch query, then the current entry, then the old one. An id found only under
// oldPrefKey is copied to prefKey, so the next call stops at the second step; the old entry stays.
// A query value replaces the stored one, so the latest click wins.
std::string Attribution::GetData(const std::string& queryKey, const std::string& prefKey,
                                 const std::string& oldPrefKey) {
    if (std::string fromQuery = GetQuery(queryKey); !fromQuery.empty()) {
        eng::Prefs::SetString(prefKey, fromQuery);
        return fromQuery;
    }
    std::string stored = eng::Prefs::GetString(prefKey, "");
    if (!stored.empty()) return stored;
    std::string old = eng::Prefs::GetString(oldPrefKey, "");
    if (old.empty()) return old;
    eng::Prefs::SetString(prefKey, old);
    return old;
}

// Empty for every key, which sends GetData on to the stored entries.
std::string Attribution::GetQuery(const std::string& /*key*/) { return {}; }

void Attribution::DebugSetup() {
    if (!DebugAttribution()) {
        DevLog::Log(T("Debugging not enabled."));
        return;
    }
    // Keeps the real ids in a release build even when the remote configuration turns debugging on.
    if (BR::Env() == BR::RuntimeEnv::Release) {
        DevLog::Log(T("Debugging not allowed in production environment."));
        return;
    }
    // Both ids are replaced even when the debug value is empty; canReport then comes out false.
    S().telnId = TelnIdForDebug();
    S().clickId = ClickIdForDebug();
    DevLog::Log(T("Debugging setup: telnId=" + S().telnId + ", clickId=" + S().clickId));
}

void Attribution::DetermineCanReport() {
    const State& s = S();
    // os is not required, so a report can go out with it empty.
    S().canReport = !s.appId.empty() && !s.openId.empty() && !s.clickId.empty() && !s.telnId.empty();
    DevLog::Log(T("DetermineCanReport: canReport = ") + ToText(S().canReport));
}

eng::Task<> Attribution::ReportActive() {
    if (!S().canReport) co_return;
    // A copy, because Init or Reset may replace the shared state while the request is pending; the
    // error text below still masks the openId that was sent.
    const State s = S();
    const std::string body = eng::ToJsonText(eng::Json{
        {"appId", s.appId}, {"openId", s.openId}, {"os", s.os}, {"telnId", s.telnId}, {"clickId", s.clickId}});
    // Straight to the service, as the attribution firm asks: plain JSON, no gzip.
    const HttpHeaders headers = {{"Content-Type", "application/json"}};
    eng::Task<HttpResponse<std::string>> post = Http::PostAsync<std::string>(ApiUrl(), headers, body, false);
    HttpResponse<std::string> r = co_await post;
    // A transport error counts first, whatever the status; otherwise 200 to 299 is success, so 204
    // passes and 304 fails.
    if (r.error || r.statusCode < 200 || r.statusCode > 299) {
        const char* outcome = r.error ? "ConnectionError" : "ProtocolError";
        const std::string why = r.error ? *r.error : r.statusMsg;
        DevLog::Error(T(std::string("Failed to report active: ") + outcome + " " + std::to_string(r.statusCode) + " " +
                        WithMasked(why, s.openId)));
        co_return;
    }
    DevLog::Log(T("Reported active successfully."));
}

// Clears memory only. The stored ids remain, so a later AutoSetup finds them again, and a report
// already under way is not stopped.
void Attribution::Reset() { S() = State{}; }

} // namespace Brelith::MediaAttribution
