/*
 * Takes calls by method name, records them, and turns each show request into a refusal, a scripted
 * run or a panel, whose results travel back as delayed text messages. Request makes that choice,
 * and Event, Send and Deliver carry the answers, looking the receiver up only when a message falls
 * due. Both the scripted and the panel path keep the advert in progress in show_, so one advert
 * runs at a time. Every advert gets a fresh id, which delayed tasks and panel callbacks compare
 * before they touch show_. Separately, an update system waits for the receiver object and then
 * posts the switch-data reply.
 */
#include "sdk/adnetwork/AdNetwork.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "sdk/adnetwork/AdPanel.h"
#include "sdk/adnetwork/NativeMessageReceiver.h"

namespace sdk::adnetwork {

namespace {

constexpr const char* kSystemName = "adnetwork.receiver";
// Between two messages of one advert that the network sends back to back.
constexpr double kStepSeconds = 0.05;

constexpr const char* kDefaultCustomData =
    R"({"customEvents":[{"eventSwitch":true,"eventId":"AD_0","eventValue":"20"},)"
    R"({"eventSwitch":true,"eventId":"AD_1","eventValue":"30"},)"
    R"({"eventSwitch":true,"eventId":"AD_2","eventValue":"50"},)"
    R"({"eventSwitch":true,"eventId":"AD_3","eventValue":"30"}]})";

std::string T(const std::string& s) { return std::string(AdNetwork::Tag) + " " + s; }

std::string ArgsText(const std::vector<int>& args) {
    std::string out;
    for (size_t i = 0; i < args.size(); ++i) out += (i ? ", " : "") + std::to_string(args[i]);
    return out;
}

// Only a rewarded video passes its seconds on. The other kinds get 0, which AdPanel treats as a
// countdown that has already ended, so their closing hint is there from the start.
AdPanel::Style PanelStyle(AdNetwork::Kind kind, double seconds) {
    switch (kind) {
        case AdNetwork::Kind::Reward:
            return {"激励视频", "广告播放中", seconds, "观看完整视频即可获得奖励", "奖励已发放，可关闭广告", "播放完毕"};
        case AdNetwork::Kind::FullScreen:
            return {"全屏视频", "广告播放中", 0, "", "点击右上角关闭广告", "广告播放中"};
        case AdNetwork::Kind::Insert1:
        case AdNetwork::Kind::Insert2:
            break;
    }
    return {"插屏广告", "广告", 0, "", "点击右上角关闭广告", "广告"};
}

} // namespace

AdNetwork::AdNetwork(eng::Engine& engine) : engine_(engine), customDataText_(kDefaultCustomData) {
    engine_.AddSystem(eng::SystemStage::Update, 900, kSystemName, [this] { WatchForReceiver(); });
}

// The system's callback captures this, so it has to be removed under the name it was registered
// with before the object goes away.
AdNetwork::~AdNetwork() { engine_.RemoveSystem(kSystemName); }

const char* AdNetwork::KindName(Kind kind) {
    switch (kind) {
        case Kind::Reward: return "Reward";
        case Kind::Insert1: return "Insert1";
        case Kind::Insert2: return "Insert2";
        case Kind::FullScreen: return "FullScreen";
    }
    return "Reward";
}

const char* AdNetwork::PanelObjectName(Kind kind) {
    switch (kind) {
        case Kind::Reward: return "AdNetworkRewardedVideo";
        case Kind::FullScreen: return "AdNetworkFullScreenVideo";
        case Kind::Insert1:
        case Kind::Insert2: break;
    }
    return "AdNetworkInterstitial";
}

const char* ToString(AdNetwork::Outcome outcome) {
    switch (outcome) {
        case AdNetwork::Outcome::Complete: return "Complete";
        case AdNetwork::Outcome::DismissEarly: return "DismissEarly";
        case AdNetwork::Outcome::Fail: return "Fail";
        case AdNetwork::Outcome::NoAnswer: return "NoAnswer";
    }
    return "Complete";
}

// The default follows the presentation, not the way an advert is played: a queued outcome under
// Panel is scripted but still lasts 15 seconds, against 2 under Scripted.
double AdNetwork::VideoSeconds() const {
    if (videoSeconds_ > 0) return videoSeconds_;
    return presentation_ == Presentation::Panel ? kPanelVideoSeconds : kScriptedVideoSeconds;
}

bool AdNetwork::CallStatic(const std::string& method, const std::vector<int>& args) {
    // Recorded before the name and arguments are checked, so rejected calls appear in Calls() too.
    calls_.push_back({method, args, eng::Time::frameCount()});
    auto flag = [&](bool& target) {
        if (args.size() != 1) {
            eng::Log::Error(T(method + "(" + ArgsText(args) + "): takes one integer"));
            return false;
        }
        // Any non-zero integer switches the flag on.
        target = args[0] != 0;
        eng::Log::Info(T(method + ": " + std::to_string(args[0])));
        return true;
    };
    auto show = [&](Kind kind) {
        if (!args.empty()) {
            eng::Log::Error(T(method + "(" + ArgsText(args) + "): takes no arguments"));
            return false;
        }
        // True means the call was well formed. Whether an advert appears is told later by
        // messages, so a refused request also returns true.
        Request(kind);
        return true;
    };
    if (method == "ShowRewardVideoAd") return show(Kind::Reward);
    if (method == "ShowInterstitialAd1") return show(Kind::Insert1);
    if (method == "ShowInterstitialAd2") return show(Kind::Insert2);
    if (method == "ShowFullVideoAd") return show(Kind::FullScreen);
    if (method == "SetFeedShow") return flag(feed_);
    if (method == "SetFeed2Show") return flag(feed2_);
    if (method == "SetBannerShow") return flag(banner_);
    eng::Log::Error(T("no static method " + method + "(" + ArgsText(args) + ")"));
    return false;
}

std::optional<bool> AdNetwork::CallStaticBool(const std::string& method) {
    calls_.push_back({method, {}, eng::Time::frameCount()});
    // Without this a rewarded panel destroyed from outside would keep the video reported as not
    // ready.
    DropLostPanel();
    // Only a rewarded advert in progress counts as busy here; one of another kind does not change
    // the answer.
    if (method == "IsRewardVideoReady") return videoAvailable_ && !(show_ && show_->kind == Kind::Reward);
    eng::Log::Error(T("no static method " + method + " with a result"));
    return std::nullopt;
}

std::vector<AdNetwork::Call> AdNetwork::CallsOf(const std::string& method) const {
    std::vector<Call> out;
    for (const auto& c : calls_)
        if (c.method == method) out.push_back(c);
    return out;
}

std::optional<AdNetwork::Kind> AdNetwork::Showing() const {
    // Being const, this cannot clear a lost panel as DropLostPanel does, so it reports such an
    // advert as not showing instead.
    if (!show_ || (show_->onPanel && !show_->panel)) return std::nullopt;
    return show_->kind;
}

eng::GameObject* AdNetwork::PanelObject() const {
    if (!show_ || !show_->panel) return nullptr;
    return &show_->panel->gameObject();
}

// Affects replies posted from now on. One already waiting keeps its own text, because Send takes
// the argument by value.
void AdNetwork::SetCustomDataReply(bool succeed, std::string text) {
    customDataSucceeds_ = succeed;
    customDataText_ = std::move(text);
}

void AdNetwork::SendCustomData() {
    // Set when the reply is posted, not when it arrives. Otherwise WatchForReceiver would post
    // another one on every update during the 0.2 second wait.
    customDataSent_ = true;
    if (customDataSucceeds_)
        Send(kCustomDataSeconds, "OnRequestCustomDataSucceed", customDataText_);
    else
        Send(kCustomDataSeconds, "OnRequestCustomDataFailed", customDataText_);
}

// The network asks for its switch data at start and answers as soon as the
// app's receiver is there to hear it.
void AdNetwork::WatchForReceiver() {
    if (customDataSent_) return;
    // The object's name is enough to trigger the reply; whether it carries a receiver component is
    // checked in Deliver.
    if (eng::GameObject::Find(kReceiverObjectName)) SendCustomData();
}

void AdNetwork::DropLostPanel() {
    // The onPanel flag is needed because a scripted advert also has an empty panel reference, yet
    // is still running.
    if (show_ && show_->onPanel && !show_->panel) {
        eng::Log::Warning(T(std::string(KindName(show_->kind)) + ": its panel was destroyed; the advert ends"));
        show_.reset();
    }
}

// The checks run in a fixed order: busy, then no video, then the queue. A request refused by
// either of the first two leaves its queued outcome in place for the next one.
void AdNetwork::Request(Kind kind) {
    DropLostPanel();
    if (show_) {
        eng::Log::Warning(T(std::string(KindName(kind)) + " asked for while " + KindName(show_->kind) +
                            " is showing: failed"));
        Event(kReplySeconds, kind, "onAdFailed");
        return;
    }
    if (kind == Kind::Reward && !videoAvailable_) {
        eng::Log::Info(T("no rewarded video loaded: failed"));
        Event(kReplySeconds, kind, "onAdFailed");
        return;
    }
    // Indexing creates an empty queue the first time a kind is requested, which then falls through
    // to the presentation's behaviour.
    auto& queue = queued_[kind];
    if (!queue.empty()) {
        Outcome outcome = queue.front();
        queue.pop_front();
        PlayScripted(kind, outcome);
    } else if (presentation_ == Presentation::Panel) {
        OpenPanel(kind);
    } else {
        PlayScripted(kind, defaultOutcome_);
    }
}

// Times count from the request. With a length of 2, a completed Reward sends onAdShow at 0.1,
// onAdReward at 2.1 and onAdDismissed at 2.15. DismissEarly halves the length and sends
// onAdDismissed at 1.1 with no reward.
void AdNetwork::PlayScripted(Kind kind, Outcome outcome) {
    eng::Log::Info(T(std::string(KindName(kind)) + ": " + ToString(outcome)));
    const double t = kReplySeconds;
    const double length = VideoSeconds();
    switch (outcome) {
        // NoAnswer and Fail return before show_ is set, so neither blocks a request that follows
        // straight away.
        case Outcome::NoAnswer: return;
        case Outcome::Fail:
            Event(t, kind, "onAdFailed");
            Event(t + kStepSeconds, kind, "onAdDismissed");
            return;
        case Outcome::Complete:
        case Outcome::DismissEarly: break;
    }
    const uint64_t id = nextShowId_++;
    // Claimed now, although onAdShow leaves only after the reply delay, so a second request in
    // between is refused.
    show_ = Show{id, kind, false, false, {}};
    Event(t, kind, "onAdShow");
    double end = t + length;
    if (outcome == Outcome::Complete) {
        if (kind == Kind::Reward) Event(end, kind, "onAdReward");
        end += kStepSeconds;
    } else {
        end = t + length / 2;
    }
    Event(end, kind, "onAdDismissed");
    // The slot stays taken until the dismissal is due; the id limits the task to this advert.
    engine_.PostAfter(end, this, [this, id] { EndShow(id); });
}

void AdNetwork::OpenPanel(Kind kind) {
    const uint64_t id = nextShowId_++;
    engine_.GetService<eng::EventSystem>();  // its close button needs taps
    AdPanel* panel = AdPanel::Create(PanelObjectName(kind), PanelStyle(kind, VideoSeconds()));
    show_ = Show{id, kind, false, true, eng::Ref<AdPanel>(panel)};
    // The callbacks can be attached after Create because it never runs them itself, even when
    // there is no countdown. They carry the id, so a call from an older panel is ignored.
    panel->onCountdownEnd = eng::Delegate<void()>(this, [this, id] { OnCountdownEnd(id); });
    panel->onClose = eng::Delegate<void(bool)>(this, [this, id](bool) { OnPanelClosed(id); });
    eng::Log::Info(T(std::string(KindName(kind)) + ": panel opened"));
    Event(kReplySeconds, kind, "onAdShow");
}

void AdNetwork::OnCountdownEnd(uint64_t showId) {
    if (!show_ || show_->id != showId || show_->kind != Kind::Reward) return;
    show_->rewarded = true;
    // A zero delay still goes through PostAfter, so the message takes the same route as the timed
    // ones.
    Event(0, Kind::Reward, "onAdReward");
}

void AdNetwork::OnPanelClosed(uint64_t showId) {
    if (!show_ || show_->id != showId) return;
    // Copied out because EndShow clears show_, and the log and the message need the kind.
    const Kind kind = show_->kind;
    eng::Log::Info(T(std::string(KindName(kind)) + (show_->rewarded || kind != Kind::Reward
                                                        ? ": panel closed"
                                                        : ": panel closed before its end, no reward")));
    if (show_->panel) eng::Destroy(&show_->panel->gameObject());
    Event(0, kind, "onAdDismissed");
    // Clearing show_ in the same call as the destruction keeps DropLostPanel from taking a normal
    // close for a lost panel.
    EndShow(showId);
}

void AdNetwork::EndShow(uint64_t showId) {
    if (show_ && show_->id == showId) show_.reset();
}

void AdNetwork::Event(double delaySeconds, Kind kind, const char* state) {
    // KindName's strings are part of the message format, so renaming one changes what the receiver
    // has to parse.
    Send(delaySeconds, "OnVideoEvent", std::string(KindName(kind)) + "-" + state);
}

void AdNetwork::Send(double delaySeconds, std::string method, std::string argument) {
    // The strings are moved into the task, which owns them until delivery.
    engine_.PostAfter(delaySeconds, this, [this, method = std::move(method), argument = std::move(argument)] {
        Deliver(method, argument);
    });
}

void AdNetwork::Deliver(const std::string& method, const std::string& argument) {
    // Looked up at delivery, so a receiver created during the delay still gets the message and one
    // that has gone does not.
    eng::GameObject* target = eng::GameObject::Find(kReceiverObjectName);
    auto* receiver = target ? target->GetComponent<NativeMessageReceiver>() : nullptr;
    // Logged before the hand-over, so messages keep their order even if the receiver reacts by
    // calling back in. A missing object and an object without the component both count as
    // undelivered.
    messages_.push_back({method, argument, receiver != nullptr});
    if (!receiver) {
        eng::Log::Warning(T(std::string("no receiver named ") + kReceiverObjectName + ": " + method + "(" +
                            argument + ") dropped"));
        return;
    }
    receiver->ReceiveNativeMessage(method, argument);
}

} // namespace sdk::adnetwork
