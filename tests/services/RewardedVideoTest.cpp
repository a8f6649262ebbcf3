#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdFakes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "platform_sdk/HNUnionSDKListener.h"
#include "platform_sdk/IAA.h"
#include "platform_sdk/RemoteConfig.h"
#include "sdk/abtest/AbTestSdk.h"
#include "sdk/adnetwork/AdNetwork.h"
#include "services/PersonalDataManager.h"
#include "services/TavixRVAdManager.h"
#include "support/EngineFixture.h"

using namespace adtest;
using sdk::adnetwork::AdNetwork;
using Outcome = AdNetwork::Outcome;

namespace {

class RewardedVideoTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        order.clear();
        ManagerLinks::Reset();
        Brelith::IAA::Reset();
        Brelith::HNUnionSDKListener::Reset();
        Brelith::RemoteConfig::Reset();
        network = &engine->GetService<AdNetwork>();
        abtest = &engine->GetService<sdk::AbTestSdk>();
        Brelith::IAA::Init();
        missions = Make<FakeMissions>("RemoveIntAdManager");
        ManagerLinks::SetRemoveIntAdManager(missions);
        missions->onCredit = [this] { order.push_back("credit"); };
        manager = Make<TavixRVAdManager>("RVAdManager");
        manager->Initialize();
        caller = Make<Caller>("Caller");
        RVAdManager::GlobalEndCallback.Add(caller, [this](RVAdManager* m) {
            EXPECT_EQ(m, manager);
            order.push_back(Vessant::PersonalDataManagement::PersonalDataManager::IsPlayingRV ? "end(playing)" : "end");
        });
        Frames(1);
    }
    void TearDown() override {
        ManagerLinks::Reset();
        Brelith::IAA::Reset();
        Brelith::HNUnionSDKListener::Reset();
        Brelith::RemoteConfig::Reset();
        EngineTest::TearDown();
    }

    std::vector<sdk::AbTestSdk::Call> Tracks() const { return abtest->CallsOf(sdk::AbTestSdk::CallType::Track); }

    // Asks for a video with a reward and a hidden action that note their turn.
    bool Ask(const std::string& placement, const std::string& tag = "") {
        return manager->Show(
            placement, {GameItem(GameItemType::Coin, 50)},
            RVAdManager::Callback(caller, [this, tag] { order.push_back("reward" + tag + "@" + std::to_string(Tracks().size())); }),
            {}, RVAdManager::Callback(caller, [this, tag] { order.push_back("hidden" + tag); }), {{"level", 7}});
    }

    AdNetwork* network = nullptr;
    sdk::AbTestSdk* abtest = nullptr;
    FakeMissions* missions = nullptr;
    TavixRVAdManager* manager = nullptr;
    Caller* caller = nullptr;
    std::vector<std::string> order;
};

TEST_F(RewardedVideoTest, EveryEndRewardsAtMostOnceAndAlwaysEndsTheVideo) {
    struct Case {
        const char* name;
        Outcome outcome;
        bool videoAvailable;
        std::vector<std::string> order;  // reward@n: n "rv_show" tracks already sent
    } cases[] = {
        {"completed", Outcome::Complete, true, {"reward@1", "credit", "end"}},
        {"closed early", Outcome::DismissEarly, true, {"hidden", "end"}},
        {"failed", Outcome::Fail, true, {"hidden", "end"}},
        {"no answer", Outcome::NoAnswer, true, {"hidden", "end"}},
        {"no video to show", Outcome::Complete, false, {"hidden", "end"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        network->SetVideoAvailable(c.videoAvailable);
        network->QueueOutcome(AdNetwork::Kind::Reward, c.outcome);
        int callShows = 0;
        RVAdManager::GlobalRvCallShowback.Add(caller, [&callShows](RVAdManager*) { ++callShows; });

        EXPECT_TRUE(Ask("revive"));
        EXPECT_EQ(callShows, 1);
        EXPECT_EQ(manager->CurrentPlacement(), "revive");
        ASSERT_EQ(manager->CurrentRewards().size(), 1u);
        EXPECT_EQ(manager->CurrentAddiData().count("level"), 1u);
        // Past the layer's time limit for a network that never answers.
        Seconds(Brelith::IAA::RewardedVideoAnswerTimeLimit + 2);
        EXPECT_EQ(order, c.order);
        EXPECT_FALSE(Vessant::PersonalDataManagement::PersonalDataManager::IsPlayingRV);
        EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
        const bool completed = c.order.front() == "reward@1";
        ASSERT_EQ(Tracks().size(), completed ? 1u : 0u);
        if (completed) {
            EXPECT_EQ(Tracks()[0].name, "rv_show");
            EXPECT_EQ(Tracks()[0].properties, (sdk::AbTestSdk::Properties{{"label", "局内复活"}}));
        }
        EXPECT_EQ(missions->credits, completed ? 1 : 0);
        EXPECT_EQ(network->CallsOf("ShowRewardVideoAd").size(), 1u);
        // Nothing more arrives later.
        Seconds(5);
        EXPECT_EQ(order.size(), c.order.size());
    }
}

TEST_F(RewardedVideoTest, PlayingFlagHoldsFromTheRequestUntilTheVideoEnds) {
    network->SetVideoSeconds(3);
    EXPECT_FALSE(Vessant::PersonalDataManagement::PersonalDataManager::IsPlayingRV);
    Ask("double_reward");
    EXPECT_TRUE(Vessant::PersonalDataManagement::PersonalDataManager::IsPlayingRV);
    Seconds(2);
    EXPECT_TRUE(Vessant::PersonalDataManagement::PersonalDataManager::IsPlayingRV);
    EXPECT_TRUE(order.empty());
    Seconds(2);
    EXPECT_EQ(order, (std::vector<std::string>{"reward@1", "credit", "end"}));
    EXPECT_FALSE(Vessant::PersonalDataManagement::PersonalDataManager::IsPlayingRV);
    EXPECT_EQ(Tracks()[0].properties.at("label"), "双倍通关奖励");
}

TEST_F(RewardedVideoTest, ASecondRequestWhileOneIsPendingEndsAtOnceAndKeepsTheFirst) {
    network->SetVideoSeconds(3);
    Ask("revive", "1");
    Ask("ask_witness", "2");
    // The second is refused at once and ends like one closed early, while
    // the first still plays.
    EXPECT_EQ(order, (std::vector<std::string>{"hidden2", "end(playing)"}));
    EXPECT_TRUE(Vessant::PersonalDataManagement::PersonalDataManager::IsPlayingRV);
    Seconds(4);
    EXPECT_EQ(order, (std::vector<std::string>{"hidden2", "end(playing)", "reward1@1", "credit", "end"}));
    EXPECT_FALSE(Vessant::PersonalDataManagement::PersonalDataManager::IsPlayingRV);
    ASSERT_EQ(Tracks().size(), 1u);
    EXPECT_EQ(Tracks()[0].properties.at("label"), "局内复活");
    EXPECT_EQ(network->CallsOf("ShowRewardVideoAd").size(), 1u);

    // Once it has ended the next request plays.
    order.clear();
    Ask("ask_witness");
    Seconds(4);
    EXPECT_EQ(order, (std::vector<std::string>{"reward@2", "credit", "end"}));
    EXPECT_EQ(Tracks()[1].properties.at("label"), "ask_witness");
}

TEST_F(RewardedVideoTest, ReadyFollowsTheNetworksVideo) {
    EXPECT_TRUE(manager->IsReady());
    network->SetVideoAvailable(false);
    EXPECT_FALSE(manager->IsReady());
    network->SetVideoAvailable(true);
    network->SetVideoSeconds(3);
    Ask("refill_energy");
    EXPECT_FALSE(manager->IsReady()) << "one is already playing";
    Seconds(4);
    EXPECT_TRUE(manager->IsReady());
}

TEST_F(RewardedVideoTest, AVideoOutlivingItsManagerStillClearsThePlayingFlag) {
    network->SetVideoSeconds(3);
    Ask("revive");
    eng::DestroyImmediate(&manager->gameObject());
    Seconds(4);
    EXPECT_FALSE(Vessant::PersonalDataManagement::PersonalDataManager::IsPlayingRV);
    // The caller is still there and watched to the end; the manager's own end
    // callback has no manager to report.
    EXPECT_EQ(order, (std::vector<std::string>{"reward@1", "credit"}));
}

TEST_F(RewardedVideoTest, PlacementsMapToTheirLabels) {
    const std::pair<const char*, const char*> table[] = {
        {"revive", "局内复活"},
        {"double_reward", "双倍通关奖励"},
        {"replay_story", "重玩故事模式"},
        {"pick_town_building", "高级建筑"},
        {"pick_town_person", "高级居民"},
        {"retry_daily_challenge", "重玩每日挑战"},
        {"play_prev_daily_challenge", "视频游玩每日挑战"},
        {"ask_witness", "ask_witness"},
        {"提示", "提示"},
        {"Revive", "Revive"},
        {"", ""},
    };
    for (const auto& [placement, label] : table) EXPECT_EQ(TavixRVAdManager::GetRvLabelByPlacement(placement), label);
}

TEST_F(RewardedVideoTest, CountsAreStoredPerLabelAndPerManager) {
    EXPECT_EQ(RVAdManager::GetRvCount("局内复活"), 0);
    RVAdManager::SetRvCount("局内复活", 3);
    EXPECT_EQ(RVAdManager::GetRvCount("局内复活"), 3);
    EXPECT_EQ(eng::Prefs::GetInt("RV_COUNT_局内复活"), 3);
    // The layer's counting form raises the same count.
    int counted = -1;
    Brelith::IAA::ShowRewardedVideoAdWithCount(Brelith::IAA::CountCallback(caller, [&counted](int n) { counted = n; }),
                                               "局内复活");
    Seconds(4);
    EXPECT_EQ(counted, 4);
    EXPECT_EQ(RVAdManager::GetRvCount("局内复活"), 4);

    eng::Prefs::SetInt("RVAdManager_ShowCount", 9);
    manager->Initialize();
    EXPECT_EQ(manager->ShowCount(), 9);
    int shows = 0;
    RVAdManager::GlobalShowCallback.Add(caller, [&shows](RVAdManager*) { ++shows; });
    manager->OnRewardedAdDisplayedEvent("");
    EXPECT_EQ(manager->ShowCount(), 10);
    EXPECT_EQ(eng::Prefs::GetInt("RVAdManager_ShowCount"), 10);
    EXPECT_EQ(shows, 1);
    eng::Prefs::SetInt("RVAdManager_ShowCount", INT32_MAX);
    manager->Initialize();
    EXPECT_EQ(manager->AddWatchCounter(1), INT32_MAX);
}

} // namespace
