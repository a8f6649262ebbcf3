// The active report of an advertised user against a loopback attribution
// service: the body and its key order, when nothing is reported, the ids kept
// under the older keys, the debug ids of the remote configuration, and what
// the log shows of the open id.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "platform_sdk/BR.h"
#include "platform_sdk/Impl/AbstractImplementation.h"
#include "platform_sdk/MediaAttribution.h"
#include "platform_sdk/RemoteConfig.h"
#include "tests/platform_sdk/LayerFixture.h"

namespace {

using namespace Brelith;
using Brelith::MediaAttribution::Attribution;
using eng::LogCapture;

constexpr const char* kActivePath = "/attribution/api/douyin/trackActive";

class AttributionTest : public layertest::LayerTest {
protected:
    bool Report(eng::Task<> task) { return testsupport::StepUntil(*engine, [&] { return task.IsDone(); }); }
    void SetCustom(const std::string& key, const std::string& value) {
        RemoteConfig::Instance().customData.push_back({key, value});
        RemoteConfig::Instance().RebuildCustomDataMap();
    }
};

TEST_F(AttributionTest, TheActiveReportPostsTheFourIdsAndTheSystemInOrder) {
    ASSERT_TRUE(Start());
    server.Reply(kActivePath, {.body = R"({"errCode":0})"});
    eng::Prefs::SetString(Attribution::KeyTelnId, "tel-1");
    eng::Prefs::SetString(Attribution::KeyClickId, "click-1");
    const std::string openId = BR::OpenId();
    LogCapture log;
    server.ClearRequests();
    ASSERT_TRUE(Report(Attribution::AutoSetup()));
    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(requests[0].body, R"({"appId":"ct-demo-app-0001","openId":")" + openId +
                                    R"(","os":"Windows","telnId":"tel-1","clickId":"click-1"})");
    EXPECT_TRUE(log.Contains("[Attribution] DetermineCanReport: canReport = True"));
    EXPECT_TRUE(log.Contains("[Attribution] Reported active successfully."));
    EXPECT_EQ(log.Count(openId), 0);
}

TEST_F(AttributionTest, WithoutAllFourIdsNothingIsPosted) {
    ASSERT_TRUE(Start());
    struct Case {
        const char* what;
        std::string appId, openId, telnId, clickId;
    };
    const std::vector<Case> cases = {
        {"no click id", "app", "open", "tel", ""},
        {"no channel id", "app", "open", "", "click"},
        {"no open id", "app", "", "tel", "click"},
        {"no app id", "", "open", "tel", "click"},
    };
    server.ClearRequests();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        ASSERT_TRUE(Report(Attribution::Init(c.appId, c.openId, c.telnId, c.clickId, "Android")));
        EXPECT_FALSE(Attribution::canReport());
        EXPECT_TRUE(log.Contains("[Attribution] DetermineCanReport: canReport = False"));
    }
    Frames(5);
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(AttributionTest, IdsUnderTheOlderKeysMoveToTheNewOnes) {
    ASSERT_TRUE(Start());
    eng::Prefs::SetString(Attribution::OldKeyTelnId, "old-tel");
    EXPECT_EQ(Attribution::GetData("telnId", Attribution::KeyTelnId, Attribution::OldKeyTelnId), "old-tel");
    EXPECT_EQ(eng::Prefs::GetString(Attribution::KeyTelnId), "old-tel");
    // Nothing under either key: nothing is stored.
    EXPECT_EQ(Attribution::GetData("clickId", Attribution::KeyClickId, Attribution::OldKeyClickId), "");
    EXPECT_FALSE(eng::Prefs::HasKey(Attribution::KeyClickId));
    // The new key wins over the old one.
    eng::Prefs::SetString(Attribution::KeyTelnId, "new-tel");
    EXPECT_EQ(Attribution::GetData("telnId", Attribution::KeyTelnId, Attribution::OldKeyTelnId), "new-tel");
}

TEST_F(AttributionTest, TheConfigurationsDebugIdsApplyOutsideReleasesOnly) {
    ASSERT_TRUE(Start());
    server.Reply(kActivePath, {.body = R"({"errCode":0})"});
    SetCustom(Attribution::ConfigKeyDebugAttribution, "TRUE");
    SetCustom(Attribution::ConfigKeyTelnIdForDebug, "dbg-tel");
    SetCustom(Attribution::ConfigKeyClickIdForDebug, "dbg-click");
    EXPECT_FALSE(Attribution::UseNewAttribution());
    SetCustom(Attribution::ConfigKeyUseNewAttribution, "1");
    EXPECT_TRUE(Attribution::UseNewAttribution());
    LogCapture log;
    ASSERT_TRUE(Report(Attribution::Init("app", "open", "", "", "Windows")));
    EXPECT_EQ(Attribution::telnId(), "dbg-tel");
    EXPECT_EQ(Attribution::clickId(), "dbg-click");
    EXPECT_TRUE(log.Contains("[Attribution] Debugging setup: telnId=dbg-tel, clickId=dbg-click"));

    BR::Implementation()->Env = BR::RuntimeEnv::Release;
    ASSERT_TRUE(Report(Attribution::Init("app", "open", "", "", "Windows")));
    EXPECT_EQ(Attribution::telnId(), "");
    EXPECT_TRUE(log.Contains("[Attribution] Debugging not allowed in production environment."));
}

TEST_F(AttributionTest, ARefusedReportIsAnErrorLineWithoutTheOpenId) {
    ASSERT_TRUE(Start());
    server.Reply(kActivePath, {.status = 500, .body = "busy"});
    LogCapture log;
    ASSERT_TRUE(Report(Attribution::Init("app", "0123456789abcdef0123456789", "tel", "click", "Windows")));
    EXPECT_TRUE(layertest::HasLineStarting(log, eng::LogLevel::Error, "[Attribution] Failed to report active: ProtocolError 500"));
    EXPECT_EQ(log.Count("0123456789abcdef0123456789"), 0);
    EXPECT_EQ(log.Count("Reported active successfully."), 0);
}

} // namespace
