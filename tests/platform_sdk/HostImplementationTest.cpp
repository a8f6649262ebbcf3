/*
 * Checks how the platform hosts answer the calls made through BR: the debugging host, which
 * simulates a platform, and the HNUnion host, which does nothing. Some tests start the whole layer
 * and go through BR, others build a host directly and look at its fields. Callbacks are bound to
 * an Owner component and count into local variables, so a test can tell apart success, failure and
 * no answer at all. The share-count calls go to the loopback server and are awaited by stepping
 * the engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "platform_sdk/BR.h"
#include "platform_sdk/DebugCanvas.h"
#include "platform_sdk/Impl/Debugging/Implementation.h"
#include "platform_sdk/Impl/HNUnion/Implementation.h"
#include "platform_sdk/RemoteConfig.h"
#include "tests/platform_sdk/LayerFixture.h"

namespace {

using namespace Brelith;
using eng::LogCapture;
using layertest::LayerTest;

// Has no behaviour; it exists to give callbacks an owner whose life the tests control.
class Owner : public eng::Component {};

// SetUp() creates the owner but does not start the layer. Tests that need an identity or the
// server's configuration call Start() themselves.
class HostTest : public LayerTest {
protected:
    void SetUp() override {
        LayerTest::SetUp();
        owner = eng::GameObject::Create("owner")->AddComponent<Owner>();
    }
    // The counter is captured by reference, so it has to outlive any call that could still run the
    // callback. The tests keep theirs as locals for their whole length.
    BR::Callback Count(int& n) { return BR::Callback(owner, [&n] { ++n; }); }
    // Steps the engine until the task is done and then hands on its result. It uses EXPECT because
    // an ASSERT would put a plain return into a function that may return a value.
    template <class T>
    auto Await(eng::Task<T> task) {
        EXPECT_TRUE(testsupport::StepUntil(*engine, [&] { return task.IsDone(); }));
        return task.Result();
    }
    Owner* owner = nullptr;
};

// The simulated operations fall into three kinds: answered during the call, remembered but
// unanswered, and unanswered without a trace. The counters show which is which, since fail stays
// at 0 throughout.
TEST_F(HostTest, SimulatedOperationsAnswerAsTheDebuggingHostDoes) {
    ASSERT_TRUE(Start());
    int ok = 0, fail = 0;

    EXPECT_FALSE(BR::HasAddedToDesktop().Result());
    BR::AddToDesktop(Count(ok), Count(fail));
    // No frame has run since the call, so this success came before AddToDesktop returned.
    EXPECT_EQ(ok, 1);
    EXPECT_TRUE(BR::HasAddedToDesktop().Result());

    BR::AddToFavorite(Count(ok), Count(fail));
    BR::FollowOfficialAccount(Count(ok), Count(fail));
    engine->RunFrames(5);
    EXPECT_EQ(ok, 2);  // the favourite request never answers; following does
    EXPECT_EQ(fail, 0);
    // The favourite is reported as added although its callback did not run, so code that needs to
    // know has to ask and not wait for onSuccess.
    EXPECT_TRUE(BR::HasAddedToFavorite().Result());
    EXPECT_TRUE(BR::HasFollowedOfficialAccount().Result());
    EXPECT_TRUE(BR::IsSideBarUsable().Result());
    EXPECT_EQ(BR::OS(), BR::RuntimeOS::Windows);

    // Never answered: recording, keyboard, session and privacy.
    BR::ShareRecording(Count(ok), Count(fail));
    BR::ShowKeyboard(Count(ok), Count(fail));
    BR::HideKeyboard(Count(ok), Count(fail));
    BR::CheckSession(Count(ok), Count(fail));
    BR::RequirePrivacyAuthorize(Count(ok), Count(fail));
    engine->RunFrames(5);
    EXPECT_EQ(ok, 2);
    EXPECT_EQ(fail, 0);
}

TEST_F(HostTest, SimulatedOperationsLogTheirLines) {
    ASSERT_TRUE(Start());
    // Opened after Start(), because the whole list of lines is compared below and start-up lines
    // would be part of it.
    LogCapture log;
    BR::StartRecording();
    BR::StopRecording();
    // Empty callbacks are accepted throughout this test.
    BR::ShareRecording({}, {});
    BR::ShowGameClubButton(1, 2, 3, 4);
    BR::HideGameClubButton();
    BR::SetLeaderboardScore(120, "level");
    BR::ShowLeaderboard(7, 1, 2, 300, 400);
    BR::HideLeaderboard();
    BR::FollowOfficialAccount({}, {});
    BR::AddToDesktop({}, {});
    BR::AddToFavorite({}, {});
    BR::NavigateToSideBar();
    BR::ShowToast("saved");
    BR::ShowLoading("wait", true);
    BR::HideLoading();
    BR::PullBack(1.5f);
    BR::ShowKeyboard({}, {});
    BR::HideKeyboard({}, {});
    BR::OnKeyboardComplete({});
    BR::CheckSession({}, {});
    BR::RequirePrivacyAuthorize({}, {});
    std::vector<std::string> lines;
    for (const auto& r : log.Records()) lines.push_back(r.message);
    // Compares the complete list in order, so an extra, missing or moved line fails as well.
    // Values have a fixed form: the boolean is written True, and 1.5 appears as 1.50.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "[BR] StartRecording: doing nothing.",
                         "[BR] StopRecording: doing nothing.",
                         "[BR] ShareRecording: doing nothing.",
                         "[BR] ShowGameClubButton: doing nothing.",
                         "[BR] HideGameClubButton: doing nothing.",
                         "[BR] SetLeaderboardScore: level 120",
                         "[BR] ShowLeaderboard: texture : 7 x : 1 y : 2 width : 300 height : 400",
                         "[BR] HideLeaderboard",
                         "[BR] FollowOfficialAccount: doing nothing",
                         "[BR] AddToDesktop: doing nothing",
                         "[BR] AddToFavorite: doing nothing.",
                         "[BR] Navigate to sidebar.",
                         "[BR] ShowToast: saved",
                         "[BR] ShowLoading: wait True",
                         "[BR] HideLoading",
                         "[BR] PullBack 1.50 doing noting.",
                         "[BR] ShowKeyboard.",
                         "[BR] HideKeyboard.",
                         "[BR] OnKeyboardComplete.",
                         "[BR] CheckSession.",
                         "[BR] RequirePrivacyAuthorize.",
                     }));
}

TEST_F(HostTest, CallbacksWhoseOwnerIsGoneNeverRun) {
    ASSERT_TRUE(Start());
    int ok = 0;
    Owner* gone = eng::GameObject::Create("gone")->AddComponent<Owner>();
    // The callback is made while its owner is alive and kept beyond the owner's destruction, as
    // happens when an object goes away during a request.
    BR::Callback late(gone, [&ok] { ++ok; });
    eng::DestroyImmediate(&gone->gameObject());
    // With a live owner AddToDesktop answers during the call, so the zero below is due to the
    // destroyed owner and not to a missing answer.
    BR::AddToDesktop(late, {});
    BR::FollowOfficialAccount(late, {});
    EXPECT_EQ(ok, 0);
}

// The debug canvas stands in for the platform's share dialog. Without one the first share gets no
// answer of either kind: ok is checked right after it, and the final check that fail is 0 covers
// it too.
TEST_F(HostTest, ShareSucceedsThroughTheDebugCanvasAndNotWithoutIt) {
    ASSERT_TRUE(Start());
    int ok = 0, fail = 0;
    BR::Share("title", "img.png", "q=1", "menu", Count(ok), Count(fail));
    EXPECT_EQ(ok, 0);
    eng::GameObject::Create("DebugCanvas")->AddComponent<DebugCanvas>();
    ASSERT_NE(DebugCanvas::Instance(), nullptr);
    BR::Share("title", "img.png", "q=1", "menu", Count(ok), Count(fail));
    // The overload with a template id and a description. It has no onSuccess to count, which is
    // why ok stays at 1 after two shares through the canvas.
    BR::Share("tpl", "title", "desc", "img.png", "q=1", "menu", {}, Count(fail));  // no onSuccess: still fine
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(fail, 0);
}

// Handlers registered before the value is known are kept and run on each later set, so two open
// ids give two calls.
TEST_F(HostTest, IdentitySettersLogMaskOrNameAndRunTheirListsEveryTime) {
    Impl::Debugging::Implementation host;
    int openIds = 0, sources = 0, early = 0;
    host.OnGetOpenId(Count(openIds));
    host.OnGetUserSource(Count(sources));
    LogCapture log;
    host.SetOpenId("0123456789abcdef0123");
    host.SetOpenId("fedcba9876543210fedc");
    EXPECT_EQ(openIds, 2);
    host.SetUserSource(BR::UserSourceEnum::Natural);
    host.SetClickId("click-1");
    // Setting the click id afterwards does not run the user-source handlers; the count of 1 comes
    // from SetUserSource.
    EXPECT_EQ(sources, 1);
    EXPECT_TRUE(log.Contains("[BR] SetUserSource: Natural"));
    EXPECT_TRUE(log.Contains("[BR] SetClickId: click-1"));
    // The open id is cut to its first 4 characters and its length, while the user source and the
    // click id are logged in full.
    EXPECT_TRUE(log.Contains("[BR] SetOpenId: 0123...(20 chars)"));
    // Known values run a new handler at once instead of keeping it.
    host.OnGetOpenId(Count(early));
    EXPECT_EQ(early, 1);
    // Tells the two kinds of handler apart: the one kept from the start goes from 2 to 3, the one
    // that ran on registration stays at 1.
    host.SetOpenId("again-0123456789abcdef");
    EXPECT_EQ(early, 1);
    EXPECT_EQ(openIds, 3);
    // The session-key list never runs on registration.
    int keys = 0;
    // Kept in a variable because removing a handler takes the same callback that was registered.
    BR::Callback keyHandler = Count(keys);
    host.OnGetSessionKey(keyHandler);
    EXPECT_EQ(keys, 0);
    host.SetSessionKey("k");
    host.OffGetSessionKey(keyHandler);
    host.SetSessionKey("k2");
    // The first key counted 1; the second was set after the removal and added nothing.
    EXPECT_EQ(keys, 1);
}

TEST_F(HostTest, LaunchSourceHandlersRunAtOnceOnlyWhenTheLaunchCameThatWay) {
    Impl::Debugging::Implementation host;
    int sidebar = 0, desktop = 0;
    std::string from;
    host.OnEnterFromSidebar(Count(sidebar));
    // The flag has to be set before the handler is registered, since it is at registration that a
    // launch already known runs it.
    host.IsFromDesktop = true;
    host.OnEnterFromDesktop(Count(desktop));
    host.IsFromShare = true;
    host.FromShareQuery = {{"share", "x"}};
    host.OnEnterFromShare(BR::QueryCallback(owner, [&](const std::map<std::string, std::string>& q) {
        from = q.at("share");
    }));
    EXPECT_EQ(sidebar, 0);
    EXPECT_EQ(desktop, 1);
    EXPECT_EQ(from, "x");
    // Both lists hold their handler, including the desktop one that has already run. This differs
    // from the open-id handlers, which are not kept once they have run on registration.
    EXPECT_EQ(host.onEnterFromSidebar.Count(), 1u);
    EXPECT_EQ(host.onEnterFromDesktop.Count(), 1u);
}

TEST_F(HostTest, MessageSubscriptionsLiveInMemory) {
    Impl::Debugging::Implementation host;
    EXPECT_FALSE(host.IsMessageSubscribed({}).Result());
    EXPECT_FALSE(host.IsMessageSubscribed({"a"}).Result());
    EXPECT_TRUE(host.SubscribeMessage({"a", "b", "a"}).Result());
    // Three entries for {"a", "b", "a"}: repeats are stored as they come and not merged.
    EXPECT_EQ(host.subscribedMessages.size(), 3u);
    // One match is enough: "z" was not subscribed, "b" was.
    EXPECT_TRUE(host.IsMessageSubscribed({"z", "b"}).Result());
    // An empty list has nothing to match, so the answer stays false even with subscriptions
    // present.
    EXPECT_FALSE(host.IsMessageSubscribed({}).Result());
}

TEST_F(HostTest, LocalLoginNeedsBothReportsAndAStoredOpenId) {
    struct Case {
        bool force, configForce;
        int active, conversion;
        const char* openId;
        bool result;
    };
    // The first case meets all conditions. Each later one changes a single input, so its failure
    // can be traced to that input.
    const std::vector<Case> cases = {
        {false, false, 1, 1, "stored-open-id-0123456789", true},
        {true, false, 1, 1, "stored-open-id-0123456789", false},
        {false, true, 1, 1, "stored-open-id-0123456789", false},
        {false, false, 0, 1, "stored-open-id-0123456789", false},
        {false, false, 1, 0, "stored-open-id-0123456789", false},
        {false, false, 1, 1, "", false},
    };
    for (const auto& c : cases) {
        // A new host for each case, so an open id taken over by the successful first case cannot
        // show up in the later ones.
        Impl::Debugging::Implementation host;
        // The configuration and the stored preferences outlive the host, so all of them are
        // written again on each pass.
        RemoteConfig::Instance().forceLogin = c.configForce;
        eng::Prefs::SetInt("BR.IsActiveReported", c.active);
        eng::Prefs::SetInt("BR.IsConversionReported", c.conversion);
        eng::Prefs::SetString("BR.OpenId", c.openId);
        eng::Prefs::SetString("BR.SessionKey", "stored-session-key");
        LogCapture log;
        EXPECT_EQ(host.LoginLocally(c.force), c.result);
        // The line shows the flag from the configuration and not the argument: the second case
        // passes true and still logs False.
        EXPECT_TRUE(log.Contains(std::string("[BR] LoginLocally: ForceLogin = ") + (c.configForce ? "True" : "False")));
        EXPECT_EQ(host.OpenId, c.result ? c.openId : "");
        // The session key is stored in all cases but is taken over only together with the open id,
        // so a refused login leaves both empty.
        EXPECT_EQ(host.SessionKey, c.result ? "stored-session-key" : "");
    }
}

TEST_F(HostTest, ShareCountAsksTheStorageServiceWithEncodedValues) {
    ASSERT_TRUE(Start());
    // Contains '&', '=' and '#', which would end the value, or the whole query, if they were sent
    // unescaped.
    BR::SetOpenId("open&id=1#x");
    server.Reply("/storage/share-count", {.body = R"({"errCode":0,"errMsg":"","data":{"daily":2,"lifeTime":9}})"});
    int ok = 0, fail = 0;
    LogCapture log;
    Await(BR::Implementation()->GetShareCount(Count(ok), Count(fail)));
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(BR::DailyShareCount(), 2);
    EXPECT_EQ(BR::LifeTimeShareCount(), 9);
    EXPECT_TRUE(layertest::HasLineStarting(log, eng::LogLevel::Info, "[BR] Got share count: "));
    auto req = server.Requests().back();
    EXPECT_EQ(req.method, "GET");
    EXPECT_EQ(req.path, "/storage/share-count");
    // The id arrives as one value: '&' became %26, '=' %3D and '#' %23.
    EXPECT_EQ(req.query, "appId=ct-demo-app-0001&openId=open%26id%3D1%23x");

    for (const char* reply : {R"({"errCode":3,"errMsg":"no"})", "<html>oops</html>"}) {
        server.Reply("/storage/share-count", {.body = reply});
        Await(BR::Implementation()->GetShareCount(Count(ok), Count(fail)));
    }
    // The body claims success and a count of 5, so the check for 2 below shows that a bad status
    // keeps it from being used.
    server.Reply("/storage/share-count", {.status = 500, .body = R"({"errCode":0,"data":{"daily":5,"lifeTime":5}})"});
    Await(BR::Implementation()->GetShareCount(Count(ok), Count(fail)));
    EXPECT_EQ(ok, 1);
    // One failure each for the error record, the unreadable body and the 500.
    EXPECT_EQ(fail, 3);
    // A failed request leaves the last good count in place.
    EXPECT_EQ(BR::DailyShareCount(), 2);
}

TEST_F(HostTest, ShareEnterIsReportedUnlessTheShareIsOurOwn) {
    ASSERT_TRUE(Start());
    server.Reply("/storage/share-count", {.body = R"({"errCode":0,"errMsg":""})"});
    LogCapture log;
    // The argument is the query of the share that launched the game, as JSON text. Its "from" is
    // the open id of the player who shared, and it decides whether a report is sent.
    Await(BR::Implementation()->ReportEnterFromShare(R"({"from":"other-player-open-id-42"})"));
    ASSERT_EQ(server.RequestCount(), 2u);  // the configuration, then the report
    auto req = server.Requests().back();
    EXPECT_EQ(req.method, "POST");
    EXPECT_EQ(req.Header("Content-Type"), "application/json");
    EXPECT_EQ(req.body, eng::ToJsonText(eng::Json{
                            {"appId", "ct-demo-app-0001"}, {"openId", BR::OpenId()}, {"from", "other-player-open-id-42"}}));
    EXPECT_TRUE(log.Contains("[BR] Reporting enter from share though api."));
    // "other-player-open-id-42" has 23 characters, and the log shows the first 4 and that length.
    EXPECT_TRUE(log.Contains("[BR] Share enter reported: othe...(23 chars)"));

    Await(BR::Implementation()->ReportEnterFromShare("{\"from\":\"" + BR::OpenId() + "\"}"));
    Await(BR::Implementation()->ReportEnterFromShare("not json"));
    // Still the two requests from before: neither the player's own share nor a query that is not
    // JSON is reported.
    EXPECT_EQ(server.RequestCount(), 2u);
    EXPECT_TRUE(log.Contains("[BR] ReportEnterFromShare: this share is created by current user, doing nothing."));
    EXPECT_TRUE(log.Contains("[BR] Bad share query: not json"));

    server.Reply("/storage/share-count", {.body = R"({"errCode":7,"errMsg":"bad"})"});
    Await(BR::Implementation()->ReportEnterFromShare(R"({"from":"other-player-open-id-42"})"));
    // On failure the reply's text is logged whole, but the sharer's id stays shortened.
    EXPECT_TRUE(log.Contains(R"([BR] Failed to report share enter: othe...(23 chars), {"errCode":7,"errMsg":"bad"})"));
}

TEST_F(HostTest, HNUnionHostDoesNothingAndNeverInitialises) {
    Impl::HNUnion::Implementation host;
    int ok = 0;
    Owner* o = owner;
    eng::RoutineHandle h = engine->Routines().Start(host.Init(), nullptr);
    // Done directly after Start, without a frame being run. Being finished does not mean being
    // ready: IsInitialized stays false.
    EXPECT_TRUE(h.IsDone());
    EXPECT_FALSE(host.IsInitialized);
    EXPECT_TRUE(engine->Routines().Start(host.Login(true), nullptr).IsDone());
    // Success and failure both raise the same counter, so the zero below shows that neither was
    // called.
    host.AddToDesktop(BR::Callback(o, [&] { ++ok; }), BR::Callback(o, [&] { ++ok; }));
    host.FollowOfficialAccount(BR::Callback(o, [&] { ++ok; }), {});
    EXPECT_EQ(ok, 0);
    EXPECT_FALSE(host.HasAddedToDesktop().Result());
    EXPECT_FALSE(host.HasAddedToFavorite().Result());
    EXPECT_FALSE(host.HasFollowedOfficialAccount().Result());
    EXPECT_FALSE(host.IsSideBarUsable().Result());
    // The task is already complete even though no score is set, so a caller that awaits it is not
    // left hanging.
    EXPECT_TRUE(host.SetLeaderboardScore(1, "x").IsDone());
}

} // namespace
