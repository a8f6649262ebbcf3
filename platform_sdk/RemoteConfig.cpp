/*
 * Keeps one live configuration, built on the first Instance call from the bundled JSON resource
 * and later overlaid with a downloaded file. Load fetches the text, trying a second network when
 * the first gives no usable reply, and ApplyDownloaded parses it into a separate object, copies
 * that over the live one and rebuilds the key map. The same Read methods serve the resource and
 * the download; a shared pointer decides whether wrong types are collected. The GetCustom methods
 * look only at the map, so a change to customData needs RebuildCustomDataMap after it.
 */
#include "platform_sdk/RemoteConfig.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <string_view>

#include "engine/core/Assets.h"
#include "platform_sdk/Analytics.h"
#include "platform_sdk/BR.h"
#include "platform_sdk/CoroutineRunner.h"
#include "platform_sdk/Http.h"
#include "platform_sdk/UtilExtensions.h"

namespace Brelith {

namespace {

constexpr const char* kResource = "RemoteConfig";

// While a downloaded file is checked, every member of the wrong type lands
// here; the resource is read leniently and collects nothing.
std::vector<std::string>* g_problems = nullptr;

// Switches the collecting on for one block and off on each way out, so g_problems cannot outlive
// the list it points to. Scopes must not be nested, since the inner one's end would switch the
// outer one off; a copy would do the same, hence the deleted copying.
struct ProblemScope {
    explicit ProblemScope(std::vector<std::string>& list) { g_problems = &list; }
    ~ProblemScope() { g_problems = nullptr; }
    ProblemScope(const ProblemScope&) = delete;
    ProblemScope& operator=(const ProblemScope&) = delete;
};

void Problem(const eng::JsonReader& r, const char* key, const char* what) {
    if (g_problems) g_problems->push_back(r.Context() + "." + key + " " + what);
}

// Lets Field choose its element count check at compile time; out.size() would not compile for a
// number or a switch.
template <class T>
struct IsVector : std::false_type {};
template <class U>
struct IsVector<std::vector<U>> : std::true_type {};

// Reads one member when the text has it (null counts as absent); true when taken.
template <class T>
bool Field(eng::JsonReader& r, const char* key, T& out) {
    if (!r.IsObject()) return false;
    auto it = r.Raw().find(key);
    if (it == r.Raw().end() || it->is_null()) return false;
    if (!r.Read(key, out)) {
        Problem(r, key, "has the wrong type");
        return false;
    }
    if constexpr (IsVector<T>::value) {
        // Compares the list with the text because a read can succeed and still hold fewer
        // elements: two kept out of three is a problem, though the member counts as taken.
        if (out.size() != it->size()) Problem(r, key, "has elements of the wrong type");
    }
    return true;
}

// Needed because from_chars skips no blanks itself. The fixed list avoids isspace, which depends
// on the locale and must not be given a negative char.
std::string_view Trim(std::string_view s) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

// A leading '+' is allowed, as a sign; nothing may follow the number.
std::string_view NumberText(std::string_view s) {
    s = Trim(s);
    // "+5" becomes "5". "+-5" keeps its plus and is refused later, where removing it would let -5
    // through; a lone "+" is refused as well.
    if (s.size() > 1 && s.front() == '+' && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
    return s;
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    std::string_view s = NumberText(text);
    if (s.empty()) return std::nullopt;
    T value{};
    std::from_chars_result res;
    if constexpr (std::is_floating_point_v<T>)
        res = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    else
        res = std::from_chars(s.data(), s.data() + s.size(), value, 10);
    // Both tests are needed: "3000000000" read as an int fails with a range error, while "12abc"
    // and an int "2.5" read well but stop before the end.
    if (res.ec != std::errc() || res.ptr != s.data() + s.size()) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

// Owns the only live configuration. Reset destroys it, so a reference from Instance must not be
// kept across Reset.
std::unique_ptr<RemoteConfig>& Slot() {
    static std::unique_ptr<RemoteConfig> instance;
    return instance;
}

int& TimeoutSlot() {
    static int seconds = RemoteConfig::DownloadTimeoutSeconds;
    return seconds;
}

// Held by both the waiting routine and the reply callback, so that neither writes to or reads from
// a dead object. The arrived flag tells a request that ended without a reply from a reply with
// empty data.
struct Attempt {
    bool arrived = false;
    HttpResponse<std::string> response;
};

// Both parameters are taken by value, as a coroutine may still need them after the caller's own
// variables are gone.
eng::Routine Fetch(std::string url, std::shared_ptr<Attempt> out) {
    // The reply lands in this routine's state, which the runner's routines own.
    Http::OnComplete<std::string> done(&CoroutineRunner::Runner(), [out](const HttpResponse<std::string>& r) {
        out->arrived = true;
        out->response = r;
    });
    // Named, not a temporary: GCC 12 mishandles temporaries alive across a suspension.
    eng::Routine get =
        Http::Get<std::string>(std::move(url), RemoteConfig::DownloadHeaders(), std::move(done), true, TimeoutSlot());
    co_await std::move(get);
}

// A connection failure, a time-out or an unreadable reply: worth the second network.
std::optional<std::string> TransportError(const Attempt& a) {
    if (!a.arrived) return std::string("the request ended without a reply");
    return a.response.error;
}

std::string FailureLine(const std::string& url, const std::string& why) {
    return std::string(RemoteConfig::Tag) + " Failed to load RemoteConfig from " + url + ": " + why;
}

// Sets the result after a failed download too, since Load reports its failures by log and a plain
// co_return. The finished task therefore does not tell whether values changed.
eng::Routine CompleteWhenDone(eng::Routine routine, eng::TaskSource<> done) {
    co_await std::move(routine);
    done.SetResult();
}

} // namespace

// Here and in the other Read methods Field's result is dropped where an absent member simply keeps
// the value it had.
void RewardedVideoAdConfig::Read(eng::JsonReader& r) {
    Field(r, "label", label);
    Field(r, "adUnitId", adUnitId);
}

void CustomAdIdConfig::Read(eng::JsonReader& r) {
    Field(r, "label", label);
    Field(r, "adUnitId", adUnitId);
    Field(r, "type", type);
    Field(r, "direction", direction);
    Field(r, "rows", rows);
    Field(r, "columns", columns);
}

void AdIdConfig::Read(eng::JsonReader& r) {
    Field(r, "rewardedVideoAdIds", rewardedVideoAdIds);
    Field(r, "rewardedVideoAdConfigs", rewardedVideoAdConfigs);
    Field(r, "interstitialAdId", interstitialAdId);
    Field(r, "bannerId", bannerId);
    Field(r, "customAdIds", customAdIds);
}

void AdIdConfig::Copy(const AdIdConfig& src) {
    rewardedVideoAdIds = src.rewardedVideoAdIds;
    rewardedVideoAdConfigs = src.rewardedVideoAdConfigs;
    // Builds labelled entries when the source has only bare ids: "a" and "b" become video0 with
    // "a" and video1 with "b". A source list of entries, if not empty, is taken as it is.
    if (rewardedVideoAdConfigs.empty()) {
        for (size_t i = 0; i < rewardedVideoAdIds.size(); ++i)
            rewardedVideoAdConfigs.push_back({"video" + std::to_string(i), rewardedVideoAdIds[i]});
    }
    interstitialAdId = src.interstitialAdId;
    bannerId = src.bannerId;
    customAdIds = src.customAdIds;
}

void GravityEngineConfig::Read(eng::JsonReader& r) {
    Field(r, "accessToken", accessToken);
    Field(r, "autoTrack", autoTrack);
    Field(r, "debug", debug);
}

void ABTest::ABTestGroup::Read(eng::JsonReader& r) {
    Field(r, "groupName", groupName);
    Field(r, "groupCount", groupCount);
    Field(r, "groupValues", groupValues);
    Field(r, "groupPercentages", groupPercentages);
    Field(r, "useSpecificGroup", useSpecificGroup);
    Field(r, "specificGroupIndex", specificGroupIndex);
}

void CustomData::Read(eng::JsonReader& r) {
    Field(r, "key", key);
    // Values are texts; a number or a switch written bare is taken as its text.
    if (!r.IsObject()) return;
    // Looks at the raw JSON, because Field would report a bare number as a wrong type for a text.
    // 5 becomes "5" and true becomes "true", which the GetCustom methods parse later; a list or an
    // object is a problem and fails a download.
    auto it = r.Raw().find("value");
    if (it == r.Raw().end() || it->is_null()) return;
    if (it->is_string())
        value = it->get<std::string>();
    else if (it->is_number() || it->is_boolean())
        value = it->dump();
    else
        Problem(r, "value", "has the wrong type");
}

void RemoteConfig::Read(eng::JsonReader& r) {
    Field(r, "projectGroup", projectGroup);
    Field(r, "appId", appId);
    Field(r, "appName", appName);
    Field(r, "fallbackAppVersion", fallbackAppVersion);
    Field(r, "reviewAppVersion", reviewAppVersion);
    Field(r, "adIdConfig", adIdConfig);
    Field(r, "isUnderReview", isUnderReview);
    Field(r, "forceLogin", forceLogin);
    Field(r, "disableDebuggingFeatures", disableDebuggingFeatures);
    Field(r, "bannerAdDelay", bannerAdDelay);
    Field(r, "customAdDelay", customAdDelay);
    Field(r, "logLevel", logLevel);
    Field(r, "offerId", offerId);
    Field(r, "paymentImageUrl", paymentImageUrl);
    Field(r, "exchangeRate", exchangeRate);
    Field(r, "trackRate", trackRate);
    Field(r, "enableClientTracking", enableClientTracking);
    Field(r, "corpId", corpId);
    Field(r, "customerServiceUrl", customerServiceUrl);
    Field(r, "forceTrueShare", forceTrueShare);
    Field(r, "pullBackDelay", pullBackDelay);
    // Remembers whether the text had the list, so that Copy can tell a missing list, which keeps
    // the local one, from an empty list, which clears it.
    hasShareTemplateIds_ = Field(r, "shareTemplateIds", shareTemplateIds);
    hasShareTitles_ = Field(r, "shareTitles", shareTitles);
    hasShareImageUrls_ = Field(r, "shareImageUrls", shareImageUrls);
    Field(r, "gravity", gravity);
    Field(r, "abTestGroup", abTestGroup);
    Field(r, "isUsingHuoSDK", isUsingHuoSDK);
    Field(r, "huosdkappid", huosdkappid);
    Field(r, "SDKChannel", SDKChannel);
    hasCustomData_ = Field(r, "customData", customData);
}

std::optional<RemoteConfig> RemoteConfig::Parse(const std::string& text, std::string& why) {
    const char* context = "RemoteConfig download";
    auto j = eng::ParseJson(text, context);
    if (!j) {
        why = "not a JSON text";
        return std::nullopt;
    }
    if (!j->is_object()) {
        why = "not a JSON object";
        return std::nullopt;
    }
    // Starts from the built-in defaults, not from the live values. A plain member missing from the
    // download therefore ends, through Copy, as its default and not as the resource's value.
    RemoteConfig fresh;
    std::vector<std::string> problems;
    {
        ProblemScope scope(problems);
        eng::JsonReader r(*j, context);
        // Runs inside its own block so that collecting stops before the list is examined.
        fresh.Read(r);
    }
    // All or nothing: a single member of the wrong type rejects the whole file, and the live
    // configuration keeps its values.
    if (!problems.empty()) {
        why.clear();
        for (auto& p : problems) why += (why.empty() ? "" : "; ") + p;
        return std::nullopt;
    }
    return fresh;
}

RemoteConfig& RemoteConfig::Instance() {
    auto& slot = Slot();
    if (!slot) {
        // Filled completely before it moves into the slot, so the slot never holds a half-read
        // configuration.
        auto config = std::make_unique<RemoteConfig>();
        if (auto text = eng::Assets::LoadResourceText(kResource))
            eng::ReadJsonText(*text, *config, std::string("resources/") + kResource, eng::LogLevel::Debug);
        else
            DevLog::Error(std::string(Tag) + " resources/" + kResource + " not found: built-in defaults used");
        // Also needed when the resource is missing, so that the map matches whatever list the
        // defaults carry.
        config->RebuildCustomDataMap();
        slot = std::move(config);
    }
    return *slot;
}

void RemoteConfig::Reset() {
    Slot().reset();
    TimeoutSlot() = DownloadTimeoutSeconds;
}

// Asks caches on the way to check with the server before answering, so that a changed file is
// seen.
HttpHeaders RemoteConfig::DownloadHeaders() { return {{"cache-control", "no-cache"}}; }

int RemoteConfig::DownloadTimeout() { return TimeoutSlot(); }

void RemoteConfig::SetDownloadTimeoutForTests(int seconds) { TimeoutSlot() = seconds; }

// The host must come without a trailing slash, as the path adds its own. The id is escaped to stay
// a single path segment; an id of tt12 gives /RemoteConfig/tt12.json.
std::string RemoteConfig::DownloadUrl(const std::string& host) {
    return host + "/RemoteConfig/" + Http::EscapeDataString(BR::AppId()) + ".json";
}

eng::Routine RemoteConfig::Load() {
    const std::string projectGroup = Instance().projectGroup;
    auto group = ParseProjectGroup(projectGroup);
    if (!group) {
        DevLog::Error(std::string(Tag) + " projectGroup \"" + projectGroup +
                      "\" names no publisher group: nothing downloaded, local values kept");
        co_return;
    }
    std::string url = DownloadUrl(EndpointSettings::Lookup(BR::AliCdnDomains(), *group, "AliCdnDomains"));
    DevLog::Log(std::string(Tag) + " Load: " + url);

    auto attempt = std::make_shared<Attempt>();
    eng::Routine first = Fetch(url, attempt);
    co_await std::move(first);
    if (auto error = TransportError(*attempt)) {
        DevLog::Error(FailureLine(url, *error));
        url = DownloadUrl(EndpointSettings::Lookup(BR::VolcCdnDomains(), *group, "VolcCdnDomains"));
        // A new Attempt, so that the first one's flag and error cannot be taken for the second's.
        // The code after this block reads whichever attempt came last.
        attempt = std::make_shared<Attempt>();
        eng::Routine second = Fetch(url, attempt);
        co_await std::move(second);
        if (auto again = TransportError(*attempt)) {
            DevLog::Error(FailureLine(url, *again));
            // The failure event waits for the second network; a failure of the first alone is only
            // logged.
            Analytics::LogRemoteConfigLoadFail();
            co_return;
        }
    }
    const HttpResponse<std::string>& r = attempt->response;
    // A missing file or a server error is no configuration; only the
    // connection's own failures are worth the second network.
    if (r.statusCode < 200 || r.statusCode > 299) {
        // Prefers the server's status text; a 404 without one is logged as "HTTP 404".
        DevLog::Error(FailureLine(url, r.statusMsg.empty() ? "HTTP " + std::to_string(r.statusCode) : r.statusMsg));
        Analytics::LogRemoteConfigLoadFail();
        co_return;
    }
    // Asks for the instance again instead of holding a reference across the waits, during which
    // Reset may have destroyed the object.
    Instance().ApplyDownloaded(r.data);
}

eng::Task<> RemoteConfig::LoadAsync() {
    eng::TaskSource<> done;
    // The runner owns the routine, so the download does not depend on the caller keeping or
    // awaiting the task.
    CoroutineRunner::StartCoroutine(CompleteWhenDone(Load(), done));
    return done.GetTask();
}

// Leaves out projectGroup, abTestGroup, isUsingHuoSDK, huosdkappid and SDKChannel, which keep
// their local values whatever the download says. A new member must be added here as well as in
// Read to take effect from a download.
void RemoteConfig::Copy(const RemoteConfig& src) {
    appId = src.appId;
    appName = src.appName;
    fallbackAppVersion = src.fallbackAppVersion;
    reviewAppVersion = src.reviewAppVersion;
    adIdConfig.Copy(src.adIdConfig);
    isUnderReview = src.isUnderReview;
    forceLogin = src.forceLogin;
    disableDebuggingFeatures = src.disableDebuggingFeatures;
    bannerAdDelay = src.bannerAdDelay;
    customAdDelay = src.customAdDelay;
    logLevel = src.logLevel;
    offerId = src.offerId;
    paymentImageUrl = src.paymentImageUrl;
    // A rate of zero or less is replaced: 0 becomes 100, while 10 stays 10.
    exchangeRate = src.exchangeRate <= 0 ? 100 : src.exchangeRate;
    trackRate = src.trackRate;
    enableClientTracking = src.enableClientTracking;
    corpId = src.corpId;
    customerServiceUrl = src.customerServiceUrl;
    forceTrueShare = src.forceTrueShare;
    pullBackDelay = src.pullBackDelay;
    gravity.Copy(src.gravity);
    if (src.hasShareTemplateIds_) shareTemplateIds = src.shareTemplateIds;
    if (src.hasShareTitles_) shareTitles = src.shareTitles;
    if (src.hasShareImageUrls_) shareImageUrls = src.shareImageUrls;
    if (src.hasCustomData_) customData = src.customData;
}

bool RemoteConfig::ApplyDownloaded(const std::string& text) {
    DevLog::Log(std::string(Tag) + " RemoteConfig loaded: " + text);
    // Counts the arrival of the text, before parsing, so the event is also sent for a text that is
    // then rejected.
    Analytics::LogRemoteConfigLoadComplete();
    std::string why;
    auto fresh = Parse(text, why);
    if (!fresh) {
        DevLog::Warn(std::string(Tag) + " Failed to deserialize data: " + why);
        DevLog::Warn(std::string(Tag) + " Using local default values.");
        return false;
    }
    Copy(*fresh);
    // Must follow Copy; otherwise the GetCustom methods would go on answering from the previous
    // list.
    RebuildCustomDataMap();
    return true;
}

void RemoteConfig::RebuildCustomDataMap() {
    customDataMap.clear();
    for (auto& d : customData) {
        // emplace leaves an existing key alone: for "a" = 1 followed by "a" = 2 the map keeps 1.
        if (!customDataMap.emplace(d.key, d.value).second)
            DevLog::Warn(std::string(Tag) + " Custom data key repeated, the first value kept: " + d.key);
    }
}

std::string RemoteConfig::LogStoreUrl() const {
    auto group = ParseProjectGroup(projectGroup);
    if (!group) {
        DevLog::Error(std::string(Tag) + " projectGroup \"" + projectGroup + "\" names no publisher group");
        return {};
    }
    return EndpointSettings::Lookup(BR::LogStoreUrls(), *group, "LogStoreUrls");
}

// Uses this object's own appId, where DownloadUrl takes BR::AppId(). An unknown group gives an
// empty text without a log line.
std::string RemoteConfig::CdnUrl() const {
    auto group = ParseProjectGroup(projectGroup);
    if (!group) return {};
    return EndpointSettings::Lookup(BR::CdnDomains(), *group, "CdnDomains") + "/RemoteConfig/" + appId + ".json";
}

bool RemoteConfig::HasCustomData(const std::string& key) const { return customDataMap.count(key) != 0; }

namespace {
// Returns a pointer so that a missing key differs from an empty value. It points into the map and
// is valid only until the next rebuild, so callers use it at once.
const std::string* FindCustom(const std::map<std::string, std::string>& map, const std::string& key) {
    auto it = map.find(key);
    if (it != map.end()) return &it->second;
    DevLog::Log(std::string(RemoteConfig::Tag) + " Custom data not found: " + key);
    return nullptr;
}
} // namespace

// A key present with an empty value returns that empty text, not the default.
std::string RemoteConfig::GetCustomString(const std::string& key, const std::string& defaultValue) const {
    const std::string* v = FindCustom(customDataMap, key);
    return v ? *v : defaultValue;
}

int RemoteConfig::GetCustomInt(const std::string& key, int defaultValue) const {
    const std::string* v = FindCustom(customDataMap, key);
    if (!v) return defaultValue;
    // " +7 " gives 7; "7.5", an empty text or a value beyond int gives the default.
    return ParseNumber<int>(*v).value_or(defaultValue);
}

int64_t RemoteConfig::GetCustomLong(const std::string& key, int64_t defaultValue) const {
    const std::string* v = FindCustom(customDataMap, key);
    if (!v) return defaultValue;
    // Has the wider range: "3000000000" is read here, while GetCustomInt falls back to its
    // default.
    return ParseNumber<int64_t>(*v).value_or(defaultValue);
}

float RemoteConfig::GetCustomFloat(const std::string& key, float defaultValue) const {
    const std::string* v = FindCustom(customDataMap, key);
    if (!v) return defaultValue;
    return ParseNumber<float>(*v).value_or(defaultValue);
}

bool RemoteConfig::GetCustomBool(const std::string& key, bool defaultValue) const {
    const std::string* v = FindCustom(customDataMap, key);
    if (!v) return defaultValue;
    std::string lower;
    for (char c : *v) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    // The default serves only a missing key. "TRUE" and "1" are true, and other present values are
    // false, including "yes" and " true", as blanks are not trimmed here.
    return lower == "1" || lower == "true";
}

} // namespace Brelith
