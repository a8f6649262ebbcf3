#pragma once
// The advert network's Android side, simulated (an engine service). It takes
// the listener class's static calls and answers on later frames the way the
// real network does: text messages to the scene object named
// kReceiverObjectName, "OnVideoEvent" with "<kind>-<state>" (Reward-onAdShow,
// Reward-onAdReward, Reward-onAdDismissed, Insert1-onAdFailed, ...), and once
// the receiver exists, the reply to its switch-data request
// ("OnRequestCustomDataSucceed" with {"customEvents":[...]}, or
// "OnRequestCustomDataFailed").
//
// Scripted (the default, for headless runs and tests): every advert ends by
// its outcome, the next queued one for its kind or the default one. Panel
// (a window): adverts are panels drawn over the game; a rewarded video counts
// down and gives its reward only when the countdown ends, and closing earlier
// gives none. A queued outcome wins over the panel. Every call is logged.
// All waits are unscaled time: the game may stop its clock during a video.
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}

namespace sdk::adnetwork {

inline constexpr const char* kReceiverObjectName = "HNUnionSDKListener";

class AdPanel;

class AdNetwork final : public eng::EngineService, public eng::Object {
public:
    static constexpr const char* Tag = "[AdNetwork]";

    // The adverts that are shown; the names start the network's event texts.
    enum class Kind { Reward, Insert1, Insert2, FullScreen };
    enum class Outcome {
        Complete,      // shown to its end (a rewarded video gives its reward), then closed
        DismissEarly,  // shown, then closed before its end
        Fail,          // fails to show (then its screen closes)
        NoAnswer,      // the network never says anything
    };
    enum class Presentation { Scripted, Panel };

    struct Call {
        std::string method;
        std::vector<int> args;
        int64_t frame = 0;
    };
    struct Message {
        std::string method;
        std::string argument;
        bool delivered = false;  // a receiver took it
    };

    // Unscaled seconds: the first reply to a request, a video's length, the
    // switch-data reply after the receiver appears.
    static constexpr double kReplySeconds = 0.1;
    static constexpr double kScriptedVideoSeconds = 2;
    static constexpr double kPanelVideoSeconds = 15;
    static constexpr double kCustomDataSeconds = 0.2;

    explicit AdNetwork(eng::Engine& engine);
    ~AdNetwork() override;

    // ---- the listener class's static methods ----

    // False for a method the class does not have or a wrong argument count.
    bool CallStatic(const std::string& method, const std::vector<int>& args);
    // Empty for a method without a result.
    std::optional<bool> CallStaticBool(const std::string& method);

    // ---- behaviour ----

    void SetPresentation(Presentation presentation) { presentation_ = presentation; }
    Presentation presentation() const { return presentation_; }
    // For requests with nothing queued; Complete at start.
    void SetDefaultOutcome(Outcome outcome) { defaultOutcome_ = outcome; }
    // The next request of that kind ends this way.
    void QueueOutcome(Kind kind, Outcome outcome) { queued_[kind].push_back(outcome); }
    // Without a loaded video a rewarded request fails.
    void SetVideoAvailable(bool available) { videoAvailable_ = available; }
    bool IsVideoAvailable() const { return videoAvailable_; }
    // How long a video plays; 0 or less restores the presentation's default.
    void SetVideoSeconds(double seconds) { videoSeconds_ = seconds; }
    double VideoSeconds() const;
    // The reply to the switch-data request; set before it goes out, or send
    // it again with SendCustomData.
    void SetCustomDataReply(bool succeed, std::string text);
    // Sends the reply on a later frame, again if it went out already.
    void SendCustomData();

    // ---- what happened ----

    const std::vector<Call>& Calls() const { return calls_; }
    std::vector<Call> CallsOf(const std::string& method) const;
    void ClearCalls() { calls_.clear(); }
    const std::vector<Message>& Messages() const { return messages_; }
    // The advert on screen (or playing), if any.
    std::optional<Kind> Showing() const;
    bool BannerShown() const { return banner_; }
    bool FeedShown() const { return feed_; }
    bool Feed2Shown() const { return feed2_; }
    // The panel on screen, or null.
    eng::GameObject* PanelObject() const;

    static const char* KindName(Kind kind);
    static const char* PanelObjectName(Kind kind);

private:
    struct Show {
        uint64_t id = 0;
        Kind kind = Kind::Reward;
        bool rewarded = false;
        bool onPanel = false;
        eng::Ref<AdPanel> panel;
    };

    void Request(Kind kind);
    // A panel destroyed by someone else ends its advert without a word.
    void DropLostPanel();
    void PlayScripted(Kind kind, Outcome outcome);
    void OpenPanel(Kind kind);
    void OnCountdownEnd(uint64_t showId);
    void OnPanelClosed(uint64_t showId);
    void EndShow(uint64_t showId);
    void Event(double delaySeconds, Kind kind, const char* state);
    void Send(double delaySeconds, std::string method, std::string argument);
    void Deliver(const std::string& method, const std::string& argument);
    void WatchForReceiver();

    eng::Engine& engine_;
    Presentation presentation_ = Presentation::Scripted;
    Outcome defaultOutcome_ = Outcome::Complete;
    std::map<Kind, std::deque<Outcome>> queued_;
    bool videoAvailable_ = true;
    double videoSeconds_ = 0;
    bool customDataSucceeds_ = true;
    std::string customDataText_;
    bool customDataSent_ = false;
    std::optional<Show> show_;
    uint64_t nextShowId_ = 1;
    bool banner_ = false, feed_ = false, feed2_ = false;
    std::vector<Call> calls_;
    std::vector<Message> messages_;
};

const char* ToString(AdNetwork::Outcome outcome);

} // namespace sdk::adnetwork
