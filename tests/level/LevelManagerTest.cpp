/*
 * Drives LevelManager's ways of making a level (by number, by name, from the daily-challenge pool
 * and with a debug template), then LevelTemplate parsing and bulk slot records. The manager tests
 * run on real files: a temporary assets folder is written, the assets root is pointed at it, and a
 * GameMainLevelManager is given the template names and order lists that LevelManager looks levels
 * up in. The last two tests need no files, so they use the plain LevelTest fixture and pass
 * template text directly. Failures are checked through the returned null and the captured log
 * text, so rewording a message breaks these tests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "level/BaseLevelAddon.h"
#include "level/GameMainLevelManager.h"
#include "level/LevelFixture.h"
#include "level/LevelManager.h"
#include "level/MainLevelLinks.h"
#include "services/PersonalDataManager.h"

using namespace eng;
using leveltest::LevelTest;

namespace {

// An assets folder of its own, with a few level templates and order lists.
class LevelManagerTest : public LevelTest {
protected:
    // The old root is saved before SetRoot replaces it, because TearDown puts it back. The files
    // are written before the root is switched and before main is initialized, so no lookup can run
    // ahead of them. The values are applied before Initialize, and the manager gets its parent and
    // main before a test asks it for a level.
    void SetUp() override {
        LevelTest::SetUp();
        oldRoot_ = Assets::Root();
        // The test's name is part of the folder name, so tests of this fixture do not share files.
        root_ = std::filesystem::temp_directory_path() /
                ("casetown_levels_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a run that ended before TearDown may have left under the same name.
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "levels" / "order");
        Write("levels/Alpha.json", TemplateText({"id: S0-0\nisOpened: True", "id: S0-1"}));
        Write("levels/Beta.json", TemplateText({"id: S0-0", "id: S1-1\nisCriminal: True"}, {{"_levelDifficulty", 100}}));
        // Two records share one id, so this template is found by name but fails when it is loaded.
        Write("levels/Broken.json", TemplateText({"id: S0-0", "id: S0-0"}));
        // Mixed line endings and a blank line must not count as names: Alpha is level 1 and Beta
        // is level 2.
        Write("levels/order/ftue.txt", "Alpha\r\n\r\nBeta\n");
        // Tabs and spaces both separate names. "Missing" has neither a file nor an entry in
        // _levelPrefabs, so the level number that lands on it has no template.
        Write("levels/order/loop.txt", "Beta\tAlpha Missing");
        Assets::SetRoot(root_);
        Vessant::PersonalDataManagement::PersonalDataManager::Reset();

        auto* holder = GameObject::Create("GameManager");
        main = holder->AddComponent<GameMainLevelManager>();
        GameMainLevelManager::Values v;
        v._levelPrefabs = {"Alpha", "Beta", "Broken"};
        v._localLevelOrder._ftueLevelFile.path = "levels/order/ftue.txt";
        v._localLevelOrder._levelFile.path = "levels/order/loop.txt";
        main->ApplyValues(v);
        main->Initialize();
        parent = GameObject::Create<RectTransform>("Levels");
        manager = GameObject::Create("Gameplay")->AddComponent<LevelManager>();
        manager->SetLevelParentTransform(&parent->transform());
        manager->SetMainLevelManager(main);
    }
    // The root and personal data are process-wide, so they are reset here for the next test. The
    // root is moved away before its folder is deleted.
    void TearDown() override {
        Assets::SetRoot(oldRoot_);
        Vessant::PersonalDataManagement::PersonalDataManager::Reset();
        std::filesystem::remove_all(root_);
        LevelTest::TearDown();
    }
    // The temporary stream closes at the end of the statement, so the text is on disk when Write
    // returns. A stream creates no folders, so the target folder must exist already.
    void Write(const std::string& rel, const std::string& text) { std::ofstream(root_ / rel) << text; }

    GameMainLevelManager* main = nullptr;
    LevelManager* manager = nullptr;
    GameObject* parent = nullptr;

private:
    std::filesystem::path oldRoot_, root_;
};

TEST_F(LevelManagerTest, ByNumberReplacesTheLevel) {
    std::vector<std::string> created;
    Ref<Level> previous;
    // The lambda refers to locals of this test. On the first creation `previous` is still empty,
    // so the null check only tells something from the second one on.
    manager->LevelCreatedCallback.Add(manager, [&](Level* level) {
        created.push_back(level->gameObject().name());
        EXPECT_EQ(previous.Get(), nullptr);  // gone before the new one is announced
        EXPECT_EQ(parent->childCount(), 1);
        EXPECT_EQ(manager->CurrentLevel.Get(), level);
    });
    Level* first = manager->CreateLevel(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().parent(), parent);
    EXPECT_EQ(first->Template()->Name(), "Alpha");
    previous = first;
    Level* second = manager->CreateLevel(2);
    ASSERT_NE(second, nullptr);
    previous = second;
    // Level 2 was Beta as well, so this shows that the same template still gives a new level and
    // that the old one is destroyed.
    manager->CreateLevel(3);  // the looping list from here: Beta, Alpha, Missing, Beta...
    previous = manager->CurrentLevel;
    manager->CreateLevel(4);
    EXPECT_EQ(created, (std::vector<std::string>{"Alpha", "Beta", "Beta", "Alpha"}));
    EXPECT_EQ(manager->CurrentLevel->Slots().size(), 2u);
}

// By number, the current level goes even when the lookup fails. The loop starts at level 3, so 5
// takes its third name, "Missing". The callback is added after level 1 is made, so `announced`
// counts only the failed calls.
TEST_F(LevelManagerTest, ANumberWithoutATemplateLeavesNoLevel) {
    ASSERT_NE(manager->CreateLevel(1), nullptr);
    int announced = 0;
    manager->LevelCreatedCallback.Add(manager, [&](Level*) { ++announced; });
    LogCapture log;
    EXPECT_EQ(manager->CreateLevel(5), nullptr);  // "Missing"
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[LevelManager] no level template for level number 5"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[GameMainLevelManager] no level template named \"Missing\""));
    EXPECT_EQ(manager->CurrentLevel.Get(), nullptr);
    EXPECT_EQ(parent->childCount(), 0);
    EXPECT_EQ(manager->CreateLevel(0), nullptr);
    EXPECT_EQ(announced, 0);
}

TEST_F(LevelManagerTest, ABrokenTemplateIsOneErrorNamingItAndItsRecord) {
    LogCapture log;
    EXPECT_EQ(manager->CreateLevel("Broken", false), nullptr);
    EXPECT_EQ(log.Count("[LevelTemplate]"), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "[LevelTemplate] \"Broken\" (levels/Broken.json): slot record 2 (id: S0-0): id \"S0-0\" "
                             "names the cell of slot record 1 (id \"S0-0\")"));
    EXPECT_EQ(manager->CreateLevel("Broken", false), nullptr);
    EXPECT_EQ(log.Count("[LevelTemplate]"), 1);  // a miss is remembered
    EXPECT_EQ(parent->childCount(), 0);
}

TEST_F(LevelManagerTest, ByNameKeepsTheLevelWhenThereIsNone) {
    Level* alpha = manager->CreateLevel("Alpha", true);
    ASSERT_NE(alpha, nullptr);
    EXPECT_TRUE(alpha->IsEditMode);
    EXPECT_EQ(manager->CreateLevel("Gamma", false), nullptr);
    EXPECT_EQ(manager->CurrentLevel.Get(), alpha);
    EXPECT_EQ(manager->CreateLevel("", false), nullptr);
    EXPECT_EQ(main->GetLevelPrefab("Alpha"), main->GetLevelPrefab("Alpha"));  // loaded once
    manager->DestroyCurrentLevel();
    EXPECT_EQ(manager->CurrentLevel.Get(), nullptr);
    EXPECT_EQ(parent->childCount(), 0);
}

// Stands in for the daily-challenge source: it hands out whatever the test put in `level`, which
// is null until then.
class Pool : public Component, public IDailyChallengeLevels {
public:
    std::shared_ptr<const LevelTemplate> level;
    std::shared_ptr<const LevelTemplate> GetRandomLevel() override { return level; }
};

TEST_F(LevelManagerTest, RandomLevelsComeFromTheDailyChallengePool) {
    // Starts non-empty to prove that a failed pick clears the caller's name.
    std::string name = "stale";
    {
        LogCapture log;
        EXPECT_EQ(manager->CreateRandomLevel(name), nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "[LevelManager] no daily-challenge level to pick from"));
        EXPECT_EQ(name, "");
    }
    auto* pool = GameObject::Create("DailyChallenge")->AddComponent<Pool>();
    pool->level = main->GetLevelPrefab("Beta");
    MainLevelLinks::SetDailyChallenge(pool);
    Level* level = manager->CreateRandomLevel(name);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(name, "Beta");
    EXPECT_EQ(level->gameObject().name(), "Beta");
    DestroyImmediate(&pool->gameObject());
    // The link must not outlive the component: once the pool is destroyed, it reads as null.
    EXPECT_EQ(MainLevelLinks::DailyChallenge(), nullptr);
}

TEST_F(LevelManagerTest, ADebugTemplateTakesEveryLookup) {
    manager->SetDebugLevelPrefab(Template("Debug", {"id: S0-0"}));
    // 99 lies far beyond both lists, and "Nothing" below is no listed name, yet both give the
    // debug level.
    for (int n : {1, 2, 99}) EXPECT_EQ(manager->CreateLevel(n)->gameObject().name(), "Debug") << n;
    EXPECT_EQ(manager->CreateLevel("Alpha", false)->gameObject().name(), "Debug");
    EXPECT_EQ(manager->CreateLevel("Nothing", false)->gameObject().name(), "Debug");
}

// An add-on whose values show that the JSON members of its entry reach ReadValues.
class TintAddon : public BaseLevelAddon {
public:
    std::string tint;
    int strength = 0;
    void ReadValues(JsonReader& r) override {
        r.Read("tint", tint);
        r.Read("strength", strength);
    }
};

TEST_F(LevelTest, TemplatesAreCheckedWhenTheyLoad) {
    // Must come before the parsing below. In the "Fog" case the first add-on has to be a known
    // type for the error to name add-on 2.
    LevelAddonTypes::Register<TintAddon>("TintAddon");
    struct Case {
        std::string text;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"not json", "not a readable JSON text"},
        {"[1, 2]", "not a JSON object"},
        {"{}", "no slot records (\"_slotCardsData\" or \"_slotsDataString\")"},
        {TemplateText({"id: S0-0", "text: orphan"}), "slot record 2 (text: orphan): no \"id\" field"},
        {TemplateText({"id: S0-0\nisCriminal: maybe"}),
         "slot record 1 (id: S0-0 | isCriminal: maybe): \"isCriminal\" is \"maybe\", not True or False"},
        {TemplateText({"id: S0-0"}, {{"_slotPrefab", "CardView"}}), "unknown slot template \"CardView\""},
        {R"({"_levelAddons": [{"type": "TintAddon"}, {"type": "Fog"}], "_slotCardsData": [{"DataString": "id: S0-0"}]})",
         "add-on 2 has an unknown type \"Fog\""},
    };
    // Each case must give null and an error made of the template name, the source label and its
    // own text. Records are counted from 1, and a record's line breaks are shown as " | ".
    for (const auto& c : cases) {
        LogCapture log;
        EXPECT_EQ(LevelTemplate::FromText("Bad", c.text, "test:Bad"), nullptr) << c.text;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "[LevelTemplate] \"Bad\" (test:Bad): " + c.error)) << c.error;
    }

    auto good = LevelTemplate::FromText(
        "Good",
        R"({"_life": 4, "_slotDistance": {"x": 160, "y": -170}, "_levelDifficulty": 100,
            "_levelAddons": [{"type": "TintAddon", "tint": "red", "strength": 3}],
            "_slotCardsData": [{"DataString": ["id: S0-0", "isOpened: True", "text: hello"], "FixedClosedName": "Mo"},
                               {"Id": "S9-9", "DataString": "id: S0-1"}]})",
        "test:Good");
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(good->SlotCardsData()[0].FixedClosedName(), "Mo");
    EXPECT_EQ(good->SlotCardsData()[1].Id(), "S0-1");  // the record's own id wins over "Id"
    Level* level = good->Instantiate(nullptr);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->gameObject().name(), "Good");
    EXPECT_EQ(level->Life(), 4);
    EXPECT_EQ(level->Difficulty(), LevelDifficulty::Hard);
    // The 1 in S0-1 moves the slot by one x distance, 160, and the 0 leaves y at 0 despite the
    // -170 step.
    EXPECT_EQ(Slot(level, "S0-1")->rectTransform().anchoredPosition(), Vec2(160, 0));
    EXPECT_EQ(Slot(level, "S0-0")->RawL10NString().Value, "hello");
    ASSERT_EQ(level->LevelAddons().size(), 1u);
    auto* addon = dynamic_cast<TintAddon*>(level->LevelAddons()[0]);
    ASSERT_NE(addon, nullptr);
    EXPECT_EQ(addon->tint, "red");
    EXPECT_EQ(addon->strength, 3);
    EXPECT_EQ(&addon->gameObject(), &level->gameObject());

    // One level record text instead of card records.
    auto bulk = LevelTemplate::FromText(
        "Bulk", R"({"_slotsDataString": "\"id: S0-0\ntext: {S0-1} said: \"hi\"\nanswer: 0-1\"\n\"id: S0-1\nisCriminal: True\""})",
        "test:Bulk");
    ASSERT_NE(bulk, nullptr);
    Level* fromText = bulk->Instantiate(nullptr);
    ASSERT_NE(fromText, nullptr);
    // The text is a raw literal, so its \n and \" are JSON escapes. Once decoded, each record is
    // wrapped in quotes; those are dropped, while the quotes around "hi" inside the record stay.
    EXPECT_EQ(Slot(fromText, "S0-0")->RawL10NString().Value, "{S0-1} said: \"hi\"");
    EXPECT_TRUE(Slot(fromText, "S0-1")->IsCriminal());
}

// A new "id:" line starts the next record, so the first text splits into two for two slots. With
// two records for three slots none is handed out, and the first slot's text stays empty.
TEST_F(LevelTest, BulkRecordsGoToTheSlotsOnlyWhenTheCountsAgree) {
    Level* level = Place("L", {"", ""});
    level->SetSlotsDataString("id: S0-0\ntext: a\nid: S0-1\ntext: b");
    level->FillSlotsData();
    EXPECT_EQ(level->Slots()[1]->DataString(), "id: S0-1\ntext: b");
    EXPECT_TRUE(level->SetupSlots());

    Level* other = Place("M", {"", "", ""});
    other->SetSlotsDataString("id: S0-0\nid: S0-1");
    LogCapture log;
    other->FillSlotsData();
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Mismatch count! data count is 2, slot count is 3, Data:\n1----------------------------\n"
                             "id: S0-0\n2----------------------------\nid: S0-1\n"));
    EXPECT_EQ(other->Slots()[0]->DataString(), "");
}

} // namespace
