/*
 * Drives the AbTestSdk service through its start, its scripted answers and its call log. Start
 * gives Init a callback that is tied to an owner object and appends each answer to the fixture's
 * list. A test then lets time pass and reads the list, IsStarted and Calls. Answers need engine
 * time to arrive, so the list is still empty right after Start.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "sdk/abtest/AbTestSdk.h"
#include "support/EngineFixture.h"

using sdk::AbTestSdk;

namespace {

class AbTestSdkTest : public testsupport::EngineTest {
protected:
    struct Answer {
        int code;
        std::string message;
    };
    // Starts the client and records its answers, owned by `owner`.
    void Start(const std::string& gameId, const std::string& key, eng::Object* owner) {
        client().Init(gameId, key, AbTestSdk::InitCallback(owner, [this](int code, const std::string& message) {
                          answers.push_back({code, message});
                      }));
    }
    // Looks the service up on every use, because a test may replace the engine. A reference kept
    // from the old engine would dangle.
    AbTestSdk& client() { return engine->GetService<AbTestSdk>(); }
    std::vector<Answer> answers;
    eng::Object owner;
};

TEST_F(AbTestSdkTest, TheStartIsAnsweredLaterOnTheMainThread) {
    struct Case {
        const char* what;
        AbTestSdk::InitBehaviour behaviour;
        std::string gameId, key;
        int code;
        std::string message;
    };
    for (const Case& c : std::vector<Case>{
             {"success", AbTestSdk::InitBehaviour::Succeed, "g", "k", 0, "ok"},
             {"refused", AbTestSdk::InitBehaviour::Fail, "g", "k", 7, "bad key"},
             {"no key", AbTestSdk::InitBehaviour::Succeed, "g", "", 1002, "missing game id or key"},
             {"no game id", AbTestSdk::InitBehaviour::Succeed, "", "k", 1002, "missing game id or key"},
         }) {
        SCOPED_TRACE(c.what);
        // A new engine per case, so the started state of the "success" case cannot leak into the
        // refused ones.
        engine = std::make_unique<eng::Engine>();
        answers.clear();
        // The code 7 and its text are set for every case but show up only under Fail. An empty id
        // or key gives 1002 even when the script says Succeed.
        client().SetInitBehaviour(c.behaviour, 7, "bad key");
        Start(c.gameId, c.key, &owner);
        EXPECT_TRUE(answers.empty()) << "never answered inside the call";
        // Just past the latency, so the single answer is due.
        Seconds(AbTestSdk::kInitLatencySeconds + 0.05);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].code, c.code);
        EXPECT_EQ(answers[0].message, c.message);
        EXPECT_EQ(client().IsStarted(), c.code == 0);
        Seconds(1);
        EXPECT_EQ(answers.size(), 1u) << "answered once";
    }
}

TEST_F(AbTestSdkTest, AStartThatNeverAnswersOrWhoseCallerIsGone) {
    client().SetInitBehaviour(AbTestSdk::InitBehaviour::NeverAnswer);
    Start("g", "k", &owner);
    Seconds(60);
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(client().IsStarted());

    client().SetInitBehaviour(AbTestSdk::InitBehaviour::Succeed);
    // This owner dies before the latency has run out, so the answer, though due, must be dropped.
    auto gone = std::make_unique<eng::Object>();
    Start("g", "k", gone.get());
    gone.reset();
    Seconds(1);
    EXPECT_TRUE(answers.empty());
}

TEST_F(AbTestSdkTest, EveryCallIsRecorded) {
    Start("game-1", "key-1", &owner);
    client().Login("user-9");
    client().SetCommonProperties({{"a", "1"}});
    // Properties merge by name: "a" goes from 1 to 3 and "b" is added.
    client().SetCommonProperties({{"b", "2"}, {"a", "3"}});
    client().Track("rv_show", {{"label", "shop&free"}});
    client().SetExperiment("layer", eng::Json{{"group", "B"}});
    EXPECT_EQ(client().GetExperiment("layer"), (eng::Json{{"group", "B"}}));
    EXPECT_TRUE(client().GetConfig("missing").is_null());

    const auto& calls = client().Calls();
    // The Init made by Start is logged too, as entry 0, and counts towards the seven.
    ASSERT_EQ(calls.size(), 7u);
    EXPECT_EQ(calls[0].type, AbTestSdk::CallType::Init);
    EXPECT_EQ(calls[0].name, "game-1");
    EXPECT_EQ(calls[0].apiKey, "key-1");
    EXPECT_EQ(client().UserId(), "user-9");
    EXPECT_EQ(client().CommonProperties(), (AbTestSdk::Properties{{"a", "3"}, {"b", "2"}}));
    auto tracks = client().CallsOf(AbTestSdk::CallType::Track);
    ASSERT_EQ(tracks.size(), 1u);
    EXPECT_EQ(tracks[0].name, "rv_show");
    EXPECT_EQ(tracks[0].properties, (AbTestSdk::Properties{{"label", "shop&free"}}));
}

} // namespace
