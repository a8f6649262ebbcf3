// The hot-case manager and its levels config: lookups, the unlock and
// reminder tests, the win reward, and what loading the config lets through.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/GameItemExtension.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "features/hot_case/GameHotCaseManager.h"
#include "features/hot_case/HotCaseLevelsConfig.h"
#include "level/GameMainLevelManager.h"
#include "level/LevelTemplate.h"
#include "services/PersonalDataManager.h"
#include "support/EngineFixture.h"

namespace {

using Vessant::PersonalDataManagement::PersonalDataManager;

// A playable two-card template.
std::shared_ptr<const LevelTemplate> TwoCards(const std::string& name) {
    // The texts agree with the flags: the opened card says column B has one criminal, the other
    // says column A has none. Each call builds a separate object, so tests can tell templates
    // apart by pointer even though their cards are the same.
    return LevelTemplate::FromText(
        name,
        R"({"_slotCardsData":[{"DataString":["id: S0-0","isOpened: True","text: B 列有 1 名罪犯。","answer: *-1"]},)"
        R"({"DataString":["id: S0-1","isCriminal: True","text: A 列没有罪犯。","answer: *-0"]}]})",
        "test:" + name);
}

// The arguments are pasted into the JSON without escaping, so they must not contain quotes or
// backslashes. An empty name or icon still writes its field, which lets a test leave that value
// blank.
std::string Case(int index, const std::string& id, int unlock, const std::string& prefab,
                 const std::string& name = "名字", const std::string& icon = "icon") {
    return R"({"LevelIndex":)" + std::to_string(index) + R"(,"LevelId":")" + id + R"(","UnlockLevel":)" +
           std::to_string(unlock) + R"(,"LevelName":")" + name + R"(","LevelPrefab":")" + prefab +
           R"(","LevelIconRef":")" + icon + R"("})";
}

// Gives each test a hot-case manager and a main level manager on one game object, joined by hand,
// with the personal data reset before and after so that no record carries over between tests.
class HotCaseManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PersonalDataManager::Reset();
        manager = eng::GameObject::Create("GameManager")->AddComponent<GameHotCaseManager>();
        main = manager->gameObject().AddComponent<GameMainLevelManager>();
        // IsFeatureUnlocked without an argument takes its level number from this manager.
        manager->SetMainLevelManager(main);
    }
    void TearDown() override {
        // Reset comes before the base class's teardown, the reverse of the order in SetUp.
        PersonalDataManager::Reset();
        EngineTest::TearDown();
    }

    // Loads a config whose templates come from `templates` by name.
    static std::shared_ptr<const HotCaseLevelsConfig> Config(const std::string& text,
                                                             std::map<std::string, std::shared_ptr<const LevelTemplate>> templates) {
        // The lookup captures the map by value, so it does not depend on this function's parameter
        // staying alive. A name that is not in the map gives null, which the loader reports as a
        // missing template.
        return HotCaseLevelsConfig::FromText(text, "test-config", [templates](const std::string& name) {
            auto it = templates.find(name);
            return it == templates.end() ? nullptr : it->second;
        });
    }

    GameHotCaseManager* manager = nullptr;
    GameMainLevelManager* main = nullptr;
};

TEST_F(HotCaseManagerTest, TheFeatureUnlocksAboveItsUnlockNumber) {
    GameHotCaseManager::Values values;
    values._levelsConfig = "";
    {
        // The capture is limited to this block; what ApplyValues logs is not under test here.
        eng::LogCapture quiet;
        manager->ApplyValues(values);
    }
    EXPECT_EQ(manager->UnlockLevelNumber(), 5);
    // The comparison is strict: with an unlock number of 5, level 5 is still locked and level 6 is
    // the first to open.
    struct Case {
        int levelNumber;
        bool unlocked;
    } cases[] = {{1, false}, {5, false}, {6, true}, {40, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelNumber);
        EXPECT_EQ(manager->IsFeatureUnlocked(c.levelNumber), c.unlocked);
        // The same number goes through the main level manager, so both forms of the call must
        // agree.
        main->SetLevelNumber(c.levelNumber);
        EXPECT_EQ(manager->IsFeatureUnlocked(), c.unlocked);
    }
}

TEST_F(HotCaseManagerTest, LookupWalksPagesInOrderAndTakesTheFirstCaseWithTheId) {
    auto a = TwoCards("A"), b = TwoCards("B"), c = TwoCards("C");
    eng::LogCapture log;
    // Two cases sit on the first page and one on the second, so finding "three" requires the
    // lookup to go past the first page.
    auto config = Config(R"({"levelPages":[{"PageIndex":0,"LevelConfigs":[)" + Case(0, "one", 5, "A") + "," +
                             Case(1, "two", 8, "B") + R"(]},{"PageIndex":1,"LevelConfigs":[)" + Case(2, "three", 9, "C") +
                             "]}]}",
                         {{"A", a}, {"B", b}, {"C", c}});
    EXPECT_TRUE(config->Problems().empty());
    manager->SetLevelsConfig(config);
    // Comparing pointers shows that the config hands on the very template its loader was given.
    EXPECT_EQ(manager->GetLevelPrefab("one"), a);
    EXPECT_EQ(manager->GetLevelPrefab("three"), c);
    EXPECT_EQ(config->GetLevelConfig("two")->UnlockLevel, 8);
    // Exact ids only; an unknown id has no template, and a manager without a config neither.
    EXPECT_EQ(manager->GetLevelPrefab("One"), nullptr);
    EXPECT_EQ(manager->GetLevelPrefab(""), nullptr);
    EXPECT_EQ(config->GetLevelConfig("four"), nullptr);
    // Taking the config away is allowed; later lookups then answer null.
    manager->SetLevelsConfig(nullptr);
    EXPECT_EQ(manager->GetLevelPrefab("one"), nullptr);
}

TEST_F(HotCaseManagerTest, LoadingLeavesOutCasesThatCannotBePlayedAndNamesThem) {
    auto good = TwoCards("Good");
    // Each case but the first breaks one rule, except "plain", which lacks both a name and an
    // icon. The duplicate "ok" has a different unlock level, so it can be seen which of the two
    // was kept.
    const std::string text = R"({"levelPages":[{"PageIndex":0,"LevelConfigs":[)" + Case(0, "ok", 5, "Good") + "," +
                             Case(1, "", 5, "Good") + "," + Case(2, "ok", 6, "Good") + "," + Case(3, "missing", 7, "Nowhere") +
                             "," + Case(4, "noprefab", 7, "") + "," + Case(5, "plain", 9, "Good", "", "") +
                             R"(]},{"PageIndex":1,"LevelConfigs":[]}]})";
    eng::LogCapture log;
    auto config = Config(text, {{"Good", good}});
    // Problems come in reading order, and their case and page numbers start from one: LevelIndex 1
    // is reported as case 2, and PageIndex 1 as page 2.
    const std::vector<std::string> expected = {
        "case 2 \"\" has no LevelId, left out",
        "case 3 \"ok\": the LevelId is given twice, the later one left out",
        "case 4 \"missing\": level template \"Nowhere\" is missing or does not load, left out",
        "case 5 \"noprefab\" has no LevelPrefab, left out",
        "case 6 \"plain\" has no LevelName",
        "case 6 \"plain\" has neither LevelIcon nor LevelIconRef",
        "page 2 has no cases",
    };
    EXPECT_EQ(config->Problems(), expected);
    for (const auto& p : expected) EXPECT_TRUE(log.Contains("[HotCaseLevelsConfig] test-config: " + p)) << p;
    // A missing name or icon is reported but does not remove the case, so "plain" stays beside the
    // first "ok".
    ASSERT_EQ(config->CaseCount(), 2u);
    EXPECT_EQ(config->GetLevelConfig("ok")->UnlockLevel, 5);
    EXPECT_EQ(config->GetLevelConfig("plain")->levelTemplate, good);
    EXPECT_EQ(config->GetLevelConfig("missing"), nullptr);

    // Broken text still yields a config object, with no cases and a single problem, so callers do
    // not get null from it.
    struct Broken {
        const char* name;
        std::string text;
        const char* problem;
    } broken[] = {{"not JSON", "{\"levelPages\":[", "not a readable config"},
                  {"no pages", "{}", "no playable hot case: the hot-case page needs at least one"},
                  {"pages of the wrong type", R"({"levelPages":{}})",
                   "no playable hot case: the hot-case page needs at least one"}};
    for (const Broken& b : broken) {
        SCOPED_TRACE(b.name);
        // A fresh capture for each entry keeps the count of 1 from including lines logged for the
        // entry before.
        eng::LogCapture brokenLog;
        auto none = Config(b.text, {});
        EXPECT_EQ(none->CaseCount(), 0u);
        EXPECT_EQ(none->Problems(), std::vector<std::string>{b.problem});
        EXPECT_EQ(brokenLog.Count("[HotCaseLevelsConfig] test-config: " + std::string(b.problem)), 1);
    }
}

TEST_F(HotCaseManagerTest, TheWinRewardIsRolledFromItsGeneratorsAndItsCoinsCanBeFixed) {
    GameHotCaseManager::Values values;
    values._levelsConfig = "";
    // The two coin generators have different ranges, and the hammer between them shows that the
    // reward keeps the generators' order.
    values._winRewardGens = {GameItemGen(GameItemType::Coin, RandomRangeInt(10, 50, 10)),
                             GameItemGen(GameItemType::Hammer, RandomRangeInt(1, 1)),
                             GameItemGen(GameItemType::Coin, RandomRangeInt(1, 3))};
    {
        eng::LogCapture quiet;
        manager->ApplyValues(values);
    }
    // Rolls are random, so the checks hold for any outcome: the first coin amount is a multiple of
    // 10 from 10 to 50. Twenty rounds give a wrong range or step more chances to show.
    for (int i = 0; i < 20; ++i) {
        GameItemList reward = manager->GetLevelReward();
        ASSERT_EQ(reward.size(), 3u);
        EXPECT_EQ(reward[0]->IntValue % 10, 0);
        EXPECT_GE(reward[0]->IntValue, 10);
        EXPECT_LE(reward[0]->IntValue, 50);
        EXPECT_EQ(reward[1]->ItemType, GameItemType::Hammer);
    }
    // 70 lies outside both coin ranges, so it cannot be a lucky roll. It replaces the amount of
    // both coin items, while the hammer count stays at 1.
    manager->SetWinLevelRewardCoin(70);
    GameItemList fixed = manager->GetLevelReward();
    EXPECT_EQ(fixed[0]->IntValue, 70);
    EXPECT_EQ(fixed[1]->IntValue, 1);
    EXPECT_EQ(fixed[2]->IntValue, 70);
}

TEST_F(HotCaseManagerTest, TheUnlockPopupFlagIsStored) {
    EXPECT_TRUE(manager->IsNeedShowUnlockPopup());
    manager->SetUnlockPopupShown(true);
    // The default of -1 tells a stored 0 from a missing key, so the check after the reset proves
    // that 0 was written.
    EXPECT_EQ(eng::Prefs::GetInt("PrefKey_HotCaseUnlockPopupShown", -1), 1);
    EXPECT_FALSE(manager->IsNeedShowUnlockPopup());
    manager->SetUnlockPopupShown(false);
    EXPECT_EQ(eng::Prefs::GetInt("PrefKey_HotCaseUnlockPopupShown", -1), 0);
    EXPECT_TRUE(manager->IsNeedShowUnlockPopup());
}

// Stands in for the daily challenge. It reports a win only for the 7th of a month, so a manager
// that asked about some other day would not see the win and would fail the won case.
class FakeDailyChallenge : public eng::Object, public IDailyChallengeDayWon {
public:
    bool IsDayWon(const DateTime& date) override { return won && date.Day() == 7; }
    bool won = false;
};

TEST_F(HotCaseManagerTest, TheReminderWaitsForItsIntervalAndAnUnwonDailyChallenge) {
    GameHotCaseManager::Values values;
    values._levelsConfig = "";
    values._remindRefLevelNumber = 10;
    values._remindLevelInterval = 3;
    {
        eng::LogCapture quiet;
        manager->ApplyValues(values);
    }
    FakeDailyChallenge daily;
    const DateTime day(2025, 3, 7);
    // Without a daily challenge there is nothing to remind of.
    EXPECT_FALSE(manager->IsNeedRemind(day, 20));
    manager->SetDailyChallenge(&daily);
    // The interval counts from the reference level: 12 - 10 = 2 is too early and 13 - 10 = 3 is
    // enough. Level 30 is 20 past it, not a multiple of 3, so the interval is a minimum distance
    // and not a repeating step. A won day silences the reminder even at 13.
    struct Case {
        int levelNumber;
        bool won;
        bool remind;
    } cases[] = {{12, false, false}, {13, false, true}, {13, true, false}, {30, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.levelNumber << (c.won ? " won" : ""));
        daily.won = c.won;
        EXPECT_EQ(manager->IsNeedRemind(day, c.levelNumber), c.remind);
    }
    // Level 30 with the day unwon asked for a reminder above, so the changed answer comes from
    // this flag alone.
    values._remindPopupShown = true;
    {
        eng::LogCapture quiet;
        manager->ApplyValues(values);
    }
    daily.won = false;
    EXPECT_FALSE(manager->IsNeedRemind(day, 30));
}

} // namespace
