// The main mode's rules that depend on numbers and records: special levels,
// the retry record and its extra opened slots, the saved level progress.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "GameplayFixture.h"
#include "core/ABTestManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "gameplay/GameplayViewManager.h"
#include "gameplay/RetryLevelData.h"

using namespace eng;
using gameplaytest::GameplayTest;
using gameplaytest::kSmallGrid;

namespace {

class GameplayRecordsTest : public GameplayTest {
protected:
    // Ends the play content but leaves the preferences and the level manager, so the next Play
    // sees the saved records as a later run would.
    void NewRun() {
        Destroy(&gm->gameObject());
        Frames(1);
    }
};

// A level is special when it is the start level or a whole number of intervals after it: 16 - 10 =
// 6 is two intervals of 3, while 12 - 10 = 2 is not. Level 7 is one interval away too, but before
// the start. Interval 0 leaves just the start level and must not be divided by; -1 takes every
// level from the start on. The switch and second group B each turn the rule off.
TEST(SpecialLevelTest, TheSpecialLevelRule) {
    struct Case {
        const char* name;
        int level;
        bool enabled;
        int start, interval;
        const char* group1;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"start level", 10, true, 10, 3, "A", true},
        {"one interval on", 13, true, 10, 3, "A", true},
        {"two intervals on", 16, true, 10, 3, "A", true},
        {"between", 11, true, 10, 3, "A", false},
        {"between", 12, true, 10, 3, "A", false},
        {"before the start", 7, true, 10, 3, "A", false},
        {"switched off", 10, false, 10, 3, "A", false},
        {"second group B", 10, true, 10, 3, "B", false},
        {"interval 0: the start level", 10, true, 10, 0, "A", true},
        {"interval 0: no other level", 11, true, 10, 0, "A", false},
        {"interval -1: every level from the start", 27, true, 10, -1, "A", true},
        {"interval -1: not before", 9, true, 10, -1, "A", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.level));
        // Each case has its own engine, so no manager or group is carried over to the next.
        Engine engine;
        auto record = std::make_shared<gameplaytest::FakeRecord>();
        // Linked before the level manager is created, because the level number set below belongs
        // to the personal record.
        MainLevelLinks::SetPersonalData(record);
        auto* main = GameObject::Create("GameManager")->AddComponent<GameMainLevelManager>();
        main->SetLevelNumber(c.level);
        auto* ab = GameObject::Create("AB")->AddComponent<ABTestManager>();
        ab->testName1 = c.group1;
        // Lets the two managers run a frame before the rule asks them for the level and the group.
        engine.RunFrames(1);
        auto* gm = GameObject::Create("Play")->AddComponent<GameplayManager>();
        gm->_enableSpecialLevel = c.enabled;
        gm->_startLevelNumber = c.start;
        gm->_specialLevelInterval = c.interval;
        EXPECT_EQ(gm->IsSpecialLevel(), c.expected);
        // The link is static and would outlive this pass's engine, so it is cleared by hand.
        MainLevelLinks::SetPersonalData(nullptr);
    }
}

// Group C has an override and group D has none, so D falls back to the own rule, which is switched
// off.
TEST(SpecialLevelTest, AGroupOverrideReplacesTheOwnRuleOnlyForItsGroup) {
    struct Case {
        const char* group1;
        bool expected;
    };
    for (const Case& c : std::vector<Case>{{"C", true}, {"D", false}}) {
        SCOPED_TRACE(c.group1);
        Engine engine;
        auto record = std::make_shared<gameplaytest::FakeRecord>();
        MainLevelLinks::SetPersonalData(record);
        GameObject::Create("GameManager")->AddComponent<GameMainLevelManager>()->SetLevelNumber(8);
        GameObject::Create("AB")->AddComponent<ABTestManager>()->testName1 = c.group1;
        engine.RunFrames(1);
        auto* gm = GameObject::Create("Play")->AddComponent<GameplayManager>();
        gm->_enableSpecialLevel = false;  // the own rule: never
        gm->_enableSpecialLevelABTest = true;
        // Switched on, start 4, interval 2: level 8 is 4 past the start, which is two intervals,
        // so it is special for group C.
        gm->_abSpecialLevelOverrides = {{AbGroup::C, true, 4, 2}};
        EXPECT_EQ(gm->IsSpecialLevel(), c.expected);
        MainLevelLinks::SetPersonalData(nullptr);
    }
}

// The order of the tiers is innocents with a clue, innocents without one, then criminals. The
// retry opens slots from the front, so the most useful slots come first and the criminals last. A
// criminal's own clue does not move it up.
TEST_F(GameplayRecordsTest, TheRetryRecordHoldsTheClosedSlotsInTierOrder) {
    // Two authored-clue innocents, one silent innocent, two criminals; one slot open.
    std::vector<std::string> grid = {
        "id: S0-0\ntext: A clue.", "id: S0-1\ntext: Another clue.", "id: S0-2",
        "id: S1-0\nisCriminal: True", "id: S1-1\nisCriminal: True\ntext: Criminal's clue.", "id: S1-2\nisOpened: True",
    };
    Play(7, Template("L7", grid));
    RetryLevelData data(CurrentLevel(), 2);
    auto ids = data.ShuffledClosedSlotIds();
    ASSERT_EQ(ids.size(), 5u);
    // Compared as sets because the order within a tier is shuffled. The silent innocent is alone
    // in its tier, so its place, index 2, is fixed.
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.begin() + 2), (std::set<std::string>{"S0-0", "S0-1"}));
    EXPECT_EQ(ids[2], "S0-2");
    EXPECT_EQ(std::set<std::string>(ids.begin() + 3, ids.end()), (std::set<std::string>{"S1-0", "S1-1"}));
    ParseJson(data.Serialize(), "test");
    // The first 35 characters end just inside the third key, before the ids, whose order changes
    // from run to run.
    EXPECT_EQ(data.Serialize().substr(0, 35), "{\"name\":\"L7\",\"attempt_count\":2,\"shu");
    // Reading the text back must keep the ids in the same order, since their places decide which
    // slots a retry opens.
    RetryLevelData back(data.Serialize());
    EXPECT_EQ(back.LevelName(), "L7");
    EXPECT_EQ(back.AttemptCount(), 2);
    EXPECT_EQ(back.ShuffledClosedSlotIds(), ids);
}

TEST_F(GameplayRecordsTest, ADeclinedReviveMakesTheNextAttemptsEasier) {
    // Without this setting the extra openings are not expected, so it is made before the first
    // level starts.
    main->SetIsOpenMoreOnRetry(true);
    Play(7, Template("L7", kSmallGrid));
    EXPECT_EQ(gm->LevelAttemptCount, 1);
    // The revive declined at attempt 2: what the main mode's failure record saves.
    RetryLevelData(CurrentLevel(), 2).SaveToPref();
    // Reads back the stored ids, because the shuffled order is known only from the record.
    RetryLevelData saved = RetryLevelData::NewFromPref();
    ASSERT_EQ(saved.ShuffledClosedSlotIds().size(), 3u);
    NewRun();

    // Attempt 3 of the same level opens the first two ids before the intro.
    Play(7, Template("L7", kSmallGrid));
    // The saved record says attempt 2, so the next one of the same level is 3.
    EXPECT_EQ(gm->LevelAttemptCount, 3);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(Slot(saved.ShuffledClosedSlotIds()[i])->IsOpened(), i < 2) << saved.ShuffledClosedSlotIds()[i];
    NewRun();

    // Another level: attempt 1, nothing opened, the record stays.
    Play(7, Template("L8", kSmallGrid));
    EXPECT_EQ(gm->LevelAttemptCount, 1);
    // The one opened slot is S1-0, which the grid opens itself.
    EXPECT_EQ(CurrentLevel()->GetOpenedSlots().size(), 1u);
    EXPECT_EQ(RetryLevelData::NewFromPref().LevelName(), "L7");
    NewRun();

    // An easy story level never opens extra slots.
    Play(7, Template("L7", kSmallGrid, {{"_levelDifficulty", 12}}));
    // The attempt is still counted from the record; the difficulty holds back just the extra
    // slots.
    EXPECT_EQ(gm->LevelAttemptCount, 3);
    EXPECT_EQ(CurrentLevel()->GetOpenedSlots().size(), 1u);
}

// A broken record gives defaults instead of an error. A value of the wrong type is dropped by
// itself, so the other fields are still read. Counts are held between 0 and the limit: -4 becomes
// 0, 2.9 is cut to 2 and 99999999999 becomes the limit. In the list of ids the number 5 becomes
// "5" and null is skipped.
TEST_F(GameplayRecordsTest, TheRetryRecordIsReadLeniently) {
    struct Case {
        const char* text;
        std::string name;
        int attempts;
        std::vector<std::string> ids;
    };
    const std::vector<Case> cases = {
        {"", "", 0, {}},
        {"not json", "", 0, {}},
        {"[1,2]", "", 0, {}},
        {R"({"name":7,"attempt_count":"3","shuffled_ids":"S0-0"})", "", 0, {}},
        {R"({"name":"L","attempt_count":99999999999,"shuffled_ids":["S0-0",5,null,"S1-1"]})", "L",
         RetryLevelData::MaxAttemptCount, {"S0-0", "5", "S1-1"}},
        {R"({"name":"L","attempt_count":-4})", "L", 0, {}},
        {R"({"name":"L","attempt_count":2.9})", "L", 2, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        RetryLevelData d{std::string(c.text)};
        EXPECT_EQ(d.LevelName(), c.name);
        EXPECT_EQ(d.AttemptCount(), c.attempts);
        EXPECT_EQ(d.ShuffledClosedSlotIds(), c.ids);
    }
    // A stored count at the limit still gives the next attempt a number.
    Prefs::SetString(std::string(RetryLevelData::PrefKey), R"({"name":"L7","attempt_count":1e300})");
    Play(7, Template("L7", kSmallGrid));
    EXPECT_EQ(gm->LevelAttemptCount, RetryLevelData::MaxAttemptCount + 1);
}

// Progress is kept from level 3 on, when at least one slot was opened since the start and the
// level is not won. Each of the last three cases breaks one of these conditions.
TEST_F(GameplayRecordsTest, TheMainProgressIsSavedOnlyWhenItCounts) {
    struct Case {
        const char* name;
        int level;
        // Slots the player opens. The slot that the grid opens by itself does not count, as the
        // case with 0 shows.
        int openedAfterStart;
        bool won;
        bool saved;
    };
    const std::vector<Case> cases = {
        {"level 3 with a slot opened", 3, 1, false, true},
        {"level 2", 2, 1, false, false},
        {"nothing opened since the start", 5, 0, false, false},
        {"a won level", 5, 3, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what the case before saved, so that HasKey speaks for this case.
        Prefs::DeleteAll();
        Play(c.level, Template("Grid", kSmallGrid));
        if (c.openedAfterStart >= 1) Tap("S0-0");
        if (c.openedAfterStart >= 2) Tap("S1-1");
        // The third call captures the criminal S0-1, the last closed slot, and so wins the level.
        if (c.openedAfterStart >= 3) {
            ToCaptureMode();
            Tap("S0-1");
        }
        ASSERT_EQ(CurrentLevel()->IsWin(), c.won);
        gm->CheckToSaveLevelProgress(CurrentLevel());
        EXPECT_EQ(Prefs::HasKey("PrefKey_MainProgress"), c.saved);
        if (c.saved) {
            auto progress = ParseJson(Prefs::GetString("PrefKey_MainProgress"), "progress");
            ASSERT_TRUE(progress.has_value());
            EXPECT_EQ((*progress)["level"], "Grid");
        }
        NewRun();
    }
    // The application's quit saves it too; a win deletes it.
    Prefs::DeleteAll();
    Play(4, Template("Grid", kSmallGrid));
    Tap("S0-0");
    // The quit is sent as an event, so saving does not need a direct call. The level stays
    // playable here, which lets the win below delete the same record.
    engine->SendApplicationQuit();
    EXPECT_TRUE(Prefs::HasKey("PrefKey_MainProgress"));
    Tap("S1-1");
    ToCaptureMode();
    Tap("S0-1");
    EXPECT_TRUE(CurrentLevel()->IsWin());
    EXPECT_FALSE(Prefs::HasKey("PrefKey_MainProgress"));
}

TEST_F(GameplayRecordsTest, PolicyTextsAndAnalyticsMaps) {
    Play(12, Template("Grid", kSmallGrid));
    EXPECT_EQ(CurrentLevel()->LevelTitleL10N.Value, "");
    // The template has no title of its own, so the label falls back to the level number.
    EXPECT_EQ(gm->ViewManager->LevelText->text(), "Level 12");
    AddiData data;
    AddiData extra;
    gm->FillAddiMissionData(data, extra);
    auto m = std::any_cast<AddiData>(data["mission_data"]);
    // any_cast throws unless the stored type is exactly the one asked for, so these lines check
    // the types as well as the values: a count stored as int64_t would fail.
    EXPECT_EQ(std::any_cast<std::string>(m["mission_type"]), "main");
    EXPECT_EQ(std::any_cast<std::string>(m["mission_name"]), "main_12");
    EXPECT_EQ(std::any_cast<int32_t>(m["mission_attempt"]), 1);
    // Two expenses of the same type add up to one total: 30 + 20 = 50.
    gm->AddSpentItem(GameItem(GameItemType::Coin, 30));
    gm->AddSpentItem(GameItem(GameItemType::Coin, 20));
    gm->FillAddiEconomyData(data);
    auto e = std::any_cast<AddiData>(data["economy_data"]);
    EXPECT_EQ(std::any_cast<int32_t>(e["coin_spent"]), 50);
}

} // namespace
