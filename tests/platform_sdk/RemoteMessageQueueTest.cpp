/*
 * Runs a message queue against a fake server under simulated time and checks which messages go
 * out, when, and what stays stored. The usual path is to build the queue on the fixture's server,
 * enqueue notes, call StartSending, let time pass with Seconds, then compare the server's record
 * with the prefs and the log. Stored prefs carry over from one queue to the next, so tests that
 * loop or restart must renew server, queue and prefs in the right order. An id stays taken while
 * its queue lives, so the old queue has to go before its successor is made.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "platform_sdk/RemoteMessageQueue.h"
#include "support/EngineFixture.h"

namespace fs = std::filesystem;
using Brelith::RemoteMessageQueue;
using Brelith::SendResult;

namespace {

// The message the queue stores and sends. ToJson and Read must agree on the member names, because
// a persisted note written by one run is read back by the next. The member order matters too,
// since a test compares the stored text exactly.
struct Note {
    std::string name;
    int64_t createdAt = 0;
    eng::Json ToJson() const { return eng::Json{{"name", name}, {"createdAt", createdAt}}; }
    void Read(eng::JsonReader& r) {
        r.Read("name", name);
        r.Read("createdAt", createdAt);
    }
};

// Same content as Note but a distinct type, which is what lets a second queue use an id that a
// Note queue already holds.
struct OtherNote : Note {};

// Builds an entry in the form a persisted queue reads, so tests can plant messages as if an
// earlier run had left them.
std::string Stored(const std::string& name) { return eng::ToJsonText(Note{name, 7}.ToJson()); }

// The server side of a queue: records every send with its unscaled time and
// answers as told, at once or (hold) only when the test says so.
class FakeServer : public eng::Object {
public:
    struct Sent {
        std::string name;
        double at;
    };
    // Holds tries, not distinct messages: a note that fails once and then gets through appears
    // twice, as in a, a, b.
    std::vector<Sent> sent;
    // Called once for each send that is not held, so a lambda with its own state can change the
    // reply from one try to the next.
    std::function<SendResult(const Note&)> answer = [](const Note&) { return SendResult::Delivered(); };
    bool hold = false;
    // One open source per held send. If hold is set before the first send, held[i] answers
    // sent[i]. Destroying a source that has no result cancels its task, which one test uses on
    // purpose.
    std::vector<eng::TaskSource<SendResult>> held;

    // The try is recorded before any answer is chosen, so failed and unanswered sends count as
    // well. Without hold the returned task is already finished, and the queue can handle the
    // result within the same call; tests rely on this when they read ErrCount straight after
    // StartSending.
    eng::Task<SendResult> Send(const Note& n) {
        sent.push_back({n.name, eng::Time::unscaledTime()});
        if (hold) {
            held.emplace_back();
            return held.back().GetTask();
        }
        return eng::Task<SendResult>::FromResult(answer(n));
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (auto& s : sent) out.push_back(s.name);
        return out;
    }
};

using Queue = RemoteMessageQueue<Note>;
// A wait ends on a frame, so a pause may overrun its nominal length by up to this much.
constexpr double kFrame = 1.0 / 60.0;
// The brackets belong to the id, so they show up both in prefs keys such as MQ.[Test].0 and in the
// log lines.
const char* kId = "[Test]";

class RemoteMessageQueueTest : public testsupport::EngineTest {
protected:
    // The lambda captures the current server pointer, not the fixture, so a queue stays tied to
    // the server it was built with. A test that replaces server must do so before calling this.
    // The server is also passed as the owner whose lifetime the queue watches.
    std::unique_ptr<Queue> MakeQueue(bool persisted = true, int minLevel = 0) {
        return std::make_unique<Queue>(kId, server.get(), [s = server.get()](const Note& n) { return s->Send(n); },
                                       minLevel, persisted);
    }
    // Accepts a pause from its nominal length to one frame more. For a gap of 0.2 that is 0.2 to
    // about 0.2167 seconds; the 1e-6 absorbs rounding in the summed frame times.
    static void ExpectGap(double from, double to, double gap) {
        EXPECT_GE(to - from, gap - 1e-6);
        EXPECT_LT(to - from, gap + kFrame + 1e-6);
    }
    std::unique_ptr<FakeServer> server = std::make_unique<FakeServer>();
};

TEST_F(RemoteMessageQueueTest, StoredMessagesGoOutInOrderWithPausesAndTheKeysDrainToZero) {
    auto q = MakeQueue();
    for (const char* n : {"a", "b", "c"}) q->Enqueue(Note{n, 1}, 0);
    // The stored text is compared literally, which pins down the compact form and the member
    // order. Three messages take the numbers 0 to 2, so Idx, the next free number, is 3.
    EXPECT_EQ(eng::Prefs::GetString("MQ.[Test].0"), R"({"name":"a","createdAt":1})");
    EXPECT_TRUE(eng::Prefs::HasKey("MQ.[Test].2"));
    EXPECT_EQ(eng::Prefs::GetInt("MQ.[Test].Idx"), 3);
    Seconds(2);
    EXPECT_TRUE(server->sent.empty()) << "nothing goes out before sending is allowed";

    q->StartSending();
    EXPECT_EQ(server->Names(), std::vector<std::string>({"a"})) << "the first send starts at once";
    // Stops half a frame short of the 0.2 second pause, so b must still be waiting. The note d
    // then joins while the run is in progress.
    Seconds(0.2 - kFrame / 2);
    EXPECT_EQ(server->sent.size(), 1u);
    q->Enqueue(Note{"d", 1}, 0);
    Seconds(1);
    ASSERT_EQ(server->Names(), std::vector<std::string>({"a", "b", "c", "d"})) << "a message added mid-run joins the run";
    for (size_t i = 1; i < server->sent.size(); ++i) ExpectGap(server->sent[i - 1].at, server->sent[i].at, 0.2);

    EXPECT_FALSE(q->IsSendingToServer());
    for (int n = 0; n < 4; ++n) EXPECT_FALSE(eng::Prefs::HasKey(q->Key(n))) << n;
    // The default of -1 tells an index stored as 0 from a key that is absent; with a default of 0
    // the check would pass either way.
    EXPECT_EQ(eng::Prefs::GetInt("MQ.[Test].StartIdx", -1), 0);
    EXPECT_EQ(eng::Prefs::GetInt("MQ.[Test].Idx", -1), 0);

    // Drained and allowed: a new message goes out at once, numbered from 0 again.
    q->Enqueue(Note{"e", 1}, 0);
    // No frame has passed since Enqueue, so the send must have started inside that call.
    EXPECT_EQ(server->sent.back().name, "e");
    Seconds(0.5);
    EXPECT_EQ(eng::Prefs::GetInt("MQ.[Test].Idx", -1), 0);
}

// The first try is at 0 seconds and the other 20 follow a second apart, so the last falls shortly
// after 20. Running to 30 leaves room for about nine more tries, which would show up if the queue
// did not stop.
TEST_F(RemoteMessageQueueTest, FailuresRetryAfterASecondAndMoreThanTwentyInARowStopTheQueue) {
    for (bool persisted : {true, false}) {
        SCOPED_TRACE(persisted ? "persisted" : "in memory");
        server = std::make_unique<FakeServer>();
        server->answer = [](const Note&) { return SendResult::Retry("Network error: refused"); };
        eng::LogCapture log;
        // The queue is local to the loop body, so its id is free again before the next pass builds
        // one, and it is gone before its server is replaced.
        auto q = MakeQueue(persisted);
        q->Enqueue(Note{"a", 1}, 0);
        q->StartSending();
        Seconds(30);
        ASSERT_EQ(server->sent.size(), 21u) << "the 21st failure in a row is the last try";
        for (size_t i = 1; i < server->sent.size(); ++i) ExpectGap(server->sent[i - 1].at, server->sent[i].at, 1.0);
        EXPECT_TRUE(q->HasGivenUp());
        EXPECT_FALSE(q->IsSendingToServer());
        const std::string line = persisted ? "i[RemoteMessageQueue] [Test] Failed to send: Network error: refused"
                                           : "[Test] Failed to send: Network error: refused";
        EXPECT_EQ(log.Count(line), 21);
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, line));

        // Given up for the rest of the run: later messages are kept, not sent.
        server->answer = [](const Note&) { return SendResult::Delivered(); };
        q->Enqueue(Note{"b", 1}, 0);
        q->SendToServer();
        Seconds(5);
        EXPECT_EQ(server->sent.size(), 21u);
        if (persisted) {
            EXPECT_TRUE(eng::Prefs::HasKey("MQ.[Test].0"));
            EXPECT_TRUE(eng::Prefs::HasKey("MQ.[Test].1"));
        } else {
            EXPECT_EQ(q->InMemoryCount(), 2u);
        }
    }
}

TEST_F(RemoteMessageQueueTest, StoredMessagesSurviveARestartAfterTheQueueGaveUp) {
    // The process id keeps test runs that overlap from sharing a directory, and the removal clears
    // whatever an earlier process with the same id left there.
    const fs::path dir = fs::temp_directory_path() / ("casetown-mq-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    engine.reset();
    engine = std::make_unique<eng::Engine>(eng::EngineOptions{.dataDir = dir});
    server->answer = [](const Note&) { return SendResult::Retry("Network error: offline"); };
    auto q = MakeQueue();
    q->Enqueue(Note{"a", 1}, 0);
    q->StartSending();
    // Long enough for 21 tries a second apart, which end a little after 20 seconds.
    Seconds(25);
    ASSERT_TRUE(q->HasGivenUp());
    q->Enqueue(Note{"b", 2}, 0);
    engine->SendApplicationQuit();
    // The queue must be destroyed before its successor is built, or the id would still be taken.
    // It also goes before the engine, so that it never outlives it.
    q.reset();
    engine.reset();

    // The next start, online.
    engine = std::make_unique<eng::Engine>(eng::EngineOptions{.dataDir = dir});
    server = std::make_unique<FakeServer>();
    q = MakeQueue();
    // Both a, which failed 21 times, and b, added after the queue gave up, are still numbered 0
    // and 1. Having given up is not carried over: the new queue sends again.
    EXPECT_EQ(q->StartIdx(), 0);
    EXPECT_EQ(q->Idx(), 2);
    q->StartSending();
    Seconds(1);
    EXPECT_EQ(server->Names(), std::vector<std::string>({"a", "b"}));
    EXPECT_EQ(eng::Prefs::GetInt("MQ.[Test].Idx", -1), 0);
    q.reset();
    engine.reset();
    fs::remove_all(dir);
}

TEST_F(RemoteMessageQueueTest, ADeliveryStartsANewRunOfFailures) {
    int calls = 0;
    // Five failures, one delivery, then the network is down for good.
    server->answer = [&calls](const Note&) {
        ++calls;
        return calls == 6 ? SendResult::Delivered() : SendResult::Retry("down");
    };
    auto q = MakeQueue();
    q->Enqueue(Note{"a", 1}, 0);
    q->Enqueue(Note{"b", 1}, 0);
    q->StartSending();
    // The six tries of a fall at about 0, 1, 2, 3, 4 and 5 seconds. Five waits, each up to a frame
    // late, end by 5.084, and b follows 0.2 seconds after the delivery, so 5.1 lies between the
    // two.
    Seconds(5.1);
    EXPECT_EQ(server->sent.size(), 6u);
    EXPECT_EQ(q->ErrCount(), 0) << "the sixth send delivered";
    Seconds(40);
    // Had the five earlier failures still counted, b would have stopped after 16 tries. The full
    // 21 show that the delivery reset the count.
    EXPECT_EQ(server->sent.size(), 6u + 21u);
    EXPECT_EQ(server->sent[6].name, "b");
    EXPECT_TRUE(q->HasGivenUp());
}

// Retry keeps the message at the head of the queue and waits 1 second, giving a, a, b. Drop
// removes it, leaves the failure count at 0 and goes on after the ordinary 0.2 seconds, giving a,
// b.
TEST_F(RemoteMessageQueueTest, TheSendResultSaysWhetherToRetryOrDrop) {
    struct Case {
        const char* what;
        SendResult first;
        bool retried;
        int errCount;
    };
    for (const Case& c : std::vector<Case>{
             {"server error", SendResult::Retry("HTTP 503"), true, 1},
             {"connection error", SendResult::Retry("Network error: timed out"), true, 1},
             {"client error", SendResult::Drop("HTTP 400"), false, 0},
         }) {
        SCOPED_TRACE(c.what);
        server = std::make_unique<FakeServer>();
        bool first = true;
        server->answer = [&](const Note&) {
            SendResult r = first ? c.first : SendResult::Delivered();
            first = false;
            return r;
        };
        eng::LogCapture log;
        auto q = MakeQueue();
        q->Enqueue(Note{"a", 1}, 0);
        q->Enqueue(Note{"b", 1}, 0);
        q->StartSending();
        // No time has passed yet: the first answer is handled inside StartSending, so the count
        // already reflects it.
        EXPECT_EQ(q->ErrCount(), c.errCount);
        Seconds(3);
        if (c.retried) {
            ASSERT_EQ(server->Names(), std::vector<std::string>({"a", "a", "b"}));
            ExpectGap(server->sent[0].at, server->sent[1].at, 1.0);
        } else {
            ASSERT_EQ(server->Names(), std::vector<std::string>({"a", "b"}));
            ExpectGap(server->sent[0].at, server->sent[1].at, 0.2);
            EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "[RemoteMessageQueue] [Test] Message refused, dropped: HTTP 400"));
        }
        EXPECT_FALSE(eng::Prefs::HasKey("MQ.[Test].0"));
        EXPECT_EQ(eng::Prefs::GetInt("MQ.[Test].Idx", -1), 0);
    }
}

// An error text outranks the status, so 503 with "Network error: reset" reports the reset and not
// the code. With no error text, status 0 means no reply and is retried, 500 and 503 are retried,
// 400 to 499 are dropped, and a redirect such as 302 counts as delivered.
TEST(SendResultOfHttpTest, ServerErrorsAreRetriedClientErrorsDropped) {
    using O = SendResult::Outcome;
    struct Case {
        int64_t status;
        std::string error;
        O outcome;
        std::string why;
    };
    for (const Case& c : std::vector<Case>{
             {0, "Network error: Couldn't connect to server", O::Retry, "Network error: Couldn't connect to server"},
             {503, "Network error: reset", O::Retry, "Network error: reset"},
             {0, "", O::Retry, "no reply"},
             {500, "", O::Retry, "HTTP 500"},
             {503, "", O::Retry, "HTTP 503"},
             {400, "", O::Drop, "HTTP 400"},
             {404, "", O::Drop, "HTTP 404"},
             {499, "", O::Drop, "HTTP 499"},
             {200, "", O::Delivered, ""},
             {204, "", O::Delivered, ""},
             {302, "", O::Delivered, ""},
         }) {
        SCOPED_TRACE(c.status);
        SendResult r = Brelith::SendResultOfHttp(c.status, c.error);
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_EQ(r.error, c.why);
    }
}

TEST_F(RemoteMessageQueueTest, WaitsRunOnUnscaledTime) {
    // The counter lives in the stored lambda, so only the first try fails.
    server->answer = [n = 0](const Note&) mutable { return ++n == 1 ? SendResult::Retry("down") : SendResult::Delivered(); };
    auto q = MakeQueue();
    q->Enqueue(Note{"a", 1}, 0);
    q->Enqueue(Note{"b", 1}, 0);
    eng::Time::SetTimeScale(0);  // a video is playing
    q->StartSending();
    // One retry pause and one ordinary pause take 1.2 seconds plus frame lag. The scaled clock
    // stays at 0 throughout, so a wait based on it would never end.
    Seconds(1.5);
    EXPECT_EQ(server->Names(), std::vector<std::string>({"a", "a", "b"}));
    EXPECT_EQ(eng::Time::time(), 0.0);
}

TEST_F(RemoteMessageQueueTest, ASendThatNeverAnswersCountsAsAFailureAfterTheTimeLimit) {
    server->hold = true;
    eng::LogCapture log;
    auto q = MakeQueue();
    q->Enqueue(Note{"a", 1}, 0);
    q->Enqueue(Note{"b", 1}, 0);
    q->StartSending();
    // One second before the limit the send must still count as running; the next wait covers that
    // second, the retry pause and a small margin for frames.
    Seconds(Queue::SendTimeLimitSeconds - 1);
    EXPECT_EQ(server->sent.size(), 1u);
    EXPECT_TRUE(q->IsSendingToServer());
    Seconds(1 + Queue::RetryDelaySeconds + 0.1);
    ASSERT_EQ(server->Names(), std::vector<std::string>({"a", "a"})) << "tried again after the time limit and the retry pause";
    EXPECT_EQ(q->ErrCount(), 1);
    EXPECT_TRUE(log.Contains("i[RemoteMessageQueue] [Test] Failed to send: no answer within the time limit"));

    // A late answer to the abandoned send changes nothing; the live one counts.
    server->held[0].SetResult(SendResult::Delivered());
    EXPECT_EQ(q->ErrCount(), 1);
    server->held[1].SetResult(SendResult::Delivered());
    EXPECT_EQ(q->ErrCount(), 0);
    Seconds(0.3);
    ASSERT_EQ(server->Names(), std::vector<std::string>({"a", "a", "b"}));

    // A send task dropped without an answer is a failure too, not a delivery.
    server->held.clear();
    Frames(2);
    EXPECT_EQ(q->ErrCount(), 1);
    EXPECT_TRUE(log.Contains("i[RemoteMessageQueue] [Test] Failed to send: the send was canceled"));
    EXPECT_TRUE(eng::Prefs::HasKey(q->Key(1)));
}

// Each planted message is named after its own number, so the list of sent names shows which
// entries were found and in what order. In the case with 0, 3 and 4 stored, the search has to step
// over the missing 1 and 2.
TEST_F(RemoteMessageQueueTest, HolesInTheStoredNumberingDoNotOrphanLaterMessages) {
    struct Case {
        const char* what;
        int startIdx, idx;
        std::vector<int> stored;
        std::vector<std::string> sent;
    };
    for (const Case& c : std::vector<Case>{
             // Crash after deleting message 0, before storing StartIdx 1.
             {"oldest already deleted", 0, 3, {1, 2}, {"1", "2", "new"}},
             {"hole in the middle", 0, 5, {0, 3, 4}, {"0", "3", "4", "new"}},
             // Crash after storing message 2, before storing Idx 3: the next
             // message must not overwrite it.
             {"last index not stored", 0, 2, {0, 1, 2}, {"0", "1", "2", "new"}},
             {"indices lost", 0, 0, {4, 5}, {"4", "5", "new"}},
             {"negative indices", -3, -1, {0}, {"0", "new"}},
             // No number left: the new message cannot be stored, the old ones still go.
             {"numbering full", 2147483646, 2147483647, {2147483646}, {"2147483646"}},
             // A stored start past the next free number goes back to the oldest message kept.
             {"start past the end", 2147483647, 3, {0, 1, 2}, {"0", "1", "2", "new"}},
             // The top number has no next one: the rest are found from the lowest again.
             {"a message at the top number", 2147483647, 2147483647, {2147483647, 5}, {"2147483647", "5"}},
         }) {
        SCOPED_TRACE(c.what);
        // The cases share one engine and therefore one set of prefs. The state is then laid down
        // before the queue is built, as an earlier run would have left it.
        eng::Prefs::DeleteAll();
        server = std::make_unique<FakeServer>();
        eng::Prefs::SetInt("MQ.[Test].StartIdx", c.startIdx);
        eng::Prefs::SetInt("MQ.[Test].Idx", c.idx);
        for (int n : c.stored) eng::Prefs::SetString("MQ.[Test]." + std::to_string(n), Stored(std::to_string(n)));
        auto q = MakeQueue();
        q->Enqueue(Note{"new", 1}, 0);
        q->StartSending();
        Seconds(3);
        EXPECT_EQ(server->Names(), c.sent);
        // Scanning all the prefs, not just the expected keys, also catches a message stranded
        // under an unforeseen number.
        for (auto& [key, value] : engine->GetPrefs().All())
            EXPECT_TRUE(key == "MQ.[Test].StartIdx" || key == "MQ.[Test].Idx") << "left behind: " << key;
        EXPECT_EQ(eng::Prefs::GetInt("MQ.[Test].StartIdx", -1), 0);
        EXPECT_EQ(eng::Prefs::GetInt("MQ.[Test].Idx", -1), 0);
    }
}

// Entries 0, 2 and 3 fail in different ways: broken JSON, an array where an object is needed, and
// an integer where text is needed. Each is logged and removed without being retried, so 1 and 4
// still go out and the numbering drains to 0.
TEST_F(RemoteMessageQueueTest, AnUnreadableEntryIsLoggedAndSkipped) {
    eng::Prefs::SetString("MQ.[Test].0", "{broken");
    eng::Prefs::SetString("MQ.[Test].1", Stored("one"));
    eng::Prefs::SetString("MQ.[Test].2", "[1,2]");
    eng::Prefs::SetInt("MQ.[Test].3", 5);
    eng::Prefs::SetString("MQ.[Test].4", Stored("four"));
    eng::Prefs::SetInt("MQ.[Test].Idx", 5);
    eng::LogCapture log;
    auto q = MakeQueue();
    q->StartSending();
    Seconds(2);
    EXPECT_EQ(server->Names(), std::vector<std::string>({"one", "four"}));
    for (int n : {0, 2, 3})
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                                 "[RemoteMessageQueue] [Test] Message " + std::to_string(n) + " cannot be read; skipped"))
            << n;
    EXPECT_FALSE(q->IsSendingToServer());
    EXPECT_EQ(eng::Prefs::GetInt("MQ.[Test].Idx", -1), 0);
    EXPECT_FALSE(eng::Prefs::HasKey("MQ.[Test].0"));
}

TEST_F(RemoteMessageQueueTest, MessagesBelowTheLevelAreDropped) {
    for (bool debugging : {false, true}) {
        SCOPED_TRACE(debugging ? "debugging" : "quiet");
        eng::Prefs::DeleteAll();
        server = std::make_unique<FakeServer>();
        eng::LogCapture log;
        auto q = MakeQueue(true, 1);
        if (debugging) q->EnableDebugging();
        q->Enqueue(Note{"low", 5}, 0);
        q->Enqueue(Note{"one", 5}, 1);
        q->Enqueue(Note{"high", 5}, 1000);
        // The minimum is inclusive: level 0 is dropped, while 1 and 1000 pass, so two numbers are
        // used.
        EXPECT_EQ(q->Idx(), 2);
        EXPECT_EQ(log.Contains("[Test] Message ignored: (0/1) {\"name\":\"low\",\"createdAt\":5}"), debugging);
        // The level is checked on Enqueue, so lowering it lets zero in but does not bring back
        // low.
        q->SetMinLevel(0);
        q->Enqueue(Note{"zero", 5}, 0);
        q->StartSending();
        Seconds(1);
        EXPECT_EQ(server->Names(), std::vector<std::string>({"one", "high", "zero"}));
    }
}

TEST_F(RemoteMessageQueueTest, AnInMemoryQueueStoresNothing) {
    eng::LogCapture log;
    auto q = MakeQueue(false);
    q->EnableDebugging();
    q->Enqueue(Note{"a", 1}, 0);
    q->Enqueue(Note{"b", 1}, 0);
    EXPECT_EQ(q->InMemoryCount(), 2u);
    q->StartSending();
    Seconds(1);
    EXPECT_EQ(server->Names(), std::vector<std::string>({"a", "b"}));
    EXPECT_TRUE(log.Contains("[Test] Send to server: {\"name\":\"b\",\"createdAt\":1}"));
    EXPECT_EQ(q->InMemoryCount(), 0u);
    EXPECT_TRUE(engine->GetPrefs().All().empty());
}

// The second queue throws from its constructor, and that failed attempt must not release the id
// held by the first. Destroying the first queue does release it.
TEST_F(RemoteMessageQueueTest, AnIdIsTakenOncePerMessageTypeWhileItsQueueLives) {
    auto q = MakeQueue();
    try {
        MakeQueue();
        ADD_FAILURE() << "a second queue with the id was made";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "[RemoteMessageQueue] Id '[Test]' is already in use!");
    }
    // Unbound means there is no owner to watch, so this queue does not depend on the fixture's
    // server.
    RemoteMessageQueue<OtherNote> other(kId, eng::Unbound, [](const OtherNote&) {
        return eng::Task<SendResult>::FromResult(SendResult::Delivered());
    }, 0, false);
    EXPECT_EQ(other.Id(), kId);
    q.reset();
    EXPECT_NO_THROW(MakeQueue());
}

TEST_F(RemoteMessageQueueTest, TheQueueStopsWithItsSenderOrItself) {
    server->hold = true;
    auto q = MakeQueue();
    q->Enqueue(Note{"a", 1}, 0);
    q->StartSending();
    // Gone while its send is out: the late answer resumes nothing.
    auto held = server->held;
    q.reset();
    held[0].SetResult(SendResult::Delivered());
    Seconds(2);
    // The delivery reached no one, so the message stays stored and the second half of the test
    // starts with it.
    EXPECT_TRUE(eng::Prefs::HasKey("MQ.[Test].0"));

    // The send function's owner gone: sending stops, messages stay.
    eng::LogCapture log;
    auto gone = std::make_unique<FakeServer>();
    q = std::make_unique<Queue>(kId, gone.get(), [s = gone.get()](const Note& n) { return s->Send(n); }, 0, true);
    // The lambda now holds a dangling pointer, so the queue has to check the owner before calling
    // it. A missing owner is not a failed send, hence the count of 0 below.
    gone.reset();
    q->StartSending();
    EXPECT_FALSE(q->IsSendingToServer());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "[RemoteMessageQueue] [Test] The send function's owner is gone; sending stops"));
    EXPECT_TRUE(eng::Prefs::HasKey("MQ.[Test].0"));
    EXPECT_EQ(q->ErrCount(), 0);
}

} // namespace
