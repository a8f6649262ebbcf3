/*
 * Gives the game one static entry point to a single host object and owns that object's lifetime.
 * Init creates the host on the layer's runner, waits for the host's own start and then runs the
 * callbacks that queued up meanwhile. The shared state sits in one State reached through S(), and
 * H() is null until a host has been made. Getters answer with a default while there is no host,
 * whereas operations go through HostFor, which logs a warning and leaves the call without effect.
 * Version comparison, the clock and the enum names need no host.
 */
#include "platform_sdk/BR.h"

#include <charconv>
#include <chrono>
#include <memory>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "platform_sdk/Analytics.h"
#include "platform_sdk/CoroutineRunner.h"
#include "platform_sdk/DebuggingFeatures.h"
#include "platform_sdk/Guid.h"
#include "platform_sdk/IAA.h"
#include "platform_sdk/IAATracking.h"
#include "platform_sdk/IAP.h"
#include "platform_sdk/MediaAttribution.h"
#include "platform_sdk/Impl/Debugging/Implementation.h"
#include "platform_sdk/RemoteConfig.h"
#include "platform_sdk/UtilExtensions.h"
#if CASETOWN_DEBUG_TOOLS
#include "platform_sdk/debug/DebuggingUI.h"
#endif

namespace Brelith {

namespace {

// Replaced as a whole by Reset, so a new member goes back to its initial value there with no
// further code.
struct State {
    std::unique_ptr<Impl::AbstractImplementation> impl;
    std::string userId;
    // Holds handlers only until the start completes: RunInit empties it before running them, so
    // each start calls a handler at most once.
    eng::Multicast<> onInitialize;
    bool initializationInProgress = false;
    // Kept so that Reset can stop a start that is still waiting on the host.
    eng::RoutineHandle start;
};

// Built on first use, so a call made during static initialization of another source file still
// finds a constructed State.
State& S() {
    static State state;
    return state;
}

// Null before a host exists and again after Reset. A non-null result does not mean the host has
// finished starting; IsInitialized tells that.
Impl::AbstractImplementation* H() { return S().impl.get(); }

// Host operations before Init have no host to go to: said once per call, then nothing.
Impl::AbstractImplementation* HostFor(const char* operation) {
    // The test is that the host exists, not that it is initialized, so operations called while the
    // host's own Init is still running are forwarded to it.
    if (auto* h = H()) return h;
    DevLog::Warn(std::string(BR::Tag) + " " + operation + " called before Init: ignored");
    return nullptr;
}

// Both parameters are taken by value because a coroutine outlives the call that created it;
// references to AsTask's locals would dangle after the first suspension.
eng::Routine CompleteWhenDone(eng::Routine routine, eng::TaskSource<> done) {
    co_await std::move(routine);
    done.SetResult();
}

// Runs a routine on the layer's runner as a task.
eng::Task<> AsTask(eng::Routine routine) {
    eng::TaskSource<> done;
    CoroutineRunner::StartCoroutine(CompleteWhenDone(std::move(routine), done));
    return done.GetTask();
}

// Narrows the view without copying, so the result is valid only as long as the text it was made
// from. Only spaces and tabs are removed.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Reads one version part as a whole number, or gives nullopt when it is not exactly that. " 12 "
// and "+12" give 12, while an empty part, "3b" and a number too large for int64_t give nullopt.
std::optional<int64_t> VersionPart(std::string_view s) {
    s = Trim(s);
    // std::from_chars accepts a leading minus but not a plus, so the plus has to be dropped first.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    int64_t v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // The pointer check rejects trailing characters: for "3b" from_chars succeeds with 3 but stops
    // at the "b", short of the end.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

// Keeps empty parts, so positions stay aligned: "1..2" gives "1", "", "2", and "1." gives "1", "".
// The result has at least one element, even for empty text.
std::vector<std::string> SplitDots(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t dot = text.find('.', start);
        parts.push_back(text.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) return parts;
        start = dot + 1;
    }
}

} // namespace

// ---- starting and state ----

eng::Routine BR::Init() {
    // A second call during a running start returns at once instead of waiting for it, and so does
    // InitAsync, whose task then completes before the layer is ready. Code that needs the finished
    // layer should register with OnInitialize.
    if (IsInitialized() || S().initializationInProgress) co_return;
    // The start runs on the layer's runner, so a caller that goes away
    // midway does not leave the layer half started.
    S().start = CoroutineRunner::StartCoroutine(RunInit());
    co_await S().start;
}

eng::Routine BR::RunInit() {
    DebuggingFeatures::RunDebugIaaTracking();
#if CASETOWN_DEBUG_TOOLS
    // Comes before the user id is read, so whatever this changes in the stored preferences is
    // already visible to the start below.
    DebuggingFeatures::RunClearData();
#endif
    S().initializationInProgress = true;

    // The id is created once and stored, so later runs on the same preferences get the same one.
    // It is set before the host is created, which lets the host's Init read UserId().
    S().userId = eng::Prefs::GetString(KeyUserId, "");
    if (S().userId.empty()) {
        S().userId = NewGuid();
        eng::Prefs::SetString(KeyUserId, S().userId);
    }

    // The host is stored before its Init is awaited, so H() is already non-null during the wait
    // and the host's start can call back into BR. A host installed through UseHostForTests is
    // replaced here, unless it already reports itself initialized, in which case Init returns
    // earlier.
    S().impl = std::make_unique<Impl::Debugging::Implementation>();
    eng::Routine hostStart = S().impl->Init();
    co_await std::move(hostStart);

#if CASETOWN_DEBUG_TOOLS
    DebuggingFeatures::CreateDebuggingUI();
#endif

    // The handlers are moved to a local and the member is cleared, since a moved-from object has
    // no guaranteed content. A handler may then call OnInitialize or even Reset without touching
    // the list being run.
    auto handlers = std::move(S().onInitialize);
    S().onInitialize.Clear();
    // Cleared before the handlers run, so they see a start that is no longer in progress.
    S().initializationInProgress = false;
    handlers.Invoke();
}

eng::Task<> BR::InitAsync() { return AsTask(Init()); }

// Reads the host's own flag, not the end of RunInit. The flag can therefore be true slightly
// before the queued handlers have run.
bool BR::IsInitialized() { return H() && H()->IsInitialized; }

// Runs the handler immediately, inside this call, when the layer is ready; otherwise queues it for
// the end of RunInit. Callers must cope with both timings.
void BR::OnInitialize(Callback handler) {
    if (IsInitialized())
        handler.Run();
    else
        S().onInitialize += std::move(handler);
}

// The task completes when the host's login routine ends, or at once without a host. It carries no
// result, so check IsLoggedIn afterwards.
eng::Task<> BR::Login(bool forceLogin) {
    auto* h = HostFor("Login");
    if (!h) return eng::Task<>::Completed();
    return AsTask(h->Login(forceLogin));
}

bool BR::IsLoggedIn() { return H() && H()->IsLoggedIn(); }

// ---- identity and counters ----

BR::RuntimeHost BR::Host() { return H() ? H()->Host : RuntimeHost::Debugging; }
// These getters use H() directly and so stay silent without a host. Their defaults look like
// ordinary answers: zero shares or an empty id may just mean that no host exists yet.
BR::RuntimeOS BR::OS() { return H() ? H()->OS : RuntimeOS::Unknown; }
BR::RuntimeEnv BR::Env() { return H() ? H()->Env : RuntimeEnv::Develop; }
DateTime BR::FirstLoginDay() { return H() ? H()->FirstLoginDay : DateTime(); }
std::string BR::AppId() { return H() ? H()->AppId : std::string(); }
std::string BR::AppVersion() { return H() ? H()->AppVersion : std::string(); }
std::string BR::BaseLibraryVersion() { return H() ? H()->BaseLibraryVersion : std::string(); }
std::string BR::OpenId() { return H() ? H()->OpenId : std::string(); }
std::string BR::UnionId() { return H() ? H()->UnionId : std::string(); }
std::string BR::SessionKey() { return H() ? H()->SessionKey : std::string(); }
std::string BR::TelnId() { return H() ? H()->TelnId : std::string(); }
std::string BR::ClickId() { return H() ? H()->ClickId : std::string(); }
std::string BR::Aid() { return H() ? H()->Aid : std::string(); }
BR::UserSourceEnum BR::UserSource() { return H() ? H()->UserSource : UserSourceEnum::Unknown; }
int BR::DailyShareCount() { return H() ? H()->DailyShareCount : 0; }
int BR::LifeTimeShareCount() { return H() ? H()->LifeTimeShareCount : 0; }
bool BR::IsFromSidebar() { return H() && H()->IsFromSidebar; }
bool BR::IsFromDesktop() { return H() && H()->IsFromDesktop; }
bool BR::IsFromFavorite() { return H() && H()->IsFromFavorite; }
bool BR::IsOfficialAccountJustFollowed() { return H() && H()->IsOfficialAccountJustFollowed; }
bool BR::HasRemoteTelnId() { return H() && H()->HasRemoteTelnId; }
bool BR::IsActivationReported() { return H() && H()->isActivationReported; }
bool BR::IsConversionReported() { return H() && H()->isConversionReported; }
bool BR::ShouldRemoveAds() { return H() && H()->shouldRemoveAds; }
float BR::LastRecordingDuration() { return H() ? H()->LastRecordingDuration : 0.f; }
// Null without a host, so test the pointer before subscribing. It is taken from the current host;
// fetch it again after Reset or UseHostForTests instead of keeping it.
eng::Multicast<>* BR::OnAppShow() { return H() ? &H()->onShow : nullptr; }
eng::Multicast<>* BR::OnAppHide() { return H() ? &H()->onHide : nullptr; }
int64_t BR::LoginDays() { return H() ? H()->LoginDays : 0; }
void BR::SetLoginDays(int64_t days) {
    if (auto* h = HostFor("SetLoginDays")) h->LoginDays = days;
}
// Refers to the live string, which RunInit, SetUserId and Reset change; copy it to keep a value.
const std::string& BR::UserId() { return S().userId; }
// Changes the id in memory only, and works without a host. The stored id is untouched, and RunInit
// overwrites this value with the stored one, so an id set before the start does not survive it.
void BR::SetUserId(std::string id) { S().userId = std::move(id); }

// ---- identity notifications and setters ----

void BR::OnGetOpenId(Callback handler) {
    // Without a host the handler is dropped, not queued, unlike in OnInitialize. The same holds
    // for the other registrations below, so make them from an OnInitialize handler or later.
    if (auto* h = HostFor("OnGetOpenId")) h->OnGetOpenId(std::move(handler));
}
void BR::OnGetUnionId(Callback handler) {
    if (auto* h = HostFor("OnGetUnionId")) h->OnGetUnionId(std::move(handler));
}
void BR::OnGetTelnId(Callback handler) {
    if (auto* h = HostFor("OnGetTelnId")) h->OnGetTelnId(std::move(handler));
}
void BR::OnGetClickId(Callback handler) {
    if (auto* h = HostFor("OnGetClickId")) h->OnGetClickId(std::move(handler));
}
void BR::OnGetUserSource(Callback handler) {
    if (auto* h = HostFor("OnGetUserSource")) h->OnGetUserSource(std::move(handler));
}
void BR::OnGetAid(Callback handler) {
    if (auto* h = HostFor("OnGetAid")) h->OnGetAid(std::move(handler));
}
void BR::OnGetOS(Callback handler) {
    if (auto* h = HostFor("OnGetOS")) h->OnGetOS(std::move(handler));
}
void BR::OnGetSessionKey(Callback handler) {
    if (auto* h = HostFor("OnGetSessionKey")) h->OnGetSessionKey(std::move(handler));
}
void BR::OffGetSessionKey(const Callback& handler) {
    if (auto* h = HostFor("OffGetSessionKey")) h->OffGetSessionKey(handler);
}
void BR::SetOpenId(const std::string& value) {
    // The identity setters hand the value to the host, which holds it; without one the value is
    // lost after the warning.
    if (auto* h = HostFor("SetOpenId")) h->SetOpenId(value);
}
void BR::SetUnionId(const std::string& value) {
    if (auto* h = HostFor("SetUnionId")) h->SetUnionId(value);
}
void BR::SetSessionKey(const std::string& value) {
    if (auto* h = HostFor("SetSessionKey")) h->SetSessionKey(value);
}
void BR::SetTelnId(const std::string& value) {
    if (auto* h = HostFor("SetTelnId")) h->SetTelnId(value);
}
void BR::SetClickId(const std::string& value) {
    if (auto* h = HostFor("SetClickId")) h->SetClickId(value);
}
void BR::SetAid(const std::string& value) {
    if (auto* h = HostFor("SetAid")) h->SetAid(value);
}
void BR::SetUserSource(UserSourceEnum source) {
    if (auto* h = HostFor("SetUserSource")) h->SetUserSource(source);
}
void BR::SetOS(RuntimeOS os) {
    if (auto* h = HostFor("SetOS")) h->SetOS(os);
}

// ---- launch sources and visibility ----

void BR::OnEnterFromShare(QueryCallback handler) {
    if (auto* h = HostFor("OnEnterFromShare")) h->OnEnterFromShare(std::move(handler));
}
void BR::OnEnterFromSidebar(Callback handler) {
    if (auto* h = HostFor("OnEnterFromSidebar")) h->OnEnterFromSidebar(std::move(handler));
}
void BR::OnEnterFromDesktop(Callback handler) {
    if (auto* h = HostFor("OnEnterFromDesktop")) h->OnEnterFromDesktop(std::move(handler));
}
void BR::OnEnterFromFavorite(Callback handler) {
    if (auto* h = HostFor("OnEnterFromFavorite")) h->OnEnterFromFavorite(std::move(handler));
}
void BR::OnOfficialAccountJustFollowed(Callback handler) {
    if (auto* h = HostFor("OnOfficialAccountJustFollowed")) h->OnOfficialAccountJustFollowed(std::move(handler));
}
void BR::OnShow(Callback handler) {
    if (auto* h = HostFor("OnShow")) h->OnShow(std::move(handler));
}
void BR::OffShow(const Callback& handler) {
    if (auto* h = HostFor("OffShow")) h->OffShow(handler);
}
void BR::OnHide(Callback handler) {
    if (auto* h = HostFor("OnHide")) h->OnHide(std::move(handler));
}
void BR::OffHide(const Callback& handler) {
    if (auto* h = HostFor("OffHide")) h->OffHide(handler);
}

// ---- host operations ----

void BR::Share(const std::string& templateId, const std::string& title, const std::string& desc,
               const std::string& imageUrl, const std::string& query, const std::string& label, Callback onSuccess,
               Callback onFail) {
    auto* h = HostFor("Share");
    if (!h) return;
    // Logged only once a host is known to exist, and before the host is asked, so the request
    // event precedes the completion event even if the host answers within the call. The label is
    // used for these events alone and is not passed to the host.
    Analytics::LogShareRequest(label);
    // The wrapper belongs to the host, so the completion is noted even when
    // the caller passed no onSuccess; the caller's own callback keeps its owner.
    Callback completed(h, [label, onSuccess] {
        Analytics::LogShareComplete(label);
        if (onSuccess) onSuccess.Run();
    });
    // onFail goes to the host unwrapped, so a failed share leaves a request event with no
    // completion event.
    h->Share(templateId, title, desc, imageUrl, query, std::move(completed), std::move(onFail));
}

void BR::Share(const std::string& title, const std::string& imageUrl, const std::string& query,
               const std::string& label, Callback onSuccess, Callback onFail) {
    // Goes through the full overload, which does the logging; logging here as well would count
    // each share twice.
    Share("", title, "", imageUrl, query, label, std::move(onSuccess), std::move(onFail));
}

void BR::GetShareCount(Callback onSuccess, Callback onFail) {
    // Without a host neither callback runs, not even onFail. This applies to the other operations
    // here that take a success and a failure callback, so do not wait on them before a host
    // exists.
    if (auto* h = HostFor("GetShareCount")) h->GetShareCount(std::move(onSuccess), std::move(onFail));
}
void BR::StartRecording() {
    if (auto* h = HostFor("StartRecording")) h->StartRecording();
}
void BR::StopRecording() {
    if (auto* h = HostFor("StopRecording")) h->StopRecording();
}
void BR::ShareRecording(Callback onSuccess, Callback onFail) {
    if (auto* h = HostFor("ShareRecording")) h->ShareRecording(std::move(onSuccess), std::move(onFail));
}
void BR::ShowGameClubButton(int left, int top, int width, int height) {
    if (auto* h = HostFor("ShowGameClubButton")) h->ShowGameClubButton(left, top, width, height);
}
void BR::HideGameClubButton() {
    if (auto* h = HostFor("HideGameClubButton")) h->HideGameClubButton();
}
eng::Task<> BR::SetLeaderboardScore(int score, const std::string& name) {
    auto* h = HostFor("SetLeaderboardScore");
    // An already completed task is returned without a host, so a caller that awaits it continues
    // instead of hanging.
    return h ? h->SetLeaderboardScore(score, name) : eng::Task<>::Completed();
}
void BR::ShowLeaderboard(int texture, int x, int y, int width, int height) {
    if (auto* h = HostFor("ShowLeaderboard")) h->ShowLeaderboard(texture, x, y, width, height);
}
void BR::HideLeaderboard() {
    if (auto* h = HostFor("HideLeaderboard")) h->HideLeaderboard();
}
void BR::FollowOfficialAccount(Callback onSuccess, Callback onFail) {
    if (auto* h = HostFor("FollowOfficialAccount")) h->FollowOfficialAccount(std::move(onSuccess), std::move(onFail));
}
eng::Task<bool> BR::HasFollowedOfficialAccount() {
    auto* h = HostFor("HasFollowedOfficialAccount");
    // False also stands for "no host", here and in the other yes-or-no queries below; check
    // IsInitialized first where the difference matters.
    return h ? h->HasFollowedOfficialAccount() : eng::Task<bool>::FromResult(false);
}
void BR::AddToDesktop(Callback onSuccess, Callback onFail) {
    if (auto* h = HostFor("AddToDesktop")) h->AddToDesktop(std::move(onSuccess), std::move(onFail));
}
eng::Task<bool> BR::HasAddedToDesktop() {
    auto* h = HostFor("HasAddedToDesktop");
    return h ? h->HasAddedToDesktop() : eng::Task<bool>::FromResult(false);
}
void BR::AddToFavorite(Callback onSuccess, Callback onFail) {
    if (auto* h = HostFor("AddToFavorite")) h->AddToFavorite(std::move(onSuccess), std::move(onFail));
}
eng::Task<bool> BR::HasAddedToFavorite() {
    auto* h = HostFor("HasAddedToFavorite");
    return h ? h->HasAddedToFavorite() : eng::Task<bool>::FromResult(false);
}
void BR::NavigateToSideBar() {
    if (auto* h = HostFor("NavigateToSideBar")) h->NavigateToSideBar();
}
eng::Task<bool> BR::IsSideBarUsable() {
    auto* h = HostFor("IsSideBarUsable");
    return h ? h->IsSideBarUsable() : eng::Task<bool>::FromResult(false);
}
void BR::ShowToast(const std::string& message) {
    if (auto* h = HostFor("ShowToast")) h->ShowToast(message);
}
void BR::ShowLoading(const std::string& title, bool mask) {
    if (auto* h = HostFor("ShowLoading")) h->ShowLoading(title, mask);
}
void BR::HideLoading() {
    if (auto* h = HostFor("HideLoading")) h->HideLoading();
}
void BR::PullBack(float delay) {
    if (auto* h = HostFor("PullBack")) h->PullBack(delay);
}
void BR::VibrateShort() {
    if (auto* h = HostFor("VibrateShort")) h->VibrateShort();
}
void BR::VibrateLong() {
    if (auto* h = HostFor("VibrateLong")) h->VibrateLong();
}
void BR::ShowKeyboard(const std::string& defaultValue, int maxLength, const std::string& confirmType,
                      Callback onSuccess, Callback onFail) {
    if (auto* h = HostFor("ShowKeyboard"))
        h->ShowKeyboard(defaultValue, maxLength, confirmType, std::move(onSuccess), std::move(onFail));
}
void BR::ShowKeyboard(Callback onSuccess, Callback onFail) {
    ShowKeyboard("", 0, "done", std::move(onSuccess), std::move(onFail));
}
void BR::HideKeyboard(Callback onSuccess, Callback onFail) {
    if (auto* h = HostFor("HideKeyboard")) h->HideKeyboard(std::move(onSuccess), std::move(onFail));
}
void BR::OnKeyboardComplete(TextCallback handler) {
    if (auto* h = HostFor("OnKeyboardComplete")) h->OnKeyboardComplete(std::move(handler));
}
eng::Task<bool> BR::SubscribeMessage(const std::vector<std::string>& templateIds) {
    auto* h = HostFor("SubscribeMessage");
    return h ? h->SubscribeMessage(templateIds) : eng::Task<bool>::FromResult(false);
}
eng::Task<bool> BR::IsMessageSubscribed(const std::vector<std::string>& templateIds) {
    auto* h = HostFor("IsMessageSubscribed");
    return h ? h->IsMessageSubscribed(templateIds) : eng::Task<bool>::FromResult(false);
}
void BR::CheckSession(Callback onSuccess, Callback onFail) {
    if (auto* h = HostFor("CheckSession")) h->CheckSession(std::move(onSuccess), std::move(onFail));
}
void BR::RequirePrivacyAuthorize(Callback onSuccess, Callback onFail) {
    if (auto* h = HostFor("RequirePrivacyAuthorize"))
        h->RequirePrivacyAuthorize(std::move(onSuccess), std::move(onFail));
}

// ---- utilities ----

int64_t BR::GetTimestamp() {
    using namespace std::chrono;
    // Reads the engine's clock and drops the fraction: 12.9 seconds becomes 12.
    return duration_cast<seconds>(eng::WallClock::Now().time_since_epoch()).count();
}

// Returns 1 when a is newer, -1 when b is newer and 0 otherwise. Parts are compared as numbers,
// not text: for "1.10" and "1.9" the first parts tie, then 10 > 9 gives 1.
int BR::CompareVersion(const std::string& a, const std::string& b) {
    auto pa = SplitDots(a), pb = SplitDots(b);
    // Missing trailing parts count as 0: "1.2" is "1.2.0", not "0.1.2".
    while (pa.size() < pb.size()) pa.push_back("0");
    while (pb.size() < pa.size()) pb.push_back("0");
    for (size_t i = 0; i < pa.size(); ++i) {
        auto x = VersionPart(pa[i]), y = VersionPart(pb[i]);
        // A part that is not a number on either side is skipped and decides nothing: "1.x.3"
        // against "1.2.1" is settled by 3 > 1. A result of 0 therefore does not prove that the
        // texts are equal.
        if (!x || !y) continue;
        if (*x > *y) return 1;
        if (*x < *y) return -1;
    }
    return 0;
}

Impl::AbstractImplementation* BR::Implementation() { return H(); }

// Takes ownership and destroys the previous host. Nothing of RunInit happens here: no user id is
// loaded and queued OnInitialize handlers do not run. IsInitialized then follows the new host's
// own flag.
void BR::UseHostForTests(std::unique_ptr<Impl::AbstractImplementation> host) { S().impl = std::move(host); }

void BR::Reset() {
    // Must come before the state is replaced: a suspended start is waiting on a routine of the
    // host, which the next line destroys.
    S().start.Stop();
    // H() is null from here on, so the resets below get defaults from any BR getter they call. The
    // stored user id stays, and the next start reads it again.
    S() = State{};
    DebuggingFeatures::Reset();
#if CASETOWN_DEBUG_TOOLS
    DebuggingUI::Reset();
#endif
    IAA::Reset();
    IAA::Tracking::Reset();
    IAP::Reset();
    MediaAttribution::Attribution::Reset();
    RemoteConfig::Reset();
    Analytics::Reset();
}

// ---- names ----

const char* ToString(BR::RuntimeOS os) {
    // There is no default case, so compilers that check enum switches can point out an enumerator
    // added without a name. The return after the switch covers values outside the enum, such as a
    // cast integer.
    switch (os) {
    case BR::RuntimeOS::Unknown: return "Unknown";
    case BR::RuntimeOS::Android: return "Android";
    case BR::RuntimeOS::Ios: return "Ios";
    case BR::RuntimeOS::Windows: return "Windows";
    case BR::RuntimeOS::Mac: return "Mac";
    }
    return "Unknown";
}

const char* ToString(BR::UserSourceEnum source) {
    switch (source) {
    case BR::UserSourceEnum::Unknown: return "Unknown";
    case BR::UserSourceEnum::Natural: return "Natural";
    case BR::UserSourceEnum::Advertisement: return "Advertisement";
    }
    return "Unknown";
}

const char* ToString(BR::RuntimeEnv env) {
    switch (env) {
    case BR::RuntimeEnv::Develop: return "Develop";
    case BR::RuntimeEnv::Trial: return "Trial";
    case BR::RuntimeEnv::Release: return "Release";
    }
    // The fallback matches what Env() answers without a host; the host version below likewise
    // agrees with Host(). Keep each pair in step.
    return "Develop";
}

const char* ToString(BR::RuntimeHost host) {
    switch (host) {
    case BR::RuntimeHost::Debugging: return "Debugging";
    case BR::RuntimeHost::Wx: return "Wx";
    case BR::RuntimeHost::Stark: return "Stark";
    case BR::RuntimeHost::Kwai: return "Kwai";
    }
    return "Debugging";
}

} // namespace Brelith
