/*
 * Turns stored preferences, values handed in by a host and replies of the share service into the
 * player state that other code reads and subscribes to. Each setter stores its value and then runs
 * its handler list; WhenSet and AddAndRunIf give a handler that registers late its call at once.
 * LoginLocally sends the stored ids through those same setters, so waiting handlers run as after
 * any other login. SetupLoginDays keeps the first day in the preferences and derives the day count
 * from it. The share calls are coroutines waiting for an HTTP reply, and a failed reply ends in a
 * log line, plus onFail where one is given.
 */
#include "platform_sdk/Impl/AbstractImplementation.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>

#include "engine/core/Engine.h"
#include "platform_sdk/Analytics.h"
#include "platform_sdk/Guid.h"
#include "platform_sdk/Http.h"
#include "platform_sdk/RemoteConfig.h"
#include "platform_sdk/UtilExtensions.h"

namespace Brelith::Impl {

namespace {

std::string T(const std::string& rest) { return std::string(AbstractImplementation::Tag) + rest; }

// The stored first day is written the same way whatever the device's culture
// (month/day/year), so a change of language never loses it.
std::string ShortDate(const DateTime& d) {
    // A date such as 03/09/2024 takes 10 characters and the terminator, and snprintf cuts anything
    // longer instead of overrunning.
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", d.Month(), d.Day(), d.Year());
    return text;
}

std::optional<int> Digits(std::string_view s) {
    // Four characters at most, so the value cannot overflow an int. from_chars accepts a leading
    // minus; the range checks in ParseShortDate turn such values away.
    if (s.empty() || s.size() > 4) return std::nullopt;
    int v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

std::optional<DateTime> ParseShortDate(std::string_view text) {
    auto a = text.find('/');
    auto b = a == std::string_view::npos ? a : text.find('/', a + 1);
    if (b == std::string_view::npos) return std::nullopt;
    auto m = Digits(text.substr(0, a));
    auto d = Digits(text.substr(a + 1, b - a - 1));
    auto y = Digits(text.substr(b + 1));
    // The year must be exactly four characters, while month and day may be shorter: 3/9/2024 is
    // read, 3/9/24 is not.
    if (!m || !d || !y || text.substr(b + 1).size() != 4) return std::nullopt;
    // Month and year are checked before DaysInMonth is called with them, so 02/30/2024 fails on
    // the day and 13/01/2024 fails earlier, on the month.
    if (*m < 1 || *m > 12 || *y < 1 || *d < 1 || *d > DateTime::DaysInMonth(*y, *m)) return std::nullopt;
    return DateTime(*y, *m, *d);
}

std::optional<int64_t> ParseSeconds(std::string_view s) {
    int64_t v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be a number: an empty string, trailing characters or a value beyond 64
    // bits all give nullopt.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

} // namespace

// Runs the handler now or queues it, not both. One that ran at once is not in the list, so it does
// not hear a later change of the value.
void AbstractImplementation::WhenSet(bool known, eng::Multicast<>& list, Callback handler) {
    if (known)
        handler.Run();
    else
        list += std::move(handler);
}

void AbstractImplementation::AddAndRunIf(bool flag, eng::Multicast<>& list, Callback handler) {
    // The handler is stored in either case and so also hears later events. It is copied, not
    // moved, because the next line may still run it.
    list += handler;
    if (flag) handler.Run();
}

void AbstractImplementation::OnEnterFromShare(QueryCallback handler) {
    onEnterFromShare += handler;
    if (IsFromShare) handler.Run(FromShareQuery);
}

void AbstractImplementation::OnInitialize(Callback handler) { WhenSet(IsInitialized, onInitialize, std::move(handler)); }

// Ids that name the player, and the login key, are logged masked.
void AbstractImplementation::SetOpenId(const std::string& value) {
    DevLog::Log(T(" SetOpenId: ") + Masked(value));
    // The field is set before the handlers run, so they can read the new value, and one that
    // registers meanwhile finds it known. Setting the same value again runs the list again.
    OpenId = value;
    onGetOpenId.Invoke();
}

void AbstractImplementation::SetUnionId(const std::string& value) {
    DevLog::Log(T(" SetUnionId: ") + Masked(value));
    UnionId = value;
    onGetUnionId.Invoke();
}

void AbstractImplementation::SetSessionKey(const std::string& value) {
    DevLog::Log(T(" SetSessionKey: ") + Masked(value));
    SessionKey = value;
    onGetSessionKey.Invoke();
}

void AbstractImplementation::SetTelnId(const std::string& value) {
    DevLog::Log(T(" SetTelnId: ") + value);
    TelnId = value;
    onGetTelnId.Invoke();
}

void AbstractImplementation::SetClickId(const std::string& value) {
    DevLog::Log(T(" SetClickId: ") + value);
    ClickId = value;
    onGetClickId.Invoke();
}

void AbstractImplementation::SetAid(const std::string& value) {
    DevLog::Log(T(" SetAid: ") + value);
    Aid = value;
    onGetAid.Invoke();
}

void AbstractImplementation::SetUserSource(BR::UserSourceEnum source) {
    DevLog::Log(T(" SetUserSource: ") + ToString(source));
    UserSource = source;
    onGetUserSource.Invoke();
}

void AbstractImplementation::SetOS(BR::RuntimeOS os) {
    DevLog::Log(T(" SetOS: ") + ToString(os));
    OS = os;
    onGetOS.Invoke();
}

// Takes the first day from the current key, else from the legacy one, else from today. Needs to
// run before LoginDays means anything.
void AbstractImplementation::SetupLoginDays() {
    std::string text = eng::Prefs::GetString(KeyFistLoginDay, "");
    if (text.empty()) {
        std::string legacy = eng::Prefs::GetString(OldKeyFistLoginDay, "");
        if (!legacy.empty()) {
            eng::Prefs::DeleteKey(OldKeyFistLoginDay);
            // Example: 1700000000 is 2023-11-14 22:13:20 UTC, eight hours later it is the 15th, so
            // 11/15/2023 is stored.
            if (auto seconds = ParseSeconds(legacy)) {
                // The old layer stored the instant; the day is taken at UTC+8.
                text = ShortDate(DateTime(1970, 1, 1).AddSeconds(*seconds).AddSeconds(28800).Date());
                eng::Prefs::SetString(KeyFistLoginDay, text);
            } else {
                DevLog::Warn(T(" SetupLoginDays: unreadable ") + OldKeyFistLoginDay + " \"" + legacy + "\" dropped");
            }
        }
    }
    const DateTime today = DateTime::Now().Date();
    auto first = ParseShortDate(text);
    if (!first) {
        // Reached on a first start, and also when the stored text cannot be parsed; the count then
        // restarts at 0.
        first = today;
        eng::Prefs::SetString(KeyFistLoginDay, ShortDate(today));
    }
    // With a first day of 11/15/2023 and today 11/18/2023, LoginDays becomes 3. A first day in the
    // future is kept here as it is; the clamp affects the count alone.
    FirstLoginDay = *first;
    // A first day ahead of today (the clock was set back) counts as today.
    LoginDays = std::max<int64_t>(0, (today - *first).Days());
    DevLog::Log(T(" SetupLoginDays: ") + ShortDate(FirstLoginDay) + " " + std::to_string(LoginDays));
}

bool AbstractImplementation::LoginLocally(bool forceLoginOnce) {
    const bool forceLogin = RemoteConfig::Instance().forceLogin;
    DevLog::Log(T(" LoginLocally: ForceLogin = ") + (forceLogin ? "True" : "False"));
    // False means no identity was set and a real login is still needed. Forcing wins over whatever
    // is stored.
    if (forceLoginOnce || forceLogin) return false;
    isActivationReported = eng::Prefs::GetInt(KeyIsActivationReported, 0) == 1;
    // Both reports must be noted as done before the login may be skipped. Returning here leaves
    // isConversionReported as it was.
    if (!isActivationReported) return false;
    isConversionReported = eng::Prefs::GetInt(KeyIsConversionReported, 0) == 1;
    if (!isConversionReported) return false;
    std::string openId = eng::Prefs::GetString(KeyOpenId, "");
    std::string sessionKey = eng::Prefs::GetString(KeySessionKey, "");
    if (openId.empty()) return false;
    DevLog::Log(T(" LoginLocally: open id taken from the stored preferences, login skipped."));
    Analytics::LogLoginComplete("local");
    // Open id handlers run before the session key is set, so they must not count on SessionKey. An
    // empty stored key is still passed on.
    SetOpenId(openId);
    SetSessionKey(sessionKey);
    return true;
}

// The query is taken by value because the coroutine keeps its own copy while suspended.
eng::Task<> AbstractImplementation::ReportEnterFromShare(std::string shareQuery) {
    DevLog::Log(T(" Reporting enter from share though api."));
    ShareQuery query;
    try {
        query = JsonExtension::Deserialize<ShareQuery>(shareQuery, "[BR] share query");
    } catch (const std::exception&) {
        // A parse that fails halfway may have filled the field; clearing it sends both bad cases
        // through the one check below.
        query.from.clear();
    }
    if (query.from.empty()) {
        DevLog::Warn(T(" Bad share query: ") + shareQuery);
        co_return;
    }
    // The sharer's open id is another player's identity: logged masked too.
    const std::string from = Masked(query.from);
    if (query.from == BR::OpenId()) {
        DevLog::Log(T(" ReportEnterFromShare: this share is created by current user, doing nothing."));
        co_return;
    }
    const std::string payload = JsonExtension::Serialize(ShareCountPayload{BR::AppId(), BR::OpenId(), query.from});
    // Named, not a temporary: GCC 12 mishandles temporaries alive across a suspension.
    eng::Task<HttpResponse<ApiResponse>> post =
        Http::PostAsync<ApiResponse>(ShareCountUrl(), Http::HeadersJson, payload, true);
    HttpResponse<ApiResponse> r = co_await post;
    // A transport error is tested first because the reply body means nothing then. Success needs a
    // body, errCode 0 and a 2xx status together.
    if (r.error)
        DevLog::Warn(T(" Failed to report share enter: ") + from + ", " + *r.error);
    else if (!r.hasData || r.data.errCode != 0 || r.statusCode < 200 || r.statusCode > 299)
        DevLog::Warn(T(" Failed to report share enter: ") + from + ", " + JsonExtension::Serialize(r.data));
    else
        DevLog::Log(T(" Share enter reported: ") + from);
}

eng::Task<> AbstractImplementation::GetShareCount(Callback onSuccess, Callback onFail) {
    const std::string url = ShareCountUrl() + "?appId=" + Http::EscapeDataString(BR::AppId()) +
                            "&openId=" + Http::EscapeDataString(BR::OpenId());
    using Reply = ApiResponseOf<ShareCountResponse>;
    eng::Task<HttpResponse<Reply>> get = Http::GetAsync<Reply>(url, {}, true);
    HttpResponse<Reply> r = co_await get;
    // Two flags are checked: r.hasData for the reply body, r.data.hasData for the data member
    // inside it.
    const bool ok = !r.error && r.hasData && r.data.errCode == 0 && r.data.hasData && r.statusCode >= 200 &&
                    r.statusCode <= 299;
    if (!ok) {
        DevLog::Warn(T(" Failed to get share count: ") + (r.error ? *r.error : JsonExtension::Serialize(r.data)));
        if (onFail) onFail.Run();
        co_return;
    }
    DevLog::Log(T(" Got share count: ") + JsonExtension::Serialize(r.data));
    // Uses this object after the wait, so it must outlive the request. Both counts are stored
    // before onSuccess runs; a failure leaves the earlier ones.
    DailyShareCount = r.data.data.daily;
    LifeTimeShareCount = r.data.data.lifeTime;
    if (onSuccess) onSuccess.Run();
}

eng::Task<bool> AbstractImplementation::SubscribeMessage(const std::vector<std::string>& templateIds) {
    // Appended without a duplicate check and kept in memory; nothing is asked of the player here.
    subscribedMessages.insert(subscribedMessages.end(), templateIds.begin(), templateIds.end());
    return eng::Task<bool>::FromResult(true);
}

eng::Task<bool> AbstractImplementation::IsMessageSubscribed(const std::vector<std::string>& templateIds) {
    // One match is enough: with A subscribed, asking for A and B gives true. An empty request
    // gives false.
    bool any = std::any_of(templateIds.begin(), templateIds.end(), [this](const std::string& id) {
        return std::find(subscribedMessages.begin(), subscribedMessages.end(), id) != subscribedMessages.end();
    });
    return eng::Task<bool>::FromResult(any);
}

} // namespace Brelith::Impl
