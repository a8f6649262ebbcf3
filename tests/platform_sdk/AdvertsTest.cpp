/*
 * Drives the IAA advert facade against a simulated ad network on virtual time and checks that a
 * video request is answered once, by the right callback. A test scripts the network's next answer
 * with QueueOutcome, makes the request, steps time with Seconds or UntilVideosEnd, and then
 * compares what the callbacks left in closes, counts and errors. The outcome has to be queued
 * before the request that uses it. Receive puts raw events on the bridge for sequences that a test
 * wants to dictate itself. Where CASETOWN_DEBUG_TOOLS is set, some tests also switch to fake
 * adverts, which they finish by hand without stepping time.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "platform_sdk/Analytics.h"
#include "platform_sdk/BR.h"
#include "platform_sdk/HNUnionSDKListener.h"
#include "platform_sdk/IAA.h"
#include "platform_sdk/IAAImpl.h"
#include "platform_sdk/RemoteConfig.h"
#include "platform_sdk/ROVudedEvuvudera.h"
#include "sdk/adnetwork/AdNetwork.h"
#include "support/EngineFixture.h"

using namespace Brelith;
using sdk::adnetwork::AdNetwork;

namespace {

constexpr double kVideo = 1;  // seconds a simulated video plays

// The facade over the bridge and the simulated network, on virtual time.
class AdvertsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        // The engine has to exist before anything else here, because network() looks its service
        // up in it.
        EngineTest::SetUp();
        BR::Reset();
        network().SetVideoSeconds(kVideo);
        IAA::Init();
    }
    void TearDown() override {
        // Reset while the engine is still there, the reverse of the order in SetUp.
        BR::Reset();
        EngineTest::TearDown();
    }

    AdNetwork& network() { return engine->GetService<AdNetwork>(); }
    // Long enough for any scripted video to end, short of the answer time limit.
    void UntilVideosEnd() { Seconds(AdNetwork::kReplySeconds + kVideo + 0.5); }

    // Gets true for a video watched to the end and false for the other endings. The callback is
    // tied to owner, a fixture member like the vector it fills, so both live as long as the test.
    IAA::CloseCallback Closes() {
        return IAA::CloseCallback(&owner, [this](bool ended) { closes.push_back(ended); });
    }
    // Receives the label's count after the request, whether or not the video added to it.
    IAA::CountCallback Counts() {
        return IAA::CountCallback(&owner, [this](int count) { counts.push_back(count); });
    }
    IAA::ErrorCallback Errors() {
        return IAA::ErrorCallback(&owner, [this](int code) { errors.push_back(code); });
    }
    // Clears what the callbacks recorded and nothing else. The facade and the network keep their
    // state, so a loop over cases also shows that one ending leaves room for the next request.
    void Forget() {
        closes.clear();
        counts.clear();
        errors.clear();
    }
    // Speaks for the platform side of the bridge, past the simulated network. A failed ASSERT
    // leaves this helper only, so a missing listener fails the test without being dereferenced,
    // and the test body carries on.
    static void Receive(const std::string& event) {
        ASSERT_NE(HNUnionSDKListener::Instance(), nullptr);
        HNUnionSDKListener::Instance()->ReceiveNativeMessage("OnVideoEvent", event);
    }
    // The analytics events stored so far: name and data.
    static std::vector<std::pair<std::string, std::string>> StoredEvents() {
        std::vector<std::pair<std::string, std::string>> out;
        // Reads the records straight from Prefs: one key per number, from StartIdx up to but not
        // including Idx.
        auto& q = Analytics::MessageQueue();
        for (int n = q.StartIdx(); n < q.Idx(); ++n) {
            auto j = eng::ParseJson(eng::Prefs::GetString(q.Key(n)), "test");
            if (!j) continue;
            eng::JsonReader r(*j, "test");
            AnalyticEvent e;
            e.Read(r);
            // Other events may sit in the same queue, so the comparison is limited to names
            // containing this text.
            if (e.name.find("激励视频") != std::string::npos) out.emplace_back(e.name, e.data);
        }
        return out;
    }

    eng::Object owner;
    // The callbacks append instead of setting a flag, so an answer given twice shows up as an
    // extra element.
    std::vector<bool> closes;
    std::vector<int> counts;
    std::vector<int> errors;
};

using O = AdNetwork::Outcome;

// The cases share one facade on purpose: a video left pending by one case would get the next
// request refused inside the call, and its check for an empty closes would fail.
TEST_F(AdvertsTest, ARewardedVideoEndsOnceForItsCallerWhateverTheNetworkDoes) {
    struct Case {
        const char* what;
        O outcome;
        bool videoLoaded;
        std::vector<bool> closes;
    };
    for (const Case& c : std::vector<Case>{
             {"watched to the end", O::Complete, true, {true}},
             {"closed early", O::DismissEarly, true, {false}},
             {"failed, then its screen closed", O::Fail, true, {false}},
             {"no video to show", O::Complete, false, {false}},
         }) {
        SCOPED_TRACE(c.what);
        Forget();
        // Set in each pass because the setting outlasts the case. The last case queues Complete
        // with no video loaded and still expects false, so the missing video decides.
        network().SetVideoAvailable(c.videoLoaded);
        network().QueueOutcome(AdNetwork::Kind::Reward, c.outcome);
        IAA::ShowRewardedVideoAd(Closes(), "label");
        EXPECT_TRUE(closes.empty()) << "the network answers later";
        EXPECT_TRUE(IAA::IsShowingRewardedVideo());
        UntilVideosEnd();
        EXPECT_EQ(closes, c.closes);
        EXPECT_FALSE(IAA::IsShowingRewardedVideo()) << "free for the next video, whatever the ending";
        // The answer has to disarm the time limit. If it stayed armed, this step would append a
        // second false.
        Seconds(IAA::RewardedVideoAnswerTimeLimit + 1);
        EXPECT_EQ(closes, c.closes) << "and nothing more, even past the time limit";
    }
    // Four requests, four calls: the one without a video is also passed on to the network.
    EXPECT_EQ(network().CallsOf("ShowRewardVideoAd").size(), 4u);
}

// Pins the limit from both sides: still pending half a second before it, given up half a second
// after it.
TEST_F(AdvertsTest, AVideoTheNetworkNeverAnswersIsGivenUpAtTheTimeLimit) {
    network().QueueOutcome(AdNetwork::Kind::Reward, O::NoAnswer);
    IAA::ShowRewardedVideoAd(Closes(), "silent");
    Seconds(IAA::RewardedVideoAnswerTimeLimit - 0.5);
    EXPECT_TRUE(closes.empty());
    EXPECT_TRUE(IAA::IsShowingRewardedVideo());
    // The network has a video loaded here; the pending request alone makes the answer false.
    EXPECT_FALSE(IAA::IsRewardedVideoAvailable());

    Seconds(1);
    EXPECT_EQ(closes, std::vector<bool>{false});
    EXPECT_FALSE(IAA::IsShowingRewardedVideo());
    // A late word about the given-up video reaches nobody.
    Receive("Reward-onAdReward");
    EXPECT_EQ(closes, std::vector<bool>{false});

    // The facade must be usable again after giving up. In {false, true} the false is the abandoned
    // video and the true is this one's own completion.
    IAA::ShowRewardedVideoAd(Closes(), "next");
    UntilVideosEnd();
    EXPECT_EQ(closes, (std::vector<bool>{false, true}));
}

// The limit covers the wait for the network's answer, not the playing time. The video lasts twice
// the limit: one second before that it is still open, and one second after it has closed with
// true.
TEST_F(AdvertsTest, AVideoTheNetworkHasShownIsNotGivenUp) {
    network().SetVideoSeconds(IAA::RewardedVideoAnswerTimeLimit * 2);
    IAA::ShowRewardedVideoAd(Closes(), "long");
    Seconds(IAA::RewardedVideoAnswerTimeLimit * 2 - 1);
    EXPECT_TRUE(closes.empty()) << "still playing";
    Seconds(2);
    EXPECT_EQ(closes, std::vector<bool>{true});
}

// Each form reports the refusal in its own terms: the plain form with false, the counting form
// with the stored count (0 here), the form with an error callback with ErrorAlreadyShowing.
TEST_F(AdvertsTest, ARequestWhileAVideoIsPendingIsRefusedAtOnceAndTheFirstKept) {
    IAA::ShowRewardedVideoAd(Closes(), "first");
    // A list of its own keeps the refused caller's answer apart from the first caller's, which
    // goes to closes.
    std::vector<bool> second;
    IAA::ShowRewardedVideoAd(IAA::CloseCallback(&owner, [&](bool v) { second.push_back(v); }), "second");
    EXPECT_EQ(second, std::vector<bool>{false}) << "refused inside the call";
    IAA::ShowRewardedVideoAdWithCount(Counts(), "second");
    EXPECT_EQ(counts, std::vector<int>{0}) << "the count, unchanged";
    // This request shares closes with the pending first one. That closes stays empty shows both
    // that the refusal went to the error callback alone and that the first request is untouched.
    IAA::ShowRewardedVideoAd(Closes(), Errors(), "second");
    EXPECT_EQ(errors, std::vector<int>{IAA::ErrorAlreadyShowing});
    EXPECT_TRUE(closes.empty());

    UntilVideosEnd();
    EXPECT_EQ(closes, std::vector<bool>{true}) << "the first caller gets its video";
    EXPECT_EQ(second, std::vector<bool>{false});
    // One call for four requests: the refusals are made before the network is asked.
    EXPECT_EQ(network().CallsOf("ShowRewardVideoAd").size(), 1u);
}

// Unlike the plain form, a failure or a silence goes to the error callback and leaves closes
// empty, while an early close is still a close with false. In each case one of the two lists gets
// a single entry and the other none.
TEST_F(AdvertsTest, TheFormWithAnErrorCallbackRewardsOnlyACompletedVideo) {
    struct Case {
        const char* what;
        O outcome;
        // Seconds to step before checking. The silent case has to outlast the time limit; the
        // scripted endings are over within 2.
        double wait;
        std::vector<bool> closes;
        std::vector<int> errors;
    };
    for (const Case& c : std::vector<Case>{
             {"completed", O::Complete, 2, {true}, {}},
             {"closed early", O::DismissEarly, 2, {false}, {}},
             {"failed", O::Fail, 2, {}, {IAA::ErrorAdFailed}},
             {"no answer", O::NoAnswer, IAA::RewardedVideoAnswerTimeLimit + 1, {}, {IAA::ErrorNoAnswer}},
         }) {
        SCOPED_TRACE(c.what);
        Forget();
        network().QueueOutcome(AdNetwork::Kind::Reward, c.outcome);
        IAA::ShowRewardedVideoAd(Closes(), Errors(), "with error");
        EXPECT_TRUE(closes.empty()) << "nothing before the video";
        Seconds(c.wait);
        EXPECT_EQ(closes, c.closes);
        EXPECT_EQ(errors, c.errors);
        EXPECT_FALSE(IAA::IsShowingRewardedVideo());
    }
}

// Several endings may arrive for one video. The first one settles the request, and those after it
// must find nothing pending.
TEST_F(AdvertsTest, AnErrorFollowedByACloseEndsTheVideoOnce) {
#if CASETOWN_DEBUG_TOOLS
    // The fake video reports an error and then its close.
    IAA::EnableDebugging();
    IAA::ShowRewardedVideoAd(Closes(), "fake");
    auto* fake = IAA::FakeRewardedVideoAd();
    ASSERT_NE(fake, nullptr);
    ASSERT_TRUE(fake->IsShowing());
    // Run by hand in place of a real failure. The plain form has no way to pass on the 7 and
    // reports false; the second round below checks that the error callback receives the 7
    // unchanged.
    fake->onError.Run(7);
    EXPECT_EQ(closes, std::vector<bool>{false});
    EXPECT_FALSE(IAA::IsShowingRewardedVideo());
    fake->Complete();
    EXPECT_EQ(closes, std::vector<bool>{false}) << "the close after the error finds nothing pending";

    Forget();
    // The pointer taken in the first round is used again below, so this relies on the fake video
    // object being kept from one show to the next.
    IAA::ShowRewardedVideoAd(Closes(), Errors(), "fake");
    fake->onError.Run(7);
    fake->Cancel();
    EXPECT_EQ(errors, std::vector<int>{7});
    EXPECT_TRUE(closes.empty());
#else
    // A release has no fake adverts: the switch stays off.
    IAA::EnableDebugging();
    EXPECT_FALSE(IAA::IsDebugging());
#endif

    // The network's failure followed by its dismissal and a stray reward.
    IAA::DisableDebugging();
    Forget();
    // NoAnswer keeps the simulation silent, which leaves the three events below as the only ones
    // this request gets.
    network().QueueOutcome(AdNetwork::Kind::Reward, O::NoAnswer);
    IAA::ShowRewardedVideoAd(Closes(), "network");
    Receive("Reward-onAdFailed");
    Receive("Reward-onAdDismissed");
    Receive("Reward-onAdReward");
    // The failure gave this false. Had the request stayed pending, the dismissal or the reward
    // would have added another entry.
    EXPECT_EQ(closes, std::vector<bool>{false});
}

// The count lives in Prefs under a key made from the label. From a stored 2, the four steps give
// 3, 3, 3 and 4: the callback runs after every ending, but only a completed video raises the
// number.
TEST_F(AdvertsTest, TheCountingFormAddsOnlyCompletedVideosToTheLabelsCount) {
    const std::string key = IAA::GetRewardedVideoCountPersistKey("shop_item");
    EXPECT_EQ(key, "RV_COUNT_shop_item");
    eng::Prefs::SetInt(key, 2);
    struct Step {
        O outcome;
        int count;
    };
    for (const Step& s : std::vector<Step>{{O::Complete, 3}, {O::DismissEarly, 3}, {O::Fail, 3}, {O::Complete, 4}}) {
        network().QueueOutcome(AdNetwork::Kind::Reward, s.outcome);
        IAA::ShowRewardedVideoAdWithCount(Counts(), "shop_item");
        UntilVideosEnd();
        // The default of -1 tells a missing key from a stored 0.
        EXPECT_EQ(eng::Prefs::GetInt(key, -1), s.count) << ToString(s.outcome);
    }
    EXPECT_EQ(counts, (std::vector<int>{3, 3, 3, 4}));
    EXPECT_EQ(eng::Prefs::GetInt("RV_COUNT_other", -1), -1) << "counts are per label";

    IAA::ClearRewardedVideoCount("shop_item");
    // Clearing removes the key instead of storing 0; the next completed video then counts from 0
    // and gives 1.
    EXPECT_FALSE(eng::Prefs::HasKey(key));
    IAA::ShowRewardedVideoAdWithCount(Counts(), "shop_item");
    UntilVideosEnd();
    ASSERT_EQ(counts.size(), 5u);
    EXPECT_EQ(counts.back(), 1) << "a cleared count starts again from 0";

#if CASETOWN_DEBUG_TOOLS
    // The same through the fake video.
    IAA::EnableDebugging();
    eng::Prefs::SetInt("RV_COUNT_a", 2);
    IAA::ShowRewardedVideoAdWithCount(Counts(), "a");
    // The fake answers inside Complete and Cancel, so no time has to be stepped between the
    // requests.
    IAA::FakeRewardedVideoAd()->Complete();
    IAA::ShowRewardedVideoAdWithCount(Counts(), "a");
    IAA::FakeRewardedVideoAd()->Cancel();
    // The first five entries come from the network videos above. The last two are the fakes for
    // label "a": 2 becomes 3 on Complete and stays 3 on Cancel.
    EXPECT_EQ(counts, (std::vector<int>{3, 3, 3, 4, 1, 3, 3}));
    EXPECT_EQ(eng::Prefs::GetInt("RV_COUNT_a"), 3);
#else
    // A release has no fake adverts: the switch stays off.
    IAA::EnableDebugging();
    EXPECT_FALSE(IAA::IsDebugging());
#endif
}

// Adding 1 to INT32_MAX would overflow a signed int, so the count stops there, while INT32_MAX - 1
// still reaches it. A negative stored count is taken as 0, which is why both INT32_MIN and -4 end
// at 1.
TEST_F(AdvertsTest, AStoredCountAtALimitCountsOnWithoutWrapping) {
    struct Case {
        int stored, after;
    };
    const std::string key = IAA::GetRewardedVideoCountPersistKey("shop_item");
    for (const Case& c : std::vector<Case>{{INT32_MAX, INT32_MAX}, {INT32_MAX - 1, INT32_MAX}, {INT32_MIN, 1}, {-4, 1}}) {
        counts.clear();
        eng::Prefs::SetInt(key, c.stored);
        network().QueueOutcome(AdNetwork::Kind::Reward, O::Complete);
        IAA::ShowRewardedVideoAdWithCount(Counts(), "shop_item");
        UntilVideosEnd();
        EXPECT_EQ(eng::Prefs::GetInt(key, 0), c.after) << c.stored;
        EXPECT_EQ(counts, std::vector<int>{c.after}) << c.stored;
    }
}

TEST_F(AdvertsTest, FakeVideosReportTheirAnalyticsAndNetworkVideosReportNone) {
    eng::LogCapture log;
    IAA::ShowRewardedVideoAd(Closes(), "net");
    UntilVideosEnd();
    EXPECT_TRUE(StoredEvents().empty());

#if CASETOWN_DEBUG_TOOLS
    IAA::EnableDebugging();
    IAA::ShowRewardedVideoAd(Closes(), "done");
    IAA::FakeRewardedVideoAd()->Complete();
    IAA::FakeRewardedVideoAd()->Complete();  // a second press reports nothing
    IAA::ShowRewardedVideoAd(Closes(), "left");
    IAA::FakeRewardedVideoAd()->Cancel();
    EXPECT_EQ(closes, (std::vector<bool>{true, true, false}));
    // A completed fake stores two events, its showing and its completion; a cancelled one stores
    // its showing only. The order is that of the calls.
    EXPECT_EQ(StoredEvents(), (std::vector<std::pair<std::string, std::string>>{
                                  {"激励视频展示", R"({"label":"done"})"},
                                  {"激励视频完播", R"({"label":"done"})"},
                                  {"激励视频展示", R"({"label":"left"})"},
                              }));
    EXPECT_EQ(log.Count("[IAA.Tracking] track event: game_addiction"), 2);
    EXPECT_EQ(network().CallsOf("ShowRewardVideoAd").size(), 1u) << "fakes never reach the network";
#else
    // A release has no fake adverts: the switch stays off.
    IAA::EnableDebugging();
    EXPECT_FALSE(IAA::IsDebugging());
#endif
}

TEST_F(AdvertsTest, AvailabilityFollowsTheNetworksVideo) {
    EXPECT_TRUE(IAA::IsRewardedVideoAvailable());
    network().SetVideoAvailable(false);
    EXPECT_FALSE(IAA::IsRewardedVideoAvailable());
    IAA::ShowRewardedVideoAd(Closes(), "none");
    UntilVideosEnd();
    EXPECT_EQ(closes, std::vector<bool>{false});

    network().SetVideoAvailable(true);
    EXPECT_TRUE(IAA::IsRewardedVideoAvailable());
    IAA::ShowRewardedVideoAd(Closes(), "one");
    EXPECT_FALSE(IAA::IsRewardedVideoAvailable()) << "one is pending";
    UntilVideosEnd();
    EXPECT_TRUE(IAA::IsRewardedVideoAvailable());

    // Before the start, and with fakes.
    BR::Reset();
    EXPECT_TRUE(IAA::IsRewardedVideoAvailable());
    EXPECT_TRUE(IAA::InterstitialAdExists());
    EXPECT_TRUE(IAA::BannerAdExists());
    // With the network's video gone, a true after switching the fakes on can only come from the
    // fakes.
    network().SetVideoAvailable(false);
#if CASETOWN_DEBUG_TOOLS
    IAA::EnableDebugging();
    EXPECT_TRUE(IAA::IsRewardedVideoAvailable());
#else
    // A release has no fake adverts: the switch stays off.
    IAA::EnableDebugging();
    EXPECT_FALSE(IAA::IsDebugging());
#endif
}

TEST_F(AdvertsTest, InterstitialsAndTheBannerGoToTheNetwork) {
    bool closed = false;
    IAA::ShowInterstitialAd(IAA::Callback(&owner, [&] { closed = true; }), "win_result");
    UntilVideosEnd();
    EXPECT_EQ(network().CallsOf("ShowInterstitialAd1").size(), 1u);
    EXPECT_FALSE(closed) << "the network's interstitial reports nothing back";

    IAA::ShowBannerAd();
    EXPECT_TRUE(network().BannerShown());
    IAA::HideBannerAd();
    EXPECT_FALSE(network().BannerShown());
    // Showing and hiding go through the same network call, hence two.
    EXPECT_EQ(network().CallsOf("SetBannerShow").size(), 2u);

#if CASETOWN_DEBUG_TOOLS
    // With the switch on the banner is the fake one; interstitials still go to the network.
    IAA::EnableDebugging();
    IAA::ShowBannerAd(IAA::BannerAdSize::MinSizeBanner);
    ASSERT_NE(IAA::FakeBannerAd(), nullptr);
    EXPECT_TRUE(IAA::FakeBannerAd()->IsVisible);
    IAA::HideBannerAd();
    EXPECT_FALSE(IAA::FakeBannerAd()->IsVisible);
    // An empty callback is accepted. The counts below tell the two kinds apart: the fake banner
    // leaves SetBannerShow at 2, while this interstitial raises its own call count from 1 to 2.
    IAA::ShowInterstitialAd({}, "again");
    EXPECT_EQ(network().CallsOf("SetBannerShow").size(), 2u);
    EXPECT_EQ(network().CallsOf("ShowInterstitialAd1").size(), 2u);
#else
    // A release has no fake adverts: the switch stays off.
    IAA::EnableDebugging();
    EXPECT_FALSE(IAA::IsDebugging());
#endif
}

TEST_F(AdvertsTest, TheEditorBehaviourIsASettingAndOffByDefault) {
    IAA::ShowRewardedVideoAd(Closes(), "device");
    EXPECT_TRUE(closes.empty());
    UntilVideosEnd();
    ASSERT_EQ(closes.size(), 1u);

    ROVudedEvuvudera::SetEditorBehaviour(true);
    // Drops the calls of the first video, so that an empty list below speaks for the editor
    // request alone.
    network().ClearCalls();
    IAA::ShowRewardedVideoAd(Closes(), "editor");
    EXPECT_EQ(closes, (std::vector<bool>{true, true})) << "at once";
    EXPECT_FALSE(IAA::IsShowingRewardedVideo());
    EXPECT_TRUE(network().Calls().empty()) << "nothing reaches the Android side";
    // Stepping on shows that the answer given inside the call is not followed by a delayed second
    // one.
    UntilVideosEnd();
    EXPECT_EQ(closes.size(), 2u);
}

TEST_F(AdvertsTest, CustomAdvertsNeedTheirLabelInTheConfiguration) {
    CustomAdIdConfig config;
    config.label = "feed";
    config.adUnitId = "unit-7";
    RemoteConfig::Instance().adIdConfig.customAdIds = {config};

    // No entry in the configuration has this label, so showing it creates nothing.
    IAA::ShowCustomAd("unknown", 10, 20);
    EXPECT_FALSE(IAA::CustomAdExists("unknown"));

    IAA::ShowCustomAd("feed", 10, 20);
    ASSERT_TRUE(IAA::CustomAdExists("feed"));
    // The cast also checks the kind of object: even with the switch off, a custom advert is the
    // Debugging one. Hiding keeps the object, so the pointer stays usable afterwards.
    auto* ad = dynamic_cast<IAA::Impl::Debugging::CustomAd*>(IAA::FindCustomAd("feed"));
    ASSERT_NE(ad, nullptr);
    EXPECT_EQ(ad->AdUnitId, "unit-7");
    EXPECT_TRUE(ad->IsShown());
    IAA::HideCustomAd("feed");
    EXPECT_FALSE(ad->IsShown());

#if CASETOWN_DEBUG_TOOLS
    // The switch keeps a map of its own.
    IAA::EnableDebugging();
    // The advert made above is in the other map and is not found here, so the label has to be
    // created again.
    EXPECT_FALSE(IAA::CustomAdExists("feed"));
    IAA::CreateCustomAd("feed", 0, 0);
    ASSERT_TRUE(IAA::CustomAdExists("feed"));
    IAA::FindCustomAd("feed")->Show();
    IAA::HideAllCustomAds();
    EXPECT_FALSE(dynamic_cast<IAA::Impl::Debugging::CustomAd*>(IAA::FindCustomAd("feed"))->IsShown());
#else
    // A release has no fake adverts: the switch stays off.
    IAA::EnableDebugging();
    EXPECT_FALSE(IAA::IsDebugging());
#endif
}

TEST_F(AdvertsTest, CreateOperationsOnlySayTheNetworkMakesItsAdverts) {
    eng::LogCapture log;
    IAA::CreateRewardedVideoAd(false);
    IAA::CreateInterstitialAd();
    IAA::CreateBannerAd(IAA::BannerAdSize::MaxSizeBanner);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "HNUNION Create by android，Do not use Create Function"));
    // The text checked at Error level is the beginning of this one, so counting the shorter text
    // would take in these two lines as well.
    EXPECT_EQ(log.Count("HNUNION Create by android，Do not use Create Function, Just show"), 2);
    EXPECT_FALSE(IAA::RewardedVideoAdExists());
    EXPECT_FALSE(IAA::IsRewardedVideoError());
    EXPECT_FALSE(IAA::IsInterstitialAdError());
}

} // namespace
