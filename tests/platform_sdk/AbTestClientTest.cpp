/*
 * Drives the A/B test client through an SDK service that records its calls, and checks what
 * reaches that service, what a waiting boot sees and what is logged. Asking the client to
 * initialize sends nothing by itself: the SDK's start goes out once the facade has started, and
 * its answer then leads to the login, the handlers and the end of the wait. Client and settings
 * are static state that outlives a test, so the fixture resets both before and after. The last
 * test swaps the asset root for a temporary folder to load settings of its own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "platform_sdk/AbTestClient.h"
#include "platform_sdk/AbTestClientConfig.h"
#include "platform_sdk/BR.h"
#include "sdk/abtest/AbTestSdk.h"
#include "tests/platform_sdk/LayerFixture.h"

namespace fs = std::filesystem;
using Brelith::AbTestClient;
using Brelith::AbTestClientConfig;
using Brelith::BR;
using sdk::AbTestSdk;

namespace {

const char* kGameId = "game-7";
// Distinctive text, because the first test searches the log records for it to show that the client
// does not write the key out.
const char* kApiKey = "key-do-not-log-5531";

class AbTestClientTest : public layertest::LayerTest {
protected:
    void SetUp() override {
        LayerTest::SetUp();
        AbTestClient::Reset();
        // Puts enabled settings in place without reading the asset. A test that needs other
        // settings has to replace them before it calls InitializeOnLoad.
        AbTestClientConfig::UseForTests({true, kGameId, kApiKey});
    }
    void TearDown() override {
        AbTestClient::Reset();
        AbTestClientConfig::Reset();
        LayerTest::TearDown();
    }
    // The facade's start, as the boot runs it.
    void InitFacade() {
        ASSERT_TRUE(Start());
        ASSERT_TRUE(BR::IsInitialized());
    }
    // Asks the current engine each time, since one test replaces the engine and a kept reference
    // would point into the old one.
    AbTestSdk& client() { return engine->GetService<AbTestSdk>(); }

    eng::Object owner;
};

TEST_F(AbTestClientTest, EnabledItStartsAfterTheFacadeLogsInAndTracks) {
    eng::LogCapture log;
    AbTestClient::InitializeOnLoad();
    int handled = 0;
    AbTestClient::OnInitialize(&owner, [&] { ++handled; });
    Frames(3);
    EXPECT_TRUE(client().Calls().empty()) << "nothing starts before the facade has";

    InitFacade();
    // The start goes out while the facade initializes, but the client does not count as
    // initialized until the SDK has answered.
    auto started = client().CallsOf(AbTestSdk::CallType::Init);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].name, kGameId);
    EXPECT_EQ(started[0].apiKey, kApiKey);
    EXPECT_FALSE(AbTestClient::IsInitialized());
    // Begun while the answer is still due, so this wait covers the pending path and not a result
    // that is already known.
    auto wait = AbTestClient::WaitForInitialization();

    Seconds(AbTestSdk::kInitLatencySeconds + 0.05);
    EXPECT_TRUE(AbTestClient::IsInitialized());
    EXPECT_TRUE(wait.IsDone());
    EXPECT_TRUE(wait.Result());
    EXPECT_EQ(handled, 1);
    auto logins = client().CallsOf(AbTestSdk::CallType::Login);
    ASSERT_EQ(logins.size(), 1u);
    // The login carries the facade's open id, which is why the client cannot start ahead of the
    // facade.
    EXPECT_EQ(logins[0].name, BR::OpenId());

    AbTestClient::Track("rv_show", {{"label", "shop_free_coins"}});
    auto tracks = client().CallsOf(AbTestSdk::CallType::Track);
    ASSERT_EQ(tracks.size(), 1u);
    EXPECT_EQ(tracks[0].name, "rv_show");
    EXPECT_EQ(tracks[0].properties, (AbTestSdk::Properties{{"label", "shop_free_coins"}}));
    AbTestClient::SetCommonProperties({{"group", "B"}});
    EXPECT_EQ(client().CommonProperties(), (AbTestSdk::Properties{{"group", "B"}}));

    // A handler added later runs at once; a second start only says so.
    AbTestClient::OnInitialize(&owner, [&] { ++handled; });
    EXPECT_EQ(handled, 2);
    AbTestClient::InitializeOnLoad();
    EXPECT_EQ(client().CallsOf(AbTestSdk::CallType::Init).size(), 1u);

    for (const char* line : {"[AbTestClient] Initializing.", "[AbTestClient] SDK initialized successfully.",
                             "[AbTestClient] Already initialized, doing nothing."})
        EXPECT_TRUE(log.Contains(line)) << line;
    EXPECT_EQ(log.Count("[AbTestClient] Login: "), 1);
    EXPECT_EQ(log.Count("[AbTestClient] Track: "), 1);
    // Neither the open id nor the key is ever written out in full.
    ASSERT_FALSE(BR::OpenId().empty());
    // An empty search text is found at position 0 of any message, so this search means something
    // only after the check that the open id is not empty.
    for (auto& r : log.Records()) {
        EXPECT_EQ(r.message.find(BR::OpenId()), std::string::npos) << r.message;
        EXPECT_EQ(r.message.find(kApiKey), std::string::npos) << r.message;
    }
}

TEST_F(AbTestClientTest, DisabledTheClientNeverStarts) {
    AbTestClientConfig::UseForTests({false, kGameId, kApiKey});
    eng::LogCapture log;
    AbTestClient::InitializeOnLoad();
    int handled = 0;
    AbTestClient::OnInitialize(&owner, [&] { ++handled; });
    InitFacade();
    Seconds(1);
    EXPECT_TRUE(client().Calls().empty());
    EXPECT_FALSE(AbTestClient::IsInitialized());
    EXPECT_EQ(handled, 0);
    EXPECT_TRUE(log.Contains("[AbTestClient] Not enabled, doing nothing."));
    auto wait = AbTestClient::WaitForInitialization();
    // A disabled client must hand back a finished wait with the result false; an open one would
    // hold up a boot that waits for it.
    EXPECT_TRUE(wait.IsDone()) << "nothing to wait for";
    EXPECT_FALSE(wait.Result());
}

TEST_F(AbTestClientTest, AFailedOrSilentStartEndsTheBootsWait) {
    struct Case {
        const char* what;
        AbTestSdk::InitBehaviour behaviour;
        // Time from the SDK's start to the end of the wait: the SDK's own latency when it refuses,
        // the client's time limit when it stays silent.
        double waitEndsAfter;
    };
    for (const Case& c : std::vector<Case>{
             {"refused", AbTestSdk::InitBehaviour::Fail, AbTestSdk::kInitLatencySeconds},
             {"never answers", AbTestSdk::InitBehaviour::NeverAnswer, AbTestClient::InitTimeLimitSeconds},
         }) {
        SCOPED_TRACE(c.what);
        // Each case needs a client that has not started yet. The new engine brings a service with
        // no recorded calls, and the resets clear the static state; the enabled settings from
        // SetUp stay in force.
        engine = std::make_unique<eng::Engine>();
        BR::Reset();
        AbTestClient::Reset();
        // Has to be set before the facade starts, because that is when the SDK receives its start
        // call.
        client().SetInitBehaviour(c.behaviour, 1001, "init refused");
        eng::LogCapture log;
        int handled = 0;
        AbTestClient::OnInitialize(&owner, [&] { ++handled; });
        AbTestClient::InitializeOnLoad();
        InitFacade();
        auto wait = AbTestClient::WaitForInitialization();
        // The end is pinned to a window of 0.1 s: still waiting 0.05 s before the expected moment,
        // done 0.05 s after it.
        Seconds(c.waitEndsAfter - 0.05);
        EXPECT_FALSE(wait.IsDone());
        Seconds(0.1);
        EXPECT_TRUE(wait.IsDone());
        EXPECT_FALSE(wait.Result());
        EXPECT_FALSE(AbTestClient::IsInitialized());
        EXPECT_EQ(handled, 0);
        EXPECT_TRUE(client().CallsOf(AbTestSdk::CallType::Login).empty());
        // The error line belongs to a refusal alone; a start that runs out of time must not report
        // the refusal text.
        EXPECT_EQ(log.Contains(eng::LogLevel::Error, "[AbTestClient] SDK initialization failed: init refused"),
                  c.behaviour == AbTestSdk::InitBehaviour::Fail);
        // A wait begun after a failure does not wait at all; the wrapper never retries.
        if (c.behaviour == AbTestSdk::InitBehaviour::Fail) {
            EXPECT_TRUE(AbTestClient::WaitForInitialization().IsDone());
        }
        Seconds(10);
        EXPECT_EQ(client().CallsOf(AbTestSdk::CallType::Init).size(), 1u);
    }
}

TEST_F(AbTestClientTest, TheSettingsAsset) {
    // Drops the settings put in by SetUp, so that Instance loads the shipped asset.
    AbTestClientConfig::Reset();
    const AbTestClientConfig& shipped = AbTestClientConfig::Instance();
    EXPECT_TRUE(shipped.enabled);
    EXPECT_FALSE(shipped.gameId.empty());
    EXPECT_FALSE(shipped.apiKey.empty());

    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("casetown-abcfg-" + std::to_string(::getpid()));
    fs::create_directories(dir / "resources");
    const fs::path saved = eng::Assets::Root();
    eng::Assets::SetRoot(dir);
    struct Case {
        const char* what;
        const char* text;  // null: no asset
        bool enabled;
        std::string gameId;
        // True when the file gives no settings at all. A readable file with odd members is still
        // usable and logs no such line.
        bool unusable;
    };
    // An unusable file turns the client off, while a readable one keeps the default for a member
    // of the wrong type. So "yes" for enabled leaves it true, and 5 for the game id leaves it
    // empty.
    for (const Case& c : std::vector<Case>{
             {"missing", nullptr, false, "", true},
             {"broken", "{\"enabled\": tru", false, "", true},
             {"not an object", "[1]", false, "", true},
             {"off", R"({"enabled":false,"gameId":"g","apiKey":"k"})", false, "g", false},
             {"wrong types keep defaults", R"({"enabled":"yes","gameId":5,"apiKey":"k"})", true, "", false},
         }) {
        SCOPED_TRACE(c.what);
        // Removed first, so the missing case finds no file whatever an earlier case or run left
        // behind.
        fs::remove(dir / "resources" / "AbTestClientConfig.json");
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before the settings are loaded.
        if (c.text) std::ofstream(dir / "resources" / "AbTestClientConfig.json") << c.text;
        // Without the reset, Instance would hand back the settings of the case before.
        AbTestClientConfig::Reset();
        eng::LogCapture log;
        EXPECT_EQ(AbTestClientConfig::Instance().enabled, c.enabled);
        EXPECT_EQ(AbTestClientConfig::Instance().gameId, c.gameId);
        // Instance was called twice above, yet one line is expected: the settings are loaded once
        // and then kept.
        EXPECT_EQ(log.Count("the client stays off"), c.unusable ? 1 : 0);
    }
    // The root goes back before the folder is deleted, so later loads do not look in a folder that
    // is gone.
    eng::Assets::SetRoot(saved);
    fs::remove_all(dir);
}

} // namespace
