/*
 * Plays scripted adverts through the AdNetwork service and checks the messages it sends back.
 * Requests go in as static method calls on a named Java-style class. Replies go to the scene
 * object called kReceiverObjectName, where a recording component stores them along with the frame
 * they came in. Adverts run either by script alone or as a panel that a test closes with a tap.
 * Time has to be moved on with Frames or Seconds between a request and the check of its events.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLocator.h"
#include "sdk/adnetwork/AdNetwork.h"
#include "sdk/adnetwork/AdPanel.h"
#include "sdk/adnetwork/AndroidJavaClass.h"
#include "sdk/adnetwork/NativeMessageReceiver.h"
#include "support/EngineFixture.h"

using sdk::adnetwork::AdNetwork;
using sdk::adnetwork::AndroidJavaClass;

namespace {

// Stands where the game's listener stands: the object the network sends to.
class RecordingReceiver : public eng::Component, public sdk::adnetwork::NativeMessageReceiver {
public:
    // The frame number is kept so that a test can prove a reply came after the frame of its
    // request.
    struct Received {
        std::string method, argument;
        int64_t frame;
    };
    std::vector<Received> received;
    void ReceiveNativeMessage(const std::string& method, const std::string& argument) override {
        received.push_back({method, argument, eng::Time::frameCount()});
    }
    // Keeps the advert events alone. The switch data reaches the same object under other method
    // names and would otherwise mix with the expected sequences.
    std::vector<std::string> VideoEvents() const {
        std::vector<std::string> out;
        for (const auto& r : received)
            if (r.method == "OnVideoEvent") out.push_back(r.argument);
        return out;
    }
};

class AdNetworkTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        MakeReceiver();
    }
    // Separate from SetUp because a test that replaces the engine needs a new receiver in the new
    // scene. The object's name matters, since the network finds its receiver by it.
    void MakeReceiver() {
        auto* go = eng::GameObject::Create(sdk::adnetwork::kReceiverObjectName);
        receiver = eng::Ref<RecordingReceiver>(go->AddComponent<RecordingReceiver>());
    }
    AdNetwork& network() { return engine->GetService<AdNetwork>(); }
    // Takes the route through AndroidJavaClass and drops the result. Tests that care whether a
    // call was refused ask the network directly.
    static void Call(const std::string& method, std::vector<int> args = {}) {
        AndroidJavaClass(sdk::adnetwork::kListenerClassName).CallStatic(method, args);
    }
    eng::Ref<RecordingReceiver> receiver;
};

TEST_F(AdNetworkTest, ScriptedAdvertsAnswerOnLaterFramesWithTheirEventTexts) {
    using O = AdNetwork::Outcome;
    struct Case {
        const char* what;
        const char* method;
        O outcome;
        bool videoLoaded;
        std::vector<std::string> events;
    };
    // A scripted failure sends a failed event and then a dismissal, while a reward request with no
    // video loaded sends the failed event alone, even with Complete set. "interstitial 2 fails"
    // also has no video loaded, yet its dismissal shows that it failed by script: that flag
    // concerns the reward video.
    const std::vector<Case> cases = {
        {"complete", "ShowRewardVideoAd", O::Complete, true,
         {"Reward-onAdShow", "Reward-onAdReward", "Reward-onAdDismissed"}},
        {"closed early", "ShowRewardVideoAd", O::DismissEarly, true, {"Reward-onAdShow", "Reward-onAdDismissed"}},
        {"fails", "ShowRewardVideoAd", O::Fail, true, {"Reward-onAdFailed", "Reward-onAdDismissed"}},
        {"never answers", "ShowRewardVideoAd", O::NoAnswer, true, {}},
        {"no video loaded", "ShowRewardVideoAd", O::Complete, false, {"Reward-onAdFailed"}},
        {"interstitial 1", "ShowInterstitialAd1", O::Complete, true, {"Insert1-onAdShow", "Insert1-onAdDismissed"}},
        {"interstitial 2 fails", "ShowInterstitialAd2", O::Fail, false,
         {"Insert2-onAdFailed", "Insert2-onAdDismissed"}},
        {"full screen", "ShowFullVideoAd", O::DismissEarly, true,
         {"FullScreen-onAdShow", "FullScreen-onAdDismissed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The new engine brings a new network, so outcomes, calls and a showing advert do not
        // carry over. The old receiver goes with the old scene, hence the new one right after.
        engine = std::make_unique<eng::Engine>();
        MakeReceiver();
        network().SetDefaultOutcome(c.outcome);
        network().SetVideoAvailable(c.videoLoaded);
        Frames(1);  // the switch data goes out once the receiver is seen
        const int64_t asked = eng::Time::frameCount();
        Call(c.method);
        // Reply delay plus the video's length plus a second to spare, so even the longest case is
        // finished. For "never answers" the same wait shows that silence lasts.
        Seconds(AdNetwork::kReplySeconds + network().VideoSeconds() + 1);
        EXPECT_EQ(receiver->VideoEvents(), c.events);
        // Strictly greater: a reply within the asking frame would fail.
        for (const auto& r : receiver->received) EXPECT_GT(r.frame, asked) << r.argument;
        EXPECT_FALSE(network().Showing().has_value()) << "the advert is over";
        ASSERT_EQ(network().CallsOf(c.method).size(), 1u);
    }
}

TEST_F(AdNetworkTest, QueuedOutcomesGoToTheNextRequestOfTheirKindOnly) {
    // One-second videos, so each two-second wait below sees its advert through to the end.
    network().SetVideoSeconds(1);
    // The entry waits for a reward request. The interstitial asked for first leaves it alone, the
    // first reward video uses it up and ends without a reward, and the second falls back to the
    // default outcome and pays out.
    network().QueueOutcome(AdNetwork::Kind::Reward, AdNetwork::Outcome::DismissEarly);
    Call("ShowInterstitialAd1");
    Seconds(2);
    Call("ShowRewardVideoAd");
    Seconds(2);
    Call("ShowRewardVideoAd");
    Seconds(2);
    EXPECT_EQ(receiver->VideoEvents(),
              (std::vector<std::string>{"Insert1-onAdShow", "Insert1-onAdDismissed", "Reward-onAdShow",
                                        "Reward-onAdDismissed", "Reward-onAdShow", "Reward-onAdReward",
                                        "Reward-onAdDismissed"}));
}

TEST_F(AdNetworkTest, AnAdvertAskedForWhileAnotherShowsFails) {
    network().SetVideoSeconds(1);
    Call("ShowRewardVideoAd");
    Frames(1);
    EXPECT_EQ(network().Showing(), AdNetwork::Kind::Reward);
    // The refused interstitial gets one failed event and no dismissal. The video on screen is not
    // disturbed and still gives its reward.
    Call("ShowInterstitialAd1");
    Seconds(2);
    EXPECT_EQ(receiver->VideoEvents(),
              (std::vector<std::string>{"Reward-onAdShow", "Insert1-onAdFailed", "Reward-onAdReward",
                                        "Reward-onAdDismissed"}));
}

TEST_F(AdNetworkTest, ReadinessFollowsTheLoadedVideoAndTheOneOnScreen) {
    AndroidJavaClass listener(sdk::adnetwork::kListenerClassName);
    EXPECT_TRUE(listener.CallStaticBool("IsRewardVideoReady"));
    network().SetVideoAvailable(false);
    EXPECT_FALSE(listener.CallStaticBool("IsRewardVideoReady", true));
    network().SetVideoAvailable(true);
    // Readiness drops inside the call: no frame runs between the request and the check below.
    Call("ShowRewardVideoAd");
    EXPECT_FALSE(listener.CallStaticBool("IsRewardVideoReady", true)) << "its one video is on screen";
    Seconds(network().VideoSeconds() + 1);
    EXPECT_TRUE(listener.CallStaticBool("IsRewardVideoReady"));
}

TEST_F(AdNetworkTest, EveryCallIsLoggedAndFlagsAreKept) {
    eng::LogCapture log;
    // Flags travel as integers, 1 for on and 0 for off.
    Call("SetBannerShow", {1});
    Call("SetFeedShow", {1});
    Call("SetFeed2Show", {0});
    EXPECT_TRUE(network().BannerShown());
    EXPECT_TRUE(network().FeedShown());
    EXPECT_FALSE(network().Feed2Shown());
    Call("SetBannerShow", {0});
    EXPECT_FALSE(network().BannerShown());

    // What the class does not have is refused with a line; a wrong argument count changes nothing.
    EXPECT_FALSE(network().CallStatic("ShowSplash", {}));
    // The banner flag is 0 by now, and a call without its argument must leave it so.
    EXPECT_FALSE(network().CallStatic("SetBannerShow", {}));
    EXPECT_FALSE(network().CallStatic("ShowRewardVideoAd", {1}));
    // A method that exists but gives no bool comes back as an empty optional, which is different
    // from an answer of false.
    EXPECT_FALSE(network().CallStaticBool("ShowRewardVideoAd").has_value());
    EXPECT_FALSE(network().BannerShown());
    EXPECT_FALSE(network().Showing().has_value());
    EXPECT_TRUE(log.Contains("[AdNetwork] no static method ShowSplash()"));

    std::vector<std::string> methods;
    // Refused calls are logged as well: the first four entries succeeded and the last four were
    // turned away.
    for (const auto& c : network().Calls()) methods.push_back(c.method);
    EXPECT_EQ(methods, (std::vector<std::string>{"SetBannerShow", "SetFeedShow", "SetFeed2Show", "SetBannerShow",
                                                 "ShowSplash", "SetBannerShow", "ShowRewardVideoAd",
                                                 "ShowRewardVideoAd"}));
    EXPECT_EQ(network().Calls()[0].args, std::vector<int>{1});

    // Another class of the Android side does not exist here.
    AndroidJavaClass other("com.example.Other");
    EXPECT_FALSE(other.CallStatic("ShowRewardVideoAd"));
    // Both entries come from the two refused calls above. The request to the other class never
    // reached this network's log.
    EXPECT_EQ(network().CallsOf("ShowRewardVideoAd").size(), 2u);
}

TEST_F(AdNetworkTest, TheSwitchDataGoesOutOnceTheReceiverIsThere) {
    // The object stays alive and only its name changes, which is enough to hide it. No frame has
    // run yet, so the switch data has not gone out.
    receiver->gameObject().SetName("SomethingElse");
    // Set before the receiver can be found, because the data goes out by itself as soon as it is.
    network().SetCustomDataReply(false, "timeout");
    Seconds(1);
    EXPECT_TRUE(receiver->received.empty()) << "no receiver by that name yet";
    receiver->gameObject().SetName(sdk::adnetwork::kReceiverObjectName);
    Seconds(1);
    ASSERT_EQ(receiver->received.size(), 1u);
    EXPECT_EQ(receiver->received[0].method, "OnRequestCustomDataFailed");
    EXPECT_EQ(receiver->received[0].argument, "timeout");
    Seconds(1);
    EXPECT_EQ(receiver->received.size(), 1u) << "answered once";

    network().SetCustomDataReply(true, R"({"customEvents":[]})");
    // The automatic sending happens once, so a second reply has to be asked for.
    network().SendCustomData();
    Seconds(1);
    ASSERT_EQ(receiver->received.size(), 2u);
    EXPECT_EQ(receiver->received[1].method, "OnRequestCustomDataSucceed");
}

TEST_F(AdNetworkTest, MessagesWithoutTheReceiverAreDroppedWithALine) {
    eng::LogCapture log;
    eng::Destroy(&receiver->gameObject());
    // Lets the destruction take effect before the request is made.
    Frames(1);
    Call("ShowInterstitialAd1");
    Seconds(3);
    // Without this the loop below would pass on an empty list and prove nothing.
    ASSERT_FALSE(network().Messages().empty());
    for (const auto& m : network().Messages()) EXPECT_FALSE(m.delivered) << m.argument;
    EXPECT_TRUE(log.Contains("[AdNetwork] no receiver named HNUnionSDKListener: OnVideoEvent(Insert1-onAdShow) dropped"));
}

// The panel a window shows, checked without one: its named parts exist, the
// countdown runs on unscaled time, and closing it through a tap before the
// end gives no reward while waiting to the end does.
TEST_F(AdNetworkTest, TheRewardedPanelCountsDownAndRewardsOnlyAtItsEnd) {
    network().SetPresentation(AdNetwork::Presentation::Panel);
    network().SetVideoSeconds(5);
    eng::Time::SetTimeScale(0);  // the game may stop its clock during a video

    Call("ShowRewardVideoAd");
    eng::GameObject* panel = network().PanelObject();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->name(), "AdNetworkRewardedVideo");
    EXPECT_EQ(eng::GameObject::Find("AdNetworkRewardedVideo"), panel);
    auto* canvas = panel->GetComponent<eng::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->sortingOrder(), sdk::adnetwork::AdPanel::kSortingOrder);
    auto* seconds = eng::GameObject::Find("AdNetworkRewardedVideo/Countdown/Seconds")->GetComponent<eng::Text>();
    ASSERT_NE(seconds, nullptr);
    EXPECT_EQ(seconds->text(), "5");
    ASSERT_NE(eng::GameObject::Find("AdNetworkRewardedVideo/CloseButton")->GetComponent<eng::Button>(), nullptr);
    EXPECT_NE(eng::GameObject::Find("AdNetworkRewardedVideo/Hint"), nullptr);

    // Two of five seconds leave 3 on the label, although the time scale is still 0.
    Seconds(2);
    EXPECT_EQ(seconds->text(), "3");
    EXPECT_EQ(receiver->VideoEvents(), std::vector<std::string>{"Reward-onAdShow"});

    // Closed early through the same tap the automation driver makes.
    ASSERT_TRUE(eng::UiLocator::Tap("AdNetworkRewardedVideo/CloseButton").tappable());
    Seconds(0.5);
    // Closed with 3 seconds left, so the dismissal comes without a reward.
    EXPECT_EQ(receiver->VideoEvents(), (std::vector<std::string>{"Reward-onAdShow", "Reward-onAdDismissed"}));
    EXPECT_EQ(eng::GameObject::Find("AdNetworkRewardedVideo"), nullptr);
    EXPECT_FALSE(network().Showing().has_value());

    // Watched to the end: the reward comes when the countdown ends, the dismissal when it is closed.
    receiver->received.clear();
    Call("ShowRewardVideoAd");
    // Slightly more than the five-second video. The panel stays up at 0 until it is tapped, and so
    // the dismissal is not in the list yet.
    Seconds(5.2);
    EXPECT_EQ(eng::GameObject::Find("AdNetworkRewardedVideo/Countdown/Seconds")->GetComponent<eng::Text>()->text(),
              "0");
    EXPECT_EQ(receiver->VideoEvents(), (std::vector<std::string>{"Reward-onAdShow", "Reward-onAdReward"}));
    ASSERT_TRUE(eng::UiLocator::Tap("AdNetworkRewardedVideo/CloseButton").tappable());
    Seconds(0.5);
    EXPECT_EQ(receiver->VideoEvents(),
              (std::vector<std::string>{"Reward-onAdShow", "Reward-onAdReward", "Reward-onAdDismissed"}));
    EXPECT_EQ(network().PanelObject(), nullptr);
}

TEST_F(AdNetworkTest, TheInterstitialPanelClosesAtOnce) {
    network().SetPresentation(AdNetwork::Presentation::Panel);
    Call("ShowInterstitialAd2");
    ASSERT_NE(eng::GameObject::Find("AdNetworkInterstitial"), nullptr);
    // The extra argument lets Find return inactive objects. The countdown is part of this panel
    // too but is hidden, and a plain search would not be expected to return it.
    EXPECT_FALSE(eng::GameObject::Find("AdNetworkInterstitial/Countdown", true)->activeSelf());
    // A short wait is enough: there is no countdown to sit through before the button works.
    Seconds(0.2);
    ASSERT_TRUE(eng::UiLocator::Tap("AdNetworkInterstitial/CloseButton").tappable());
    Seconds(0.5);
    EXPECT_EQ(receiver->VideoEvents(), (std::vector<std::string>{"Insert2-onAdShow", "Insert2-onAdDismissed"}));
    EXPECT_EQ(eng::GameObject::Find("AdNetworkInterstitial"), nullptr);

    // A panel that something else destroys does not block the next advert.
    Call("ShowInterstitialAd1");
    // Immediate destruction, and no frame runs before the next check, so Showing has to notice by
    // itself that its panel is gone.
    eng::DestroyImmediate(network().PanelObject());
    EXPECT_FALSE(network().Showing().has_value());
    Call("ShowInterstitialAd1");
    EXPECT_NE(eng::GameObject::Find("AdNetworkInterstitial"), nullptr);
}

} // namespace
