/*
 * Sends real requests through the HTTP layer to a server on the loopback address and checks both
 * sides: what arrived there and what the caller got back. A test first sets the reply for a path,
 * then starts a request either through Run, as a routine on a caller component that ends in a
 * callback, or through Await, as a task. Both step the engine on the test's own thread until the
 * result is in, so a request moves on only while a test is stepping. The default time-out, the
 * logging switch and the endpoint settings are shared by the whole process, so whatever a test
 * changes there has to be put back.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/PixelImage.h"
#include "platform_sdk/EndpointSettings.h"
#include "platform_sdk/Gzip.h"
#include "platform_sdk/Http.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"
#include "support/StepUntil.h"

namespace {

using namespace Brelith;
using testsupport::LoopbackReply;
using testsupport::LoopbackRequest;
using testsupport::LoopbackServer;
using Clock = std::chrono::steady_clock;

// Taken from the steady clock, so a change of the system's time cannot upset the duration bounds
// below.
double SecondsSince(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// The record that typed requests are read into. errCode starts at -1, so a 0 seen by a test was
// read from the reply and is not merely the default.
struct ApiReply {
    int errCode = -1;
    std::string errMsg;
    void Read(eng::JsonReader& r) {
        r.Read("errCode", errCode);
        r.Read("errMsg", errMsg);
    }
};

// Owns the routines and callbacks of a test, as a caller's component would.
class Caller : public eng::Component {};

// gtest builds a new fixture for each test, so recorded requests and scripted replies do not carry
// over. TearDown runs before the members are destroyed, so the server still exists while the base
// class takes its part down.
class HttpTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Made anew for each test and only after the base set-up, so a test is free to destroy it.
        caller = eng::GameObject::Create("caller")->AddComponent<Caller>();
    }
    void TearDown() override {
        // Both are static and would leak into the next test. Resetting them here rather than at
        // the end of a test also covers one that leaves early through an ASSERT.
        Http::defaultTimeoutSeconds = Http::DefaultTimeoutSeconds;
        Http::DisableLogging();
        EngineTest::TearDown();
    }

    // Returns false when the limit passes before done() holds. The limit is real time, not engine
    // time: 10 seconds multiplied by CASETOWN_SLOWDOWN, so that slow builds get longer.
    bool StepUntil(const std::function<bool()>& done, double realSeconds = 10 * CASETOWN_SLOWDOWN) {
        return testsupport::StepUntil(*engine, done, realSeconds);
    }
    template <class T>
    HttpResponse<T> Await(eng::Task<HttpResponse<T>> task) {
        // EXPECT and not ASSERT: a gtest ASSERT returns without a value, which does not compile in
        // a function that returns a response.
        EXPECT_TRUE(StepUntil([&] { return task.IsDone(); })) << "no reply in time";
        EXPECT_FALSE(task.IsCanceled());
        return task.Result();
    }
    // Runs a request routine on the caller and waits for its onComplete.
    template <class T>
    HttpResponse<T> Run(std::string url, std::string method, HttpHeaders headers = {}, std::string body = {},
                        bool gzip = false, int timeout = -1) {
        // Shared with the callback, because a reply may come after Run has given up and returned;
        // a plain local would then be written to after its end. The optional tells "not called
        // yet" from a response that is merely empty.
        auto got = std::make_shared<std::optional<HttpResponse<T>>>();
        caller->StartRoutine(Http::RequestCoroutine<T>(std::move(url), std::move(method), std::move(headers),
                                                       std::move(body),
                                                       {caller, [got](const HttpResponse<T>& r) { *got = r; }}, gzip,
                                                       timeout));
        EXPECT_TRUE(StepUntil([&] { return got->has_value(); })) << "no reply in time";
        // After a wait that ran out, the test goes on with an empty response, so its later checks
        // fail instead of reading an empty optional.
        return got->value_or(HttpResponse<T>{});
    }

    LoopbackServer server;
    eng::Ref<Caller> caller;
};

// The threshold is inclusive: min - 1 bytes go out plain, min bytes go out compressed. Size alone
// is not enough, as the 20000 byte case with gzip off shows.
TEST_F(HttpTest, BodiesOfAtLeastTheThresholdAreGzippedWhenAllowed) {
    server.Reply("/up", {.body = "ok"});
    struct Case {
        std::string method;
        size_t size;
        bool gzip;
        bool compressed;
        bool bodySent;
    };
    // Taken from the layer itself, so the cases stay on either side of the boundary if it is
    // moved.
    const size_t min = Http::MinContentLengthForGzip;
    const std::vector<Case> cases = {
        {"POST", min - 1, true, false, true},  {"POST", min, true, true, true},   {"PUT", min, true, true, true},
        {"POST", 20000, false, false, true},   {"PUT", min - 1, true, false, true},
        {"DELETE", min, true, false, false},  // only POST and PUT carry a body
        {"POST", 0, true, false, false},
    };
    for (const auto& c : cases) {
        // Without this the requests of earlier cases would still be counted, and the first entry
        // read below would belong to another case.
        server.ClearRequests();
        std::string body;
        // Repeats "abcdefg", which shrinks well once compressed; the check that Content-Length is
        // below the size relies on that.
        for (size_t i = 0; i < c.size; ++i) body += static_cast<char>('a' + i % 7);
        auto r = Run<std::string>(server.Url("/up"), c.method, {}, body, c.gzip);
        std::string what = c.method + " " + std::to_string(c.size) + (c.gzip ? " gzip" : " plain");
        EXPECT_EQ(r.data, "ok") << what;
        // Must stop the test on failure, since the next line reads the first entry.
        ASSERT_EQ(server.RequestCount(), 1u) << what;
        LoopbackRequest req = server.Requests()[0];
        EXPECT_EQ(req.method, c.method) << what;
        EXPECT_EQ(req.Header("Content-Encoding"), c.compressed ? "gzip" : "") << what;
        EXPECT_EQ(req.body, c.bodySent ? body : "") << what;  // the server inflates a gzip body
        if (c.compressed) {
            // Content-Length counts the bytes on the wire, so here it is the compressed size,
            // although req.body is already inflated.
            EXPECT_LT(std::stoul(req.Header("Content-Length")), c.size) << what;
        } else if (c.bodySent) {
            EXPECT_EQ(req.Header("Content-Length"), std::to_string(c.size)) << what;
        }
        // HTTP clients may announce a large body with "Expect: 100-continue" and hold it back
        // until the server agrees; no such round trip may happen here.
        EXPECT_FALSE(req.HasHeader("Expect")) << what;
        EXPECT_FALSE(req.HasHeader("Content-Type")) << what;  // none unless asked
    }
}

TEST_F(HttpTest, HeadersAreSentInOrderAndLineBreaksCannotInjectOthers) {
    server.Reply("/h", {.body = "{}"});
    // A copy, so the headers added below do not end up in the constant that other requests use.
    HttpHeaders headers = Http::HeadersJson;
    // Three headers of one name must arrive as three values in this order, neither merged nor with
    // the last one winning.
    headers.push_back({"X-Order", "1"});
    headers.push_back({"X-Order", "2"});
    headers.push_back({"X-Order", "3"});
    // Sent as it stands, the CR LF would end this header and start a second one. The whole header
    // is dropped rather than trimmed, one line is logged, and the request itself still goes out.
    headers.push_back({"X-Evil", "a\r\nX-Injected: yes"});
    eng::LogCapture log;
    auto r = Run<eng::Json>(server.Url("/h"), "POST", headers, "{\"a\":1}");
    EXPECT_FALSE(r.error);
    LoopbackRequest req = server.Requests().at(0);
    EXPECT_EQ(req.Header("Content-Type"), "application/json");
    EXPECT_EQ(req.HeaderValues("X-Order"), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_FALSE(req.HasHeader("X-Injected"));
    EXPECT_FALSE(req.HasHeader("X-Evil"));
    EXPECT_EQ(log.Count("[Http] header refused"), 1);
}

// Each reply is fetched twice, as text and as a record, since the two forms can end differently.
// With an unknown encoding the text form gives status 200, empty data and no error, while the
// record form reports a bad response because empty text holds no record.
TEST_F(HttpTest, RepliesAreDecodedByTheirContentEncoding) {
    const std::string json = R"({"errCode":0,"errMsg":"好"})";
    struct Case {
        std::string name;
        std::string body;
        std::string encoding;
        std::string text;       // what T = std::string gets
        bool jsonReads;         // T = record reads it
        std::string errorPart;  // in error, for both forms; "" for none
    };
    const std::string gz = Gzip::Compress(json);
    // A gzip label on plain bytes is tolerated and the bytes pass through unchanged. The broken
    // case keeps 12 bytes; the fixed gzip header takes 10 of them, so it begins like gzip but the
    // data stops almost at once.
    const std::vector<Case> cases = {
        {"plain", json, "", json, true, ""},
        {"gzip", gz, "gzip", json, true, ""},
        {"gzip label, plain bytes", json, "gzip", json, true, ""},
        {"identity", json, "identity", json, true, ""},
        {"unknown encoding", json, "br", "", false, ""},
        {"broken gzip", gz.substr(0, 12), "gzip", "", false, "Bad response from server: gzip"},
    };
    for (const auto& c : cases) {
        LoopbackReply reply{.body = c.body, .contentType = "application/json"};
        // Set only when the case names an encoding, so the first case sends no Content-Encoding
        // header at all rather than an empty one.
        if (!c.encoding.empty()) reply.headers = {{"Content-Encoding", c.encoding}};
        server.Reply("/r", reply);
        auto text = Run<std::string>(server.Url("/r"), "GET");
        EXPECT_EQ(text.statusCode, 200) << c.name;
        EXPECT_EQ(text.data, c.text) << c.name;
        if (c.errorPart.empty()) {
            EXPECT_FALSE(text.error) << c.name << ": " << text.error.value_or("");
        } else {
            EXPECT_NE(text.error.value_or("").find(c.errorPart), std::string::npos) << c.name;
        }

        eng::LogCapture log;
        auto rec = Run<ApiReply>(server.Url("/r"), "GET");
        EXPECT_EQ(rec.hasData, c.jsonReads) << c.name;
        if (c.jsonReads) {
            EXPECT_FALSE(rec.error) << c.name;
            EXPECT_EQ(rec.data.errCode, 0) << c.name;
            EXPECT_EQ(rec.data.errMsg, "好") << c.name;
        } else if (c.errorPart.empty()) {
            // Nothing readable came: an empty text is no record.
            EXPECT_EQ(rec.error.value_or(""), "Bad response from server: ") << c.name;
        } else {
            EXPECT_NE(rec.error.value_or("").find(c.errorPart), std::string::npos) << c.name;
        }
    }
}

// Since error stays unset for a 404, a caller has to look at statusCode to notice it. statusMsg
// then holds the status line, while for a 200 it is empty.
TEST_F(HttpTest, AnHttpErrorIsNoTransportErrorAndItsBodyIsRead) {
    server.Reply("/missing", {.status = 404, .body = R"({"errCode":404,"errMsg":"gone"})"});
    auto r = Await(Http::GetAsync<ApiReply>(server.Url("/missing"), {}));
    EXPECT_EQ(r.statusCode, 404);
    EXPECT_FALSE(r.error);
    EXPECT_EQ(r.statusMsg, "HTTP/1.1 404 Not Found");
    EXPECT_EQ(r.data.errCode, 404);
    EXPECT_EQ(r.data.errMsg, "gone");

    auto json = Await(Http::GetAsync<eng::Json>(server.Url("/missing"), {}));
    EXPECT_EQ(json.data.at("errMsg"), "gone");

    // An object without any of the fields still counts as a record, so hasData is true.
    server.Reply("/ok", {.body = "{}"});
    auto ok = Await(Http::GetAsync<ApiReply>(server.Url("/ok"), {}));
    EXPECT_EQ(ok.statusMsg, "");
    EXPECT_TRUE(ok.hasData);
}

// "[1,2]" and "null" are valid JSON but not objects, so they are refused just like the HTML page.
// The error repeats the body, for example "Bad response from server: null", and the status code is
// kept, so a 500 stays a 500.
TEST_F(HttpTest, ABodyThatIsNoRecordIsABadResponse) {
    struct Case {
        int status;
        std::string body;
    };
    for (const Case& c : std::vector<Case>{{200, "<html>oops</html>"}, {500, "Internal error"}, {200, "[1,2]"},
                                           {200, "null"}}) {
        server.Reply("/bad", {.status = c.status, .body = c.body});
        eng::LogCapture log;
        auto r = Await(Http::PostAsync<ApiReply>(server.Url("/bad"), Http::HeadersJson, "{}"));
        EXPECT_EQ(r.statusCode, c.status) << c.body;
        EXPECT_EQ(r.error.value_or(""), "Bad response from server: " + c.body);
        EXPECT_FALSE(r.hasData) << c.body;
        bool logged = false;
        for (const auto& rec : log.Records()) logged |= rec.level == eng::LogLevel::Error;
        EXPECT_TRUE(logged) << c.body;  // the reader's reason, as an error line
    }
}

// A status code of 0 means that no HTTP reply came. The lower bound of 0.9 leaves a little room
// below the one second asked for and shows that the request did wait; only the upper bound grows
// with the slowdown.
TEST_F(HttpTest, AHungServerEndsInANetworkErrorAfterTheTimeOut) {
    server.Reply("/hang", {.hang = true});
    auto start = Clock::now();
    auto r = Run<std::string>(server.Url("/hang"), "GET", {}, {}, false, 1);
    double took = SecondsSince(start);
    EXPECT_EQ(r.statusCode, 0);
    EXPECT_TRUE(r.error && r.error->starts_with("Network error: ")) << r.error.value_or("");
    EXPECT_NE(r.statusMsg.find("timed out"), std::string::npos) << r.statusMsg;
    EXPECT_EQ(r.data, "");
    EXPECT_GE(took, 0.9);
    EXPECT_LT(took, 4.0 * CASETOWN_SLOWDOWN);
}

TEST_F(HttpTest, AwaitableFormsAndPicturesHaveADefaultTimeOut) {
    // Shortened here; a caller that gives none still never waits for ever.
    Http::defaultTimeoutSeconds = 1;
    server.Reply("/hang", {.hang = true});
    auto start = Clock::now();
    auto text = Http::GetAsync<std::string>(server.Url("/hang"), {});
    auto picture = Http::GetTexture2DAsync(server.Url("/hang"), {});
    // A time-out of -1 selects the default set above. Run steps the engine while it waits, so the
    // two tasks started before it run down their own time-outs meanwhile.
    auto routine = Run<std::string>(server.Url("/hang"), "GET", {}, {}, false, -1);
    ASSERT_TRUE(StepUntil([&] { return text.IsDone() && picture.IsDone(); }));
    EXPECT_TRUE(routine.error && routine.error->starts_with("Network error: "));
    EXPECT_TRUE(text.Result().error && text.Result().error->starts_with("Network error: "));
    // Pictures word their errors differently: status code, dash, reason. With no reply the code is
    // 0, hence "0 - " in place of "Network error: ".
    EXPECT_TRUE(picture.Result().error && picture.Result().error->starts_with("0 - "));
    EXPECT_LT(SecondsSince(start), 4.0 * CASETOWN_SLOWDOWN);
}

TEST_F(HttpTest, ARefusedConnectionFailsAtOnce) {
    // Nothing listens on this port, so the system refuses the connection and the failure has to
    // arrive long before any time-out.
    const std::string url = "http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()) + "/x";
    auto start = Clock::now();
    auto r = Await(Http::PostAsync<ApiReply>(url, Http::HeadersJson, "{}"));
    EXPECT_LT(SecondsSince(start), 2.0 * CASETOWN_SLOWDOWN);
    EXPECT_EQ(r.statusCode, 0);
    ASSERT_TRUE(r.error);
    EXPECT_TRUE(r.error->starts_with("Network error: ")) << *r.error;
    // On a transport failure statusMsg holds the bare reason, and error is that same text behind a
    // fixed prefix.
    EXPECT_EQ(*r.error, "Network error: " + r.statusMsg);
    EXPECT_FALSE(r.hasData);

    // A dropped connection mid-reply is a connection failure too.
    server.Reply("/drop", {.drop = true});
    auto dropped = Await(Http::GetAsync<std::string>(server.Url("/drop"), {}));
    EXPECT_TRUE(dropped.error && dropped.error->starts_with("Network error: "));
    // Anything received before the connection broke is not passed on.
    EXPECT_EQ(dropped.data, "");
}

TEST_F(HttpTest, AServiceThatCannotBeReachedIsOneWarningPerRun) {
    const std::string closed = "http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort());
    // Makes the closed address the base of the known services, so that a failure under /storage or
    // /log is put down to cloud storage or analytics by name.
    EndpointSettings::UseForTests(EndpointSettings::Loopback(closed));
    eng::LogCapture log;
    // Three rounds with one failed load and one failed send each: six failed requests, but only
    // one warning for each of the two services.
    for (int i = 0; i < 3; ++i) {
        // Each failure logged as its caller logs it.
        auto load = Await(Http::GetAsync<std::string>(closed + "/storage/newstorage/app/player/k", {}));
        ASSERT_TRUE(load.error);
        // The line carries the transport's reason. Such a line is lowered to debug level although
        // it is logged as an error, which the counts below confirm.
        DevLog::Error("[CloudStorage] Load failed: " + load.statusMsg);
        auto send = Await(Http::GetAsync<std::string>(closed + "/log/Amber/logstores/log/track?n=1", {}));
        ASSERT_TRUE(send.error);
        DevLog::Error("i[RemoteMessageQueue] [Analytics] Failed to send: " + *send.error);
    }
    EXPECT_EQ(log.Count("[Http] cloud storage cannot be reached ("), 1);
    EXPECT_EQ(log.Count("): progress is kept on this device only"), 1);
    EXPECT_EQ(log.Count("[Http] analytics cannot be reached ("), 1);
    EXPECT_EQ(log.Count("): events wait on this device and are sent once it answers"), 1);
    int errors = 0, debugLoads = 0;
    for (const auto& r : log.Records()) {
        errors += r.level == eng::LogLevel::Error;
        debugLoads += r.level == eng::LogLevel::Debug && r.message.starts_with("[CloudStorage] Load failed: ");
    }
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(debugLoads, 3) << "the callers' own lines stay, at debug level";

    // A failure that is no connection problem is still an error.
    DevLog::Error("[CloudStorage] Load failed: no such key");
    // Same prefix as the lines above, but the reason is no connection failure, so the level must
    // stay at error. The prefix alone must not decide it.
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "[CloudStorage] Load failed: no such key"));

    // Once the service answers again, that is said once; the run's warning is spent.
    EndpointSettings::UseForTests(EndpointSettings::Loopback(server.BaseUrl()));
    // Lies under /storage, so this answer counts for cloud storage. The second load below shows
    // that the recovery is not announced again.
    server.Reply("/storage/k", {.body = "ok"});
    EXPECT_EQ(Await(Http::GetAsync<std::string>(server.Url("/storage/k"), {})).data, "ok");
    Await(Http::GetAsync<std::string>(server.Url("/storage/k"), {}));
    EXPECT_EQ(log.Count("[Http] cloud storage answers again"), 1);
    EndpointSettings::Reset();
}

// Works on strings alone, so it needs neither the engine nor a server; the address only has to
// match the settings.
TEST(HttpServicesTest, AnAddressNamesItsServiceByTheLayersSettings) {
    EndpointSettings::UseForTests(EndpointSettings::Loopback("http://h:1"));
    struct Case {
        std::string url, service;
    };
    // The more specific /storage/share-count wins over /storage. A prefix has to end at a path
    // boundary, so /storagex is not storage. An address that fits no service is named by scheme,
    // host and port, without path or query.
    const std::vector<Case> cases = {
        {"http://h:1/storage/share-count?appId=a", "the share counter"},
        {"http://h:1/storage/newstorage/a/b/CloudSaveData", "cloud storage"},
        {"http://h:1/storage", "cloud storage"},
        {"http://h:1/log/Birch/logstores/log/track?version=1", "analytics"},
        {"http://h:1/cdn-primary/RemoteConfig/a.json", "remote configuration"},
        {"http://h:1/cdn-second/RemoteConfig/a.json", "remote configuration"},
        {"http://h:1/cdn/RemoteConfig/a.json", "remote configuration"},
        {"http://h:1/storagex/y", "http://h:1"},
        {"https://other.example.com/a?b", "https://other.example.com"},
    };
    for (const Case& c : cases) EXPECT_EQ(Http::ServiceOf(c.url).name, c.service) << c.url;
    EndpointSettings::Reset();
}

// The cap is inclusive and applies to the inflated size as well. A run of one letter compresses to
// far less than the cap, so the gzip cases that fail can only be caught while or after inflating.
TEST_F(HttpTest, RepliesAreCappedBeforeAndAfterInflating) {
    const size_t cap = Http::MaxReplyBytes;
    struct Case {
        std::string name;
        size_t size;
        bool gzip;
        bool ok;
    };
    const std::vector<Case> cases = {
        {"inflates to the cap", cap, true, true},
        {"inflates past the cap", cap + 1, true, false},
        {"a gzip bomb", cap * 8, true, false},
        {"plain at the cap", cap, false, true},
        {"plain past the cap", cap + 1, false, false},
    };
    for (const auto& c : cases) {
        std::string big(c.size, 'z');
        LoopbackReply reply{.body = c.gzip ? Gzip::Compress(big) : big};
        if (c.gzip) reply.headers = {{"Content-Encoding", "gzip"}};
        big.clear();
        server.Reply("/big", reply);
        auto r = Await(Http::GetAsync<std::string>(server.Url("/big"), {}));
        EXPECT_EQ(!r.error, c.ok) << c.name << ": " << r.error.value_or("");
        // A refused reply leaves no partial data behind.
        EXPECT_EQ(r.data.size(), c.ok ? c.size : 0) << c.name;
        if (!c.ok) {
            EXPECT_TRUE(r.error->starts_with("Bad response from server: ")) << *r.error;
        }
    }
}

TEST_F(HttpTest, SeveralRequestsAreInFlightAtOnce) {
    // Each reply waits until all three requests have arrived: only requests
    // sent together can all succeed.
    constexpr int kCount = 3;
    server.Handle("/gate", [this](const LoopbackRequest& req) {
        // If requests went out one at a time, the first would wait here for the others in vain.
        // After five seconds it gets a 503, within the ten that StepUntil allows, so the test
        // fails on a status instead of hanging.
        auto until = Clock::now() + std::chrono::seconds(5);
        while (server.RequestCount() < kCount && Clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        // The loop ends either because all have arrived or because time is up, so the count is
        // checked again.
        if (server.RequestCount() < kCount) return LoopbackReply{.status = 503};
        return LoopbackReply{.body = req.query};
    });
    std::vector<eng::Task<HttpResponse<std::string>>> tasks;
    for (int i = 0; i < kCount; ++i)
        tasks.push_back(Http::GetAsync<std::string>(server.Url("/gate?n=" + std::to_string(i)), {}));
    ASSERT_TRUE(StepUntil([&] {
        for (auto& t : tasks)
            if (!t.IsDone()) return false;
        return true;
    }));
    for (int i = 0; i < kCount; ++i) {
        EXPECT_EQ(tasks[static_cast<size_t>(i)].Result().statusCode, 200);
        EXPECT_EQ(tasks[static_cast<size_t>(i)].Result().data, "n=" + std::to_string(i));  // each its own record
    }
}

TEST_F(HttpTest, ACallerGoneBeforeTheReplyIsNotCalled) {
    server.Reply("/slow", {.body = "late", .delaySeconds = 0.3});
    bool called = false;
    // Run on the runner: the routine outlives the caller, its callback must not.
    CoroutineRunner::StartCoroutine(Http::Get<std::string>(
        server.Url("/slow"), {}, {caller, [&](const HttpResponse<std::string>&) { called = true; }}));
    // Waits until the server has the request, so the caller is destroyed while the reply is really
    // outstanding.
    ASSERT_TRUE(StepUntil([&] { return server.RequestCount() == 1; }));
    eng::Destroy(&caller->gameObject());
    // Twice the 0.3 seconds the reply takes, so it has time to arrive and would be seen if the
    // callback were still called. The stepping has to go on for that, hence StepUntil and not a
    // sleep.
    auto until = Clock::now() + std::chrono::milliseconds(600);
    StepUntil([&] { return Clock::now() > until; });
    EXPECT_FALSE(called);
}

TEST_F(HttpTest, TheRunnerIsMadeOnFirstUseAndAgainAfterItWasDestroyed) {
    CoroutineRunnerMb& first = CoroutineRunner::Runner();
    EXPECT_EQ(first.gameObject().name(), "CoroutineRunner");
    // This scene outlives scene changes, so requests on the runner do not end with the scene they
    // were started from.
    EXPECT_EQ(first.gameObject().scene(), &engine->DontDestroyScene());
    EXPECT_EQ(&CoroutineRunner::Runner(), &first);
    // Copied now, because the reference must not be used once the object is gone. Ids are compared
    // rather than addresses, as a new object may be given the old one's memory.
    const uint64_t firstId = first.InstanceId();

    // A request in flight on the runner ends with it: its task reads canceled.
    server.Reply("/slow", {.body = "late", .delaySeconds = 0.3});
    auto orphan = Http::GetAsync<std::string>(server.Url("/slow"), {});
    eng::Destroy(&first.gameObject());
    // Asked again before the destroy has run: a fresh one, not the dying one.
    CoroutineRunnerMb& second = CoroutineRunner::Runner();
    EXPECT_NE(second.InstanceId(), firstId);
    // Lets the pending destroy take effect, which is what ends the orphaned request.
    Frames(2);
    EXPECT_TRUE(orphan.IsDone());
    EXPECT_TRUE(orphan.IsCanceled());

    // Leaves no runner at all, so the next request has to make one itself. That is the third
    // runner of this test, and the count at the end shows that only one remains.
    eng::DestroyImmediate(&second.gameObject());
    server.Reply("/ok", {.body = "fine"});
    auto r = Await(Http::GetAsync<std::string>(server.Url("/ok"), {}));
    EXPECT_EQ(r.data, "fine");
    auto runners = engine->DontDestroyScene().GetRootGameObjects();
    int named = 0;
    for (auto* g : runners) named += g->name() == "CoroutineRunner";
    EXPECT_EQ(named, 1);
}

TEST_F(HttpTest, EscapeDataStringEncodesEverythingButUnreservedCharacters) {
    struct Case {
        std::string in, out;
    };
    // Text is escaped byte by byte in UTF-8, so one Chinese character becomes three escapes. A
    // space becomes %20 and a plus %2B, since many servers read a bare plus as a space.
    const std::vector<Case> cases = {
        {"a&b", "a%26b"},          {"x#y", "x%23y"},   {"a/b", "a%2Fb"},  {"a b", "a%20b"},
        {"中文", "%E4%B8%AD%E6%96%87"}, {"k=v+w%", "k%3Dv%2Bw%25"}, {"Az09-_.~", "Az09-_.~"}, {"", ""},
        {"?\n", "%3F%0A"},
    };
    for (const auto& c : cases) EXPECT_EQ(Http::EscapeDataString(c.in), c.out) << c.in;

    // On the wire: one value, no injected parameter, no fragment cut.
    server.Reply("/q", {.body = "ok"});
    Await(Http::GetAsync<std::string>(server.Url("/q?label=" + Http::EscapeDataString("a&x=1#f 中")), {}));
    // The query is compared as it came over the wire, with its escapes still in place.
    EXPECT_EQ(server.Requests().at(0).query, "label=a%26x%3D1%23f%20%E4%B8%AD");
}

TEST_F(HttpTest, PicturesAreDecodedAndOversizedOrBrokenOnesRefused) {
    eng::PixelImage img(3, 2, {10, 20, 30, 255});
    // One pixel in the last column and row differs from the rest, so a flipped, mirrored or
    // shifted picture would be noticed.
    img.Set(2, 1, {200, 0, 0, 255});
    // The process id keeps test processes that run side by side from sharing the file.
    auto path = std::filesystem::temp_directory_path() / ("casetown-http-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(img.SavePng(path));
    std::ifstream in(path, std::ios::binary);
    std::string png((std::istreambuf_iterator<char>(in)), {});
    std::filesystem::remove(path);

    server.Reply("/pic.png", {.body = png, .contentType = "image/png"});
    auto ok = Await(Http::GetTexture2DAsync(server.Url("/pic.png"), {}));
    EXPECT_FALSE(ok.error);
    EXPECT_EQ(ok.data.width(), 3);
    EXPECT_EQ(ok.data.height(), 2);
    EXPECT_EQ(ok.data.At(2, 1), (eng::Rgba8{200, 0, 0, 255}));

    // A header that promises 100000 x 100000 pixels is refused before decoding.
    std::string huge = png.substr(0, 33);
    // Writes big-endian, as PNG stores numbers: 100000 becomes 00 01 86 A0. The 33 bytes kept are
    // the 8 byte signature and the 25 byte IHDR chunk, in which the width starts at byte 16 and
    // the height at byte 20.
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) huge[at + static_cast<size_t>(i)] = static_cast<char>(v >> (24 - 8 * i));
    };
    put32(16, 100000);
    put32(20, 100000);
    server.Reply("/huge.png", {.body = huge, .contentType = "image/png"});
    server.Reply("/text.png", {.body = "not a picture"});
    server.Reply("/gone.png", {.status = 404, .body = "no"});
    struct Case {
        std::string path, error;
    };
    // Each error is the status code, a dash and a reason. The first two replies arrived with a 200
    // and failed as pictures; for the 404 the reason is the status line.
    for (const Case& c : std::vector<Case>{{"/huge.png", "200 - picture of 100000x100000 pixels refused"},
                                           {"/text.png", "200 - not a PNG or JPEG picture"},
                                           {"/gone.png", "404 - HTTP/1.1 404 Not Found"}}) {
        eng::LogCapture log;
        auto r = Await(Http::GetTexture2DAsync(server.Url(c.path), {}));
        ASSERT_TRUE(r.error) << c.path;
        EXPECT_TRUE(r.error->starts_with(c.error)) << *r.error;
        EXPECT_TRUE(r.data.empty());
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "[Http] Request failed: " + *r.error));
    }
}

TEST_F(HttpTest, LoggingWritesTheRequestAndTheResponse) {
    server.Reply("/log", {.body = "hello"});
    {
        // The inner scope ends this capture before logging is switched on, so the second one
        // starts empty.
        eng::LogCapture log;
        Await(Http::GetAsync<std::string>(server.Url("/log"), {}));
        EXPECT_EQ(log.Count("[Http]"), 0);  // off by default
    }
    Http::EnableLogging();
    eng::LogCapture log;
    Await(Http::GetAsync<std::string>(server.Url("/log"), {}));
    EXPECT_TRUE(log.Contains("[Http] Sending web request: [GET] " + server.Url("/log")));
    EXPECT_TRUE(log.Contains("[Http] response code: 200 data: hello url: " + server.Url("/log")));
}

} // namespace
