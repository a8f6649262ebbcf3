/*
 * Follows analytics events from the logging call through the stored queue to a loopback log
 * server. There are two places to look: Stored reads the records waiting in Prefs, for tests that
 * do not start the layer, and Sent decodes the queries the server received, for tests that call
 * Start. Sending moves on in engine frames, so those tests step the engine with WaitFor or Drained
 * before they check anything. The server's answers are scripted per test to bring about retries,
 * drops and time-outs. Event times come from a fixed clock, which allows exact comparison.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "core/ABTestManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/PrefsStore.h"
#include "platform_sdk/Analytics.h"
#include "platform_sdk/BR.h"
#include "platform_sdk/DebuggingFeatures.h"
#include "platform_sdk/Guid.h"
#include "platform_sdk/PlayDurationReporter.h"
#include "platform_sdk/RemoteConfig.h"
#include "platform_sdk/SessionDurationReporter.h"
#include "tests/platform_sdk/LayerFixture.h"

namespace {

using namespace Brelith;
using eng::LogCapture;
using testsupport::LoopbackReply;
using testsupport::LoopbackRequest;

// Where the loopback settings put the Amber group's log store.
constexpr const char* kLogPath = "/log/Amber/logstores/log/track";
// A random (version 4) GUID in lower case: the third group starts with 4 and the fourth with 8, 9,
// a or b.
const std::regex kGuid("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");

// Gives -1 for a character that is not a hex digit, which PercentDecode uses to recognise a stray
// percent sign.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Turns "%26" into 2 * 16 + 6 = 38, the character '&'. A '%' without two hex digits after it is
// kept as it stands, and '+' is not turned into a space, so a space has to arrive as %20 to match.
std::string PercentDecode(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        // The length check comes first, so a '%' near the end of the text never leads to a read
        // past it.
        if (s[i] == '%' && i + 2 < s.size() && HexValue(s[i + 1]) >= 0 && HexValue(s[i + 2]) >= 0) {
            out += static_cast<char>(HexValue(s[i + 1]) * 16 + HexValue(s[i + 2]));
            // Skips the two digits; the loop's own step skips the '%'.
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

using Params = std::vector<std::pair<std::string, std::string>>;

// The query as the server got it: pairs in order, values decoded.
Params ParseQuery(const std::string& query) {
    // A list of pairs instead of a map keeps the order and any repeated key, both of which the
    // tests compare.
    Params out;
    size_t start = 0;
    // With <= the text after the last '&' is also taken, even when it is empty: "a=1&" gives a
    // pair for a and then a pair with an empty key.
    while (start <= query.size()) {
        size_t end = query.find('&', start);
        if (end == std::string::npos) end = query.size();
        std::string part = query.substr(start, end - start);
        size_t eq = part.find('=');
        // The split comes before the decoding, so an encoded '&' or '=' inside a value cannot cut
        // it. Without any '=', eq is npos and the whole part becomes the key.
        out.emplace_back(part.substr(0, eq), eq == std::string::npos ? "" : PercentDecode(part.substr(eq + 1)));
        start = end + 1;
    }
    return out;
}

std::vector<std::string> Keys(const Params& params) {
    std::vector<std::string> keys;
    for (const auto& [k, v] : params) keys.push_back(k);
    return keys;
}

// The first match wins. The marker for a missing key keeps it distinct from a key with an empty
// value, which is what an event without data sends.
std::string Value(const Params& params, const std::string& key) {
    for (const auto& [k, v] : params)
        if (k == key) return v;
    return "<absent>";
}

std::string EventOf(const LoopbackRequest& r) { return Value(ParseQuery(r.query), "event"); }

struct SentEvent {
    std::string name;
    std::string data;
    Params params;
};

class AnalyticsTest : public layertest::LayerTest {
protected:
    void SetUp() override {
        LayerTest::SetUp();
        // The default answer accepts every event. Tests that need another one replace it for the
        // same path.
        logServer.Reply(kLogPath, {.body = "{}"});
    }

    // Decoded afresh from the server's record at each call, in order of arrival, leaving out
    // requests for other paths.
    std::vector<SentEvent> Sent() const {
        std::vector<SentEvent> out;
        for (const auto& r : logServer.Requests()) {
            if (r.path != kLogPath) continue;
            Params p = ParseQuery(r.query);
            out.push_back({Value(p, "event"), Value(p, "data"), p});
        }
        return out;
    }
    std::vector<std::string> SentNames() const {
        std::vector<std::string> names;
        for (const auto& e : Sent()) names.push_back(e.name);
        return names;
    }
    // Counts requests, not distinct events: an event sent again after a failure adds one for each
    // attempt.
    int SentCount(const std::string& name) const {
        int n = 0;
        for (const auto& e : Sent()) n += e.name == name;
        return n;
    }
    // Later matches overwrite earlier ones. With no match the result is an empty SentEvent, so
    // tests wait for the name first.
    SentEvent Last(const std::string& name) const {
        SentEvent found;
        for (auto& e : Sent())
            if (e.name == name) found = e;
        return found;
    }
    // Returns as soon as the server has received that many requests, which may be before the queue
    // has handled the reply. It accepts more than asked for, so exact numbers need a check of
    // their own.
    bool WaitFor(const std::string& name, int count = 1) {
        return testsupport::StepUntil(*engine, [&] { return SentCount(name) >= count; }, 5 * CASETOWN_SLOWDOWN);
    }
    // Until the queue has heard back about everything and stopped.
    bool Drained() {
        // Both conditions are needed: a queue that may not send yet is idle too, although it holds
        // events.
        return testsupport::StepUntil(*engine, [] {
            auto& q = Analytics::MessageQueue();
            return !q.IsSendingToServer() && q.Idx() == 0;
        });
    }

    // The queue's stored events, oldest first (it only stores until it may send).
    static std::vector<AnalyticEvent> Stored() {
        std::vector<AnalyticEvent> out;
        auto& q = Analytics::MessageQueue();
        for (int n = q.StartIdx(); n < q.Idx(); ++n) {
            auto j = eng::ParseJson(eng::Prefs::GetString(q.Key(n)), "test");
            AnalyticEvent e;
            if (j) {
                eng::JsonReader r(*j, "test");
                e.Read(r);
            }
            // An unreadable record is added as a blank event, so positions and size still match
            // the queue.
            out.push_back(e);
        }
        return out;
    }

    // Seconds since the Unix epoch, worked out in UTC, so the local time zone has no effect on it.
    static int64_t FixedNow() {
        using namespace std::chrono;
        return duration_cast<seconds>((sys_days{year{2026} / 3 / 10} + hours{9}).time_since_epoch()).count();
    }
};

TEST_F(AnalyticsTest, RequestCarriesTheBaseParametersInOrderThenTheGroupsThenTheEvent) {
    {
        // The manager has to exist before Start for its groups to be among the base parameters.
        // They then stand between telnId and createdAt; in the tests without a manager both keys
        // are absent.
        eng::Engine::BuildScope scope(*engine);
        auto* ab = eng::GameObject::Create("ABTestManager")->AddComponent<ABTestManager>();
        ABTestManager::Values v;
        v.testName = "B";
        v.testName1 = "C";
        ab->ApplyValues(v);
    }
    // Opened before Start, so that the capture includes the address line written while starting.
    LogCapture log;
    ASSERT_TRUE(Start());
    ASSERT_TRUE(WaitFor("活跃"));
    // The start's own events, in their order, once each (no configuration file here: its failure first).
    EXPECT_EQ(SentNames(), (std::vector<std::string>{"云控获取失败", "首场景启动", "激活", "活跃"}));

    Analytics::LogEvent("资源加载", 0);
    ASSERT_TRUE(WaitFor("资源加载"));
    const SentEvent e = Last("资源加载");
    EXPECT_EQ(Keys(e.params), (std::vector<std::string>{"version", "APIVersion", "sdkVer", "appid", "cversion",
                                                        "appVersion", "playerId", "sessionId", "loginDays", "os",
                                                        "openId", "clickId", "channel", "telnId", "abTest", "abTest1",
                                                        "createdAt", "event", "data"}));
    // The id is made at random, so its shape is checked first and the stored value then serves as
    // the expected one.
    const std::string playerId = eng::Prefs::GetString(Analytics::KeyPlayerId);
    EXPECT_TRUE(std::regex_match(playerId, kGuid));
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"version", "1.4.0"},
        {"APIVersion", "0.6.0"},
        {"sdkVer", "1.0.0"},
        {"appid", layertest::kAppId},
        {"cversion", "debug"},
        {"appVersion", "debug"},
        {"playerId", playerId},
        {"loginDays", "0"},
        {"os", "windows"},
        {"openId", BR::OpenId()},
        {"clickId", BR::ClickId()},
        {"channel", BR::TelnId()},
        {"telnId", BR::TelnId()},
        {"abTest", "B"},
        {"abTest1", "C"},
        {"createdAt", std::to_string(FixedNow())},
        {"data", ""},
    };
    for (const auto& [key, value] : expected) EXPECT_EQ(Value(e.params, key), value) << key;
    // The session id has no known value to compare with, so its form and its difference from the
    // player id are checked.
    EXPECT_TRUE(std::regex_match(Value(e.params, "sessionId"), kGuid));
    EXPECT_NE(Value(e.params, "sessionId"), playerId);

    // The open id never shows in clear; the address line shows it masked.
    ASSERT_FALSE(BR::OpenId().empty());
    bool masked = false;
    // The search relies on the assertion above: an empty id would be found in every message.
    for (const auto& r : log.Records()) {
        EXPECT_EQ(r.message.find(BR::OpenId()), std::string::npos) << r.message;
        masked |= r.message.starts_with("[Analytics] UpdateBaseUrl: ") &&
                  r.message.find("&openId=" + Masked(BR::OpenId()) + "&") != std::string::npos;
    }
    EXPECT_TRUE(masked);
}

TEST_F(AnalyticsTest, EachLogEventFormStoresItsDataText) {
    struct Case {
        const char* what;
        void (*log)();
        std::string data;
    };
    // The lambdas capture nothing and so convert to plain function pointers, which lets each call
    // stand beside the text it must store. An empty map gives empty data, but a null label still
    // gives an object holding null.
    const std::vector<Case> cases = {
        {"no data", [] { Analytics::LogEvent("e", 0); }, ""},
        {"map in its key order",
         [] {
             // The keys are not in alphabetical order on purpose: a sorted map would put "none"
             // before "rate" and the text would differ.
             Analytics::LogEvent("e", eng::Json{{"level", 3}, {"name", "关"}, {"rate", 0.5}, {"none", nullptr}}, 0);
         },
         R"({"level":3,"name":"关","rate":0.5,"none":null})"},
        {"no map", [] { Analytics::LogEvent("e", eng::Json(), 0); }, ""},
        {"label", [] { Analytics::LogEvent("e", std::string("shop \"A\""), 0); }, R"({"label":"shop \"A\""})"},
        {"label literal", [] { Analytics::LogEvent("e", "home", 0); }, R"({"label":"home"})"},
        {"no label", [] { Analytics::LogEvent("e", static_cast<const char*>(nullptr), 0); }, R"({"label":null})"},
    };
    // The layer is not started here, so each call leaves one stored record, in call order, and
    // index i serves both lists.
    for (const auto& c : cases) c.log();
    std::vector<AnalyticEvent> stored = Stored();
    ASSERT_EQ(stored.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(stored[i].name, "e") << cases[i].what;
        EXPECT_EQ(stored[i].data, cases[i].data) << cases[i].what;
        EXPECT_EQ(stored[i].createdAt, FixedNow()) << cases[i].what;
    }
    // The stored text keeps the key order of the record.
    EXPECT_EQ(eng::Prefs::GetString(Analytics::MessageQueue().Key(0)),
              R"({"name":"e","data":"","createdAt":)" + std::to_string(FixedNow()) + "}");
}

TEST_F(AnalyticsTest, TheConfiguredLevelFiltersEveryFormByItsCallersLevel) {
    // Has to be in place before Start, which fetches the configuration with the level in it.
    server.Reply(layertest::kConfigPath, {.body = R"({"appId":"ct-demo-app-0001","logLevel":1})"});
    Analytics::LogEvent("早", 0);  // before the start: kept at level 0
    ASSERT_TRUE(Start());
    EXPECT_EQ(Analytics::MessageQueue().MinLevel(), 1);
    Analytics::LogEvent("低", 0);
    Analytics::LogEvent("高", 1000);
    Analytics::LogEvent("标签低", std::string("x"), 0);
    Analytics::LogEvent("标签高", std::string("x"), 1000);
    Analytics::LogEvent("表低", eng::Json{{"a", 1}}, 0);
    Analytics::LogEvent("表高", eng::Json{{"a", 1}}, Analytics::VeryHighLevel);
    Analytics::LogEvent("完", 1);
    // Logged last and sent in order, so its arrival shows that the filtered events are not merely
    // late.
    ASSERT_TRUE(WaitFor("完"));
    // The level itself passes: "完" goes at 1 with a minimum of 1, while the three events logged at
    // 0 after the start are gone. "早" comes first because it was stored before the start added its
    // own events.
    EXPECT_EQ(SentNames(),
              (std::vector<std::string>{"早", "云控获取成功", "首场景启动", "激活", "活跃", "高", "标签高", "表高", "完"}));
}

TEST_F(AnalyticsTest, HostileTextsArePercentEncodedAndInjectNoParameters) {
    ASSERT_TRUE(Start());
    // Sent raw, the '&' would add a second event parameter and the '#' would end the query early.
    const std::string name = "点击&event=fake#x";
    const std::string label = "a&b=c#d e+%\"{}";
    const std::string clickId = "click&x=1#y";
    // Set after the start, so the base address already built has to take up the new id in encoded
    // form.
    BR::SetClickId(clickId);
    Analytics::LogEvent(name, label, 0);
    ASSERT_TRUE(WaitFor(name));
    const SentEvent e = Last(name);
    EXPECT_EQ(Keys(e.params), (std::vector<std::string>{"version", "APIVersion", "sdkVer", "appid", "cversion",
                                                        "appVersion", "playerId", "sessionId", "loginDays", "os",
                                                        "openId", "clickId", "channel", "telnId", "createdAt",
                                                        "event", "data"}));
    // The label passes through two layers, JSON escaping and then percent encoding. Undoing the
    // second must give back exactly the JSON text.
    EXPECT_EQ(e.data, eng::ToJsonText(eng::Json{{"label", label}}));
    EXPECT_EQ(Value(e.params, "clickId"), clickId);
    EXPECT_EQ(Analytics::BaseUrl().find(clickId), std::string::npos);
}

TEST_F(AnalyticsTest, ServerErrorsAreRetriedAndClientErrorsDropped) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(WaitFor("活跃"));
    // The queue's pauses run on real time: a stopped game clock changes nothing.
    eng::Time::SetTimeScale(0);
    struct Case {
        int status;
        int attempts;  // requests for the event before it leaves the queue
        int failures;  // of them counted as failed sends
    };
    // The server refuses the first two requests for the target. With 503 or 500 that makes two
    // failures and a success, 3 attempts in all; with 400 or 404 the event is dropped at the first
    // refusal, which counts as a drop and not as a failed send.
    const std::vector<Case> cases = {{503, 3, 2}, {500, 3, 2}, {400, 1, 0}, {404, 1, 0}};
    for (const auto& c : cases) {
        const std::string target = "目标" + std::to_string(c.status);
        const std::string after = "之后" + std::to_string(c.status);
        // Shared ownership keeps the counter alive for as long as the installed handler, which can
        // outlast this pass of the loop.
        auto served = std::make_shared<std::atomic<int>>(0);
        logServer.Handle(kLogPath, [target, served, status = c.status](const LoopbackRequest& r) -> LoopbackReply {
            // The counter moves only for the target, because && stops at the name check. Its
            // values 0 and 1 are refused, and from 2 on the request is accepted.
            if (EventOf(r) == target && (*served)++ < 2) return {.status = status, .body = "no"};
            return {.body = "{}"};
        });
        LogCapture log;
        Analytics::LogEvent(target, 0);
        Analytics::LogEvent(after, 0);
        // The second event waits behind the target, so its arrival means that the target has left
        // the queue, delivered or dropped.
        ASSERT_TRUE(WaitFor(after)) << c.status;
        EXPECT_EQ(SentCount(target), c.attempts) << c.status;
        EXPECT_EQ(SentCount(after), 1) << c.status;
        EXPECT_EQ(log.Count("i[RemoteMessageQueue] [Analytics] Failed to send: HTTP " + std::to_string(c.status)),
                  c.failures)
            << c.status;
        EXPECT_EQ(log.Count("[RemoteMessageQueue] [Analytics] Message refused, dropped: HTTP " +
                            std::to_string(c.status)),
                  c.failures == 0 ? 1 : 0)
            << c.status;
        EXPECT_EQ(Analytics::MessageQueue().ErrCount(), 0) << c.status;
    }
    // The server sees the last request before the queue has its reply, so the indexes are settled
    // only once sending has stopped.
    ASSERT_TRUE(testsupport::StepUntil(*engine, [] { return !Analytics::MessageQueue().IsSendingToServer(); }));
    EXPECT_EQ(Analytics::MessageQueue().Idx(), 0);
    // The default of -1 shows that the start index was really written back as 0 and is not just
    // missing.
    EXPECT_EQ(eng::Prefs::GetInt(Analytics::MessageQueue().KeyStartIdx(), -1), 0);
}

TEST_F(AnalyticsTest, AHungSendIsAbandonedAfterItsTimeOutAndTriedAgain) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(WaitFor("活跃"));
    auto served = std::make_shared<std::atomic<int>>(0);
    logServer.Handle(kLogPath, [served](const LoopbackRequest& r) -> LoopbackReply {
        // Only the first request for this event hangs; the second finds the counter at 1 and is
        // answered.
        if (EventOf(r) == "挂起" && (*served)++ == 0) return {.hang = true};
        return {.body = "{}"};
    });
    LogCapture log;
    // Wall-clock time, as against the engine's time used below. A time-out of 10 engine seconds
    // has to pass in a few real ones, because the engine is stepped and not waited for.
    const auto began = std::chrono::steady_clock::now();
    Analytics::LogEvent("挂起", 0);
    Analytics::LogEvent("之后", 0);
    ASSERT_TRUE(WaitFor("挂起"));
    // Taken when the first request has reached the server, so the difference below covers the
    // time-out and the pause before the next try.
    const double first = eng::Time::unscaledTime();
    ASSERT_TRUE(WaitFor("挂起", 2));
    const double again = eng::Time::unscaledTime() - first;
    ASSERT_TRUE(WaitFor("之后"));
    // The time-out, then the pause after a failure.
    EXPECT_GE(again, Analytics::SendTimeoutSeconds);
    EXPECT_LT(again, Analytics::SendTimeoutSeconds + 1.5);
    EXPECT_EQ(log.Count("i[RemoteMessageQueue] [Analytics] Failed to send: no answer within 10 s"), 1);
    // Given up on the queue's own clock, it still counts as the log store not answering.
    EXPECT_EQ(log.Count("[Http] analytics cannot be reached (no answer within 10 s)"), 1);
    EXPECT_FALSE(log.Contains(eng::LogLevel::Error, "i[RemoteMessageQueue] [Analytics] Failed to send: no answer"));
    EXPECT_EQ(log.Count("[Http] analytics answers again"), 1);
    // The hung request and its repeat; the event behind them did not overtake.
    EXPECT_EQ(SentCount("挂起"), 2);
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(5 * CASETOWN_SLOWDOWN));
}

TEST_F(AnalyticsTest, ActivationIsLoggedOncePerInstallAndThePlayerIdKept) {
    ASSERT_TRUE(Start());
    // Emptying the queue first keeps events of this run from being sent in the next one.
    ASSERT_TRUE(Drained());
    EXPECT_EQ(SentCount("激活"), 1);
    EXPECT_EQ(eng::Prefs::GetInt(Analytics::KeyActivationLogged), 1);
    const std::string playerId = Value(Last("活跃").params, "playerId");
    const std::string sessionId = Value(Last("活跃").params, "sessionId");
    EXPECT_EQ(playerId, eng::Prefs::GetString(Analytics::KeyPlayerId));

    // Clears the state in memory but not Prefs, as a new launch of the same install would find it.
    // The server's record is emptied too, so that SentNames covers the second run alone.
    Analytics::Reset();
    logServer.ClearRequests();
    ASSERT_TRUE(Restart());
    ASSERT_TRUE(WaitFor("活跃"));
    // The list of a first start without "激活", which the stored flag holds back.
    EXPECT_EQ(SentNames(), (std::vector<std::string>{"云控获取失败", "首场景启动", "活跃"}));
    EXPECT_EQ(Value(Last("活跃").params, "playerId"), playerId);
    EXPECT_NE(Value(Last("活跃").params, "sessionId"), sessionId);
}

TEST_F(AnalyticsTest, AChannelIdKnownOnlyAfterTheStartIsUpdatedInPlace) {
    struct Case {
        bool trackingDebug;  // the channel is known before analytics starts
        std::vector<std::string> order;
        bool followsChanges;
    };
    const std::vector<std::string> first = {"sdkVer",   "appid",     "cversion", "appVersion",
                                            "playerId", "sessionId", "loginDays"};
    auto with = [&](std::vector<std::string> late) {
        std::vector<std::string> all = first;
        all.insert(all.end(), late.begin(), late.end());
        return all;
    };
    // In the first case the channel becomes known during the start and later changes are followed.
    // With tracking debug on it is fixed beforehand, the parameters come in another order with an
    // added engine, and later changes are ignored.
    const std::vector<Case> cases = {
        {false, with({"os", "openId", "clickId", "channel", "telnId"}), true},
        {true, with({"channel", "telnId", "clickId", "os", "engine", "openId"}), false},
    };
    for (const auto& c : cases) {
        // Both resets and the two settings come before Start, because each pass has to begin as a
        // fresh launch with its own mode.
        Analytics::Reset();
        BR::Reset();
        eng::Prefs::SetInt(DebuggingFeatures::KeyDebugIaaTracking, c.trackingDebug ? 1 : 0);
        eng::Prefs::SetString(DebuggingFeatures::KeyDebugTelnId, "debug-channel");
        ASSERT_TRUE(Start());
        auto keys = [] {
            std::vector<std::string> k;
            for (const auto& [key, value] : Analytics::BaseParams()) k.push_back(key);
            return k;
        };
        EXPECT_EQ(keys(), c.order) << c.trackingDebug;
        const std::string before = Analytics::BaseUrl();
        const std::string channel = BR::TelnId();

        BR::SetTelnId("channel-2");
        EXPECT_EQ(keys(), c.order) << c.trackingDebug;
        const std::string now = c.followsChanges ? "channel-2" : channel;
        EXPECT_EQ(Value(Params(Analytics::BaseParams()), "channel"), now) << c.trackingDebug;
        EXPECT_EQ(Value(Params(Analytics::BaseParams()), "telnId"), now) << c.trackingDebug;
        if (c.followsChanges) {
            // The expected address is the old one with the two values swapped in place, so any
            // other change, such as a parameter moved or added, fails the comparison.
            std::string expected = before;
            for (const char* key : {"&channel=", "&telnId="}) {
                // Finds the position just after the "=", where the old value starts; replacing as
                // many characters as that value has leaves the rest alone.
                size_t at = expected.find(key) + std::string(key).size();
                expected.replace(at, channel.size(), "channel-2");
            }
            EXPECT_EQ(Analytics::BaseUrl(), expected);
        } else {
            EXPECT_EQ(Analytics::BaseUrl(), before);
            EXPECT_EQ(Value(Params(Analytics::BaseParams()), "engine"), "zt");
        }
    }
}

TEST_F(AnalyticsTest, TheLayersEventsCarryTheirNamesDataAndLevels) {
    Analytics::SetLogLevel(1);  // drops what goes at level 0
    struct Case {
        void (*log)();
        const char* name;
        std::string data;
    };
    // A null name marks a call that must store nothing, here the label forms that go at level 0
    // while the minimum is 1.
    const std::vector<Case> chinese = {
        {Analytics::LogGameStart, "进入游戏", ""},
        {[] { Analytics::LogUserGuide("g", 2); }, "新手引导", R"({"label":"g","step":2})"},
        {[] { Analytics::LogLevelRevive(4); }, "关卡复活", R"({"level":4})"},
        {[] { Analytics::LogLevelUseBooster("hint", 4); }, "关卡使用道具", R"({"label":"hint","level":4})"},
        {[] { Analytics::LogUIClick("shop"); }, "功能点击", R"({"label":"shop"})"},
        {[] { Analytics::LogPlayTime(120); }, "在线时长", R"({"duration":120})"},
        {[] { Analytics::LogLoginComplete("local"); }, nullptr, ""},  // label form at level 0
        {[] { Analytics::LogLoginFail("oops"); }, nullptr, ""},
        {[] { Analytics::LogTrackingSend("active"); }, nullptr, ""},
        {[] { Analytics::LogDuplicatedUser(3); }, "重复用户-3", ""},
        {[] { Analytics::LogRvComplete("rv"); }, "激励视频完播", R"({"label":"rv"})"},
        {[] { Analytics::LogPurchaseSuccess("p", 6.5, "o-1"); }, "付费成功",
         R"({"label":"p","amount":6.5,"orderId":"o-1"})"},
        {[] { Analytics::LogShareRequest("s"); }, "点击分享", R"({"label":"s"})"},
        {Analytics::LogRemoteConfigLoadFail, "云控获取失败", ""},
        {Analytics::LogFollowComplete, "关注官方账号成功", ""},
    };
    for (const auto& c : chinese) c.log();

    // The two sets of names have separate switches, so turning one off does not turn the other on.
    Analytics::DisableChineseEventNames();
    Analytics::EnableEnglishEventNames();
    const std::vector<Case> english = {
        {[] { Analytics::LogUserGuide("g", 2); }, "user-guide", R"({"label":"g","step":2})"},
        {[] { Analytics::LogLoginFail("oops"); }, "login-fail", ""},
        {[] { Analytics::LogShareComplete("s"); }, "share-complete", ""},
        {Analytics::LogFollowComplete, "add-favorite-complete", ""},
        {[] { Analytics::LogDuplicatedUser(3); }, "duplicated-user-3", ""},
    };
    for (const auto& c : english) c.log();

    // Joins both tables in call order without the null names, so an event that should have been
    // filtered shows up as an extra entry.
    std::vector<std::pair<std::string, std::string>> expected;
    for (const auto* list : {&chinese, &english})
        for (const auto& c : *list)
            if (c.name) expected.emplace_back(c.name, c.data);
    std::vector<std::pair<std::string, std::string>> stored;
    for (const auto& e : Stored()) stored.emplace_back(e.name, e.data);
    EXPECT_EQ(stored, expected);

    // At level 0 the label forms go through.
    Analytics::SetLogLevel(0);
    Analytics::LogLoginComplete("local");
    Analytics::LogTrackingResponse("active");
    ASSERT_GE(Stored().size(), 2u);
    // Looked up from the end, since the records of the earlier calls are still in front.
    EXPECT_EQ(Stored()[Stored().size() - 2].name, "login-complete");
    EXPECT_EQ(Stored().back().data, R"({"label":"active"})");
}

// Fractions are cut off: 12.7 seconds give 12, and one second more gives 13 from 13.7. Completing
// a level does not clear its start, so the quit afterwards is measured from the same moment.
TEST_F(AnalyticsTest, LevelDurationsAreWholeSecondsOfRealTimeSinceTheStart) {
    Analytics::LogLevelStart(3);
    engine->RunSeconds(12.7);
    Analytics::LogLevelComplete(3);
    engine->RunSeconds(1.0);
    Analytics::LogLevelQuit(3);
    std::vector<AnalyticEvent> stored = Stored();
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[0].name, "开始关卡");
    EXPECT_EQ(stored[0].data, R"({"level":3})");
    EXPECT_EQ(stored[1].name, "关卡胜利");
    EXPECT_EQ(stored[1].data, R"({"level":3,"duration":12})");
    EXPECT_EQ(stored[2].name, "退出关卡");
    EXPECT_EQ(stored[2].data, R"({"level":3,"duration":13})");
}

TEST_F(AnalyticsTest, PlayTimeIsReportedInTheFirstFrameOfEachWholeMinute) {
    eng::GameObject::Create("PlayDurationReporter")->AddComponent<PlayDurationReporter>();
    eng::Time::SetTimeScale(0);  // real time, not the game clock
    auto reported = [] {
        std::vector<std::string> d;
        // Also checks that nothing but play time is stored, so no other event can hide in the
        // comparison.
        for (const auto& e : Stored()) {
            EXPECT_EQ(e.name, "在线时长");
            d.push_back(e.data);
        }
        return d;
    };
    engine->RunSeconds(59.9);
    EXPECT_TRUE(reported().empty());
    // Runs from 59.9 to 60.9, with many frames in the second after the minute but a single report.
    engine->RunSeconds(1.0);  // through 60 and the rest of its second
    EXPECT_EQ(reported(), (std::vector<std::string>{R"({"duration":60})"}));
    while (eng::Time::realtimeSinceStartup() < 119.5) engine->Step();
    // Jumps from at least 119.5 to at least 121.1, right over the second in which minute two would
    // be reported. That report is left out and not made up for later: the next entry is 180.
    engine->Step(1.6);  // no frame in the first second of minute two
    engine->RunSeconds(60.0);
    EXPECT_EQ(reported(), (std::vector<std::string>{R"({"duration":60})", R"({"duration":180})"}));
}

TEST_F(AnalyticsTest, SessionDurationGoesAtOnceOutsideTheQueueWhenItsReporterGoes) {
    ASSERT_TRUE(Start());
    // The queue has to be idle beforehand, so that the check below shows the immediate event did
    // not pass through it.
    ASSERT_TRUE(Drained());
    Analytics::SetLogLevel(5000);  // the immediate form has no level
    engine->RunSeconds(2.0);
    auto* reporter = eng::GameObject::Find("SessionDurationReporter");
    ASSERT_NE(reporter, nullptr);
    ASSERT_NE(reporter->GetComponent<SessionDurationReporter>(), nullptr);
    char expected[32];
    // Worked out right before the reporter is destroyed, with no frame in between, so both read
    // the same time. The data is a bare number with two decimals, not a JSON object.
    std::snprintf(expected, sizeof expected, "%.2f", eng::Time::unscaledTime());
    eng::DestroyImmediate(reporter);
    ASSERT_TRUE(WaitFor("时长"));
    EXPECT_EQ(Last("时长").data, expected);
    EXPECT_FALSE(Analytics::MessageQueue().IsSendingToServer());

    // A failed immediate event is logged and dropped, never retried.
    logServer.Reply(kLogPath, {.status = 503, .body = "busy"});
    LogCapture log;
    Analytics::LogEventImmediately("立即", "raw text");
    ASSERT_TRUE(WaitFor("立即"));
    // The request reaches the server before its refusal reaches the client, so the test waits for
    // the log line as well.
    ASSERT_TRUE(testsupport::StepUntil(
        *engine, [&] { return log.Count("[Analytics] LogEventImmediately: 立即 not delivered, dropped: HTTP 503") == 1; }));
    EXPECT_EQ(Last("立即").data, "raw text");
    // Time in which a retry would have shown up as a second request.
    engine->RunSeconds(3.0);
    EXPECT_EQ(SentCount("立即"), 1);

    // When the engine shuts down there is no frame left to carry a request.
    auto* last = eng::GameObject::Create("SessionDurationReporter");
    // A new reporter is needed because the first one was destroyed above.
    last->AddComponent<SessionDurationReporter>();
    eng::DontDestroyOnLoad(last);
    LogCapture ending;
    // Destroying the engine also destroys the reporter, which then tries to send. This has to be
    // the last step, since nothing after it may step the engine.
    engine.reset();
    EXPECT_EQ(ending.Count("[Analytics] LogEventImmediately: 时长 not sent: the run is ending"), 1);
}

} // namespace
