/*
 * Checks where the remote configuration gets its values: the starting resource, a download that
 * may move to a second network, the merge of the downloaded file, and the typed getters for custom
 * keys. The network tests prepare replies and settings first, then run Start(), or Load() for one
 * more download, and read the shared instance and the recorded requests. The merge and parsing
 * tests skip the network: they call ApplyDownloaded, or write customData and rebuild its map
 * before using the getters.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <locale>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "platform_sdk/BR.h"
#include "platform_sdk/CoroutineRunner.h"
#include "platform_sdk/RemoteConfig.h"
#include "tests/platform_sdk/LayerFixture.h"

namespace {

using namespace Brelith;
using eng::LogCapture;
using layertest::LayerTest;

class RemoteConfigTest : public LayerTest {
protected:
    // Runs the download as the host's start does, with the app id in place.
    bool Load(double realSeconds = 10) {
        // BR.Init downloads the configuration once on its own, so after Load() the server has seen
        // two downloads. A reply meant for both has to be set before this call.
        EXPECT_TRUE(Start());
        eng::RoutineHandle h = engine->Routines().Start(RemoteConfig::Load(), nullptr);
        return testsupport::StepUntil(*engine, [&] { return h.IsDone(); }, realSeconds);
    }
    static RemoteConfig& Config() { return RemoteConfig::Instance(); }
    // One port where nothing listens, for the whole test.
    std::string ClosedBase() const { return closedBase_; }
    size_t RequestsTo(const std::string& path) const {
        size_t n = 0;
        for (const auto& r : server.Requests()) n += r.path == path;
        return n;
    }

private:
    // Kept in a member because a test uses it both in the settings and in the expected log line,
    // and a second call of ClosedPort() could give another port.
    std::string closedBase_ = "http://127.0.0.1:" + std::to_string(testsupport::LoopbackServer::ClosedPort());
};

TEST_F(RemoteConfigTest, ResourceGivesTheStartingValues) {
    EXPECT_EQ(Config().projectGroup, "Amber");
    EXPECT_EQ(Config().appId, layertest::kAppId);
    EXPECT_EQ(Config().exchangeRate, 100);
    EXPECT_EQ(Config().pullBackDelay, 40.f);
    EXPECT_EQ(Config().GetCustomInt("SaveInterval", 0), 1200);
    EXPECT_FLOAT_EQ(Config().GetCustomFloat("minusPerSecond", 0), 0.4f);
    EXPECT_EQ(Config().LogStoreUrl(), logServer.BaseUrl() + "/log/Amber/logstores/log/track");
}

TEST_F(RemoteConfigTest, DownloadAsksThePrimaryNetworkWithoutCache) {
    server.Reply(layertest::kConfigPath, {.body = R"({"appName":"Downloaded"})"});
    ASSERT_TRUE(Load());
    ASSERT_EQ(RequestsTo(layertest::kConfigPath), 2u);  // the start's download, then this one
    auto req = server.Requests().back();
    EXPECT_EQ(req.method, "GET");
    EXPECT_EQ(req.Header("cache-control"), "no-cache");
    EXPECT_EQ(RequestsTo(layertest::kSecondConfigPath), 0u);
    EXPECT_EQ(Config().appName, "Downloaded");
    EXPECT_EQ(RemoteConfig::DownloadTimeout(), 5);
    EXPECT_EQ(RemoteConfig::DownloadHeaders(), (HttpHeaders{{"cache-control", "no-cache"}}));
}

TEST_F(RemoteConfigTest, ConnectionFailureTriesTheSecondNetworkOnce) {
    auto settings = EndpointSettings::Loopback(server.BaseUrl());
    // Only the first network moves to the closed port. Its path prefix stays, so the failing
    // address is still the closed base plus kConfigPath, as the log line below expects; the second
    // network remains on the live server. The settings must be in place before Start(), which does
    // the download.
    for (auto& [group, host] : settings.aliCdnDomains) host = ClosedBase() + "/cdn-primary";
    EndpointSettings::UseForTests(settings);
    server.Reply(layertest::kSecondConfigPath, {.body = R"({"appName":"From the second"})"});
    LogCapture log;
    ASSERT_TRUE(Start());
    EXPECT_EQ(RequestsTo(layertest::kSecondConfigPath), 1u);
    EXPECT_EQ(Config().appName, "From the second");
    // An unreachable network is the transport's one warning; the line itself goes to the debug level.
    EXPECT_TRUE(layertest::HasLineStarting(
        log, eng::LogLevel::Debug,
        "[RemoteConfig] Failed to load RemoteConfig from " + ClosedBase() + layertest::kConfigPath + ": "));
    EXPECT_TRUE(layertest::HasLineStarting(log, eng::LogLevel::Warning, "[Http] remote configuration cannot be reached ("));
}

TEST_F(RemoteConfigTest, TimeOutTriesTheSecondNetworkOnce) {
    RemoteConfig::SetDownloadTimeoutForTests(1);
    server.Reply(layertest::kConfigPath, {.hang = true});
    server.Reply(layertest::kSecondConfigPath, {.body = R"({"appName":"After the time-out"})"});
    const auto began = std::chrono::steady_clock::now();
    ASSERT_TRUE(Start());
    // Shows that the first network was really waited for, with the time-out of 1 taken as seconds;
    // 900 ms leaves some room for timer rounding.
    EXPECT_GE(std::chrono::steady_clock::now() - began, std::chrono::milliseconds(900));
    EXPECT_EQ(RequestsTo(layertest::kConfigPath), 1u);
    EXPECT_EQ(RequestsTo(layertest::kSecondConfigPath), 1u);
    EXPECT_EQ(Config().appName, "After the time-out");
}

TEST_F(RemoteConfigTest, HttpErrorIsAFailureWithoutTheSecondNetwork) {
    for (int status : {404, 500, 503}) {
        SCOPED_TRACE(status);
        server.ClearRequests();
        // The error page is valid JSON with its own appName, so the unchanged "Casetown" shows
        // that the status alone refused it. A server that answers, even with an error, is no
        // reason to ask the second network; a failed connection or a time-out is.
        server.Reply(layertest::kConfigPath, {.status = status, .body = R"({"appName":"Error page"})"});
        server.Reply(layertest::kSecondConfigPath, {.body = R"({"appName":"Second"})"});
        LogCapture log;
        ASSERT_TRUE(Restart());
        EXPECT_EQ(RequestsTo(layertest::kSecondConfigPath), 0u);
        EXPECT_EQ(Config().appName, "Casetown");
        EXPECT_EQ(log.Count("[RemoteConfig] RemoteConfig loaded: "), 0);
        EXPECT_EQ(log.Count("[RemoteConfig] Failed to load RemoteConfig from " + server.Url(layertest::kConfigPath) +
                            ": HTTP/1.1 " + std::to_string(status)),
                  1);
    }
}

TEST_F(RemoteConfigTest, BothNetworksDownLeaveTheValuesAndLogOneLineEach) {
    EndpointSettings::UseForTests(EndpointSettings::Loopback(ClosedBase()));
    LogCapture log;
    ASSERT_TRUE(Start());
    EXPECT_EQ(log.Count("[RemoteConfig] Failed to load RemoteConfig from "), 2);
    EXPECT_TRUE(layertest::HasLineStarting(
        log, eng::LogLevel::Debug,
        "[RemoteConfig] Failed to load RemoteConfig from " + ClosedBase() + layertest::kSecondConfigPath + ": "));
    // Both networks are one service: one warning, saying what the game does instead.
    EXPECT_EQ(log.Count("[Http] remote configuration cannot be reached ("), 1);
    EXPECT_EQ(log.Count("the game keeps the configuration it has"), 1);
    EXPECT_FALSE(layertest::HasLineStarting(log, eng::LogLevel::Error, "[RemoteConfig] Failed to load RemoteConfig"));
    EXPECT_EQ(Config().appName, "Casetown");
}

TEST_F(RemoteConfigTest, ProjectGroupNamingNoGroupDownloadsNothing) {
    // Network and log addresses are kept by group, so an unknown group leaves no address to ask:
    // the server sees no request, and LogStoreUrl() is empty.
    Config().projectGroup = "Nobody";
    LogCapture log;
    ASSERT_TRUE(Start());
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_TRUE(layertest::HasLineStarting(log, eng::LogLevel::Error,
                                           "[RemoteConfig] projectGroup \"Nobody\" names no publisher group"));
    EXPECT_EQ(Config().LogStoreUrl(), "");
}

TEST_F(RemoteConfigTest, DownloadedFileReplacesFieldsAndResetsWhatItOmits) {
    // Set to values that show afterwards what happened to each: the first two go back to their
    // defaults because the file omits them, the list stays because the file has none, and the last
    // stays although the file says false.
    Config().logLevel = 3;
    Config().forceLogin = true;
    Config().shareTitles = {"old title"};
    Config().isUsingHuoSDK = true;
    server.Reply(layertest::kConfigPath, {.body = R"({
        "appId": "ct-demo-app-0001", "appName": "Remote", "exchangeRate": -5, "trackRate": 0.25,
        "shareTemplateIds": ["t1", "t2"],
        "projectGroup": "Birch", "isUsingHuoSDK": false, "huosdkappid": "h", "SDKChannel": 3,
        "abTestGroup": {"groupName": "remote"},
        "gravity": {"accessToken": "tok", "autoTrack": true},
        "adIdConfig": {"rewardedVideoAdIds": ["rv-a", "rv-b"], "interstitialAdId": "int-1"}
    })"});
    ASSERT_TRUE(Start());
    const RemoteConfig& c = Config();
    EXPECT_EQ(c.appName, "Remote");
    // The file's -5 is not taken as a rate.
    EXPECT_EQ(c.exchangeRate, 100);
    EXPECT_FLOAT_EQ(c.trackRate, 0.25f);
    EXPECT_EQ(c.logLevel, 0);           // omitted: back to its default
    EXPECT_FALSE(c.forceLogin);         // omitted: back to its default
    EXPECT_EQ(c.fallbackAppVersion, "");
    EXPECT_EQ(c.shareTemplateIds, (std::vector<std::string>{"t1", "t2"}));
    EXPECT_EQ(c.shareTitles, (std::vector<std::string>{"old title"}));  // a list only when the file has it
    EXPECT_EQ(c.GetCustomInt("SaveInterval", 0), 1200);                  // no customData: the resource's stay
    // Only the resource sets these.
    EXPECT_EQ(c.projectGroup, "Amber");
    EXPECT_TRUE(c.isUsingHuoSDK);
    EXPECT_EQ(c.huosdkappid, "");
    EXPECT_EQ(c.SDKChannel, HuoSDKChannel::Official);
    EXPECT_EQ(c.abTestGroup.groupName, "");
    EXPECT_EQ(c.gravity.accessToken, "tok");
    EXPECT_TRUE(c.gravity.autoTrack);
    ASSERT_EQ(c.adIdConfig.rewardedVideoAdConfigs.size(), 2u);
    EXPECT_EQ(c.adIdConfig.rewardedVideoAdConfigs[0].label, "video0");
    EXPECT_EQ(c.adIdConfig.rewardedVideoAdConfigs[1].label, "video1");
    EXPECT_EQ(c.adIdConfig.rewardedVideoAdConfigs[1].adUnitId, "rv-b");
    EXPECT_EQ(c.adIdConfig.interstitialAdId, "int-1");
    EXPECT_EQ(c.adIdConfig.bannerId, "");
}

TEST_F(RemoteConfigTest, AdvertIdRule) {
    struct Case {
        const char* file;
        std::vector<std::pair<std::string, std::string>> records;
    };
    // The cases run on one instance, so each starts from the records of the one before. Plain ids
    // become records labelled by position, video0 and video1; a filled list of records wins over
    // plain ids; empty or omitted lists leave no records, so the last case also has to clear
    // main/m.
    const std::vector<Case> cases = {
        {R"({"adIdConfig":{"rewardedVideoAdIds":["a","b"]}})", {{"video0", "a"}, {"video1", "b"}}},
        {R"({"adIdConfig":{"rewardedVideoAdIds":[],"rewardedVideoAdConfigs":[]}})", {}},
        {R"({"adIdConfig":{"rewardedVideoAdIds":["a"],"rewardedVideoAdConfigs":[{"label":"main","adUnitId":"m"}]}})",
         {{"main", "m"}}},
        {R"({})", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(Config().ApplyDownloaded(c.file));
        std::vector<std::pair<std::string, std::string>> got;
        for (const auto& r : Config().adIdConfig.rewardedVideoAdConfigs) got.emplace_back(r.label, r.adUnitId);
        EXPECT_EQ(got, c.records);
    }
}

TEST_F(RemoteConfigTest, CustomKeysComeFromTheFileWhenItHasThem) {
    ASSERT_TRUE(Config().ApplyDownloaded(R"({"customData":[
        {"key":"IntAdCooldownInterval","value":"90"},
        {"key":"hardMaxTime","value":"250.5"},
        {"key":"flag","value":"TRUE"},
        {"key":"bare","value":7},
        {"key":"flag","value":"0"}
    ]})"));
    const RemoteConfig& c = Config();
    EXPECT_EQ(c.GetCustomInt("IntAdCooldownInterval", -1), 90);
    EXPECT_FLOAT_EQ(c.GetCustomFloat("hardMaxTime", 300), 250.5f);
    EXPECT_TRUE(c.GetCustomBool("flag", false));  // a repeated key keeps its first value
    EXPECT_EQ(c.GetCustomInt("bare", 0), 7);
    EXPECT_FALSE(c.HasCustomData("SaveInterval"));  // the list was replaced
    // This 1200 is the fallback passed in, not the resource's value, which happens to be the same
    // number.
    EXPECT_EQ(c.GetCustomInt("SaveInterval", 1200), 1200);
}

TEST_F(RemoteConfigTest, BadFileLeavesEveryValueAsItWas) {
    // Where a file has an appName, it stands before the part that cannot be read, so taking fields
    // one by one would leave "Half" behind. The whole file has to be read before a value changes,
    // whether it is no object at all, has a wrong type at some depth or is cut short.
    const std::vector<std::string> files = {
        "<html>Not Found</html>",
        "[1, 2]",
        R"({"appName":"Half","logLevel":"high"})",
        R"({"appName":"Half","shareTitles":["ok", 3]})",
        R"({"appName":"Half","adIdConfig":{"bannerId":5}})",
        R"({"appName":"Half","customData":[{"key":"SaveInterval","value":{"n":1}}]})",
        R"({"appName":"Half",)",
    };
    // Differs from the default of 0, so a reset would show here too.
    Config().logLevel = 4;
    for (const auto& f : files) {
        SCOPED_TRACE(f);
        LogCapture log;
        EXPECT_FALSE(Config().ApplyDownloaded(f));
        EXPECT_EQ(Config().appName, "Casetown");
        EXPECT_EQ(Config().logLevel, 4);
        EXPECT_EQ(Config().GetCustomInt("SaveInterval", 0), 1200);
        EXPECT_TRUE(layertest::HasLineStarting(log, eng::LogLevel::Warning, "[RemoteConfig] Failed to deserialize data: "));
        EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "[RemoteConfig] Using local default values."));
    }
}

TEST_F(RemoteConfigTest, CustomGettersParseOrFallBack) {
    Config().customData = {{"int", "12"},   {"bad", "12a"},     {"neg", " -3 "}, {"big", "9999999999"},
                           {"f", "0.4"},    {"fcomma", "0,4"},  {"inf", "inf"},  {"t1", "TRUE"},
                           {"t2", "1"},     {"yes", "yes"},     {"zero", "0"},   {"plus", "+5"}};
    // The list was written directly, so the map has to be built from it again before the getters
    // are used.
    Config().RebuildCustomDataMap();
    const RemoteConfig& c = Config();
    LogCapture log;
    // The whole text has to be a number, though spaces around it and a plus sign are allowed:
    // "12a" gives the fallback -1, " -3 " gives -3. 9999999999 is past the int limit of
    // 2147483647, so GetCustomInt gives the fallback 7 while GetCustomLong reads it.
    EXPECT_EQ(c.GetCustomInt("int", -1), 12);
    EXPECT_EQ(c.GetCustomInt("bad", -1), -1);
    EXPECT_EQ(c.GetCustomInt("neg", 0), -3);
    EXPECT_EQ(c.GetCustomInt("big", 7), 7);
    EXPECT_EQ(c.GetCustomLong("big", 7), 9999999999);
    EXPECT_EQ(c.GetCustomInt("plus", 0), 5);
    EXPECT_FLOAT_EQ(c.GetCustomFloat("f", 1), 0.4f);
    // A comma is not a decimal point, and infinity is not accepted as a value; both give the
    // fallback 1.
    EXPECT_FLOAT_EQ(c.GetCustomFloat("fcomma", 1), 1.f);
    EXPECT_FLOAT_EQ(c.GetCustomFloat("inf", 1), 1.f);
    EXPECT_TRUE(c.GetCustomBool("t1", false));
    EXPECT_TRUE(c.GetCustomBool("t2", false));
    // Unlike the numbers, a bool that is present but not recognised does not use the fallback:
    // "yes" reads as false although the fallback is true.
    EXPECT_FALSE(c.GetCustomBool("yes", true));
    EXPECT_FALSE(c.GetCustomBool("zero", true));
    EXPECT_EQ(c.GetCustomString("yes", ""), "yes");
    EXPECT_TRUE(log.Records().empty());  // values that do not parse are not logged

    EXPECT_TRUE(c.GetCustomBool("missing", true));
    // The list set above has no SaveInterval, so the fallback comes back. A missing key is logged,
    // where a value that does not parse is not.
    EXPECT_EQ(c.GetCustomInt("SaveInterval", 1200), 1200);
    EXPECT_EQ(log.Count("[RemoteConfig] Custom data not found: missing"), 1);
    EXPECT_EQ(log.Count("[RemoteConfig] Custom data not found: SaveInterval"), 1);
}

// A locale whose decimal separator is a comma, as on many players' devices.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST_F(RemoteConfigTest, NumbersParseTheSameUnderAnyLocale) {
    // std::locale takes over the facet, so the `new` needs no delete. global() returns the locale
    // that was in force, kept here for putting back.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    Config().customData = {{"minusPerSecond", "0.4"}, {"minusPerWrong", "20"}};
    Config().RebuildCustomDataMap();
    // Both reads happen under the comma locale, which is put back before the checks. A parser that
    // followed it would stop at the point in "0.4" and miss the fraction; "20" has no separator
    // and shows that whole numbers read as well. The fallback 9 differs from both.
    const float perSecond = Config().GetCustomFloat("minusPerSecond", 9);
    const float perWrong = Config().GetCustomFloat("minusPerWrong", 9);
    std::locale::global(before);
    EXPECT_FLOAT_EQ(perSecond, 0.4f);
    EXPECT_FLOAT_EQ(perWrong, 20.f);
}

TEST_F(RemoteConfigTest, LoadAsyncCompletesOnTheRunner) {
    ASSERT_TRUE(Start());
    // Set after the start has done its own download, so the name "Async" can come only from
    // LoadAsync(). The engine is then stepped until the task is done.
    server.Reply(layertest::kConfigPath, {.body = R"({"appName":"Async"})"});
    eng::Task<> t = RemoteConfig::LoadAsync();
    ASSERT_TRUE(testsupport::StepUntil(*engine, [&] { return t.IsDone(); }));
    EXPECT_FALSE(t.IsCanceled());
    EXPECT_EQ(Config().appName, "Async");
}

} // namespace
