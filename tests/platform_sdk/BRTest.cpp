#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "platform_sdk/BR.h"
#include "platform_sdk/DebuggingFeatures.h"
#if CASETOWN_DEBUG_TOOLS
#include "platform_sdk/debug/DebuggingUI.h"
#endif
#include "platform_sdk/Impl/AbstractImplementation.h"
#include "platform_sdk/RemoteConfig.h"
#include "tests/platform_sdk/LayerFixture.h"

namespace {

using namespace Brelith;
using eng::LogCapture;
using layertest::LayerTest;

const std::regex kGuid("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");

// An engine object that owns callbacks in a test.
class Owner : public eng::Component {};

Owner* MakeOwner(const char* name = "owner") { return eng::GameObject::Create(name)->AddComponent<Owner>(); }

class BRTest : public LayerTest {};

TEST_F(BRTest, InitRunsItsStepsInOrderAndEndsInitialised) {
    server.Reply(layertest::kConfigPath, {.body = R"({"appId":"ct-demo-app-0001","logLevel":2})"});
    LogCapture log;
    ASSERT_TRUE(Start());
    EXPECT_TRUE(BR::IsInitialized());
    layertest::ExpectInOrder(log, {
        "[DebuggingFeatures] RunDebugIaaTracking: not debugging IAA tracking.",
#if CASETOWN_DEBUG_TOOLS
        "[DebuggingFeatures] RunClearData: do not clear data.",
#endif
        "[BR] Init",
        "[BR] SetupLoginDays: 03/10/2026 0",
        "[BR] AppId=ct-demo-app-0001 AppVersion=debug",
        "[BR] SetOS: Windows",
        "[IAA.Tracking] HandleTrackingParams",
        std::string("[RemoteConfig] Load: ") + server.Url(layertest::kConfigPath),
        "[RemoteConfig] RemoteConfig loaded: ",
        "[IAP] Init",
        "[BR] SetClickId: ",
        "[BR] SetTelnId: ",
        "[IAA.Tracking] track event: active",
        "[BR] initialized for debugging.",
#if CASETOWN_DEBUG_TOOLS
        "[DebuggingUI] Enable",
#endif
    });
    EXPECT_EQ(RemoteConfig::Instance().logLevel, 2);
    EXPECT_EQ(BR::Host(), BR::RuntimeHost::Debugging);
    EXPECT_EQ(BR::Env(), BR::RuntimeEnv::Develop);
    EXPECT_EQ(BR::OS(), BR::RuntimeOS::Windows);
    EXPECT_EQ(BR::AppId(), layertest::kAppId);
    EXPECT_EQ(BR::AppVersion(), "debug");
    EXPECT_TRUE(std::regex_match(BR::ClickId(), kGuid));
    EXPECT_TRUE(std::regex_match(BR::TelnId(), kGuid));
    EXPECT_NE(BR::ClickId(), BR::TelnId());
    EXPECT_EQ(server.RequestCount(), 1u);
}

TEST_F(BRTest, OfflineStartEndsFastOnTheResourceValues) {
    const int closed = testsupport::LoopbackServer::ClosedPort();
    EndpointSettings::UseForTests(EndpointSettings::Loopback("http://127.0.0.1:" + std::to_string(closed)));
    const auto began = std::chrono::steady_clock::now();
    ASSERT_TRUE(Start(5));
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(3));
    EXPECT_TRUE(BR::IsInitialized());
    EXPECT_EQ(RemoteConfig::Instance().GetCustomInt("SaveInterval", 0), 1200);
}

TEST_F(BRTest, SecondInitWhileOneRunsOrAfterEndsAtOnce) {
    LogCapture log;
    eng::RoutineHandle first = engine->Routines().Start(BR::Init(), nullptr);
    eng::RoutineHandle second = engine->Routines().Start(BR::Init(), nullptr);
    EXPECT_FALSE(first.IsDone());
    EXPECT_TRUE(second.IsDone());
    ASSERT_TRUE(testsupport::StepUntil(*engine, [&] { return first.IsDone(); }));
    eng::RoutineHandle third = engine->Routines().Start(BR::Init(), nullptr);
    EXPECT_TRUE(third.IsDone());
    EXPECT_EQ(log.Count("[BR] Init"), 1);
}

TEST_F(BRTest, OnInitializeRunsQueuedHandlersOnceInOrderAndLateOnesAtOnce) {
    std::vector<std::string> ran;
    Owner* owner = MakeOwner();
    Owner* gone = MakeOwner("gone");
    BR::OnInitialize(owner, [&] { ran.push_back("first"); });
    BR::OnInitialize(gone, [&] { ran.push_back("gone"); });
    BR::OnInitialize(owner, [&] { ran.push_back("second"); });
    eng::DestroyImmediate(&gone->gameObject());

    eng::RoutineHandle start = engine->Routines().Start(BR::Init(), nullptr);
    ASSERT_TRUE(testsupport::StepUntil(*engine, [] { return BR::IsInitialized(); }));
    // Initialised while the start still runs: a handler given now runs before
    // the call returns, the queued ones only at the end.
    EXPECT_FALSE(start.IsDone());
    BR::OnInitialize(owner, [&] { ran.push_back("during"); });
    EXPECT_EQ(ran, (std::vector<std::string>{"during"}));
    ASSERT_TRUE(testsupport::StepUntil(*engine, [&] { return start.IsDone(); }));
    EXPECT_EQ(ran, (std::vector<std::string>{"during", "first", "second"}));

    BR::OnInitialize(owner, [&] { ran.push_back("after"); });
    engine->RunFrames(3);
    EXPECT_EQ(ran, (std::vector<std::string>{"during", "first", "second", "after"}));
}

TEST_F(BRTest, StartSurvivesTheCallerThatStartedIt) {
    Owner* boot = MakeOwner("boot");
    boot->StartRoutine(BR::Init());
    engine->Step();
    eng::DestroyImmediate(&boot->gameObject());
    ASSERT_TRUE(testsupport::StepUntil(*engine, [] { return BR::IsInitialized(); }));
}

TEST_F(BRTest, IdentityIsMadeOnceAndKeptOnLaterStarts) {
    ASSERT_TRUE(Start());
    const std::string userId = BR::UserId(), openId = BR::OpenId(), sessionKey = BR::SessionKey();
    EXPECT_TRUE(std::regex_match(userId, kGuid));
    EXPECT_TRUE(std::regex_match(openId, kGuid));
    EXPECT_TRUE(std::regex_match(sessionKey, kGuid));
    EXPECT_TRUE(BR::IsLoggedIn());
    EXPECT_EQ(eng::Prefs::GetString("BR.UserId"), userId);
    EXPECT_EQ(eng::Prefs::GetString("BR.OpenId"), openId);
    EXPECT_EQ(eng::Prefs::GetString("BR.SessionKey"), sessionKey);

    ASSERT_TRUE(Restart());
    EXPECT_EQ(BR::UserId(), userId);
    EXPECT_EQ(BR::OpenId(), openId);
    EXPECT_EQ(BR::SessionKey(), sessionKey);
    EXPECT_FALSE(eng::Prefs::HasKey("SessionId"));
}

TEST_F(BRTest, SessionKeyWrittenTheOldWayIsTakenOnceAndMoved) {
    eng::Prefs::SetString("SessionId", "old-session-key-0123456789");
    ASSERT_TRUE(Start());
    EXPECT_EQ(BR::SessionKey(), "old-session-key-0123456789");
    EXPECT_EQ(eng::Prefs::GetString("BR.SessionKey"), "old-session-key-0123456789");
    EXPECT_FALSE(eng::Prefs::HasKey("SessionId"));
    ASSERT_TRUE(Restart());
    EXPECT_EQ(BR::SessionKey(), "old-session-key-0123456789");
}

TEST_F(BRTest, OpenIdAndSessionKeyNeverReachTheLogInClear) {
    LogCapture log;
    ASSERT_TRUE(Start());
    BR::SetOpenId("f00dfeed-1234-4abc-8def-0123456789ab");
    BR::SetSessionKey("5e55104e-key0-4abc-8def-0123456789ab");
    eng::Prefs::SetInt("BR.IsActiveReported", 1);
    eng::Prefs::SetInt("BR.IsConversionReported", 1);
    EXPECT_TRUE(BR::Implementation()->LoginLocally(false));
    const std::vector<std::string> secrets = {BR::OpenId(), BR::SessionKey(), "f00dfeed-1234-4abc-8def-0123456789ab",
                                              "5e55104e-key0-4abc-8def-0123456789ab"};
    for (const auto& r : log.Records())
        for (const auto& s : secrets) {
            if (!s.empty()) {
                EXPECT_EQ(r.message.find(s), std::string::npos) << r.message;
            }
        }
    EXPECT_TRUE(log.Contains("[BR] SetOpenId: f00d...(36 chars)"));
}

TEST_F(BRTest, LoginDaysCountWholeDaysSinceTheFirstStart) {
    struct Case {
        int y1;
        unsigned m1, d1;
        int h1;
        int y2;
        unsigned m2, d2;
        int h2;
        int64_t days;
        const char* stored;
    };
    const std::vector<Case> cases = {
        {2026, 3, 10, 9, 2026, 3, 10, 23, 0, "03/10/2026"},
        {2026, 3, 10, 23, 2026, 3, 11, 0, 1, "03/10/2026"},
        {2026, 12, 31, 12, 2027, 1, 1, 8, 1, "12/31/2026"},
        {2024, 2, 28, 12, 2024, 3, 1, 8, 2, "02/28/2024"},
        {2026, 3, 12, 9, 2026, 3, 10, 9, 0, "03/12/2026"},  // the clock set back
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        eng::Prefs::DeleteAll();
        SetNow(c.y1, c.m1, c.d1, c.h1);
        ASSERT_TRUE(Restart());
        EXPECT_EQ(BR::LoginDays(), 0);
        EXPECT_EQ(eng::Prefs::GetString("BR.FistLoginDay"), c.stored);
        SetNow(c.y2, c.m2, c.d2, c.h2);
        ASSERT_TRUE(Restart());
        EXPECT_EQ(BR::LoginDays(), c.days);
        EXPECT_EQ(BR::FirstLoginDay(), DateTime(c.y1, static_cast<int>(c.m1), static_cast<int>(c.d1)));
        EXPECT_EQ(eng::Prefs::GetString("BR.FistLoginDay"), c.stored);
    }
}

TEST_F(BRTest, LegacyFirstLoginInstantMigratesAtUtcPlusEight) {
    struct Case {
        const char* legacy;
        const char* stored;
        int64_t days;  // on 2026-03-10
    };
    const std::vector<Case> cases = {
        {"1699977599", "11/14/2023", 847},  // 2023-11-14 15:59:59 UTC is 23:59:59 at UTC+8
        {"1699977600", "11/15/2023", 846},
        {"not-a-number", "03/10/2026", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.legacy);
        eng::Prefs::DeleteAll();
        eng::Prefs::SetString("Analytics.FistLoginDay", c.legacy);
        LogCapture log;
        ASSERT_TRUE(Restart());
        EXPECT_EQ(eng::Prefs::GetString("BR.FistLoginDay"), c.stored);
        EXPECT_FALSE(eng::Prefs::HasKey("Analytics.FistLoginDay"));
        EXPECT_EQ(BR::LoginDays(), c.days);
        EXPECT_TRUE(log.Contains(std::string("[BR] SetupLoginDays: ") + c.stored + " " + std::to_string(c.days)));
    }
}

TEST_F(BRTest, UnreadableStoredFirstDayBecomesToday) {
    for (const char* bad : {"2026-03-01", "13/01/2026", "02/30/2026", "3/4", "yesterday"}) {
        SCOPED_TRACE(bad);
        eng::Prefs::SetString("BR.FistLoginDay", bad);
        ASSERT_TRUE(Restart());
        EXPECT_EQ(eng::Prefs::GetString("BR.FistLoginDay"), "03/10/2026");
        EXPECT_EQ(BR::LoginDays(), 0);
    }
    eng::Prefs::SetString("BR.FistLoginDay", "3/4/2026");  // written without leading zeros
    ASSERT_TRUE(Restart());
    EXPECT_EQ(BR::LoginDays(), 6);
}

#if CASETOWN_DEBUG_TOOLS
TEST_F(BRTest, DebugSwitchesActOnTheNextStartOnly) {
    ASSERT_TRUE(Start());
    const std::string firstUser = BR::UserId();
    DebuggingFeatures::DebugIaaTracking("tel-debug-7");

    LogCapture log;
    ASSERT_TRUE(Restart());
    EXPECT_TRUE(DebuggingFeatures::IsDebuggingIaaTracking());
    EXPECT_EQ(BR::TelnId(), "tel-debug-7");
    EXPECT_EQ(BR::ClickId(), "debugging-click-id");
    EXPECT_EQ(BR::UserSource(), BR::UserSourceEnum::Advertisement);
    EXPECT_TRUE(log.Contains("[DebuggingFeatures] RunDebugIaaTracking: debugging IAA tracking with telnId: tel-debug-7."));
    EXPECT_TRUE(log.Contains("[IAA.Tracking] Debugging IAA tracking."));
    EXPECT_EQ(BR::UserId(), firstUser);

    DebuggingFeatures::ClearData();
    ASSERT_TRUE(Restart());
    EXPECT_FALSE(DebuggingFeatures::IsDebuggingIaaTracking());
    EXPECT_NE(BR::TelnId(), "tel-debug-7");
    EXPECT_NE(BR::UserId(), firstUser);
    EXPECT_TRUE(std::regex_match(BR::UserId(), kGuid));
    EXPECT_FALSE(eng::Prefs::HasKey("Debug.ClearData"));
}

TEST_F(BRTest, DebugPanelFollowsTheConfiguration) {
    RemoteConfig::Instance().disableDebuggingFeatures = true;
    LogCapture log;
    ASSERT_TRUE(Start());
    EXPECT_FALSE(log.Contains("[DebuggingUI] Enable"));
    EXPECT_FALSE(DebuggingUI::IsEnabled());
    ASSERT_TRUE(Restart());
    EXPECT_TRUE(DebuggingUI::IsEnabled());
}

TEST_F(BRTest, ThePanelsButtonsSetTheSwitchesAndSendTheTestOrder) {
    ASSERT_TRUE(Start());
    DebuggingUI* ui = DebuggingUI::instance();
    ASSERT_NE(ui, nullptr);
    EXPECT_FALSE(ui->container->activeSelf());
    ui->telnId->SetText("tel-typed");
    ui->DebugIaaTracking();
    EXPECT_EQ(eng::Prefs::GetInt(DebuggingFeatures::KeyDebugIaaTracking, 0), 1);
    EXPECT_EQ(eng::Prefs::GetString(DebuggingFeatures::KeyDebugTelnId, ""), "tel-typed");
    LogCapture log;
    ui->TestTrackingOrder();
    layertest::ExpectInOrder(log, {"[DebuggingFeatures] Test tracking order.",
                                   "[IAP.Tracking.Debugging] TrackOrder: doing nothing"});
    EXPECT_EQ(log.Count(BR::OpenId()), 0);
    ui->ClearData();
    EXPECT_EQ(eng::Prefs::GetInt(DebuggingFeatures::KeyClearData, 0), 1);
    ASSERT_TRUE(Restart());
    EXPECT_FALSE(eng::Prefs::HasKey(DebuggingFeatures::KeyClearData));
    EXPECT_FALSE(eng::Prefs::HasKey(DebuggingFeatures::KeyDebugTelnId));
}

#endif

TEST_F(BRTest, TheShowAndHideListsAreWhatOnShowAndOnHideAddTo) {
    EXPECT_EQ(BR::OnAppShow(), nullptr);
    EXPECT_EQ(BR::OnAppHide(), nullptr);
    ASSERT_TRUE(Start());
    ASSERT_NE(BR::OnAppShow(), nullptr);
    ASSERT_NE(BR::OnAppHide(), nullptr);
    auto* owner = eng::GameObject::Create("owner");
    int shown = 0, hidden = 0;
    const BR::Callback onShow(owner, [&] { ++shown; });
    BR::OnShow(onShow);
    BR::OnHide(BR::Callback(owner, [&] { ++hidden; }));
    BR::OnAppShow()->Invoke();
    BR::OnAppHide()->Invoke();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 1);
    BR::OffShow(onShow);
    BR::OnAppShow()->Invoke();
    EXPECT_EQ(shown, 1);
}

TEST_F(BRTest, TheRemoteLoadPathIsTheEndpointSetting) {
    EXPECT_EQ(AddressableParams::RemoteLoadPath(), EndpointSettings::Current().remoteLoadPath);
    EXPECT_EQ(AddressableParams::RemoteLoadPath(), server.BaseUrl() + "/cdn-primary/Casetown/Stark/WebGL/20260310-090000");
    EndpointSettings::Reset();
    EXPECT_EQ(AddressableParams::RemoteLoadPath(), "https://cdn-amber.example.com/Casetown/Stark/WebGL/20260310-090000");
}

TEST_F(BRTest, CompareVersionPadsMissingPartsAsZeroFromTheLeft) {
    struct Case {
        const char* a;
        const char* b;
        int result;
    };
    const std::vector<Case> cases = {
        {"1.2", "1.2.0", 0},   {"1.2.0", "1.2", 0},     {"2", "1.9", 1},      {"1.9", "2", -1},
        {"1.2.1", "1.2", 1},   {"1.0", "1.0.0.1", -1},  {"1.10", "1.9", 1},   {"1.2.3", "1.2.3", 0},
        {"1.a", "1.b", 0},     {"1.a.3", "1.b.2", 1},   {"0.9", "1", -1},     {"", "", 0},
        {"10.0.0", "9.99", 1}, {"1. 2", "1.2", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(BR::CompareVersion(c.a, c.b), c.result) << c.a << " vs " << c.b;
}

TEST_F(BRTest, ReadsBeforeInitAreEmptyAndOperationsAreRefused) {
    EXPECT_FALSE(BR::IsInitialized());
    EXPECT_EQ(BR::OpenId(), "");
    EXPECT_EQ(BR::AppId(), "");
    EXPECT_EQ(BR::LoginDays(), 0);
    LogCapture log;
    BR::AddToDesktop({}, {});
    EXPECT_TRUE(log.Contains("[BR] AddToDesktop called before Init: ignored"));
    EXPECT_FALSE(BR::IsSideBarUsable().Result());
}

} // namespace
