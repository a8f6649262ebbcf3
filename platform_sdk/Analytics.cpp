/*
 * Turns game events into GET requests to the log store, with the parameters of the player and the
 * run in the address. A State belongs to the running engine and is made on first use; it holds the
 * queue, the base parameters and the address built from them. LogEvent hands events to the queue,
 * which calls back into Send for a request to EventUrl. Init fills the parameters, builds the
 * address and then starts the sending; identity values that arrive later rebuild the address.
 * LogEventImmediately goes past the queue and makes one try.
 */
#include "platform_sdk/Analytics.h"

#include <charconv>
#include <chrono>
#include <exception>
#include <memory>

#include "core/ABTestManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/PrefsStore.h"
#include "platform_sdk/BR.h"
#include "platform_sdk/CoroutineRunner.h"
#include "platform_sdk/Guid.h"
#include "platform_sdk/Http.h"
#include "platform_sdk/PlayDurationReporter.h"
#include "platform_sdk/RemoteConfig.h"
#include "platform_sdk/SessionDurationReporter.h"
#include "platform_sdk/UtilExtensions.h"

namespace Brelith {
namespace {

using BaseParamList = std::vector<std::pair<std::string, std::string>>;

std::string T(const std::string& rest) { return std::string(Analytics::Tag) + rest; }

// What one GET says about its event. A reply with a status has reached the
// server, even when its body could not be read: only a missing reply is a
// connection failure.
SendResult Judge(const HttpResponse<std::string>& r) {
    return SendResultOfHttp(r.statusCode, r.statusCode > 0 ? std::string() : r.error.value_or("no reply"));
}

// One GET in flight. It owns the reply callback: abandoning it at the time-out
// drops the callback, and the transport then cancels the transfer.
class SendAttempt final : public eng::Object {
public:
    eng::TaskSource<SendResult> result;
    void Finish(SendResult r) {
        // Both the reply and the time-out end here; the first one counts and a later one changes
        // nothing.
        if (!result.IsDone()) result.SetResult(std::move(r));
    }
    void Abandon() { MarkDead(); }
};

// Only the keep-alive scene is left when the engine shuts down (the reporters
// go last). A request then would make the layer's runner again in a scene
// that nobody unloads any more, so none is started.
bool RunEnding() {
    eng::Engine* engine = eng::Engine::TryCurrent();
    return !engine || engine->LoadedScenes().size() <= 1;
}

// Gives back a task that is finished already with a Retry outcome, so a refused request looks to
// the caller like one that failed on the way.
eng::Task<SendResult> Refused(std::string why) {
    eng::TaskSource<SendResult> done;
    done.SetResult(SendResult::Retry(std::move(why)));
    return done.GetTask();
}

// The time-out runs on the engine's unscaled clock (real time in a game,
// virtual time in tests); the transport's own limit is the same, in case
// frames stop coming.
eng::Task<SendResult> Get(std::string url) {
    if (RunEnding()) return Refused("the run is ending");
    // The shared pointer inside the reply callback keeps the attempt alive while an answer can
    // still come. The timer takes a bare pointer and names the attempt as its owner, so it does
    // not prolong the attempt's life.
    auto attempt = std::make_shared<SendAttempt>();
    eng::Task<SendResult> task = attempt->result.GetTask();
    Http::OnComplete<std::string> done(attempt.get(),
                                       [attempt](const HttpResponse<std::string>& r) { attempt->Finish(Judge(r)); });
    SendAttempt* timed = attempt.get();
    // The address is copied for the timer because url itself is moved into the request below.
    eng::Engine::Current().PostAfter(Analytics::SendTimeoutSeconds, timed, [timed, address = url] {
        const std::string why = "no answer within " + std::to_string(Analytics::SendTimeoutSeconds) + " s";
        // Given up on this clock, not the transport's: it is told, so the log store is reported once.
        Http::ReportUnreachable(address, why);
        // The result is set before the attempt is abandoned: abandoning drops the callback, which
        // may hold the last reference to the attempt, so nothing may use the attempt after it.
        timed->Finish(SendResult::Retry(why));
        timed->Abandon();
    });
    CoroutineRunner::StartCoroutine(
        Http::Get<std::string>(std::move(url), {}, std::move(done), true, Analytics::SendTimeoutSeconds));
    return task;
}

std::string OsName(BR::RuntimeOS os) {
    switch (os) {
    case BR::RuntimeOS::Android: return "android";
    case BR::RuntimeOS::Ios: return "ios";
    case BR::RuntimeOS::Windows: return "windows";
    case BR::RuntimeOS::Mac: return "mac";
    case BR::RuntimeOS::Unknown: break;
    }
    return "unknown";
}

// The address as a log line shows it: the open id is the player's identity
// with the host, so only its prefix and length appear.
std::string ForLog(const std::string& url) {
    // The leading "&" keeps the search from matching a longer parameter name that ends in openId.
    // In "...&openId=X&os=ios" just X is masked and "&os=ios" is kept; when openId comes last, the
    // masking runs to the end of the address.
    static const std::string key = "&openId=";
    size_t at = url.find(key);
    if (at == std::string::npos) return url;
    at += key.size();
    size_t end = url.find('&', at);
    if (end == std::string::npos) end = url.size();
    return url.substr(0, at) + Masked(url.substr(at, end - at)) + url.substr(end);
}

// to_chars ignores the locale, so the decimal sign is a point on every device: 12.5 gives "12.50".
std::string TwoDecimals(double value) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 2);
    return std::string(buf, r.ptr);
}

// One run's analytics. It owns the queue's send function and the identity
// handlers it registers with the facade.
class State final : public eng::Object {
public:
    // The queue is the first member, so it is built before baseUrl, which its send function reads,
    // and destroyed after it. The function must therefore not be called while the state is being
    // constructed or torn down.
    State() : queue(Analytics::Tag, this, [this](const AnalyticEvent& e) { return Send(e); }, 0, true) {}

    // Appends with "&" throughout, so the base address must already have begun its query. Name and
    // data are escaped here because event names can be Chinese and data is usually JSON text.
    std::string EventUrl(int64_t createdAt, const std::string& name, const std::string& data) const {
        return baseUrl + "&createdAt=" + std::to_string(createdAt) + "&event=" + Http::EscapeDataString(name) +
               "&data=" + Http::EscapeDataString(data);
    }
    // The address is put together at sending, not at queuing: an event queued before the open id
    // arrived carries it if it is known by then, while createdAt keeps the time of queuing.
    eng::Task<SendResult> Send(const AnalyticEvent& e) const { return Get(EventUrl(e.createdAt, e.name, e.data)); }

    // A key keeps the place of its first setting.
    void SetParam(const std::string& key, const std::string& value) {
        for (auto& [k, v] : baseParams) {
            if (k == key) {
                v = value;
                return;
            }
        }
        baseParams.emplace_back(key, value);
    }

    void OnOpenId() {
        SetParam("openId", BR::OpenId());
        Analytics::UpdateBaseUrl();
    }
    void OnTelnId() {
        SetParam("channel", BR::TelnId());
        SetParam("telnId", BR::TelnId());
        Analytics::UpdateBaseUrl();
    }
    void OnClickId() {
        SetParam("clickId", BR::ClickId());
        Analytics::UpdateBaseUrl();
    }
    void OnOS() {
        SetParam("os", OsName(BR::OS()));
        Analytics::UpdateBaseUrl();
    }
    void OnUserSource() {
        switch (BR::UserSource()) {
        case BR::UserSourceEnum::Natural: SetParam("engine", "na"); break;
        case BR::UserSourceEnum::Advertisement: SetParam("engine", "zt"); break;
        // An unknown source sets nothing, so the parameter stays absent or keeps the value it had.
        case BR::UserSourceEnum::Unknown: break;
        }
        Analytics::UpdateBaseUrl();
    }

    RemoteMessageQueue<AnalyticEvent> queue;
    BaseParamList baseParams;
    std::string baseUrl;
    std::string playerId;
    std::string sessionId;
    bool isInitialized = false;
    bool logChineseEventName = true;
    bool logEnglishEventName = false;
    bool enableDebugging = false;
    // Set while Reset takes the run down: nothing more is logged.
    bool silenced = false;
    double levelStartSecond = 0;
    eng::Ref<eng::GameObject> sessionReporter;
    eng::Ref<eng::GameObject> playReporter;
};

// Holds the run's state; the engine drops it with everything else of the run.
class AnalyticsService final : public eng::EngineService {
public:
    explicit AnalyticsService(eng::Engine&) {}
    std::unique_ptr<State> state;
};

// The current engine's analytics, made on first use; null without an engine.
State* S() {
    eng::Engine* engine = eng::Engine::TryCurrent();
    if (!engine) return nullptr;
    auto& service = engine->GetService<AnalyticsService>();
    // When the constructor throws, the service keeps a null state, so the next call tries again
    // and callers meanwhile get null, the same answer as without an engine.
    if (!service.state) {
        try {
            service.state = std::make_unique<State>();
        } catch (const std::exception& e) {
            DevLog::Error(T(" cannot start: ") + e.what());
            return nullptr;
        }
    }
    return service.state.get();
}

// The gate for events about to be logged: null means drop it, either with a warning because no
// engine runs, or silently because Reset is taking the run down.
State* Running(const std::string& eventName) {
    State* s = S();
    if (!s) {
        DevLog::Warn(T(" no engine runs; event dropped: ") + eventName);
        return nullptr;
    }
    return s->silenced ? nullptr : s;
}

// withData affects the debug line alone; the queue gets the text either way. The time stamp is
// taken here, so a delay in sending does not shift the event's time.
void Queue(const std::string& name, std::string data, bool withData, int level) {
    State* s = Running(name);
    if (!s) return;
    if (s->enableDebugging) DevLog::Log(T(" LogEvent ") + name + (withData ? " " + data : std::string()));
    s->queue.Enqueue({name, std::move(data), Analytics::GetTimestamp()}, level);
}

std::string LabelData(const eng::Json& label) {
    eng::Json data = eng::Json::object();
    data["label"] = label;
    return eng::ToJsonText(data);
}

// One of the layer's own events under each name that is switched on.
void Named(const char* chinese, const char* english, const eng::Json& data = {}) {
    State* s = S();
    if (!s) return;
    if (s->logChineseEventName) Analytics::LogEvent(chinese, data, Analytics::VeryHighLevel);
    if (s->logEnglishEventName) Analytics::LogEvent(english, data, Analytics::VeryHighLevel);
}

void NamedLabel(const char* chinese, const char* english, const std::string& label) {
    Named(chinese, english, eng::Json{{"label", label}});
}

// Label form at level 0 under both names.
void NamedLabelLevel0(const char* chinese, const char* english, const std::string& label) {
    State* s = S();
    if (!s) return;
    if (s->logChineseEventName) Analytics::LogEvent(chinese, label, 0);
    if (s->logEnglishEventName) Analytics::LogEvent(english, label, 0);
}

// Chinese name with data, English name without.
void NamedChineseData(const char* chinese, const char* english, const eng::Json& data) {
    State* s = S();
    if (!s) return;
    if (s->logChineseEventName) Analytics::LogEvent(chinese, data, Analytics::VeryHighLevel);
    if (s->logEnglishEventName) Analytics::LogEvent(english, Analytics::VeryHighLevel);
}

int64_t SecondsSinceLevelStart() {
    State* s = S();
    // The cast cuts the fraction: a start at 10.0 and a clock at 75.9 give 65. Before the first
    // LogLevelStart the start is 0, so the whole clock reading is returned.
    return s ? static_cast<int64_t>(eng::Time::realtimeSinceStartup() - s->levelStartSecond) : 0;
}

// Callers need a reference, so without an engine they get a shared fallback string; what is
// written there reaches no run's address.
std::string& MutableBaseUrl() {
    static std::string none;
    State* s = S();
    return s ? s->baseUrl : none;
}

// The A/B holder joins onBaseUrlChange when it wakes, which may be in the
// first scene, before the layer starts; so the seam is set when the program starts.
[[maybe_unused]] const bool kAbTestSeamBound = [] {
    // A function is handed over and not the string itself, because the string belongs to an
    // engine's state and has to be looked up at the time of use.
    ABTestManager::BindAnalytics({[]() -> std::string& { return MutableBaseUrl(); }, &Analytics::onBaseUrlChange});
    return true;
}();

} // namespace

void Analytics::Init() {
    State* s = S();
    // A second call in the same run does nothing, so the reporters and the identity handlers are
    // not added twice.
    if (!s || s->isInitialized) return;
    s->queue.SetMinLevel(RemoteConfig::Instance().logLevel);

    // The player id is kept in the preferences and so stays the same from run to run; the session
    // id below is new at each Init.
    s->playerId = eng::Prefs::GetString(KeyPlayerId, "");
    if (s->playerId.empty()) {
        s->playerId = NewGuid();
        eng::Prefs::SetString(KeyPlayerId, s->playerId);
    }
    s->sessionId = NewGuid();
    s->SetParam("sdkVer", BR::Version);
    s->SetParam("appid", BR::AppId());
    s->SetParam("cversion", BR::AppVersion());
    s->SetParam("appVersion", BR::AppVersion());
    s->SetParam("playerId", s->playerId);
    s->SetParam("sessionId", s->sessionId);
    s->SetParam("loginDays", std::to_string(BR::LoginDays()));

    // Each handler sets its parameter and rebuilds the address, so the values may arrive in any
    // order and at any time after this.
    BR::OnGetOpenId(BR::Callback::Method(s, &State::OnOpenId));
    BR::OnGetTelnId(BR::Callback::Method(s, &State::OnTelnId));
    BR::OnGetClickId(BR::Callback::Method(s, &State::OnClickId));
    BR::OnGetOS(BR::Callback::Method(s, &State::OnOS));
    BR::OnGetUserSource(BR::Callback::Method(s, &State::OnUserSource));
    // Builds the address from the parameters set so far, so that there is one even if no identity
    // value has arrived.
    UpdateBaseUrl();

    // Sending starts after the address is built, since Send puts its requests together from
    // baseUrl.
    s->queue.StartSending();

    eng::GameObject* session = eng::GameObject::Create("SessionDurationReporter");
    session->AddComponent<SessionDurationReporter>();
    // The reporters must outlive the scene they were made in; the references kept in the state let
    // Reset destroy them.
    eng::DontDestroyOnLoad(session);
    s->sessionReporter = session;
    eng::GameObject* play = eng::GameObject::Create("PlayDurationReporter");
    play->AddComponent<PlayDurationReporter>();
    eng::DontDestroyOnLoad(play);
    s->playReporter = play;

    LogFirstSceneStart();
    LogActivation();
    LogActive();
    // Set last, so IsInitialized still answers false while the three start events are being
    // logged.
    s->isInitialized = true;
}

bool Analytics::IsInitialized() {
    State* s = S();
    return s && s->isInitialized;
}

void Analytics::LogEvent(const std::string& eventName, int level) { Queue(eventName, {}, false, level); }

void Analytics::LogEvent(const std::string& eventName, const eng::Json& data, int level) {
    // A null value becomes empty data, not the text "null".
    Queue(eventName, data.is_null() ? std::string() : eng::ToJsonText(data), true, level);
}

void Analytics::LogEvent(const std::string& eventName, const std::string& label, int level) {
    Queue(eventName, LabelData(label), true, level);
}

void Analytics::LogEvent(const std::string& eventName, const char* label, int level) {
    // A null pointer gives {"label":null}; making a std::string from it would be undefined
    // behaviour.
    Queue(eventName, LabelData(label ? eng::Json(label) : eng::Json(nullptr)), true, level);
}

// Goes past the queue, so the minimum level does not apply and a failed send is not repeated. The
// data is sent as given, without being wrapped as a label.
void Analytics::LogEventImmediately(const std::string& eventName, const std::string& data) {
    State* s = Running(eventName);
    if (!s) return;
    if (RunEnding()) {
        DevLog::Warn(T(" LogEventImmediately: ") + eventName + " not sent: the run is ending");
        return;
    }
    eng::Task<SendResult> sent = Get(s->EventUrl(GetTimestamp(), eventName, data));
    sent.Then(s, [sent, eventName] {
        // A canceled task has no result to read, so it is turned into a failed outcome and
        // reported with the others. Retry is just the outcome's name here: nothing sends the event
        // again.
        const SendResult r = sent.IsCanceled() ? SendResult::Retry("canceled") : sent.Result();
        if (r.outcome != SendResult::Outcome::Delivered)
            DevLog::Warn(T(" LogEventImmediately: ") + eventName + " not delivered, dropped: " + r.error);
    });
}

// Init sets the level from the remote configuration, so a level chosen before Init is replaced by
// it.
void Analytics::SetLogLevel(int level) {
    if (State* s = S()) s->queue.SetMinLevel(level);
}

// The name switches live in the run's state: after Reset the next state starts with Chinese names
// on and English names off.
void Analytics::EnableChineseEventNames() {
    if (State* s = S()) s->logChineseEventName = true;
}
void Analytics::DisableChineseEventNames() {
    if (State* s = S()) s->logChineseEventName = false;
}
void Analytics::EnableEnglishEventNames() {
    if (State* s = S()) s->logEnglishEventName = true;
}
void Analytics::DisableEnglishEventNames() {
    if (State* s = S()) s->logEnglishEventName = false;
}

void Analytics::EnableDebugging() {
    if (State* s = S()) {
        s->enableDebugging = true;
        s->queue.EnableDebugging();
    }
}
void Analytics::DisableDebugging() {
    if (State* s = S()) {
        s->enableDebugging = false;
        s->queue.DisableDebugging();
    }
}

RemoteMessageQueue<AnalyticEvent>& Analytics::MessageQueue() {
    State* s = S();
    // There is no queue to refer to without a state, so this throws where the logging calls would
    // just drop the event.
    if (!s) throw std::logic_error(T(" MessageQueue needs a running engine"));
    return s->queue;
}

const std::string& Analytics::BaseUrl() { return MutableBaseUrl(); }

// Holds until the next UpdateBaseUrl, which builds the address from the parameters again, and does
// not tell the listeners of onBaseUrlChange.
void Analytics::SetBaseUrl(std::string url) { MutableBaseUrl() = std::move(url); }

void Analytics::UpdateBaseUrl() {
    State* s = S();
    if (!s) return;
    std::string url = RemoteConfig::Instance().LogStoreUrl() + UrlVersionQuery;
    // Values are escaped but keys are not, so a key must already be fit for an address.
    for (const auto& [key, value] : s->baseParams) url += "&" + key + "=" + Http::EscapeDataString(value);
    s->baseUrl = std::move(url);
    // Listeners run once the new address is in place, and the A/B holder is bound to a writable
    // reference to it. Whatever a listener adds is lost at the next rebuild and must be added
    // again on each call. The log line reads the address afterwards, so it shows such additions.
    onBaseUrlChange.Invoke();
    DevLog::Log(T(" UpdateBaseUrl: ") + ForLog(BaseUrl()));
}

const std::vector<std::pair<std::string, std::string>>& Analytics::BaseParams() {
    static const BaseParamList none;
    State* s = S();
    return s ? s->baseParams : none;
}

int64_t Analytics::GetTimestamp() {
    using namespace std::chrono;
    return duration_cast<seconds>(eng::WallClock::Now().time_since_epoch()).count();
}

// Has the form of the queue's send function and reports the event as delivered without making a
// request.
eng::Task<SendResult> Analytics::DoNothing(const AnalyticEvent& /*event*/) {
    eng::TaskSource<SendResult> done;
    done.SetResult(SendResult::Delivered());
    return done.GetTask();
}

void Analytics::TryAdd(std::map<std::string, std::string>& map, const std::string& key, const std::string& value) {
    // try_emplace leaves a value that is already there untouched, so the first one wins.
    map.try_emplace(key, value);
}

// ---- the layer's own events ----

void Analytics::LogFirstSceneStart() { Named("首场景启动", "first-scene-start"); }

void Analytics::LogActivation() {
    if (eng::Prefs::GetInt(KeyActivationLogged, 0) == 1) return;
    Named("激活", "activation");
    // Marked when the event is logged, not when it is delivered, so later runs with the same
    // preferences skip it.
    eng::Prefs::SetInt(KeyActivationLogged, 1);
}

void Analytics::LogActive() { Named("活跃", "active"); }
void Analytics::LogGameStart() { Named("进入游戏", "game-start"); }
void Analytics::LogKeyBehaviour() { Named("关键行为", "key-behaviour"); }

void Analytics::LogUserGuide(const std::string& label, int step) {
    Named("新手引导", "user-guide", {{"label", label}, {"step", step}});
}

void Analytics::LogLevelStart(int level) {
    // Quit, complete and fail measure their duration from this moment. Revive and restart do not
    // move it, so after them the time runs on until LogLevelStart is called again.
    if (State* s = S()) s->levelStartSecond = eng::Time::realtimeSinceStartup();
    Named("开始关卡", "level-start", {{"level", level}});
}

void Analytics::LogLevelQuit(int level) {
    Named("退出关卡", "level-quit", {{"level", level}, {"duration", SecondsSinceLevelStart()}});
}
void Analytics::LogLevelComplete(int level) {
    Named("关卡胜利", "level-complete", {{"level", level}, {"duration", SecondsSinceLevelStart()}});
}
void Analytics::LogLevelFail(int level) {
    Named("关卡失败", "level-fail", {{"level", level}, {"duration", SecondsSinceLevelStart()}});
}
void Analytics::LogLevelRevive(int level) { Named("关卡复活", "level-revive", {{"level", level}}); }
void Analytics::LogLevelRestart(int level) { Named("关卡重试", "level-restart", {{"level", level}}); }

void Analytics::LogLevelUseBooster(const std::string& label, int level) {
    Named("关卡使用道具", "level-use-booster", {{"label", label}, {"level", level}});
}
void Analytics::LogAnythingLevel(const std::string& label, int level) {
    Named("等级数据", "level-anything", {{"label", label}, {"level", level}});
}

void Analytics::LogUIClick(const std::string& label) { NamedLabel("功能点击", "ui-click", label); }
void Analytics::LogPlayTime(int64_t duration) { Named("在线时长", "play-time", {{"duration", duration}}); }
void Analytics::LogLoginRequest() { Named("请求登录", "login-request"); }
void Analytics::LogLoginComplete(const std::string& data) { NamedLabelLevel0("登录完成", "login-complete", data); }

// The two names differ here: the Chinese event carries the server's response as its label at level
// 0, the English one carries no data and goes at VeryHighLevel.
void Analytics::LogLoginFail(const std::string& serverResponse) {
    State* s = S();
    if (!s) return;
    if (s->logChineseEventName) LogEvent("登录失败", serverResponse, 0);
    if (s->logEnglishEventName) LogEvent("login-fail", VeryHighLevel);
}

// The count becomes part of the event's name and not of its data: 2 gives "duplicated-user-2". The
// joined strings live until the call ends, long enough for the pointers passed.
void Analytics::LogDuplicatedUser(int count) {
    const std::string n = std::to_string(count);
    Named(("重复用户-" + n).c_str(), ("duplicated-user-" + n).c_str());
}

void Analytics::LogTrackingSend(const std::string& eventType) {
    NamedLabelLevel0("直投上报", "tracking-send", eventType);
}
void Analytics::LogTrackingResponse(const std::string& eventType) {
    NamedLabelLevel0("直投上报结果", "tracking-response", eventType);
}

void Analytics::LogRemoteConfigLoadComplete() { Named("云控获取成功", "remote-conf-load-complete"); }
void Analytics::LogRemoteConfigLoadFail() { Named("云控获取失败", "remote-conf-load-fail"); }

void Analytics::LogRvRequest(const std::string& label) { NamedLabel("激励视频点击", "rv-request", label); }
void Analytics::LogRvShow(const std::string& label) { NamedLabel("激励视频展示", "rv-show", label); }
void Analytics::LogRvComplete(const std::string& label) { NamedLabel("激励视频完播", "rv-complete", label); }
void Analytics::LogInterstitialShow(const std::string& label) {
    NamedLabel("插屏展示", "interstitial-show", label);
}
void Analytics::LogInterstitialClose(const std::string& label) {
    NamedLabel("插屏关闭", "interstitial-close", label);
}
void Analytics::LogPurchaseRequest(const std::string& label) { NamedLabel("付费点击", "purchase-request", label); }

void Analytics::LogPurchaseSuccess(const std::string& label, double amount, const std::string& orderId) {
    // The amount stays a JSON number, while label and order id are text.
    Named("付费成功", "purchase-success", {{"label", label}, {"amount", amount}, {"orderId", orderId}});
}

void Analytics::LogShareRequest(const std::string& label) {
    NamedChineseData("点击分享", "share-request", {{"label", label}});
}
void Analytics::LogShareComplete(const std::string& label) {
    NamedChineseData("分享成功", "share-complete", {{"label", label}});
}

void Analytics::LogAddDesktopClick() { Named("点击加桌", "shortcut-click"); }
void Analytics::LogAddDesktopSuccess() { Named("加桌成功", "shortcut-success"); }
void Analytics::LogDesktopEnter() { Named("通过加桌进入", "shortcut-enter"); }
void Analytics::LogAddFavoriteClick() { Named("点击收藏", "favorite-click"); }
void Analytics::LogAddFavoriteSuccess() { Named("收藏游戏成功", "favorite-success"); }
void Analytics::LogFavoriteEnter() { Named("通过收藏进入", "favorite-enter"); }
void Analytics::LogFollowComplete() { Named("关注官方账号成功", "add-favorite-complete"); }
void Analytics::LogSidebarShow() { Named("侧边栏展示", "sidebar-show"); }
void Analytics::LogSidebarClaimReward() { Named("侧边栏领取奖励", "sidebar-claim-reward"); }

void Analytics::LogSessionDuration() {
    State* s = S();
    if (!s) return;
    // The Chinese event is sent at once with the bare number as data, such as 12.50; the English
    // one goes through the queue at level 0 as {"label":"12.50"}.
    const std::string seconds = TwoDecimals(eng::Time::unscaledTime());
    if (s->logChineseEventName) LogEventImmediately("时长", seconds);
    if (s->logEnglishEventName) LogEvent("session-duration", seconds, 0);
}

void Analytics::Reset() {
    eng::Engine* engine = eng::Engine::TryCurrent();
    // FindService is used so that a reset without any analytics does not create the service.
    auto* service = engine ? engine->FindService<AnalyticsService>() : nullptr;
    if (!service || !service->state) return;
    State& s = *service->state;
    // Events logged by the reporters while they are destroyed are turned away in Running.
    s.silenced = true;
    if (eng::GameObject* go = s.sessionReporter.Get()) eng::DestroyImmediate(go);
    if (eng::GameObject* go = s.playReporter.Get()) eng::DestroyImmediate(go);
    // The state goes last: if it were gone while a reporter still logged, S() would make a new one
    // in the middle of the reset.
    service->state.reset();
}

} // namespace Brelith
