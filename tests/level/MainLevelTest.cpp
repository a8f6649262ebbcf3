/*
 * These tests cover how the main level number is stored and migrated, how it maps to level names,
 * and what rewards and costs follow from it. Most of them run on a fixture that links a FakeRecord
 * in place of the stored record, so each save can be counted or made to fail. One test uses the
 * plain LevelTest fixture instead and goes through the real PersonalDataManager and Prefs. The
 * links in MainLevelLinks are shared between tests, so the record has to be linked before the
 * manager is used and unlinked afterwards.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "level/GameMainLevelManager.h"
#include "level/LevelFixture.h"
#include "level/MainLevelLinks.h"
#include "services/PersonalData.h"
#include "services/PersonalDataManager.h"

using namespace eng;
using leveltest::LevelTest;

namespace {

// The core record as the personal-data store keeps it.
class FakeRecord : public IPersonalDataLevelNumber {
public:
    int32_t level = 1;
    int saves = 0;
    bool saveWorks = true;
    // Remembers whether the old key was still present during the latest save. This makes the order
    // visible: if the key were deleted first, a failed save would lose the number.
    bool legacyKeyAtSave = false;
    int32_t GetLevelNumber() override { return level; }
    void SetLevelNumber(int32_t n) override { level = n; }
    bool SavePersonalData() override {
        ++saves;
        legacyKeyAtSave = Prefs::HasKey("PrefKey_LevelNumber");
        return saveWorks;
    }
};

// The base fixture is set up first and torn down last, so the record is linked and unlinked while
// the engine from LevelTest exists.
class MainLevelTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        record = std::make_shared<FakeRecord>();
        MainLevelLinks::SetPersonalData(record);
        main = GameObject::Create("GameManager")->AddComponent<GameMainLevelManager>();
    }
    void TearDown() override {
        MainLevelLinks::SetPersonalData(nullptr);
        LevelTest::TearDown();
    }
    std::shared_ptr<FakeRecord> record;
    GameMainLevelManager* main = nullptr;
};

TEST_F(MainLevelTest, TheOldStoredNumberMovesIntoTheRecord) {
    struct Case {
        int legacy;  // 0: no old key
        int recordValue;
        int expected;
    };
    // The larger of the two numbers wins, with 1 as the floor: 12 against 9 gives 12, 5 against 9
    // gives 9, and -4 against 1 gives 1. An old key is removed even if its value loses.
    const std::vector<Case> cases = {{12, 9, 12}, {5, 9, 9}, {0, 9, 9}, {-4, 1, 1}, {1, 0, 1}};
    for (const auto& c : cases) {
        Prefs::DeleteAll();
        if (c.legacy != 0) Prefs::SetInt("PrefKey_LevelNumber", c.legacy);
        record->level = c.recordValue;
        record->saves = 0;
        main->Initialize();
        EXPECT_EQ(main->LevelNumber(), c.expected) << c.legacy;
        EXPECT_EQ(record->level, c.expected) << c.legacy;
        EXPECT_FALSE(Prefs::HasKey("PrefKey_LevelNumber")) << c.legacy;
        // Saved only when there was something to migrate, and while the old key still held it.
        EXPECT_EQ(record->saves, c.legacy != 0 ? 1 : 0) << c.legacy;
        if (c.legacy != 0) {
            EXPECT_TRUE(record->legacyKeyAtSave);
        }
    }
}

TEST_F(MainLevelTest, TheOldKeyStaysWhenTheMigratedNumberWasNotSaved) {
    Prefs::SetInt("PrefKey_LevelNumber", 12);
    record->level = 9;
    // With the save failing, the number 12 is used for this run, but the key stays as the one
    // stored copy of it.
    record->saveWorks = false;
    LogCapture log;
    main->Initialize();
    EXPECT_EQ(main->LevelNumber(), 12);
    EXPECT_TRUE(Prefs::HasKey("PrefKey_LevelNumber"));
    EXPECT_EQ(log.Count("PrefKey_LevelNumber is kept for the next start"), 1);
    record->saveWorks = true;
    main->Initialize();  // the next start finishes the move
    EXPECT_EQ(main->LevelNumber(), 12);
    EXPECT_FALSE(Prefs::HasKey("PrefKey_LevelNumber"));
}

// This test derives from LevelTest and not MainLevelTest, so no fake record is linked and the
// number goes through the real store. The stored Version rises by one with each save: 3 to 4 for
// the migration, then to 5 for AddLevelNumber.
TEST_F(LevelTest, TheNumberLivesInTheCoreRecord) {
    using Vessant::PersonalDataManagement::PersonalDataManager;
    // The manager is shared state, so it is reset before the stored text is prepared and once more
    // at the end for the tests that follow.
    PersonalDataManager::Reset();
    Prefs::SetString("PersonalData",
                     R"({"LevelNumber":9,"LoginDays":0,"Inventories":{},"Version":3,"FileName":"PersonalData"})");
    Prefs::SetInt("PrefKey_LevelNumber", 12);
    auto* main = GameObject::Create("GameManager")->AddComponent<GameMainLevelManager>();
    main->Initialize();
    EXPECT_EQ(main->LevelNumber(), 12);
    EXPECT_FALSE(Prefs::HasKey("PrefKey_LevelNumber"));
    EXPECT_EQ(Prefs::GetString("PersonalData"),
              R"({"LevelNumber":12,"LoginDays":0,"Inventories":{},"Version":4,"FileName":"PersonalData"})");
    main->AddLevelNumber(1);
    EXPECT_EQ(Prefs::GetString("PersonalData"),
              R"({"LevelNumber":13,"LoginDays":0,"Inventories":{},"Version":5,"FileName":"PersonalData"})");
    PersonalDataManager::Reset();
}

TEST_F(MainLevelTest, EveryChangeOfTheNumberIsSaved) {
    struct Case {
        int set;
        int expected;
    };
    // Values below 1 become 1. Setting 1 while the number is already 1 still saves, so a caller
    // that sets the number often also writes often.
    for (auto c : std::vector<Case>{{0, 1}, {-3, 1}, {1, 1}, {2, 2}, {40, 40}}) {
        int saves = record->saves;
        main->SetLevelNumber(c.set);
        EXPECT_EQ(main->LevelNumber(), c.expected) << c.set;
        EXPECT_EQ(record->level, c.expected) << c.set;
        EXPECT_EQ(record->saves, saves + 1) << c.set;
    }
    main->AddLevelNumber(1);
    EXPECT_EQ(record->level, 41);
    // Without an argument the check uses the current number, now 41. The explicit 3 and 4 lie on
    // both sides of the default minimum, 4.
    EXPECT_TRUE(main->CanGoToMenu());
    EXPECT_FALSE(main->CanGoToMenu(3));
    EXPECT_TRUE(main->CanGoToMenu(4));
}

TEST_F(MainLevelTest, LevelOrderMapsNumbersToNames) {
    MainLevelOrder order;
    std::string ftue, loop;
    for (int i = 1; i <= 10; ++i) ftue += "F" + std::to_string(i) + "\n";
    for (int i = 0; i < 50; ++i) loop += "L" + std::to_string(i) + "\n";
    order.SetFTUELevelOrder(ftue);
    order.SetLevelOrder(loop);
    EXPECT_EQ(order.GetTotalCount(), 60);
    struct Case {
        int number;
        std::string name;
    };
    // The first list is used once and the second repeats. With 10 and 50 names, number 61 gives
    // (61 - 11) % 50 = 0, so L0 again, and the largest int gives index 36. Numbers below 1 have no
    // name.
    for (auto c : std::vector<Case>{{-1, ""}, {0, ""}, {1, "F1"}, {10, "F10"}, {11, "L0"}, {60, "L49"}, {61, "L0"},
                                    {2147483647, "L" + std::to_string((2147483647LL - 11) % 50)}})
        EXPECT_EQ(order.GetLevelPrefabName(c.number), c.name) << c.number;

    MainLevelOrder loopOnly;
    // Without a first list the loop starts at number 1, so number 4 gives (4 - 1) % 2 = 1, which
    // is B.
    loopOnly.SetLevelOrder("A B");
    EXPECT_EQ(loopOnly.GetLevelPrefabName(1), "A");
    EXPECT_EQ(loopOnly.GetLevelPrefabName(4), "B");
    MainLevelOrder single;
    single.SetFTUELevelOrder("F1");
    single.SetLevelOrder("Only");
    for (int n : {2, 3, 500}) EXPECT_EQ(single.GetLevelPrefabName(n), "Only");
    // With no list to repeat, a number past the first list gives an empty name, so the modulo must
    // not be taken with a count of 0.
    MainLevelOrder firstOnly;
    firstOnly.SetFTUELevelOrder("F1");
    EXPECT_EQ(firstOnly.GetLevelPrefabName(2), "");

    // Spaces, tabs and both kinds of line end all separate names, and runs of them give no empty
    // entries.
    EXPECT_EQ(MainLevelOrder::GetAllLines("a\r\nb\n\n c\t\td\r e "), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(MainLevelOrder::GetAllLines(""), std::vector<std::string>{});

    MainLevelOrder missing;
    // A list is set beforehand to show that a file that can't be found leaves it as it was instead
    // of emptying it.
    missing.SetLevelOrder("Kept");
    missing._levelFile.path = "levels/order/none.txt";
    LogCapture log;
    missing.Initialize();
    EXPECT_EQ(missing._levelOrder, std::vector<std::string>{"Kept"});
    EXPECT_EQ(log.Count("[MainLevelOrder] level order levels/order/none.txt not found"), 1);
}

TEST_F(MainLevelTest, WinRewardsByLevelNumber) {
    GameMainLevelManager::Values v;
    v._winRewardHammers = {1, 2, 3};
    main->ApplyValues(v);
    struct Case {
        int number;
        bool hard;
        std::vector<GameItem> reward;
    };
    // Hammers start at level 3. Levels 3 and 4 both take the first entry, 5 takes the second, and
    // from 6 on the last entry, 3, is repeated. A hard level gives 60 coins instead of 20.
    const std::vector<Case> cases = {
        {1, false, {{GameItemType::Coin, 20}}},
        {2, false, {{GameItemType::Coin, 20}}},
        {3, false, {{GameItemType::Coin, 20}, {GameItemType::Hammer, 1}}},
        {4, false, {{GameItemType::Coin, 20}, {GameItemType::Hammer, 1}}},
        {5, true, {{GameItemType::Coin, 60}, {GameItemType::Hammer, 2}}},
        {6, false, {{GameItemType::Coin, 20}, {GameItemType::Hammer, 3}}},
        {500, false, {{GameItemType::Coin, 20}, {GameItemType::Hammer, 3}}},
    };
    // The list holds pointers, so the items are copied out to compare them by value.
    auto plain = [](const GameItemList& list) {
        std::vector<GameItem> out;
        for (const auto& i : list) out.push_back(*i);
        return out;
    };
    for (const auto& c : cases) EXPECT_EQ(plain(main->GetLevelReward(nullptr, c.number, c.hard)), c.reward) << c.number;

    Level* hard = Build("Hard", {"id: S0-0"});
    LevelValues hardValues;
    hardValues._levelDifficulty = LevelDifficulty::Hard;
    hard->ApplyValues(hardValues);
    // The level's own difficulty counts even though the argument says false, so the reward is 60
    // coins.
    EXPECT_EQ(main->GetLevelReward(hard, 1, false)[0]->IntValue, 60);

    // An empty hammer list leaves the coins alone, even at a level that would otherwise earn
    // hammers.
    main->SetWinRewardHammers({});
    EXPECT_EQ(plain(main->GetLevelReward(nullptr, 10, false)), (std::vector<GameItem>{{GameItemType::Coin, 20}}));
}

class Piggy : public Component, public IPiggyBankReward {
public:
    bool running = true;
    bool IsCycleRunning() const override { return running; }
    int32_t RewardValue() const override { return 60; }
};

TEST_F(MainLevelTest, ARunningPiggyCycleAddsItsCoins) {
    main->SetWinRewardHammers({1});
    auto* piggy = GameObject::Create("Piggy")->AddComponent<Piggy>();
    MainLevelLinks::SetPiggyBank(piggy);
    GameItemList reward = main->GetLevelReward(nullptr, 7, false);
    ASSERT_EQ(reward.size(), 3u);
    EXPECT_EQ(*reward[2], GameItem(GameItemType::PiggyBankCoin, 60));
    piggy->running = false;
    EXPECT_EQ(main->GetLevelReward(nullptr, 7, false).size(), 2u);
    // The link is not reset here, so the manager must notice that the linked object is gone and
    // leave out its coins.
    DestroyImmediate(&piggy->gameObject());
    EXPECT_EQ(main->GetLevelReward(nullptr, 7, false).size(), 2u);
}

TEST_F(MainLevelTest, WitnessCountsAndCost) {
    struct Case {
        float multiplier;
        int cap, count, witnesses;
    };
    // The count is divided by the multiplier, rounded up and then capped: 17 / 8 = 2.125 gives 3,
    // and 100 / 8 = 12.5 gives 13, cut to 10. A multiplier of 0 or less, or a negative cap, gives
    // 0. With 1e-30 the quotient is far beyond int, so the cap has to apply before the conversion.
    const std::vector<Case> cases = {
        {8, 10, 17, 3}, {8, 10, 100, 10}, {8, 10, 1, 1}, {8, 10, 0, 0}, {8, 10, -5, 0},
        {0, 10, 17, 0},  {-2, 10, 17, 0}, {1e-30f, 10, 5, 10}, {8, -1, 17, 0},
    };
    for (const auto& c : cases) {
        main->WitnessSlotMultiplier = c.multiplier;
        main->WitnessMaxCount = c.cap;
        EXPECT_EQ(main->GetWitnessCount(c.count), c.witnesses) << c.multiplier << " " << c.count;
    }
    struct Pay {
        bool coin, video;
        GameItem cost;
    };
    // Video has priority, and it is also the fallback when neither option is active. Coins are
    // asked for when they are the one active option.
    for (const auto& p : std::vector<Pay>{{true, true, {GameItemType::Ads, 1}},
                                          {false, true, {GameItemType::Ads, 1}},
                                          {false, false, {GameItemType::Ads, 1}},
                                          {true, false, {GameItemType::Coin, 30}}}) {
        main->WitnessAskPayOption.SetIsCoinActive(p.coin);
        main->WitnessAskPayOption.SetIsRVActive(p.video);
        main->WitnessAskPayOption.SetCoinCost(30);
        EXPECT_EQ(main->GetWitnessCost(), p.cost) << p.coin << p.video;
    }
    // The Shield booster takes its price from HintPayOption, so a change to that option changes
    // the cost of Shield as well.
    main->HintPayOption.SetCoinCost(50);
    EXPECT_EQ(main->GetBoosterPayOption(GameItemType::Shield).CoinCost(), 50);
}

TEST_F(MainLevelTest, TuningDefaultsAndTheShippedTemplate) {
    GameMainLevelManager::Values defaults;
    EXPECT_EQ(defaults._returnMenuMinLevel, 4);
    EXPECT_EQ(defaults.SlotRewardMinLevel, 5);
    EXPECT_EQ(defaults.SlotCoinReward, 2);
    EXPECT_FLOAT_EQ(defaults.SlotRewardWeight, 9.5f);
    EXPECT_FALSE(defaults.WitnessActiveFlag);
    EXPECT_EQ(defaults.WitnessViewType, WitnessViewType::UI);
    EXPECT_EQ(defaults.WitnessMinLevel, 7);
    EXPECT_FLOAT_EQ(defaults.WitnessSlotMultiplier, 8);
    EXPECT_EQ(defaults.WitnessMaxCount, 10);
    EXPECT_TRUE(defaults.DoubleWinActiveFlag);
    EXPECT_EQ(defaults.DoubleWinMinLevel, 5);
    EXPECT_EQ(defaults.IntAdMinLevel, 5);
    EXPECT_EQ(defaults.HintUnlockLevel, 7);
    EXPECT_EQ(defaults.ShowStoreReviewLevel, 7);
    EXPECT_EQ(defaults._winHardRewardCoin, 60);
    EXPECT_EQ(defaults._winNonHardRewardCoin, 20);

    LogCapture log;
    // Loading must log nothing at Warning or above, so a problem reported at that level in the
    // shipped values fails here.
    auto shipped = LoadTemplate<GameMainLevelManager::Values>("GameMainLevelManager");
    for (const auto& line : log.Records()) EXPECT_LT(line.level, LogLevel::Warning) << line.message;
    EXPECT_FALSE(shipped._winRewardHammers.empty());
    EXPECT_FALSE(shipped._levelPrefabs.empty());
    main->ApplyValues(shipped);
    main->Initialize();
    EXPECT_GT(main->LocalLevelOrder().GetTotalCount(), 0);
    // Going three past the total reaches numbers that wrap round to the start of the loop, so
    // those need a prefab too.
    for (int n = 1; n <= main->LocalLevelOrder().GetTotalCount() + 3; ++n)
        EXPECT_NE(main->GetLevelPrefab(n), nullptr) << n;
}

} // namespace
