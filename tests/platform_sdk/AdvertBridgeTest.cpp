/*
 * Checks the bridge between the game and the ad network in both directions. Outward, the manager
 * and the advert components turn a kind of advert into a named network call, which the network
 * service records; inward, the listener turns text messages into a callback for the pending video
 * or into a map of switches that sets the manager's percentages. The tests run on a wall clock
 * that moves only when they move it, because the spacing of adverts compares stored times with it.
 * The listener has to exist before messages can arrive, so the fixture creates it first.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "platform_sdk/BR.h"
#include "platform_sdk/HNUnionAdComponents.h"
#include "platform_sdk/HNUnionSDKListener.h"
#include "platform_sdk/ROVudedEvuvudera.h"
#include "sdk/adnetwork/AdNetwork.h"
#include "support/EngineFixture.h"

using namespace Brelith;
using sdk::adnetwork::AdNetwork;
using VideoType = ROVudedEvuvudera::VideoType;

namespace {

class AdvertBridgeTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        BR::Reset();
        // With a fixed offset of zero, the times stored and compared here do not depend on the
        // machine's time zone.
        DateTime::SetUtcOffsetOverride(0);
        SetNow(std::chrono::sys_days{std::chrono::year{2026} / 3 / 10} + std::chrono::hours{9});
        // Nothing the network sends on its own gets in the way of what a test sends.
        network().SetDefaultOutcome(AdNetwork::Outcome::NoAnswer);
        listener = eng::Ref<HNUnionSDKListener>(&HNUnionSDKListener::CreateIfMissing());
    }
    void TearDown() override {
        BR::Reset();
        // The override captures this fixture, so it has to go before the fixture does.
        eng::WallClock::Override(nullptr);
        DateTime::SetUtcOffsetOverride(std::nullopt);
        EngineTest::TearDown();
    }

    // The clock function reads the member, so time stands still between calls. Engine time passed
    // with Seconds or Frames does not move it.
    void SetNow(std::chrono::system_clock::time_point tp) {
        now = tp;
        eng::WallClock::Override([this] { return now; });
    }
    void Advance(int seconds) { SetNow(now + std::chrono::seconds(seconds)); }

    AdNetwork& network() { return engine->GetService<AdNetwork>(); }
    // Registers a callback by asking for a rewarded video. The network is set to give no answer,
    // so the callback hears just the events that the test sends.
    void Pend() {
        HNUnionSDKListener::ShowRewardVideoAd(
            eng::Delegate<void(bool)>(&owner, [this](bool rewarded) { results.push_back(rewarded); }));
    }
    size_t CallsTo(const std::string& method) { return network().CallsOf(method).size(); }

    std::chrono::system_clock::time_point now;
    eng::Object owner;
    eng::Ref<HNUnionSDKListener> listener;
    // One entry for each call of the callback, so the length shows how often it ran and the value
    // whether the player was rewarded.
    std::vector<bool> results;
};

TEST_F(AdvertBridgeTest, RewardEventsCallThePendingCallbackOncePerVideo) {
    struct Case {
        const char* what;
        std::vector<std::string> events;
        std::vector<bool> results;
    };
    // The first event that ends the video uses up the callback. In "watched" the reward gives true
    // and the dismissal after it adds no false; in "failed, then dismissed" the failure gives the
    // one false. Ready, click and the other kinds' events leave it pending, and parts after the
    // second are ignored.
    for (const Case& c : std::vector<Case>{
             {"watched", {"Reward-onAdShow", "Reward-onAdReward", "Reward-onAdDismissed"}, {true}},
             {"closed early", {"Reward-onAdShow", "Reward-onAdDismissed"}, {false}},
             {"failed, then dismissed", {"Reward-onAdFailed", "Reward-onAdDismissed"}, {false}},
             {"two rewards", {"Reward-onAdReward", "Reward-onAdReward"}, {true}},
             {"ready, clicked", {"Reward-onAdReady", "Reward-onAdClick"}, {}},
             {"another kind's end", {"Insert1-onAdDismissed", "FullScreen-onAdFailed"}, {}},
             {"extra parts", {"Reward-onAdReward-1-2"}, {true}},
         }) {
        SCOPED_TRACE(c.what);
        results.clear();
        // A case such as "ready, clicked" leaves its callback pending, and without this it would
        // reach into the next case.
        HNUnionSDKListener::ClearRewardOnAdRewardAction();
        Pend();
        for (const auto& e : c.events) listener->ReceiveNativeMessage("OnVideoEvent", e);
        EXPECT_EQ(results, c.results);
    }
    // Nothing pending: only logged.
    results.clear();
    HNUnionSDKListener::ClearRewardOnAdRewardAction();
    eng::LogCapture log;
    listener->OnVideoEvent("Reward-onAdReward");
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(log.Contains("完播"));
    // The text is compared byte for byte, including the full-width semicolon and colon near its
    // end.
    EXPECT_TRUE(log.Contains("type:Reward  ; videoTypeisTrue: True ; adStateCode: onAdReward ; adStateCodeisTrue: "
                             "True ； videoTypeisTrue&adStateCodeisTrue：True"));
}

TEST_F(AdvertBridgeTest, MalformedMessagesAreLoggedAndIgnored) {
    // The state part is valid, so the message fails on its kind alone; the log is expected to give
    // the length in place of the full text.
    const std::string huge = std::string(100000, 'x') + "-onAdReward";
    struct Case {
        const char* what;
        std::string method;
        std::string text;
        std::string errorLine;  // an error line holding this
    };
    // A text without a dash fails before any name is looked at. With a dash, both parts must match
    // an enum name exactly: case counts, a trailing blank is not trimmed, and a number such as 1
    // is not taken as an enum value. A lone dash splits into empty names and so fails at the
    // lookup.
    const std::vector<Case> cases = {
        {"empty", "OnVideoEvent", "", "Data Error"},
        {"no dash", "OnVideoEvent", "Reward", "Data Error"},
        {"only a dash", "OnVideoEvent", "-", "Cannot convert to enum"},
        {"unknown kind", "OnVideoEvent", "Nope-onAdReward", "NopeCannot convert to enum"},
        {"unknown state", "OnVideoEvent", "Reward-onAdWon", "onAdWonCannot convert to enum"},
        {"wrong case", "OnVideoEvent", "reward-onAdReward", "rewardCannot convert to enum"},
        {"blank after", "OnVideoEvent", "Reward-onAdReward ", "onAdReward Cannot convert to enum"},
        {"numbers", "OnVideoEvent", "1-5", "1Cannot convert to enum"},
        {"not UTF-8", "OnVideoEvent", "\xff\xfe-\x80", "Cannot convert to enum"},
        {"huge", "OnVideoEvent", huge, "(100000 bytes)Cannot convert to enum"},
        {"unknown method", "OnVideoEvents", "Reward-onAdReward", "no method OnVideoEvents; message ignored"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        results.clear();
        // Each case has its own pending video, which the dismissal at the end of the loop uses up.
        Pend();
        eng::LogCapture log;
        listener->ReceiveNativeMessage(c.method, c.text);
        bool found = false;
        for (const auto& r : log.Records())
            if (r.level == eng::LogLevel::Error && r.message.find(c.errorLine) != std::string::npos) found = true;
        EXPECT_TRUE(found) << "no error line with: " << c.errorLine;
        for (const auto& r : log.Records()) EXPECT_LT(r.message.size(), 1000u) << "long texts are cut in the log";
        EXPECT_TRUE(results.empty()) << "the pending video is untouched";
        listener->ReceiveNativeMessage("OnVideoEvent", "Reward-onAdDismissed");
        EXPECT_EQ(results, std::vector<bool>{false}) << "and still ends normally";
    }
}

TEST_F(AdvertBridgeTest, UnreadableSwitchDataLeavesAnEmptyMap) {
    struct Case {
        const char* what;
        std::string json;
        size_t count;
    };
    // Unreadable text, a wrong outer type and nesting 200 levels deep give no entries. A wrong
    // type inside an entry costs just that member, so the entry itself still counts as one.
    for (const Case& c : std::vector<Case>{
             {"not JSON", "{", 0},
             {"a list", "[]", 0},
             {"list of the wrong type", R"({"customEvents":5})", 0},
             {"wrong member", R"({"customEvents":[{"eventSwitch":"yes","eventId":"AD_0","eventValue":"9"}]})", 1},
             {"too deep", std::string(200, '[') + std::string(200, ']'), 0},
         }) {
        SCOPED_TRACE(c.what);
        // A good map goes in first, so that a count of zero shows the old entries were dropped and
        // not that none had ever been there.
        listener->OnRequestCustomDataSucceed(R"({"customEvents":[{"eventSwitch":true,"eventId":"AD_3","eventValue":"1"}]})");
        listener->OnRequestCustomDataSucceed(c.json);
        // Unreadable data still counts as an answer, so the switches are marked as received.
        EXPECT_TRUE(listener->customDataInited());
        EXPECT_EQ(listener->eventId_eventData().size(), c.count);
        EXPECT_EQ(listener->eventId_eventData().count("AD_3"), 0u) << "the old map is gone";
    }
    // The wrong member kept its default: the switch reads as off.
    float p = 0;
    ROVudedEvuvudera::Instance().JudgeCustomEventPercent(HNUnionCustomEventID::AD_0, 20, p);
    EXPECT_EQ(p, 20);
}

TEST_F(AdvertBridgeTest, SwitchDataFromTheNetworkSetsTheGatesPercentages) {
    auto& manager = ROVudedEvuvudera::Instance();
    eng::LogCapture log;
    // Starts at a value that differs from the default passed in, so reading 20 afterwards proves
    // that it was written.
    float p = -1;
    manager.JudgeCustomEventPercent(HNUnionCustomEventID::AD_0, 20, p);
    EXPECT_EQ(p, 20);
    EXPECT_TRUE(log.Contains("还未完成初始化"));

    // AD_1 comes twice. The list counts three entries, but the map keeps one per id, and the later
    // value 0 replaces the unreadable x.
    network().SetCustomDataReply(
        true, R"({"customEvents":[{"eventSwitch":true,"eventId":"AD_0","eventValue":"100"},)"
              R"({"eventSwitch":true,"eventId":"AD_1","eventValue":"x"},)"
              R"({"eventSwitch":true,"eventId":"AD_1","eventValue":"0"}]})");
    network().SendCustomData();
    Seconds(1);
    ASSERT_TRUE(listener->customDataInited());
    EXPECT_TRUE(log.Contains("CustomDataList Count:3"));
    EXPECT_TRUE(log.Contains("eventId_eventData already has key:AD_1 override this value"));
    // The choice is by chance, so one call would prove little. At a share of 50 %, twenty equal
    // picks in a row would happen about once in a million runs.
    for (int i = 0; i < 20; ++i) manager.ShowPercentAD0();
    EXPECT_EQ(CallsTo("ShowFullVideoAd"), 20u) << "100 % always picks the full-screen video";
    EXPECT_EQ(CallsTo("ShowInterstitialAd1"), 0u);
    for (int i = 0; i < 20; ++i) manager.ShowPercentAD1();
    EXPECT_EQ(CallsTo("ShowInterstitialAd2"), 0u) << "the later AD_1 (0 %) replaced the earlier one";

    // Received again: the whole map is replaced; an event switched off keeps the default.
    network().SetCustomDataReply(true, R"({"customEvents":[{"eventSwitch":false,"eventId":"AD_0","eventValue":"100"},)"
                                       R"({"eventSwitch":true,"eventId":"AD_2","eventValue":"abc"}]})");
    network().SendCustomData();
    Seconds(1);
    manager.JudgeCustomEventPercent(HNUnionCustomEventID::AD_0, 20, p);
    EXPECT_EQ(p, 20);
    EXPECT_TRUE(log.Contains("NHUnion:开关未打开:eventSwitch:False-eventId:AD_0-eventValue:100"));
    manager.JudgeCustomEventPercent(HNUnionCustomEventID::AD_2, 50, p);
    EXPECT_EQ(p, 50);
    EXPECT_TRUE(log.Contains("NHUnion:转化不成功:eventSwitch:True-eventId:AD_2-eventValue:abc"));
    // The second reply named AD_0 and AD_2 alone, so AD_1 is unknown again and the default of 30
    // applies.
    manager.JudgeCustomEventPercent(HNUnionCustomEventID::AD_1, 30, p);
    EXPECT_EQ(p, 30);
    EXPECT_TRUE(log.Contains("拉取失败或输入id不存在：AD_1"));

    // A failed request marks the switches answered and keeps the map.
    network().SetCustomDataReply(false, "network down");
    network().SendCustomData();
    Seconds(1);
    // The two entries are AD_0 and AD_2 from the reply before; the failure text is not read as
    // switch data.
    EXPECT_EQ(listener->eventId_eventData().size(), 2u);
}

TEST_F(AdvertBridgeTest, EachKindGoesToItsAndroidMethod) {
    struct Case {
        VideoType type;
        const char* log;
        const char* method;
        std::vector<int> args;
    };
    // The feeds and the banner stay on screen, so their methods take a flag: 1 shows and, as the
    // end of this test checks, 0 hides. The other kinds are single calls without arguments.
    for (const Case& c : std::vector<Case>{
             {VideoType::Reward, "NHUnion:激励视频 展示", "ShowRewardVideoAd", {}},
             {VideoType::Insert1, "NHUnion:插屏1 展示", "ShowInterstitialAd1", {}},
             {VideoType::Insert2, "NHUnion:插屏2 展示", "ShowInterstitialAd2", {}},
             {VideoType::FullScreen, "NHUnion:全屏 展示", "ShowFullVideoAd", {}},
             {VideoType::MessageFlow, "NHUnion:信息流 展示", "SetFeedShow", {1}},
             {VideoType::MessageFlow2, "NHUnion:信息流2 展示", "SetFeed2Show", {1}},
             {VideoType::Banner, "NHUnion:Banner 展示", "SetBannerShow", {1}},
         }) {
        SCOPED_TRACE(c.method);
        // The checks below expect exactly one call, so the calls of the case before have to be
        // gone.
        network().ClearCalls();
        eng::LogCapture log;
        ROVudedEvuvudera::Instance().ShowAd(c.type);
        EXPECT_TRUE(log.Contains(c.log));
        ASSERT_EQ(network().Calls().size(), 1u);
        EXPECT_EQ(network().Calls()[0].method, c.method);
        EXPECT_EQ(network().Calls()[0].args, c.args);
    }
    network().ClearCalls();
    eng::LogCapture log;
    ROVudedEvuvudera::Instance().ShowAd(VideoType::ScreenOpen);
    // 42 names no kind of advert; it stands for a bad value reaching the manager, which must not
    // turn into a network call.
    ROVudedEvuvudera::Instance().ShowAd(static_cast<VideoType>(42));
    ROVudedEvuvudera::Instance().TryShowAD(ROVudedEvuvudera::VideoPoint::enter);
    EXPECT_TRUE(network().Calls().empty());
    EXPECT_EQ(log.Count("NHUnion:不需要客户端调用，需要在andoid端配置，这里仅作提醒"), 2);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "No Suit Type Here, do nothing"));
    EXPECT_FALSE(log.Contains("NHUnion:No Suit Type Here"));
    ROVudedEvuvudera::Instance().CloseMessageFlow();
    ROVudedEvuvudera::Instance().CloseBanner();
    // With at, a call that was not made throws and fails the test, where an index would read past
    // the end.
    EXPECT_EQ(network().CallsOf("SetFeedShow").at(0).args, std::vector<int>{0});
    EXPECT_EQ(network().CallsOf("SetBannerShow").at(0).args, std::vector<int>{0});
}

TEST_F(AdvertBridgeTest, SecondInterstitialsAreSpacedEvenWithTheClockSetBack) {
    const char* key = HNUnionInterstitialAd::KeyLastShowTime;
    struct Case {
        const char* what;
        std::string stored;  // what the key holds before the first show; empty: nothing
        // Counted from the start of the case, not from the show before.
        std::vector<int> showsAt;  // seconds from now of each Show() call
        size_t requests;
    };
    // The gap is 30 s. With nothing stored, the shows at 0 and 30 pass and those at 10 and 29 do
    // not. Shown 10 s ago, second 19 makes 29 s and second 20 makes 30. A stored time in the
    // future is replaced by the present without a request: a minute ahead, the show at 0 is
    // refused, and those at 30 and 61 pass. Unreadable text counts as never shown.
    for (const Case& c : std::vector<Case>{
             {"nothing stored", "", {0, 10, 29, 30}, 2},
             {"shown 10 s ago", DateTime::Now().AddSeconds(-10).ToString(), {0, 19, 20}, 1},
             {"shown long ago", DateTime::Now().AddDays(-3).ToString(), {0}, 1},
             {"a day ahead: the clock was set back", DateTime::Now().AddDays(1).ToString(), {0, 10, 30}, 1},
             {"a minute ahead", DateTime::Now().AddSeconds(60).ToString(), {0, 30, 61}, 2},
             {"unreadable", "next tuesday", {0}, 1},
         }) {
        SCOPED_TRACE(c.what);
        // The case before moved the clock. The stored times in the table were worked out from this
        // same moment, so each case has to start from it again.
        SetNow(std::chrono::sys_days{std::chrono::year{2026} / 3 / 10} + std::chrono::hours{9});
        eng::Prefs::DeleteKey(key);
        if (!c.stored.empty()) eng::Prefs::SetString(key, c.stored);
        network().ClearCalls();
        auto* go = eng::GameObject::Create("Interstitial");
        auto* ad = go->AddComponent<HNUnionInterstitialAd>();
        // Type 2 is the interstitial with the gap; type 1 shows each time.
        ad->type = 2;
        int at = 0;
        for (int s : c.showsAt) {
            // Turns times from the start into steps: 0, 10, 29 and 30 advance the clock by 0, 10,
            // 19 and 1 seconds.
            Advance(s - at);
            at = s;
            ad->Show();
        }
        EXPECT_EQ(CallsTo("ShowInterstitialAd2"), c.requests);
        // Read back after the last show, so the future and the unreadable times must both have
        // been replaced by a valid one.
        auto stored = ParseStoredDateTime(eng::Prefs::GetString(key));
        ASSERT_TRUE(stored.has_value());
        EXPECT_LE(*stored, DateTime::Now()) << "never left in the future";
        eng::DestroyImmediate(go);
    }
}

TEST_F(AdvertBridgeTest, ComponentsShowTheirAdvertsWhenTheirGroupAppears) {
    auto* go = eng::GameObject::Create<eng::RectTransform>("Popup");
    auto* group = go->AddComponent<eng::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    // Hidden before the adverts are added, so the first two frames give them no reason to show.
    group->SetAlpha(0);
    go->AddComponent<HNUnionInterstitialAd>();  // type 1: every time
    auto* feed = go->AddComponent<HNUnionMessageFlowAd>();
    feed->type = 2;
    Frames(2);
    EXPECT_TRUE(network().Calls().empty());
    // Each round goes from hidden to full, half and hidden, with a frame after each change so that
    // the components notice it. Half counts as still shown and causes no further call.
    for (int round = 0; round < 2; ++round) {
        group->SetAlpha(1);
        Frames(1);
        group->SetAlpha(0.5f);
        Frames(1);
        group->SetAlpha(0);
        Frames(1);
    }
    EXPECT_EQ(CallsTo("ShowInterstitialAd1"), 2u);
    // The feed shows once in 30 s but closes each time the group hides.
    ASSERT_EQ(CallsTo("SetFeed2Show"), 3u);
    // Round one shows and closes the feed. Round two comes within the 30 s, so it adds a close and
    // no show, which leaves 1, 0, 0.
    EXPECT_EQ(network().CallsOf("SetFeed2Show")[0].args, std::vector<int>{1});
    EXPECT_EQ(network().CallsOf("SetFeed2Show")[1].args, std::vector<int>{0});
    EXPECT_EQ(network().CallsOf("SetFeed2Show")[2].args, std::vector<int>{0});

    // The banner and the full-screen component follow their object.
    network().ClearCalls();
    auto* banner = eng::GameObject::Create("Banner");
    banner->AddComponent<HNUnionBannerAd>();
    banner->AddComponent<HNUnionFullScreen>();
    // Switching the object off hides the banner, its second call after the show on being added.
    // The full-screen video has nothing to hide and stays at one call.
    banner->SetActive(false);
    EXPECT_EQ(network().CallsOf("SetBannerShow").size(), 2u);
    EXPECT_EQ(network().CallsOf("SetBannerShow")[1].args, std::vector<int>{0});
    EXPECT_EQ(CallsTo("ShowFullVideoAd"), 1u);
}

TEST_F(AdvertBridgeTest, TheListenerIsOneNamedObjectThatOutlivesScenes) {
    EXPECT_EQ(HNUnionSDKListener::Instance(), listener.Get());
    EXPECT_EQ(listener->gameObject().name(), "HNUnionSDKListener");
    EXPECT_EQ(listener->gameObject().scene(), &engine->DontDestroyScene());

    auto* other = eng::GameObject::Create("Another");
    // The extra component takes itself away within a frame and leaves its object in place, neither
    // destroyed nor renamed.
    other->AddComponent<HNUnionSDKListener>();
    Frames(1);
    EXPECT_EQ(other->GetComponent<HNUnionSDKListener>(), nullptr) << "a second listener removes itself";
    EXPECT_EQ(other->name(), "Another");

    // With the object gone, Instance reports an error and gives null; it does not create a new
    // listener.
    eng::DestroyImmediate(&listener->gameObject());
    eng::LogCapture log;
    EXPECT_EQ(HNUnionSDKListener::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Can not found:HNUnionSDKListener"));
    // The network's messages then go nowhere, without harm.
    network().QueueOutcome(AdNetwork::Kind::Insert1, AdNetwork::Outcome::Complete);
    HNUnionSDKListener::ShowInterstitialAd1();
    // The queued outcome takes precedence over the default of no answer, and its messages need
    // engine time to be sent.
    Seconds(3);
    // The check asks for at least one such line, so it does not depend on how many messages a
    // completed advert sends.
    EXPECT_GT(log.Count("no receiver named HNUnionSDKListener"), 0);
}

} // namespace
