/*
 * Shows adverts for the game and reports how each rewarded video ended. A rewarded request is
 * refused while another is pending; otherwise it becomes the one pending request and goes to a
 * local fake when debugging is on, or to ROVudedEvuvudera when it is off. Close, error, network
 * result and answer time-out all lead to Finish, which clears the pending request and then runs
 * its callback. Everything shares the single State behind S(), whose owner object the callbacks
 * are bound to. Custom adverts are kept in two maps, picked by the debugging switch.
 */
#include "platform_sdk/IAA.h"

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "platform_sdk/Analytics.h"
#include "platform_sdk/HNUnionSDKListener.h"
#include "platform_sdk/IAAImpl.h"
#include "platform_sdk/RemoteConfig.h"
#include "platform_sdk/ROVudedEvuvudera.h"
#include "platform_sdk/UtilExtensions.h"

namespace Brelith::IAA {

namespace {

constexpr const char* kFakeAdUnitId = "HNUNION Test";

// Owns the facade's callbacks for as long as the process (or until Reset).
class FacadeOwner final : public eng::Object {};

// Only Completed raises the stored count or passes true to onClose. Failed differs from
// ClosedEarly only when the request has an onError.
enum class VideoEnd { Completed, ClosedEarly, Failed };

// withCount decides which callback is in use: onCount when true, onClose when false. onError is
// optional, and a failure without it is reported through the other callback.
struct RewardedRequest {
    // Request numbers accepted requests from 1; 0 means not accepted yet. Late timers and network
    // results compare this number to find out whether their request is still the pending one.
    uint64_t id = 0;
    std::string label;
    CloseCallback onClose;
    CountCallback onCount;
    ErrorCallback onError;
    bool withCount = false;
    // Fixed when the video is shown, so switching debugging on or off during a video does not
    // change which callbacks may end it.
    bool fake = false;
    bool answered = false;  // the network said something about it
    bool failed = false;    // ... and that was a failure
};

using CustomAdMapType = std::map<std::string, std::unique_ptr<Impl::AbstractCustomAd>>;

// Everything the facade remembers between calls. Reset replaces it as a whole, so a field added
// here goes back to its default there without further code.
struct State {
    std::unique_ptr<FacadeOwner> owner = std::make_unique<FacadeOwner>();
    bool isDebugging = false;
    std::unique_ptr<Impl::Debugging::RewardedVideoAd> fakeRewardedVideoAd;
    std::unique_ptr<Impl::Debugging::InterstitialAd> fakeInterstitialAd;
    std::unique_ptr<Impl::Debugging::BannerAd> fakeBannerAd;
    CustomAdMapType FakeCustomAdMap;
    // Ads made in the game's own process; the network makes its own, so these stay empty.
    std::unique_ptr<Impl::AbstractRewardedVideoAd> rewardedVideoAd;
    std::unique_ptr<Impl::AbstractInterstitialAd> interstitialAd;
    std::unique_ptr<Impl::AbstractBannerAd> bannerAd;
    // Filled by CreateCustomAd while debugging is off; FakeCustomAdMap takes the adverts made
    // while it is on.
    CustomAdMapType CustomAdMap;

    // Set from the moment a request is accepted until Finish takes it out, so it also serves as
    // the "a video is showing" flag.
    std::optional<RewardedRequest> pending;
    uint64_t nextRequestId = 1;
    Callback onInterstitialClose;
    std::string interstitialLabel;
    std::map<std::string, std::string> RewardedVideoCountPersistKeys;
    int rvIdx = 0;
    int rvErrCount = 0;
    eng::Connection videoEvents;
};

// Built on first use, so it does not depend on the order in which static objects of other source
// files are initialised.
State& S() {
    static State state;
    return state;
}

std::string T(const std::string& s) { return std::string(Tag) + " " + s; }

// ---- ending a rewarded video ----

// The one way a request ends: its callback runs once, after the facade is
// free again (so it may ask for the next video).
void Finish(VideoEnd end, int errorCode) {
    auto& s = S();
    if (!s.pending) return;
    RewardedRequest req = std::move(*s.pending);
    s.pending.reset();
    const bool ended = end == VideoEnd::Completed;
    // A failure without onError falls through to the ordinary callback: onClose gets false,
    // onCount gets the unchanged count.
    const bool toError = end == VideoEnd::Failed && req.onError;
    if (req.withCount) {
        const std::string& key = GetRewardedVideoCountPersistKey(req.label);
        // A stored count below 0 counts from 0; one at the top stays there.
        int count = std::max(eng::Prefs::GetInt(key, 0), 0);
        if (ended && count < std::numeric_limits<int>::max()) ++count;
        // Written however the video ended, which also repairs a negative value: a stored -5
        // becomes 1 after a completed video and 0 after an early close, while 7 becomes 8 or stays
        // 7. Saving comes before the callback, so a callback that reads the key sees the number it
        // was given.
        eng::Prefs::SetInt(key, count);
        eng::Prefs::Save();
        if (toError)
            req.onError.Run(errorCode);
        else
            req.onCount.Run(count);
        return;
    }
    if (toError)
        req.onError.Run(errorCode);
    else
        req.onClose.Run(ended);
}

// The fake video's close callback.
void OnRewardedVideoClose(bool isEnded) {
    auto& s = S();
    if (!s.pending || !s.pending->fake) {
        DevLog::Warn(T("OnRewardedVideoClose: no rewarded video is showing; ignored"));
        return;
    }
    // Copied, and logged before Finish, because Finish empties the pending request and its
    // callback may already start the next video.
    const std::string label = s.pending->label;
    Analytics::LogRvShow(label);
    Tracking::TrackKeyBehaviour();
    if (isEnded) Analytics::LogRvComplete(label);
    Finish(isEnded ? VideoEnd::Completed : VideoEnd::ClosedEarly, 0);
}

// The fake video's error callback. The request ends here: a close that
// follows finds nothing pending.
void OnRewardedVideoError(int errCode) {
    DevLog::Error(T("Rewarded video ad error"));
    if (!S().pending) return;
    Finish(VideoEnd::Failed, errCode);
}

// What the bridge calls back with on the network path.
void OnNetworkRewardedVideoResult(uint64_t requestId, bool rewarded) {
    auto& s = S();
    // A result can arrive after its request was given up. If request 4 timed out and 5 is now
    // pending, the result for 4 fails the id test and cannot end 5.
    if (!s.pending || s.pending->id != requestId || s.pending->fake) {
        DevLog::Warn(T("rewarded video result for a request that has ended; ignored"));
        return;
    }
    // A reward wins over an earlier failure event. Without a reward, the failed flag set by
    // OnNetworkVideoEvent tells a failure from a viewer closing early.
    if (rewarded)
        Finish(VideoEnd::Completed, 0);
    else if (s.pending->failed)
        Finish(VideoEnd::Failed, ErrorAdFailed);
    else
        Finish(VideoEnd::ClosedEarly, 0);
}

// The event carries no request id, so it is credited to whichever network request is pending. It
// only takes notes: ending the request is left to OnNetworkRewardedVideoResult.
void OnNetworkVideoEvent(HNUnionVideoType type, HNUnionADStateCode state) {
    auto& s = S();
    if (type != HNUnionVideoType::Reward || !s.pending || s.pending->fake) return;
    // Any state counts as an answer, a failure too, and from then on OnAnswerTimeLimit leaves the
    // request alone.
    s.pending->answered = true;
    if (state == HNUnionADStateCode::onAdFailed) s.pending->failed = true;
}

// The timer is not cancelled when a video ends, so it fires for finished requests as well. The id
// test makes those calls do nothing, even when a newer request is pending.
void OnAnswerTimeLimit(uint64_t requestId) {
    auto& s = S();
    if (!s.pending || s.pending->id != requestId || s.pending->answered) return;
    DevLog::Warn(T("rewarded video \"" + s.pending->label + "\": no answer from the network in " +
                   ToText(RewardedVideoAnswerTimeLimit) + " s; given up"));
    // A late answer must not reach the next request.
    HNUnionSDKListener::ClearRewardOnAdRewardAction();
    Finish(VideoEnd::Failed, ErrorNoAnswer);
}

// ---- fakes ----

void CreateFakes() {
    // Can be called before each use: only fakes that do not exist are made. That is also how the
    // banner comes back after its close callback has freed it.
    auto& s = S();
    const eng::Object* owner = s.owner.get();
    if (!s.fakeRewardedVideoAd) {
        s.fakeRewardedVideoAd = std::make_unique<Impl::Debugging::RewardedVideoAd>(kFakeAdUnitId);
        s.fakeRewardedVideoAd->onClose = CloseCallback(owner, [](bool ended) { OnRewardedVideoClose(ended); });
        s.fakeRewardedVideoAd->onError = ErrorCallback(owner, [](int code) { OnRewardedVideoError(code); });
    }
    if (!s.fakeBannerAd) {
        s.fakeBannerAd = std::make_unique<Impl::Debugging::BannerAd>(kFakeAdUnitId, BannerAdSize::MaxSizeBanner);
        // Posted: the banner must not be freed while it raises its own callback.
        s.fakeBannerAd->onClose.Add(owner, [] {
            // Without a current engine nothing is posted and the banner object stays. The owner is
            // looked up through S() when the close happens, not captured when the banner is made.
            if (eng::Engine* e = eng::Engine::TryCurrent())
                e->PostAfter(0, S().owner.get(), [] { S().fakeBannerAd.reset(); });
        });
    }
    if (!s.fakeInterstitialAd) {
        s.fakeInterstitialAd = std::make_unique<Impl::Debugging::InterstitialAd>(kFakeAdUnitId);
        s.fakeInterstitialAd->onClose = Callback(owner, [] {
            auto& st = S();
            DevLog::Log(T("OnInterstitialAdClose"));
            Analytics::LogInterstitialClose(st.interstitialLabel);
            if (auto cb = std::exchange(st.onInterstitialClose, {})) cb.Run();
        });
    }
}

// Called by Init and before each network video; the Connected test keeps it to one handler. Reset
// disconnects, and the next call connects again.
void EnsureVideoEvents() {
    auto& s = S();
    if (s.videoEvents.Connected()) return;
    s.videoEvents = HNUnionSDKListener::onVideoEvent.Add(
        s.owner.get(), [](HNUnionVideoType type, HNUnionADStateCode state) { OnNetworkVideoEvent(type, state); });
}

// ---- showing ----

void DoShowRewardedVideoAd() {
    // The pending request must already be set, since both branches use it without a test.
    auto& s = S();
    if (IsDebugging()) {
        CreateFakes();
        // Marked before Show, because OnRewardedVideoClose ignores a close while the pending
        // request is not a fake one.
        s.pending->fake = true;
        s.fakeRewardedVideoAd->Show();
        return;
    }
    // Copied so that both lambdas keep the number of the request they were made for, whatever is
    // pending when they run.
    const uint64_t id = s.pending->id;
    HNUnionSDKListener::CreateIfMissing();
    EnsureVideoEvents();
    // Started before ShowAd, so the wait covers the whole call to the network. With no current
    // engine there is no timer, and the request ends only by the network's result.
    if (eng::Engine* e = eng::Engine::TryCurrent())
        e->PostAfter(RewardedVideoAnswerTimeLimit, s.owner.get(), [id] { OnAnswerTimeLimit(id); });
    ROVudedEvuvudera::Instance().ShowAd(
        ROVudedEvuvudera::VideoType::Reward,
        ROVudedEvuvudera::Callback(s.owner.get(), [id](bool rewarded) { OnNetworkRewardedVideoResult(id, rewarded); }));
}

// Refuses the request when a video is pending: its own callback learns at once.
bool Refused(RewardedRequest& req) {
    // Returns true when req has been answered here and must go no further. The pending request is
    // left as it is, and the stored count is only read, not written.
    auto& s = S();
    if (!s.pending) return false;
    DevLog::Warn(T("a rewarded video (\"" + s.pending->label + "\") is showing; the request for \"" + req.label +
                   "\" is refused"));
    if (req.onError)
        req.onError.Run(ErrorAlreadyShowing);
    else if (req.withCount)
        req.onCount.Run(eng::Prefs::GetInt(GetRewardedVideoCountPersistKey(req.label), 0));
    else
        req.onClose.Run(false);
    return true;
}

void Request(RewardedRequest req) {
    if (Refused(req)) return;
    auto& s = S();
    // The number is given only after the refusal test, so refused requests use none up.
    req.id = s.nextRequestId++;
    // Stored before showing, because the show step and the callbacks find the request only through
    // the pending field.
    s.pending = std::move(req);
    DoShowRewardedVideoAd();
}

// An advert made in one mode is not found by label in the other, so after a switch the same label
// can exist once in each map.
const CustomAdMapType& MapInUse() { return IsDebugging() ? S().FakeCustomAdMap : S().CustomAdMap; }
CustomAdMapType& MapInUseMutable() { return IsDebugging() ? S().FakeCustomAdMap : S().CustomAdMap; }

// The first entry with the label wins. The pointer leads into the remote configuration's own list,
// so use it at once and do not keep it; the callers here only test it for null.
const CustomAdIdConfig* CustomAdConfig(const std::string& label) {
    for (const auto& c : RemoteConfig::Instance().adIdConfig.customAdIds)
        if (c.label == label) return &c;
    return nullptr;
}

} // namespace

// ---- switch and start ----

int ScreenWidth() { return 390; }
int ScreenHeight() { return 844; }

bool IsDebugging() { return S().isDebugging; }

// Turns the switch only; the fakes are made by the next Init or by the first show that needs one.
// Without CASETOWN_DEBUG_TOOLS the flag keeps its default, false.
void EnableDebugging() {
#if CASETOWN_DEBUG_TOOLS
    S().isDebugging = true;
    DevLog::Log(T("EnableDebugging: isDebugging = True"));
#else
    // Fake adverts are a tester's tool: a release plays the network's only.
    DevLog::Warn(T("EnableDebugging: fake adverts exist in debug builds only; isDebugging = False"));
#endif
}

void DisableDebugging() {
    // Existing fakes are kept, and a fake video in progress can still end normally, since its
    // callbacks test the request's own fake flag rather than this switch.
    S().isDebugging = false;
    DevLog::Log(T("DisableDebugging: isDebugging = False"));
}

void Init() {
    // The listener and the video events are set up even with debugging on, so the network path is
    // ready if it is switched off later.
    HNUnionSDKListener::CreateIfMissing();
    EnsureVideoEvents();
    if (!IsDebugging()) return;
    CreateFakes();
}

// ---- rewarded videos ----

void ShowRewardedVideoAd(CloseCallback onClose, const std::string& label, const std::string& /*unitIdLabel*/) {
    DevLog::Log(T("ShowRewardedVideoAd: " + label));
    RewardedRequest req;
    req.label = label;
    req.onClose = std::move(onClose);
    Request(std::move(req));
}

// Here a failure or a refusal goes to onError with a code and onClose is not called; exactly one
// of the two runs.
void ShowRewardedVideoAd(CloseCallback onClose, ErrorCallback onError, const std::string& label,
                         const std::string& /*unitIdLabel*/) {
    DevLog::Log(T("ShowRewardedVideoAd with onError: " + label));
    RewardedRequest req;
    req.label = label;
    req.onClose = std::move(onClose);
    req.onError = std::move(onError);
    Request(std::move(req));
}

// The callback gets the label's stored total, not a yes or no: with 2 stored, a completed video
// reports 3 and an early close reports 2.
void ShowRewardedVideoAdWithCount(CountCallback onClose, const std::string& label,
                                  const std::string& /*unitIdLabel*/) {
    DevLog::Log(T("ShowRewardedVideoAdWithCount: " + label));
    RewardedRequest req;
    req.label = label;
    req.onCount = std::move(onClose);
    req.withCount = true;
    Request(std::move(req));
}

void ShowRewardedVideoAdWithCount(CountCallback onClose, ErrorCallback onError, const std::string& label,
                                  const std::string& /*unitIdLabel*/) {
    DevLog::Log(T("ShowRewardedVideoAdWithCount with onError: " + label));
    RewardedRequest req;
    req.label = label;
    req.onCount = std::move(onClose);
    req.onError = std::move(onError);
    req.withCount = true;
    Request(std::move(req));
}

// Builds each label's key once and keeps it. The returned reference stays valid as other labels
// are added, as std::map does not move its entries, but it ends with Reset.
const std::string& GetRewardedVideoCountPersistKey(const std::string& label) {
    auto [it, fresh] = S().RewardedVideoCountPersistKeys.try_emplace(label);
    if (fresh) it->second = RewardedVideoCountPrefix + label;
    return it->second;
}

void ClearRewardedVideoCount(const std::string& label) {
    // The next read falls back to 0, so the next completed video reports 1.
    eng::Prefs::DeleteKey(GetRewardedVideoCountPersistKey(label));
}

bool IsRewardedVideoAvailable() {
    // Comes first in both modes, because a request made now would be refused however ready the
    // next video is.
    if (S().pending) return false;
    if (IsDebugging()) return true;
    return HNUnionSDKListener::IsRewardVideoReady();
}

// Also true while the network has not answered yet, not just while a picture is on screen.
bool IsShowingRewardedVideo() { return S().pending.has_value(); }

bool IsRewardedVideoError() {
    auto& s = S();
    if (IsDebugging()) return s.fakeRewardedVideoAd && s.fakeRewardedVideoAd->IsError;
    return s.rewardedVideoAd && s.rewardedVideoAd->IsError;
}

bool RewardedVideoAdExists() {
    auto& s = S();
    return IsDebugging() ? s.fakeRewardedVideoAd != nullptr : s.rewardedVideoAd != nullptr;
}

void CreateRewardedVideoAd(bool /*errorCreate*/) {
    DevLog::Error("HNUNION Create by android，Do not use Create Function");
}

// ---- interstitials and banner ----

void ShowInterstitialAd(Callback /*onClose*/, const std::string& label) {
    DevLog::Log(T("ShowInterstitialAd: " + label));
    ROVudedEvuvudera::Instance().ShowAd(ROVudedEvuvudera::VideoType::Insert1);
}

bool InterstitialAdExists() { return true; }

bool IsInterstitialAdError() {
    auto& s = S();
    return s.interstitialAd && s.interstitialAd->IsError;
}

void CreateInterstitialAd() { DevLog::Error("HNUNION Create by android，Do not use Create Function, Just show"); }

void ShowBannerAd(BannerAdSize /*bannerAdSize*/) {
    if (IsDebugging()) {
        CreateFakes();
        S().fakeBannerAd->Show();
        return;
    }
    ROVudedEvuvudera::Instance().ShowAd(ROVudedEvuvudera::VideoType::Banner);
}

void HideBannerAd() {
    auto& s = S();
    // With debugging on but no fake banner, either not made yet or already closed, the call goes
    // on to the network's banner.
    if (IsDebugging() && s.fakeBannerAd) {
        s.fakeBannerAd->Hide();
        return;
    }
    HNUnionSDKListener::SetBannerShow(0);
}

bool BannerAdExists() { return true; }

void CreateBannerAd(BannerAdSize /*bannerAdSize*/) {
    DevLog::Error("HNUNION Create by android，Do not use Create Function, Just show");
}

// ---- custom adverts ----

bool CustomAdExists(const std::string& label) { return MapInUse().count(label) != 0; }

void CreateCustomAd(const std::string& label, float x, float y) {
    DevLog::Log(T("Create custom ad: " + label + " (" + ToText(x) + ", " + ToText(y) + ")"));
    // Does nothing for a label missing from the remote configuration, or for one already in the
    // current map, so an existing advert keeps its position.
    if (!CustomAdConfig(label) || CustomAdExists(label)) return;
    auto ad = std::make_unique<Impl::Debugging::CustomAd>(label, x, y);
    // Remembered at creation, so that the close erases from the map the advert was put in, even if
    // debugging has been switched since.
    const bool fake = IsDebugging();
    // Posted: the advert must not be freed while it raises its own callback.
    ad->onClose.Add(S().owner.get(), [label, fake] {
        if (eng::Engine* e = eng::Engine::TryCurrent())
            e->PostAfter(0, S().owner.get(), [label, fake] {
                (fake ? S().FakeCustomAdMap : S().CustomAdMap).erase(label);
            });
    });
    MapInUseMutable()[label] = std::move(ad);
}

// x and y matter only when the advert has to be created; one that exists is shown again where it
// is.
void ShowCustomAd(const std::string& label, float x, float y) {
    if (!CustomAdConfig(label)) return;
    if (!CustomAdExists(label)) {
        DevLog::Log("No custom ad with label '" + label + "', create one.");
        CreateCustomAd(label, x, y);
    }
    auto& map = MapInUseMutable();
    if (auto it = map.find(label); it != map.end()) it->second->Show();
}

void HideCustomAd(const std::string& label) {
    auto& map = MapInUseMutable();
    if (auto it = map.find(label); it != map.end()) it->second->Hide();
}

void HideAllCustomAds() {
    // Both maps are walked, so adverts made before a debugging switch are hidden too. Erasing on
    // close is posted, which keeps entries from vanishing during these loops.
    for (auto& [label, ad] : S().CustomAdMap) ad->Hide();
    for (auto& [label, ad] : S().FakeCustomAdMap) ad->Hide();
}

// ---- reloads ----

eng::Routine Tick() {
    // One pass and then one frame's wait: the routine does not loop, so the caller has to run it
    // again for continued checking.
    auto& s = S();
    const double now = eng::Time::unscaledTime();
    if (auto* rv = s.rewardedVideoAd.get()) {
        if (rv->IsError) {
            ++s.rvErrCount;
            const int configs = static_cast<int>(RemoteConfig::Instance().adIdConfig.rewardedVideoAdConfigs.size());
            if (s.rvErrCount < configs) {
                rv->Destroy();
                s.rewardedVideoAd.reset();
                s.rvIdx = (s.rvIdx + 1) % configs;
                CreateRewardedVideoAd(false);
                DevLog::Log(T("switch rewarded video ad id: " + std::to_string(s.rvIdx)));
            } else if (now - rv->LastLoadTime > AdLoadInterval) {
                rv->Load();
            }
        } else {
            s.rvErrCount = 0;
        }
    }
    if (auto* ia = s.interstitialAd.get())
        if (ia->IsError && !ia->IsLoaded && now - ia->LastLoadTime > AdLoadInterval) ia->Load();
    co_await eng::NextFrame();
}

void Reset() {
    // A pending request is dropped without its callback being run. Request numbers start at 1
    // again, so it is the replaced owner, not the id test, that keeps old callbacks from matching
    // a new request.
    S().videoEvents.Disconnect();
    S() = State{};
    ROVudedEvuvudera::Reset();
}

// ---- fakes, for the debug canvas and tests ----

Impl::Debugging::RewardedVideoAd* FakeRewardedVideoAd() { return S().fakeRewardedVideoAd.get(); }
Impl::Debugging::InterstitialAd* FakeInterstitialAd() { return S().fakeInterstitialAd.get(); }
Impl::Debugging::BannerAd* FakeBannerAd() { return S().fakeBannerAd.get(); }

// Looks only in the map of the current mode. The map keeps ownership, and the pointer dies when
// the advert's close erases its entry or Reset clears the state.
Impl::AbstractCustomAd* FindCustomAd(const std::string& label) {
    auto& map = MapInUseMutable();
    auto it = map.find(label);
    return it == map.end() ? nullptr : it->second.get();
}

} // namespace Brelith::IAA
