/*
 * Runs the storage calls against a loopback HTTP server and checks what was sent, which callback
 * ran and what was logged. A typical test sets a canned reply for one storage path, starts the
 * call with delegates owned by a Store component, then steps the engine until that Store has
 * counted an outcome. The open id is part of the storage path, so the fixture has to start the
 * layer and read the id before a reply can be set up. Log captures are opened just before the call
 * under test, so start-up lines stay out of them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "platform_sdk/CloudStorage.h"
#include "platform_sdk/Http.h"
#include "tests/platform_sdk/LayerFixture.h"

namespace {

using namespace Brelith;
using testsupport::LoopbackReply;
using testsupport::LoopbackRequest;
using Clock = std::chrono::steady_clock;

// The personal-data store's side: owns the callbacks and counts each outcome.
class Store : public eng::Component {
public:
    // A test that calls AwaitAnswer() again on the same Store sets both counters back to zero
    // first. Answered() looks at the totals, so a leftover 1 would end the next wait before its
    // reply had arrived.
    int successes = 0, failures = 0;
    std::string text;
    std::map<std::string, std::string> records;
    // The first member of the delegate is its owner. The lambda holds a bare `this`, so this tie
    // to the component's life is what keeps a late reply from writing into a destroyed Store.
    CloudStorage::TextCallback OnText() {
        return {this, [this](const std::string& t) { ++successes, text = t; }};
    }
    // Replaces the whole map instead of merging into it, so an entry left by an earlier case
    // cannot survive a successful load.
    eng::Delegate<void(const std::map<std::string, std::string>&)> OnRecords() {
        return {this, [this](const std::map<std::string, std::string>& m) { ++successes, records = m; }};
    }
    CloudStorage::Callback OnSuccess() {
        return {this, [this] { ++successes; }};
    }
    CloudStorage::Callback OnFail() {
        return {this, [this] { ++failures; }};
    }
    // True after either outcome. A wait therefore ends on an unexpected failure too, and the test
    // can say which callback ran instead of running into its time limit.
    bool Answered() const { return successes + failures > 0; }
};

// Fixture with a started layer, a known open id and one live Store as the caller. Replies must be
// registered under PathOf(), which reads openId, so they can be set from the test body but not
// before SetUp() has finished.
class CloudStorageTest : public layertest::LayerTest {
protected:
    void SetUp() override {
        LayerTest::SetUp();
        ASSERT_TRUE(Start());
        openId = BR::OpenId();
        ASSERT_FALSE(openId.empty());
        store = eng::GameObject::Create("store")->AddComponent<Store>();
        // Start-up sends requests of its own to the same server. Dropping them here lets a test
        // read RequestCount() as the number of storage calls and Requests()[0] as the first of
        // them.
        server.ClearRequests();
    }
    // The two timeouts are static and shared by the tests in this process. Without this reset, the
    // one-second load limit set by the timeout test would stay in force for the tests after it.
    void TearDown() override {
        CloudStorage::loadTimeoutSeconds = CloudStorage::LoadTimeoutSeconds;
        CloudStorage::saveTimeoutSeconds = CloudStorage::SaveTimeoutSeconds;
        LayerTest::TearDown();
    }

    // Takes the key already percent-escaped, so the expected escaping is spelled out in the test
    // and not computed by the code being tested. For the key "k" the path ends in the app id, the
    // open id and "/k".
    std::string PathOf(const std::string& escapedKey) const {
        return "/storage/newstorage/" + std::string(layertest::kAppId) + "/" + openId + "/" + escapedKey;
    }
    // Steps until the store has its one answer, then a little longer to see
    // that no second one follows.
    void AwaitAnswer() {
        // A fatal failure leaves this helper but not the test that called it, so callers still
        // check the counters themselves after the wait.
        ASSERT_TRUE(testsupport::StepUntil(*engine, [&] { return store->Answered(); }, 10 * CASETOWN_SLOWDOWN));
        Frames(5);
        EXPECT_EQ(store->successes + store->failures, 1);
    }
    // No line of the log holds the text.
    static void ExpectNotLogged(const eng::LogCapture& log, const std::string& text) {
        // The text must not be empty: find() reports an empty string at position 0 of any message,
        // which would make the check fail on each line.
        for (const auto& r : log.Records()) EXPECT_EQ(r.message.find(text), std::string::npos) << r.message;
    }

    std::string openId;
    // A Ref and not a bare pointer, so it can tell when the component behind it has been
    // destroyed.
    eng::Ref<Store> store;
};

TEST_F(CloudStorageTest, LoadGetsTheValueAtTheEscapedAddress) {
    // The key holds three characters that would change the address if sent raw: a space, a slash
    // that would add a path segment, and a '#' that would start a fragment and cut off the rest.
    const std::string key = "Cloud Save/Data#1";
    // Expected escapes: the space becomes %20, the slash %2F and the '#' %23, so the key stays a
    // single path segment.
    server.Reply(PathOf("Cloud%20Save%2FData%231"), {.body = R"({"errCode":0,"errMsg":"","data":"abc"})"});
    eng::LogCapture log;
    CloudStorage::LoadString(key, store->OnText(), store->OnFail());
    AwaitAnswer();
    EXPECT_EQ(store->successes, 1);
    EXPECT_EQ(store->text, "abc");
    ASSERT_EQ(server.RequestCount(), 1u);
    LoopbackRequest req = server.Requests()[0];
    EXPECT_EQ(req.method, "GET");
    EXPECT_EQ(req.path, PathOf("Cloud%20Save%2FData%231"));
    EXPECT_EQ(req.body, "");
    EXPECT_FALSE(req.HasHeader("Content-Type"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "[CloudStorage] Load succeeded."));
    EXPECT_TRUE(layertest::HasLineStarting(log, eng::LogLevel::Info,
                                           "[CloudStorage] Load: " + std::string(layertest::kAppId) + " "));
    // The address is part of what the load logs, and the address contains the open id. This
    // confirms that the full id does not get into the log along with it.
    ExpectNotLogged(log, openId);
}

// The stored value is JSON text inside a JSON reply, so it is parsed twice: first the reply
// record, then its data text into the map. The map's values are not parsed further and stay text.
TEST_F(CloudStorageTest, LoadOfARecordSetParsesTheStoredJson) {
    struct Case {
        std::string name;
        std::string data;  // the stored value, as the reply's data text
        bool ok;
        std::map<std::string, std::string> records;
    };
    // In the first case Core comes out as the text {"version":3}, with one level of escaping
    // removed. Empty text and null both succeed with an empty map, so a cleared copy is not an
    // error. Broken text and an array, which is valid JSON but not a map, go to onFail.
    const std::vector<Case> cases = {
        {"records", R"({"Core":"{\"version\":3}","Town":"{}"})", true, {{"Core", R"({"version":3})"}, {"Town", "{}"}}},
        {"cleared copy", "", true, {}},
        {"null", "null", true, {}},
        {"not JSON", "{broken", false, {}},
        {"not a map", "[1,2]", false, {}},
    };
    for (const auto& c : cases) {
        store->successes = store->failures = 0;
        // A leftover entry makes the empty results meaningful: if onSuccess did not deliver an
        // empty map, "stale" would still be there and the comparison would fail.
        store->records = {{"stale", "x"}};
        // Built as a Json value and not as literal text, so the quotes inside the data are escaped
        // once more when the reply is written out.
        eng::Json reply = {{"errCode", 0}, {"errMsg", ""}, {"data", c.data}};
        server.Reply(PathOf("CloudSaveData"), {.body = eng::ToJsonText(reply)});
        eng::LogCapture log;
        CloudStorage::Load<std::map<std::string, std::string>>("CloudSaveData", store->OnRecords(), store->OnFail());
        AwaitAnswer();
        EXPECT_EQ(store->successes, c.ok ? 1 : 0) << c.name;
        if (c.ok) {
            EXPECT_EQ(store->records, c.records) << c.name;
        } else {
            EXPECT_TRUE(layertest::HasLineStarting(log, eng::LogLevel::Error, "[CloudStorage] Load failed: "))
                << c.name;
            if (!c.data.empty()) ExpectNotLogged(log, c.data);
        }
    }
}

// For a load the HTTP status comes before the record: a 404 fails with its status line even though
// its body says errCode 0. Saves differ, as their test shows with a 500 that is reported by its
// errCode.
TEST_F(CloudStorageTest, LoadFailuresEndInOnFailWithTheirLine) {
    struct Case {
        std::string name;
        LoopbackReply reply;
        std::string line;
    };
    // errMsg is the reason when it has text; otherwise the number stands in, so errCode 5 with an
    // empty message gives "errCode 5". Expected lines ending in ": " are prefixes, because the
    // rest comes from the parser or the transport. The gzip body passes its length, 4 bytes plus
    // the 7 of "garbage" = 11, since its fourth byte is zero and would otherwise end the string.
    const std::vector<Case> cases = {
        {"errCode", {.body = R"({"errCode":5,"errMsg":"no such key"})"}, "[CloudStorage] Load failed: no such key"},
        {"errCode without errMsg", {.body = R"({"errCode":5,"errMsg":""})"}, "[CloudStorage] Load failed: errCode 5"},
        {"404 with a reply record", {.status = 404, .body = R"({"errCode":0,"errMsg":"","data":"abc"})"},
         "[CloudStorage] Load failed: HTTP/1.1 404 Not Found"},
        {"500", {.status = 500, .body = "oops"}, "[CloudStorage] Load failed: HTTP/1.1 500 Internal Server Error"},
        {"no errCode", {.body = R"({"data":"abc"})"}, "[CloudStorage] Load failed: reply without errCode"},
        {"not JSON", {.body = "<html>"}, "[CloudStorage] Load failed: unreadable reply: "},
        {"empty", {.body = ""}, "[CloudStorage] Load failed: unreadable reply: "},
        // A 200 whose body cannot be decoded has no status line to show: the
        // transport's error is the reason, as the remote configuration logs it.
        {"gzip that does not inflate",
         {.body = std::string("\x1f\x8b\x08\x00garbage", 11), .headers = {{"Content-Encoding", "gzip"}}},
         "[CloudStorage] Load failed: Bad response from server: "},
        {"connection dropped", {.drop = true}, "[CloudStorage] Load failed: Network error: "},
    };
    for (const auto& c : cases) {
        store->successes = store->failures = 0;
        server.Reply(PathOf("k"), c.reply);
        eng::LogCapture log;
        CloudStorage::LoadString("k", store->OnText(), store->OnFail());
        AwaitAnswer();
        EXPECT_EQ(store->failures, 1) << c.name;
        EXPECT_TRUE(layertest::HasLineStarting(log, eng::LogLevel::Error, c.line)) << c.name;
        // The prefix check above would accept a line that stops right after the colon. Comparing
        // whole messages with the bare prefix rules that out.
        const std::string bare = "[CloudStorage] Load failed: ";
        for (const auto& r : log.Records())
            EXPECT_FALSE(r.message == bare) << c.name << ": the line says nothing about why";
    }
}

// Covers two ways of not being reached: a server that takes the request and stays silent, which
// ends by timeout, and a port that refuses the connection, which ends without waiting for one.
TEST_F(CloudStorageTest, ALoadThatGetsNoAnswerGivesUp) {
    CloudStorage::loadTimeoutSeconds = 1;  // 10 in the game
    server.Reply(PathOf("k"), {.hang = true});
    // Read before the load starts, so the measured time includes the whole wait.
    auto start = Clock::now();
    eng::LogCapture log;
    CloudStorage::LoadString("k", store->OnText(), store->OnFail());
    AwaitAnswer();
    EXPECT_EQ(store->failures, 1);
    // The bound lies between the shortened limit of 1 second and the usual 10, so a load that
    // ignored the override would exceed it at normal speed. CASETOWN_SLOWDOWN stretches the bound
    // for slower runs.
    EXPECT_LT(std::chrono::duration<double>(Clock::now() - start).count(), 4.0 * CASETOWN_SLOWDOWN);
    // No answer in time: the transport's one warning for the service; the line itself at debug level.
    EXPECT_TRUE(layertest::HasLineStarting(log, eng::LogLevel::Debug, "[CloudStorage] Load failed: "));
    EXPECT_TRUE(layertest::HasLineStarting(log, eng::LogLevel::Warning, "[Http] cloud storage cannot be reached ("));

    // Offline: a storage host that refuses fails at once, for loads and saves.
    auto settings = EndpointSettings::Current();
    // Nothing listens on a closed port, so connecting is refused. The other addresses keep their
    // values because the settings were copied from the current ones.
    settings.storageServiceBase = "http://127.0.0.1:" + std::to_string(testsupport::LoopbackServer::ClosedPort());
    EndpointSettings::UseForTests(settings);
    // Clears the failure left by the timeout above, so that the total of 2 awaited below counts
    // just this load and this save.
    store->failures = 0;
    start = Clock::now();
    CloudStorage::LoadString("k", store->OnText(), store->OnFail());
    CloudStorage::Save("k", "v", store->OnSuccess(), store->OnFail());
    // Waits for the total and not for Answered(), which would already be true after the first of
    // the two failures.
    ASSERT_TRUE(testsupport::StepUntil(*engine, [&] { return store->failures == 2; }));
    EXPECT_LT(std::chrono::duration<double>(Clock::now() - start).count(), 2.0 * CASETOWN_SLOWDOWN);
}

// A save is judged by the record in the reply, even under an HTTP error status: the 500 with
// errCode 7 is logged as "7-busy" and not by its status line.
TEST_F(CloudStorageTest, SavePostsJsonAndIsJudgedByErrCode) {
    struct Case {
        std::string name;
        LoopbackReply reply;
        bool ok;
        std::string line;
    };
    // The failure text is errCode, a hyphen and errMsg, so 3 and "x" give "3-x". A body that
    // yields no record is quoted in the line, as with "oops" and "null". An empty body is reported
    // as a reply without errCode.
    const std::vector<Case> cases = {
        {"success", {.body = R"({"errCode":0,"errMsg":""})"}, true, "[CloudStorage] Save succeeded."},
        {"errCode", {.body = R"({"errCode":3,"errMsg":"x"})"}, false, "[CloudStorage] Save failed: 3-x"},
        {"HTTP error with a record", {.status = 500, .body = R"({"errCode":7,"errMsg":"busy"})"}, false,
         "[CloudStorage] Save failed: 7-busy"},
        {"not JSON", {.body = "oops"}, false, "[CloudStorage] Save failed: Bad response from server: oops"},
        {"no body", {.body = ""}, false, "[CloudStorage] Save failed: reply without errCode"},
        {"JSON null", {.body = "null"}, false, "[CloudStorage] Save failed: Bad response from server: null"},
    };
    // Already serialised text. The request body is compared with it character for character, which
    // shows that the string form of Save sends it as it is, without quoting it again.
    const std::string record = R"({"Core":"{\"coins\":120}"})";
    for (const auto& c : cases) {
        store->successes = store->failures = 0;
        // Requests pile up on the server across the cases, so they are cleared for the count of 1
        // and for Requests()[0] to refer to this case.
        server.ClearRequests();
        server.Reply(PathOf("CloudSaveData"), c.reply);
        eng::LogCapture log;
        CloudStorage::Save("CloudSaveData", record, store->OnSuccess(), store->OnFail());
        AwaitAnswer();
        EXPECT_EQ(store->successes, c.ok ? 1 : 0) << c.name;
        EXPECT_TRUE(layertest::HasLineStarting(log, c.ok ? eng::LogLevel::Info : eng::LogLevel::Error, c.line))
            << c.name;
        ASSERT_EQ(server.RequestCount(), 1u) << c.name;
        LoopbackRequest req = server.Requests()[0];
        EXPECT_EQ(req.method, "POST");
        EXPECT_EQ(req.path, PathOf("CloudSaveData"));
        EXPECT_EQ(req.Header("Content-Type"), "application/json");
        EXPECT_EQ(req.body, record);
        // The record and the open id stay out of the log; the length goes in.
        ExpectNotLogged(log, record);
        ExpectNotLogged(log, openId);
        // The open id is shortened to its first 4 characters and its length, so a 20-character id
        // starting with "0123" would read 0123...(20 chars). The payload appears only as its size
        // in bytes.
        EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "[CloudStorage] Save\nURL: " + server.BaseUrl() +
                                                          "/storage/newstorage/" + layertest::kAppId + "/" +
                                                          openId.substr(0, 4) + "...(" +
                                                          std::to_string(openId.size()) + " chars)/CloudSaveData" +
                                                          "\nPayload: " + std::to_string(record.size()) + " bytes"))
            << c.name;
    }
}

TEST_F(CloudStorageTest, LargeSavesTravelCompressedAndAnEmptyOneSendsNoBody) {
    server.Reply(PathOf("CloudSaveData"), {.body = R"({"errCode":0,"errMsg":""})"});
    std::map<std::string, std::string> records;
    // Each value is 33 characters long, so 40 of them give 1320 before keys and escapes are added.
    for (int i = 0; i < 40; ++i) records["Record" + std::to_string(i)] = R"({"version":1,"value":"some text"})";
    const std::string text = JsonExtension::Serialize(records);
    // If the compression threshold were raised above this text, the test would stop here with a
    // clear reason instead of at a missing header further down.
    ASSERT_GE(text.size(), Http::MinContentLengthForGzip);
    CloudStorage::Save("CloudSaveData", records, store->OnSuccess(), store->OnFail());
    AwaitAnswer();
    // Sent after the first answer has come in, which fixes the order of the requests: index 0 is
    // the large save and index 1 the empty one.
    CloudStorage::Save("CloudSaveData", "", store->OnSuccess(), store->OnFail());
    // Answered() is still true from the first save, so the wait has to look for the second
    // success.
    ASSERT_TRUE(testsupport::StepUntil(*engine, [&] { return store->successes == 2; }));
    auto reqs = server.Requests();
    ASSERT_EQ(reqs.size(), 2u);
    EXPECT_EQ(reqs[0].Header("Content-Encoding"), "gzip");
    // The server hands over the body already inflated, so it equals the plain text, while
    // Content-Length still counts the compressed bytes that travelled.
    EXPECT_EQ(reqs[0].body, text);
    EXPECT_LT(std::stoul(reqs[0].Header("Content-Length")), text.size());
    EXPECT_EQ(reqs[1].body, "");
    // The empty save still goes out, with an explicit length of zero and no compression. This is
    // how a stored copy can be cleared.
    EXPECT_EQ(reqs[1].Header("Content-Length"), "0");
    EXPECT_FALSE(reqs[1].HasHeader("Content-Encoding"));
}

// The reply for "a" is held back 0.2 seconds, so "b" can be answered first although it was asked
// for second. Matching replies to callers by order would then swap the two texts.
TEST_F(CloudStorageTest, CallsInFlightTogetherEachReachOnlyTheirOwnCallbacks) {
    server.Reply(PathOf("a"), {.body = R"({"errCode":0,"errMsg":"","data":"A"})", .delaySeconds = 0.2});
    server.Reply(PathOf("b"), {.body = R"({"errCode":0,"errMsg":"","data":"B"})"});
    auto* other = eng::GameObject::Create("other")->AddComponent<Store>();
    // `other` keeps its old address after the destruction below; the Ref is what the test can
    // still ask safely.
    eng::Ref<Store> second(other);
    CloudStorage::LoadString("a", store->OnText(), store->OnFail());
    CloudStorage::LoadString("b", second->OnText(), second->OnFail());
    ASSERT_TRUE(testsupport::StepUntil(*engine, [&] { return store->Answered() && second->Answered(); }));
    EXPECT_EQ(store->text, "A");
    EXPECT_EQ(second->text, "B");
    EXPECT_EQ(store->successes + second->successes, 2);

    // A caller gone before its answer is not called.
    server.Reply(PathOf("c"), {.body = R"({"errCode":0,"errMsg":"","data":"C"})", .delaySeconds = 0.2});
    CloudStorage::LoadString("c", second->OnText(), second->OnFail());
    eng::Destroy(&second->gameObject());
    // The count covers "a", "b" and "c". The request of the destroyed caller still reaches the
    // server; it is the callback that falls away.
    ASSERT_TRUE(testsupport::StepUntil(*engine, [&] { return server.RequestCount() == 3; }));
    Frames(30);
    EXPECT_EQ(second, nullptr);
}

// The address needs both the app id and the open id, so without them the calls have to fail before
// any request is made.
TEST_F(CloudStorageTest, WithoutAnIdentityNothingIsSentAndTheCallFails) {
    // Undoes the start made in SetUp(), including the identity that was read there.
    BR::Reset();  // before Init: no app id, no open id
    eng::LogCapture log;
    CloudStorage::LoadString("k", store->OnText(), store->OnFail());
    CloudStorage::Save("k", "v", store->OnSuccess(), store->OnFail());
    // Two frames are enough because these failures do not depend on any network answer.
    Frames(2);
    EXPECT_EQ(store->failures, 2);
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "[CloudStorage] Load failed: no app id or open id yet"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "[CloudStorage] Save failed: no app id or open id yet"));
}

} // namespace
