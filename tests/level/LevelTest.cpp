/*
 * These tests drive a Level from slot records to its finished state: setup of the grid, answer
 * lists, geometry, win and loss, clearing, addons, saved progress and animations. Place yields a
 * level whose SetupSlots the test calls itself, while levels from Build are used as already set
 * up. Slot changes are made through Open or SetState, and the checks then read lists of ids in a
 * fixed order, so the order of slots is part of what is tested. Callbacks and addon hooks write
 * into local vectors, which show how often and in what sequence the level raised them.
 * GameConstants::ChanceCount is shared beyond one level, so the test that changes it sets it back.
 */
#include <gtest/gtest.h>

#include "core/ABTestManager.h"
#include "core/GameConstants.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "level/BaseLevelAddon.h"
#include "level/LevelFixture.h"

using namespace eng;
using leveltest::LevelTest;

namespace {

// The grid spans the largest row and column in use: S1-2 gives 2 rows by 3 columns, so two records
// leave four holes. Placed slots keep their record order and the holes follow row by row.
TEST_F(LevelTest, SetupPlacesSlotsAndFillsHolesAfterThem) {
    Level* level = Place("Level_T", {"id: S0-0\nisOpened: True", "id: S1-2\nisCriminal: True\ntext: hi"});
    level->SetSlotDistance({150, -150});
    ASSERT_TRUE(level->SetupSlots());
    EXPECT_EQ(Names(level->Slots()),
              (std::vector<std::string>{"S0-0", "S1-2", "EMPTY-S0-1", "EMPTY-S0-2", "EMPTY-S1-0", "EMPTY-S1-1"}));
    EXPECT_EQ(Ids(level->Slots()), (std::vector<std::string>{"S0-0", "S1-2", "S0-1", "S0-2", "S1-0", "S1-1"}));
    // SlotIndex holds the row in x and the column in y, so the axes swap on the way to a position.
    // With a distance of (150, -150), S1-2 lands at (300, -150): two columns right, one row down.
    for (SlotMono* s : level->Slots()) {
        EXPECT_EQ(s->gameObject().parent(), &level->gameObject());
        EXPECT_EQ(s->rectTransform().anchoredPosition(),
                  Vec2(150.f * static_cast<float>(s->SlotIndex().y), -150.f * static_cast<float>(s->SlotIndex().x)))
            << s->SlotId();
    }
    SlotMono* criminal = Slot(level, "S1-2");
    EXPECT_EQ(criminal->SlotIndex(), (GridIndex{1, 2}));
    EXPECT_TRUE(criminal->IsCriminal());
    EXPECT_EQ(criminal->SlotState(), SlotState::Closed);
    // The text key joins the level name and the slot id in lower case, with '-' turned into '_':
    // Level_T and S1-2 become level_t.s1_2.
    EXPECT_EQ(criminal->RawL10NString().Key, "Levels/level_t.s1_2");
    EXPECT_EQ(criminal->RawL10NString().Value, "hi");
    EXPECT_EQ(Slot(level, "S0-0")->SlotState(), SlotState::Opened);
    EXPECT_EQ(Slot(level, "S0-1")->SlotState(), SlotState::Empty);
    EXPECT_EQ(level->GetNonEmptySlots().size(), 2u);
}

// The two records span one row of three columns, leaving cell 0-1 open. A slot already marked
// Empty with that index must fill it, so the count stays at 3 instead of a second hole being made.
TEST_F(LevelTest, AHoleSlotPlacedInTheTemplateIsReused) {
    Level* level = Place("L", {"id: S0-0", "id: S0-2"});
    auto* placed = GameObject::Create<RectTransform>("Placed hole", &level->gameObject())->AddComponent<SlotMono>();
    placed->SetState(SlotState::Empty);
    placed->SetSlotIndex({0, 1});
    // The state and index are set before setup runs, since they are what identify this slot as the
    // hole for 0-1. Setup then derives its object name and id from the index.
    level->SetSlots({level->Slots()[0], level->Slots()[1], placed});
    ASSERT_TRUE(level->SetupSlots());
    EXPECT_EQ(level->Slots().size(), 3u);
    EXPECT_EQ(placed->gameObject().name(), "EMPTY-S0-1");
    EXPECT_EQ(placed->SlotId(), "S0-1");
}

TEST_F(LevelTest, ObjectsAreNamedFromRowAndColumnWhileIdsStayAsWritten) {
    // The answer piece 1-2 is matched by row and column numbers, so it finds the slot whose id is
    // written S01-2. The owner of the list, S0-0, is added after the slots its answer names.
    Level* level = Build("L", {"id: S01-2", "id: S0-0\nanswer: 1-2"});
    SlotMono* s = Slot(level, "S01-2");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->gameObject().name(), "S1-2");
    EXPECT_EQ(Slot(level, "S1-2"), nullptr);  // lookups by id use the exact text
    EXPECT_EQ(level->GetSlot(GridIndex{1, 2}), s);
    EXPECT_EQ(level->gameObject().FindChild("S1-2"), &s->gameObject());
    EXPECT_EQ(Ids(Slot(level, "S0-0")->AnswerSlots()), (std::vector<std::string>{"S01-2", "S0-0"}));
}

// A bad record anywhere refuses the whole setup, even when the records before it are good. Record
// numbers in the messages count from 1, and line breaks within a record are shown as " | ".
TEST_F(LevelTest, SetupRefusesBadRecordsAndChangesNothing) {
    struct Case {
        std::vector<std::string> records;
        std::string error;
    };
    // Duplicates are found by cell and not by text: S01-02 and S1-2 both mean row 1, column 2. The
    // message names the earlier record too, even when another one lies between them.
    const std::vector<Case> cases = {
        {{"id: S0-0", "id: S0-0"}, "slot record 2 (id: S0-0): id \"S0-0\" names the cell of slot record 1 (id \"S0-0\")"},
        {{"id: S1-2", "id: S0-0", "id: S01-02"},
         "slot record 3 (id: S01-02): id \"S01-02\" names the cell of slot record 1 (id \"S1-2\")"},
        {{"id: S0-0", "id: Sa-b"}, "slot record 2 (id: Sa-b): id \"Sa-b\" has no row number"},
        {{"text: lost"}, "slot record 1 (text: lost): no \"id\" field"},
        {{"id: S0-0\nisOpened: nope"}, "slot record 1 (id: S0-0 | isOpened: nope): \"isOpened\" is \"nope\", not True or False"},
        {{"id: S0-0\nanswer: 00"}, "slot record 1 (id: S0-0 | answer: 00): answer piece \"00\" has no '-'"},
        {{"id: S0-99"}, "slot record 1 (id: S0-99): id \"S0-99\" is past the largest grid index, 63"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        Level* level = Place("Broken", c.records);
        EXPECT_FALSE(level->SetupSlots());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "[Level] \"Broken\": " + c.error)) << c.error;
        EXPECT_EQ(level->Slots().size(), c.records.size());
        // An untouched name and the state None on the good records as well show that nothing was
        // applied before the error was found.
        for (SlotMono* s : level->Slots()) {
            EXPECT_EQ(s->gameObject().name(), "Slot");
            EXPECT_EQ(s->SlotState(), SlotState::None);
        }
        // Each broken level is removed at once, so the next case starts without it.
        DestroyImmediate(&level->gameObject());
    }
}

TEST_F(LevelTest, AnswerListsAfterSetup) {
    // In a grid of one cell, N0-0 has no neighbours to offer, and the list still holds the slot
    // itself.
    Level* one = Build("One", {"id: S0-0\nanswer: N0-0"});
    EXPECT_EQ(Ids(one->Slots()[0]->AnswerSlots()), (std::vector<std::string>{"S0-0"}));

    // Three rows, column 1 has a hole at row 1.
    Level* level = Build("Grid", {"id: S0-0\nanswer: 0..9-0", "id: S1-0\nanswer: *-1", "id: S2-0\nanswer: N1-1",
                                  "id: S0-1", "id: S2-1\nanswer: 2-1, 0-0"});
    // The range 0..9 reaches past the last row, 2, and is cut to the rows that exist instead of
    // being refused.
    EXPECT_EQ(Ids(Slot(level, "S0-0")->AnswerSlots()), (std::vector<std::string>{"S0-0", "S1-0", "S2-0"}));
    // Column 1 gives S0-1 and S2-1, with the hole at row 1 left out. S1-0 is not in that column,
    // so it is appended as the owner.
    EXPECT_EQ(Ids(Slot(level, "S1-0")->AnswerSlots()), (std::vector<std::string>{"S0-1", "S2-1", "S1-0"}));
    // N1-1 takes the cells around row 1, column 1, diagonals included, and may centre on a hole.
    // S2-0 is already among them, so the owner is not added a second time.
    EXPECT_EQ(Ids(Slot(level, "S2-0")->AnswerSlots()),
              (std::vector<std::string>{"S0-0", "S0-1", "S1-0", "S2-0", "S2-1"}));
    EXPECT_EQ(Ids(Slot(level, "S0-1")->AnswerSlots()), (std::vector<std::string>{"S0-1"}));
    // Pieces separated by commas keep their written order, so S2-1 comes before S0-0 here, unlike
    // the row by row order within a wildcard or neighbour piece.
    EXPECT_EQ(Ids(Slot(level, "S2-1")->AnswerSlots()), (std::vector<std::string>{"S2-1", "S0-0"}));
    EXPECT_TRUE(Slot(level, "S1-1")->AnswerSlots().empty());  // holes get none
    EXPECT_EQ(Ids(level->GetAnswerSlots("*-*", 2, 1)),
              (std::vector<std::string>{"S0-0", "S0-1", "S1-0", "S2-0", "S2-1"}));
}

// The column gives the letter and the row gives the digit, counted from 1: row 2, column 1 is 'A'
// + 1 and '1' + 2, hence B3. Both are single characters, so row 9 gives '1' + 9, which is ':'.
// Column 63 gives code 128, which the label holds as two UTF-8 bytes.
TEST_F(LevelTest, GridLabels) {
    struct Case {
        int32_t row, col;
        std::string label;
    };
    const std::vector<Case> cases = {
        {0, 0, "A1"}, {2, 1, "B3"}, {0, 25, "Z1"}, {8, 3, "D9"},
        // The characters run on past Z and 9, as they always have.
        {9, 0, "A:"}, {0, 26, "[1"}, {0, 63, "\xc2\x80" "1"},
    };
    Level* level = Build("L", {"id: S0-0"});
    SlotMono* s = level->Slots()[0];
    for (const auto& c : cases) {
        s->SetSlotIndex({c.row, c.col});
        EXPECT_EQ(Level::GetSlotGridLabel(*s), c.label) << c.row << "," << c.col;
    }
}

TEST_F(LevelTest, GeometryInWorldUnits) {
    Level* empty = Place("Empty", {});
    // A level with no slots reports a zero size, so callers need no check of their own before
    // asking.
    EXPECT_EQ(empty->GetSlotSize(), Vec2(0, 0));
    Level* level = Place("L", {"id: S0-0", "id: S1-2"});
    level->SetSlotDistance({150, -160});
    ASSERT_TRUE(level->SetupSlots());
    // One world unit is 100 units of the rect, so 140 by 120 becomes 1.4 by 1.2.
    for (SlotMono* s : level->Slots()) s->rectTransform().SetSizeDelta({140, 120});
    EXPECT_EQ(level->GetSlotSize(), Vec2(1.4f, 1.2f));
    // The size is the distance between the outer slots plus one slot: 2 * 1.5 + 1.4 = 4.4 across
    // and 1.6 + 1.2 = 2.8 down. The negative row step must not shrink the height.
    EXPECT_NEAR(level->GetLevelOnlySize().x, 1.5f * 2 + 1.4f, 1e-5);
    EXPECT_NEAR(level->GetLevelOnlySize().y, 1.2f + 1.6f, 1e-5);
    // The centre is half the distance between the outer slots: 3.0 / 2 across and 1.6 / 2 down.
    // The y value comes out positive although the row step is negative.
    EXPECT_NEAR(level->GetLevelCenterPos().x, 1.5f, 1e-5);
    EXPECT_NEAR(level->GetLevelCenterPos().y, 0.8f, 1e-5);
}

TEST_F(LevelTest, WinLossAndCompletingOnce) {
    Level* level = Build("L", {"id: S0-0\nisOpened: True", "id: S0-1", "id: S0-2\nisCriminal: True"});
    int completions = 0;
    bool lastWin = false;
    level->CompletedCallback.Add(level, [&](bool win) {
        ++completions;
        lastWin = win;
    });
    level->SetLife(1);
    Open(level, Slot(level, "S0-1"));
    EXPECT_FALSE(level->CheckWin());
    EXPECT_FALSE(level->CheckLose());
    // A wrong call on the last closed card costs the last chance, but the
    // card still opens and the grid is done: that is a win, not a loss.
    SlotMono* last = Slot(level, "S0-2");
    EXPECT_TRUE(level->IsLastClosedSlot(last));
    EXPECT_FALSE(last->IsOpenCorrect(true));
    EXPECT_EQ(level->AddLife(-1), 0);
    Open(level, last, false);
    EXPECT_TRUE(level->CheckWin());
    EXPECT_FALSE(level->CheckLose());
    // The first result stands: the second call, with false, neither raises the callback nor turns
    // the win into a loss. A new result is taken after ResetCompletion.
    level->CompleteLevel(level->CheckWin());
    level->CompleteLevel(false);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(lastWin);
    EXPECT_TRUE(level->IsWin());
    level->ResetCompletion();
    EXPECT_FALSE(level->IsCompleted());
    level->CompleteLevel(false);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(level->CompleteStatus, LevelCompleteStatus::Fail);

    Level* lost = Build("Lost", {"id: S0-0\nisOpened: True", "id: S0-1", "id: S0-2\nisCriminal: True"});
    lost->SetLife(1);
    lost->AddLife(-1);
    // S0-2 is still closed here, so having no life left counts as a loss, unlike in the first
    // level, where the grid was done.
    Open(lost, Slot(lost, "S0-1"), false);
    EXPECT_TRUE(lost->CheckLose());
}

TEST_F(LevelTest, CriminalsFoundRule) {
    Level* level = Build("L", {"id: S0-0", "id: S0-1\nisCriminal: True", "id: S0-2\nisCriminal: True"});
    level->SetIsWinWhenCriminalsFound(true);
    // Under this rule progress counts criminals instead of closed cards: 2 in total, so the first
    // one opened gives 1 / 2 = 0.5.
    EXPECT_EQ(level->GetMaxProgressCount(), 2);
    Open(level, Slot(level, "S0-1"));
    EXPECT_FALSE(level->CheckWin());
    EXPECT_FLOAT_EQ(level->GetProgressPct(), 0.5f);
    Open(level, Slot(level, "S0-2"));
    EXPECT_TRUE(level->CheckWin());  // an innocent is still closed
    level->SetIsWinWhenCriminalsFound(false);
    EXPECT_FALSE(level->CheckWin());

    // With no criminals the rule is met from the start. The maximum is 0, and progress must then
    // read 1 instead of dividing by it.
    Level* innocents = Build("I", {"id: S0-0"});
    innocents->SetIsWinWhenCriminalsFound(true);
    EXPECT_TRUE(innocents->CheckWin());
    EXPECT_EQ(innocents->GetMaxProgressCount(), 0);
    EXPECT_FLOAT_EQ(innocents->GetProgressPct(), 1.f);
}

// Cards opened by their records are taken out of both counts: 10 slots less 2 leaves 8 to open,
// and two more opened cards give 2 / 8 = 0.25.
TEST_F(LevelTest, ProgressCountsFromTheOpenedStart) {
    std::vector<std::string> ten;
    for (int i = 0; i < 10; ++i) ten.push_back("id: S0-" + std::to_string(i) + (i < 2 ? "\nisOpened: True" : ""));
    Level* level = Build("Ten", ten);
    EXPECT_EQ(level->InitOpenedSlotCount, 2);
    EXPECT_EQ(level->GetMaxProgressCount(), 8);
    EXPECT_EQ(level->GetCurrProgressCount(), 0);
    // A level in which nothing has been opened since the start has no progress worth saving.
    EXPECT_FALSE(level->IsProgressSavable());
    Open(level, Slot(level, "S0-5"));
    Open(level, Slot(level, "S0-6"));
    EXPECT_EQ(level->GetCurrProgressCount(), 2);
    EXPECT_FLOAT_EQ(level->GetProgressPct(), 0.25f);
    EXPECT_TRUE(level->IsProgressSavable());

    std::vector<std::string> nine;
    for (int i = 0; i < 9; ++i) nine.push_back("id: S0-" + std::to_string(i) + (i < 8 ? "\nisOpened: True" : ""));
    EXPECT_EQ(Build("Nine", nine)->GetMaxProgressCount(), 1);
}

// Life has a floor of 0, and the callback fires on each call even if the value does not change:
// SetLife(0), AddLife(-1) and SetLife(-5) each report 0 before AddLife(2) reports 2.
TEST_F(LevelTest, LifeAndWitnessCounters) {
    Level* level = Build("L", {"id: S0-0"});
    std::vector<int> lives;
    level->LifeChangedCallback.Add(level, [&](int life) { lives.push_back(life); });
    level->SetLife(0);
    EXPECT_EQ(level->AddLife(-1), 0);
    EXPECT_EQ(level->SetLife(-5), 0);
    EXPECT_EQ(level->AddLife(2), 2);
    EXPECT_EQ(lives, (std::vector<int>{0, 0, 0, 2}));

    std::vector<int> shown;
    level->WitnessShownCountChangedCallback.Add(level, [&](int n) { shown.push_back(n); });
    EXPECT_FALSE(level->CanShowMoreWitness());  // limit -1: not set
    level->SetWitnessLimitCount(2);
    EXPECT_TRUE(level->CanShowMoreWitness());
    level->AddWitnessShown(1);
    level->AddWitnessShown(1);
    EXPECT_FALSE(level->CanShowMoreWitness());
    // Going back to 0 puts the count below the limit of 2 again, so the refusal at the end comes
    // from the lack of closed slots and not from the limit.
    level->SetWitnessShown(0);
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 0}));
    Open(level, level->Slots()[0]);
    EXPECT_FALSE(level->CanShowMoreWitness());  // nothing left closed
}

TEST_F(LevelTest, ClearingSkipsTheSlotJustOpened) {
    // Opening S0-1 completes the list of S0-0, which is already open, so that card can be cleared.
    // S0-2 names the same card but has not been opened itself.
    Level* level = Build("L", {"id: S0-0\nisOpened: True\nanswer: 0-1", "id: S0-1", "id: S0-2\nanswer: 0-1"});
    SlotMono* self = Slot(level, "S0-1");  // its answer list is only itself
    EXPECT_FALSE(self->IsCompleted());
    Open(level, self);
    EXPECT_TRUE(self->IsClearable());
    // The slot passed in is left out of this round although it is clearable. The later call with
    // nullptr picks it up, and the call after that finds nothing, since cleared slots are not
    // collected again.
    auto cleared = level->AnimateClearSlots(self);
    EXPECT_EQ(Ids(cleared.slots), (std::vector<std::string>{"S0-0"}));
    EXPECT_EQ(Slot(level, "S0-0")->SlotState(), SlotState::Cleared);
    EXPECT_EQ(self->SlotState(), SlotState::Opened);
    EXPECT_FALSE(Slot(level, "S0-2")->IsClearable());  // completed, but closed
    auto later = level->AnimateClearSlots(nullptr);
    EXPECT_EQ(Ids(later.slots), (std::vector<std::string>{"S0-1"}));
    EXPECT_TRUE(level->AnimateClearSlots(nullptr).slots.empty());
    Frames(2);
}

// Tiers follow the answers outward from the open cards: S0-0 is open, it names S0-1, and that
// names S0-2. Slots that no chain reaches share the last tier, and the holes at S1-1 and S1-2
// appear in none.
TEST_F(LevelTest, ClearableInnocentsAndTiers) {
    Level* level = Build("L", {"id: S0-0\nisOpened: True\nanswer: 0-1", "id: S0-1\nanswer: 0-2",
                               "id: S0-2\nisCriminal: True", "id: S1-0"});
    auto tiers = level->GetTieredSlots();
    ASSERT_EQ(tiers.size(), 4u);
    EXPECT_EQ(Ids(tiers[0]), (std::vector<std::string>{"S0-0"}));
    EXPECT_EQ(Ids(tiers[1]), (std::vector<std::string>{"S0-1"}));
    EXPECT_EQ(Ids(tiers[2]), (std::vector<std::string>{"S0-2"}));
    EXPECT_EQ(Ids(tiers[3]), (std::vector<std::string>{"S1-0"}));  // reached from nothing
    // S0-0 is listed although S0-1 in its answer is still closed, so this list does not ask for a
    // completed answer. Once the state is Cleared, the slot drops out.
    EXPECT_EQ(Ids(level->GetClearableInnocentSlots()), (std::vector<std::string>{"S0-0"}));
    Slot(level, "S0-0")->SetState(SlotState::Cleared);
    EXPECT_TRUE(level->GetClearableInnocentSlots().empty());
    EXPECT_EQ(Ids(level->GetClosedCriminalSlots()), (std::vector<std::string>{"S0-2"}));
}

// Writes each hook to a shared list under its own tag, so that one vector shows the order across
// several addons. The pointer calls is used without a check and must be set before any hook runs.
class RecordingAddon : public BaseLevelAddon {
public:
    std::vector<std::string>* calls = nullptr;
    std::string tag;
    bool allowSelect = true;
    bool allowSwitch = true;
    Level* level() const { return _level.Get(); }
    void OnGameplayAndLevelCreated(Ref<GameplayManager> gp, Level* l) override {
        // The base call is what fills _level, which level() reads. It runs before the hook is
        // recorded, and gp is moved into it, so gp must not be used afterwards.
        BaseLevelAddon::OnGameplayAndLevelCreated(std::move(gp), l);
        calls->push_back(tag + " created");
    }
    void OnLevelIntroStart() override { calls->push_back(tag + " intro start"); }
    void OnLevelIntroEnd() override { calls->push_back(tag + " intro end"); }
    bool CanSelectSlot(SlotMono* s) override {
        calls->push_back(tag + " select " + s->SlotId());
        return allowSelect;
    }
    void OnSlotOpenStart(SlotMono* s) override { calls->push_back(tag + " open start " + s->SlotId()); }
    void OnSlotOpenEnd(SlotMono* s) override { calls->push_back(tag + " open end " + s->SlotId()); }
    bool CanSwitchOpenMode(bool) override {
        calls->push_back(tag + " can switch");
        return allowSwitch;
    }
    void OnOpenModeSwitched(bool open) override { calls->push_back(tag + " switched " + (open ? "open" : "capture")); }
};

TEST_F(LevelTest, AddonsHearEveryStepInOrderAndTheFirstRefusalWins) {
    Level* level = Build("L", {"id: S0-0", "id: S0-1"});
    std::vector<std::string> calls;
    auto add = [&](const std::string& tag) {
        auto* a = level->gameObject().AddComponent<RecordingAddon>();
        a->calls = &calls;
        a->tag = tag;
        return a;
    };
    RecordingAddon* first = add("a");
    RecordingAddon* second = add("b");
    // The order of this list is the order in which the addons are called, which the expected
    // sequences below depend on.
    level->SetLevelAddons({first, second});

    // Before their start no hook reaches them, and nothing is refused.
    EXPECT_TRUE(level->CanSelectSlot(Slot(level, "S0-0")));
    level->DebugOpenAllSlots();
    EXPECT_TRUE(calls.empty());
    // The open-all call above changed the slots even though no addon heard it, so they are closed
    // again for the steps that follow.
    for (SlotMono* s : level->Slots()) s->SetState(SlotState::Closed);

    level->InitializeAddon(nullptr);
    EXPECT_EQ(first->level(), level);
    level->OnLevelIntroStart();
    level->OnLevelIntroEnd();
    EXPECT_TRUE(level->CanSelectSlot(Slot(level, "S0-0")));
    SlotMono* s = Slot(level, "S0-0");
    // PrepareOpenSlot returns the state to set and does not set it itself. It also raises the open
    // start hooks, so the addons hear of the opening before the state changes.
    s->SetState(level->PrepareOpenSlot(s, true));
    std::string ended;
    level->SlotOpenEndCallback.Add(level, [&](SlotMono* slot) { ended = slot->SlotId(); calls.push_back("callback"); });
    // Addons are told before the level's own callback, which is why "callback" follows both "open
    // end" entries.
    level->OnSlotOpenEnd(s);
    EXPECT_EQ(ended, "S0-0");
    EXPECT_TRUE(level->CanSwitchToggle(false));
    level->OnOpenModeSwitched(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"a created", "b created", "a intro start", "b intro start",
                                               "a intro end", "b intro end", "a select S0-0", "b select S0-0",
                                               "a open start S0-0", "b open start S0-0", "a open end S0-0",
                                               "b open end S0-0", "callback", "a can switch", "b can switch",
                                               "a switched capture", "b switched capture"}));

    calls.clear();
    first->allowSelect = false;
    first->allowSwitch = false;
    // The first refusal settles the answer, so "b" is not asked and leaves no entry in the list.
    EXPECT_FALSE(level->CanSelectSlot(Slot(level, "S0-1")));
    EXPECT_FALSE(level->CanSwitchToggle(true));
    EXPECT_EQ(calls, (std::vector<std::string>{"a select S0-1", "a can switch"}));

    calls.clear();
    // Open-all raises the start hook for each slot, including S0-0, which has been opened already.
    // It neither asks for permission to select nor raises the end hook.
    level->DebugOpenAllSlots();
    EXPECT_EQ(calls, (std::vector<std::string>{"a open start S0-0", "b open start S0-0", "a open start S0-1",
                                               "b open start S0-1"}));
    EXPECT_TRUE(level->IsAllSlotOpened());
    EXPECT_FALSE(level->IsCompleted());  // open-all judges nothing

    // A level without addons has nobody to refuse, so both questions are answered with true.
    Level* bare = Build("Bare", {"id: S0-0"});
    bare->InitializeAddon(nullptr);
    EXPECT_TRUE(bare->CanSelectSlot(bare->Slots()[0]));
    EXPECT_TRUE(bare->CanSwitchToggle(false));
}

TEST_F(LevelTest, ProgressTextAndRestore) {
    Level* level = Build("Level_07", {"id: S0-0"});
    EXPECT_EQ(level->GetLevelProgressString(), "{\"level\":\"Level_07\",\"life\":3}");
    struct Case {
        std::string text;
        bool loads;
        int life;
    };
    // The text must be an object that names this level. A missing life still loads and leaves the
    // value at 3, while a string or a fraction is refused, and -4 loads as 0 through the floor on
    // life.
    const std::vector<Case> cases = {
        {"", false, 3},
        {"not json", false, 3},
        {"[1]", false, 3},
        {"{\"level\":\"Level_08\",\"life\":1}", false, 3},
        {"{\"life\":1}", false, 3},
        {"{\"level\":\"Level_07\",\"life\":\"1\"}", false, 3},
        {"{\"level\":\"Level_07\",\"life\":1.5}", false, 3},
        {"{\"level\":\"Level_07\"}", true, 3},
        {"{\"level\":\"Level_07\",\"life\":1}", true, 1},
        {"{\"level\":\"Level_07\",\"life\":-4}", true, 0},
    };
    for (const auto& c : cases) {
        // Each case starts from 3, so a refused text that had changed life would show up in the
        // check below.
        level->SetLife(3);
        LogCapture quiet;
        EXPECT_EQ(level->TryLoadLevelProgress(c.text), c.loads) << c.text;
        EXPECT_EQ(level->Life(), c.life) << c.text;
    }
}

// Each line is the key, a tab and the raw text. S0-1 has no text and gets no line, and a tab
// inside a text is kept, so a reader has to split at the first tab.
TEST_F(LevelTest, ClueTextExport) {
    Level* level = Build("Level_02", {"id: S0-0\ntext: {S0-1} is calm", "id: S0-1", "id: S1-1\ntext: two\ttabs"});
    EXPECT_EQ(level->GetLevelRawtexts(), "level_02.s0_0\t{S0-1} is calm\nlevel_02.s1_1\ttwo\ttabs\n");
}

TEST_F(LevelTest, CriminalHighlightRunsOneAfterAnother) {
    Level* level = Build("L", {"id: S0-0\nisCriminal: True", "id: S0-1", "id: S0-2\nisCriminal: True",
                               "id: S0-3\nisCriminal: True"});
    std::vector<std::string> raised;
    // All slots are listened to, so a highlight on the innocent S0-1 would show up in the list as
    // well.
    for (SlotMono* s : level->Slots())
        s->HighlightCriminalCallback.Add(level, [&](SlotMono* slot) { raised.push_back(slot->SlotId()); });
    Tween t = level->AnimateHighlightCriminals();
    Frames(2);
    EXPECT_EQ(raised, (std::vector<std::string>{"S0-0"}));
    // After about 0.2 seconds the second criminal has been raised but not the third, which shows
    // that the highlights are staggered and not started together.
    Seconds(0.2);
    EXPECT_EQ(raised, (std::vector<std::string>{"S0-0", "S0-2"}));
    Seconds(1.5);
    EXPECT_EQ(raised, (std::vector<std::string>{"S0-0", "S0-2", "S0-3"}));
    EXPECT_FALSE(t.IsActive());
    // The highlight must leave each card at its normal scale once it has finished.
    for (SlotMono* s : level->Slots()) EXPECT_FLOAT_EQ(s->transform().localScale().x, 1.f);
}

TEST_F(LevelTest, WinAnimationBobsTheInnocentsAndHoles) {
    Level* level = Build("L", {"id: S0-0\nisCriminal: True", "id: S0-2"});
    // The criminal gets no tween. The hole counts because setup makes a slot for it, as it does
    // for any empty cell.
    level->StartSlotsWinAnimation();
    EXPECT_EQ(TweenManager::Current()->ActiveCount(), 2);  // S0-2 and the hole S0-1
    // Destroying the level has to end its running tweens too, or they would go on working on slots
    // that are gone.
    level->DestroyLevel();
    Frames(1);
    EXPECT_EQ(TweenManager::Current()->ActiveCount(), 0);
}

// Groups C, E and F play with 2 lives and the others keep the template's 3. Creating the level
// also writes the number to GameConstants::ChanceCount, so it is put back to 3 before each case.
TEST_F(LevelTest, TwoChanceGroupsPlayWithTwoLives) {
    struct Case {
        std::string group;
        int life;
    };
    const std::vector<Case> cases = {{"A", 3}, {"B", 3}, {"C", 2}, {"D", 3}, {"E", 2}, {"F", 2}};
    auto levelTemplate = Template("Lives", {"id: S0-0"}, {{"_life", 3}});
    ASSERT_NE(levelTemplate, nullptr);
    for (const auto& c : cases) {
        GameConstants::ChanceCount = 3;
        auto* abObject = GameObject::Create("AB");
        {
            Engine::BuildScope scope(*engine);
            // The group has to be in place before Instantiate, because the new level already has
            // its life count when it is returned.
            abObject->AddComponent<ABTestManager>()->testName = c.group;
        }
        Level* level = levelTemplate->Instantiate(nullptr);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->Life(), c.life) << c.group;
        EXPECT_EQ(GameConstants::ChanceCount, c.life) << c.group;
        DestroyImmediate(abObject);
        level->DestroyLevel();
    }
    GameConstants::ChanceCount = 3;
}

// A slot needs an object with a RectTransform. On a plain object AddComponent returns null and
// logs one line, so callers that are unsure of the object must check the result.
TEST_F(LevelTest, SlotsBelongOnInterfaceObjects) {
    LogCapture log;
    EXPECT_EQ(GameObject::Create("Plain")->AddComponent<SlotMono>(), nullptr);
    EXPECT_EQ(log.Count("SlotMono"), 1);
}

} // namespace
