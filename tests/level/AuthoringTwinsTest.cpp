// The authoring side of card levels: the grid of records (rebuilt from ids,
// resized, tallied), the structured records and their validation, the round
// trip of every shipped level through them, the card twin's set-up from the
// grid with win and loss held back in edit mode, and the translation check.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "level/LevelExtension.h"
#include "level/LevelExtensions.h"
#include "level/LevelSlotUtil.h"
#include "level/LevelTemplate.h"
#include "level/SlotCardDataGrid.h"
#include "level/SlotMonoCard.h"
#include "sdk/localization/LocalizationPackage.h"
#include "tests/level/LevelFixture.h"

using namespace eng;
using leveltest::LevelTest;

namespace {

// The id goes in twice, once for the cell and once as the first line of the record text. Extra
// lines follow it, so Record("S0-1", "text: B") carries "id: S0-1" and then "text: B". Several
// extra lines need their own line breaks between them.
SlotCardDataExtension Record(const std::string& id, const std::string& extra = "") {
    return SlotCardDataExtension(id, "id: " + id + "\n" + extra, "", "", nullptr, nullptr);
}

// Lists the cells in storage order, row by row, with "-" for a disabled filler. The array must
// exist, since the optional is read without a check.
std::vector<std::string> CellIds(const SlotCardDataGrid& grid) {
    std::vector<std::string> out;
    for (const auto& c : *grid.slotCardsData) out.push_back(c.Enabled ? c.Id : "-");
    return out;
}

// A capital S must come first and both numbers must be there, or the result is the pair -1, -1.
// Some looseness remains: a doubled S, an S before the column and a third number are accepted, so
// S1-2-9 reads as row 1, column 2.
TEST(SlotCardDataGridTest, IdsReadStrictly) {
    struct Case {
        const char* id;
        int32_t row, col;
    };
    const std::vector<Case> cases = {
        {"S0-0", 0, 0},  {"S12-3", 12, 3}, {"SS2-S4", 2, 4}, {"S1-2-9", 1, 2}, {"", -1, -1},
        {"S1", -1, -1},  {"X1-2", -1, -1}, {"s1-2", -1, -1}, {"S1-", -1, -1}, {"S-1-2", -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(SlotCardDataGrid::GetRowAndColById(c.id), (std::pair<int32_t, int32_t>{c.row, c.col}));
    }
}

// The largest row and column among the readable ids set the size, and each record lands at row *
// columns + column. With S0-0, S0-2 and S1-1 that makes 2 rows by 3 columns, and S1-1 goes to
// index 1 * 3 + 1 = 4. Without a usable record the grid is still one filler cell, never zero by
// zero.
TEST(SlotCardDataGridTest, BuiltFromTheRecordsIds) {
    struct Case {
        const char* what;
        std::optional<std::vector<SlotCardDataExtension>> records;
        int32_t rows, columns;
        std::vector<std::string> cells;
    };
    const std::vector<Case> cases = {
        {"three records", std::vector{Record("S0-0"), Record("S0-2"), Record("S1-1")}, 2, 3,
         {"S0-0", "-", "S0-2", "-", "S1-1", "-"}},
        {"no records", std::vector<SlotCardDataExtension>{}, 1, 1, {"-"}},
        {"no array", std::nullopt, 1, 1, {"-"}},
        {"unreadable ids dropped", std::vector{Record("S0-1"), Record("bad"), Record("")}, 1, 2, {"-", "S0-1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SlotCardDataGrid grid;
        grid.Init(c.records);
        EXPECT_EQ(grid.rows, c.rows);
        EXPECT_EQ(grid.columns, c.columns);
        EXPECT_EQ(CellIds(grid), c.cells);
    }
    // A later record of the same id replaces the earlier one.
    SlotCardDataGrid grid;
    grid.Init(std::vector{Record("S0-0", "text: first"), Record("S0-0", "text: second")});
    ASSERT_EQ(grid.slotCardsData->size(), 1u);
    EXPECT_EQ((*grid.slotCardsData)[0].DataString.text, "second");
}

// A resize cuts or extends the flat list and does not move cells by row and column. Nine cells at
// 3 by 3 become the first six at 3 by 2, so S0-2 now stands at index 2, which is row 1, column 0,
// and still carries its old id.
TEST(SlotCardDataGridTest, ResizingKeepsCellsInIndexOrder) {
    SlotCardDataGrid grid;
    std::vector<SlotCardDataExtension> full;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) full.push_back(Record("S" + std::to_string(r) + "-" + std::to_string(c)));
    grid.Init(full);
    grid.columns = 2;
    grid.UpdateSlotCardsData();
    EXPECT_EQ(CellIds(grid), (std::vector<std::string>{"S0-0", "S0-1", "S0-2", "S1-0", "S1-1", "S1-2"}));
    // Growing to 4 by 2 needs eight cells. The two new ones are fillers, because the records cut
    // off by the earlier shrink are gone and do not come back.
    grid.rows = 4;
    grid.UpdateSlotCardsData();
    EXPECT_EQ(CellIds(grid), (std::vector<std::string>{"S0-0", "S0-1", "S0-2", "S1-0", "S1-1", "S1-2", "-", "-"}));
    // The tallies are worked out on request. Here total counts the six authored cells, not all
    // eight, and empty counts the two fillers.
    grid.UpdateTallies();
    EXPECT_EQ(grid.total, 6);
    EXPECT_EQ(grid.empty, 2);
}

// Each fault gives one line ending in a line break, and a sound record gives an empty string.
// Other tests rely on that by comparing the report with "".
TEST(SlotCardDataExtensionTest, ValidationNamesEachFault) {
    struct Case {
        const char* what;
        SlotCardDataExtension record;
        std::string report;
    };
    // The cell's Id and the id inside its record are separate fields. Changing just the first
    // makes them disagree, which is the fault this record stands for.
    SlotCardDataExtension renamed = Record("S0-1");
    renamed.Id = "S0-2";
    const std::vector<Case> cases = {
        {"sound", Record("S0-1", "answer: 0-0, 1-*"), ""},
        {"filler", SlotCardDataExtension(false), "filler: no card in this cell\n"},
        {"bad id", Record("A1"), "id \"A1\" is not S<row>-<col>\n"},
        {"record id differs", renamed, "record id \"S0-1\" differs from the cell's \"S0-2\"\n"},
        {"answer naming nothing", Record("S0-1", "answer: 0-0, N"), "answer piece \"N\" names no cell\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.record.Validate(), c.report);
    }
    // Validating writes the cell's id into the record.
    renamed.OnValidate();
    EXPECT_EQ(renamed.DataString.id, "S0-2");
    EXPECT_EQ(renamed.Validate(), "");
}

class AuthoringTwinsTest : public LevelTest {};

// Takes every level file from run-time records to authoring records, into the grid and back, and
// compares each result with the record it came from.
TEST_F(AuthoringTwinsTest, EveryShippedLevelRoundTripsThroughTheGrid) {
    int levels = 0;
    for (const auto& e : std::filesystem::directory_iterator(Assets::Root() / "levels")) {
        if (!e.is_regular_file() || e.path().extension() != ".json") continue;
        const std::string name = e.path().stem().string();
        SCOPED_TRACE(name);
        auto t = LevelTemplate::Load(name);
        ASSERT_NE(t, nullptr);
        std::vector<SlotCardDataExtension> records;
        for (const auto& card : t->SlotCardsData()) records.emplace_back(card);
        SlotCardDataGrid grid;
        grid.Init(records);
        std::map<std::string, const SlotCardData*> byId;
        // The map holds addresses of the template's own records, so the template has to stay alive
        // while they are compared.
        for (const auto& card : t->SlotCardsData()) byId[card.Id()] = &card;
        for (const auto& cell : grid.AuthoredRecords()) {
            EXPECT_EQ(cell.Validate(), "") << cell.Id;
            const SlotCardData back = cell.ToSlotCardData();
            ASSERT_TRUE(byId.count(back.Id())) << back.Id();
            const SlotCardData& orig = *byId[back.Id()];
            // Both sides are parsed before they are compared, so the contents of the record must
            // agree but not the exact way its text is written.
            EXPECT_EQ(LevelSlotUtil::ParseSlotDataMap(back.DataString()), LevelSlotUtil::ParseSlotDataMap(orig.DataString()))
                << back.Id();
            EXPECT_EQ(back.ClosedPortraitModel(), orig.ClosedPortraitModel());
        }
        // The loop above looks at what came out of the grid, so a record lost on the way in would
        // pass it unseen. Comparing the counts catches that.
        EXPECT_EQ(grid.AuthoredRecords().size(), t->SlotCardsData().size());
        ++levels;
    }
    // With no level files found the loop would pass without checking anything.
    EXPECT_GT(levels, 0);
}

// The three records span 2 rows by 2 columns, so S1-0 is the one hole. Edit mode is switched on
// before Initialize and off at the end, with the cards left as they are.
TEST_F(AuthoringTwinsTest, CardTwinSetsUpFromTheGridAndHoldsBackTheEndInEditMode) {
    GameObject* go = GameObject::Create<RectTransform>("Level_Twin");
    auto* twin = go->AddComponent<LevelCardExtension>();
    EXPECT_EQ(twin->SlotDistance(), LevelExtension::kTwinSlotDistance);
    EXPECT_EQ(twin->Life(), 3);
    twin->slotCardDataGrid.Init(std::vector{Record("S0-0", "isOpened: True\ntext: A"), Record("S0-1", "text: B"),
                                            Record("S1-1", "isCriminal: True")});
    twin->IsEditMode = true;
    twin->Initialize();
    // Cards for the authored records, the hole filled by the level.
    EXPECT_EQ(Ids(twin->GetNonEmptySlots()), (std::vector<std::string>{"S0-0", "S0-1", "S1-1"}));
    EXPECT_EQ(twin->GetSlotsWithState(SlotState::Empty).size(), 1u);
    EXPECT_NE(dynamic_cast<SlotMonoCard*>(twin->GetSlot("S0-1")), nullptr);

    // With every slot open the level would count as won, and with no life left it would count as
    // lost. Edit mode holds both back. The last CheckWin differs from the first by the flag and
    // the life count, and it succeeds even at zero life.
    twin->DebugOpenAllSlots();
    EXPECT_TRUE(twin->IsAllSlotOpened());
    EXPECT_FALSE(twin->CheckWin());
    twin->SetLife(0);
    EXPECT_FALSE(twin->CheckLose());
    twin->IsEditMode = false;
    EXPECT_TRUE(twin->CheckWin());

    // The grid reads back as run-time records.
    auto cards = twin->SlotCardsData();
    ASSERT_TRUE(cards.has_value());
    EXPECT_EQ(cards->size(), 4u);  // three records and a filler
    // An absent array is different from an empty one: setting nullopt makes the getter return
    // nullopt too.
    twin->SetSlotCardsData(std::nullopt);
    EXPECT_FALSE(twin->SlotCardsData().has_value());
}

// The given limits can enlarge the grid but not shrink it below the slots' own extent. With 1 and
// 2 the grid is 2 rows by 3 columns, six cells, of which two are authored and four become holes.
TEST_F(AuthoringTwinsTest, TwinSetupReachesTheGivenLargestRowAndColumn) {
    struct Case {
        int32_t maxRow, maxCol;
        std::vector<std::string> holes;  // beside the authored S0-0 and S0-1
    };
    const std::vector<Case> cases = {
        {-1, -1, {}},  // as the run-time level
        {0, 0, {}},    // below the slots' own: theirs count
        {1, 2, {"EMPTY-S0-2", "EMPTY-S1-0", "EMPTY-S1-1", "EMPTY-S1-2"}},
        {0, 3, {"EMPTY-S0-2", "EMPTY-S0-3"}},
        {-7, -7, {}},  // nonsense starting values count as none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.maxRow) + "," + std::to_string(c.maxCol));
        GameObject* go = GameObject::Create<RectTransform>("Level_Twin");
        auto* twin = go->AddComponent<LevelExtension>();
        std::vector<SlotMono*> slots;
        // The third record repeats S0-0 on purpose. Its object is destroyed after SetSlots, which
        // leaves a dead entry in the level's list when SetupSlots runs.
        for (const char* r : {"id: S0-0\nanswer: 0-*", "id: S0-1", "id: S0-0\ntext: gone"}) {
            auto* s = GameObject::Create<RectTransform>("Slot", go)->AddComponent<SlotMono>();
            s->SetDataString(r);
            slots.push_back(s);
        }
        twin->SetSlots(slots);
        // A slot whose object is gone is skipped, not read (here it would clash with S0-0).
        DestroyImmediate(&slots.back()->gameObject());
        ASSERT_TRUE(twin->SetupSlots(c.maxRow, c.maxCol));
        EXPECT_EQ(Ids(twin->GetNonEmptySlots()), (std::vector<std::string>{"S0-0", "S0-1"}));
        EXPECT_EQ(Names(twin->GetSlotsWithState(SlotState::Empty)), c.holes);
        // The answer 0-* takes in the whole of row 0 but leaves out holes. In the cases where
        // EMPTY-S0-2 exists, the answers are still S0-0 and S0-1.
        EXPECT_EQ(Ids(twin->GetSlot("S0-0")->AnswerSlots()), (std::vector<std::string>{"S0-0", "S0-1"}));
        DestroyImmediate(go);
    }
    // A huge starting value is held to the largest grid a record can name.
    GameObject* go = GameObject::Create<RectTransform>("Level_Twin");
    auto* twin = go->AddComponent<LevelExtension>();
    twin->SetSlots({GameObject::Create<RectTransform>("Slot", go)->AddComponent<SlotMono>()});
    twin->Slots()[0]->SetDataString("id: S0-0");
    // One column is kept so that the slot count equals the row count. Rows run from 0 to
    // MaxGridIndex, hence the plus one; without the cap a million rows of holes would be made.
    ASSERT_TRUE(twin->SetupSlots(1000000, 0));
    EXPECT_EQ(twin->Slots().size(), static_cast<size_t>(LevelSlotUtil::MaxGridIndex + 1));
}

// The records alone reach no further than row 0. The added row shows up as holes because the twin
// passes on the grid's size as well as its records.
TEST_F(AuthoringTwinsTest, CardTwinKeepsTheGridsWholeExtent) {
    GameObject* go = GameObject::Create<RectTransform>("Level_Twin");
    auto* twin = go->AddComponent<LevelCardExtension>();
    twin->slotCardDataGrid.Init(std::vector{Record("S0-0", "text: A"), Record("S0-1", "isCriminal: True")});
    // The designer adds a row of empty cells under the two records.
    twin->slotCardDataGrid.rows = 2;
    // Changing rows does not fill the new cells by itself. This call has to come before
    // Initialize, which reads the grid.
    twin->slotCardDataGrid.UpdateSlotCardsData();
    twin->Initialize();
    EXPECT_EQ(Ids(twin->GetNonEmptySlots()), (std::vector<std::string>{"S0-0", "S0-1"}));
    EXPECT_EQ(Names(twin->GetSlotsWithState(SlotState::Empty)), (std::vector<std::string>{"EMPTY-S1-0", "EMPTY-S1-1"}));
}

TEST_F(AuthoringTwinsTest, CardViewTakesAndGivesAuthoringRecords) {
    GameObject* go = GameObject::Create<RectTransform>("Level_Twin");
    auto* twin = go->AddComponent<LevelCardExtension>();
    twin->slotCardDataGrid.Init(std::vector{Record("S0-0", "isOpened: True\ntext: A"), Record("S0-1", "text: B")});
    twin->Initialize();
    auto* card = dynamic_cast<SlotMonoCard*>(twin->GetSlot("S0-1"));
    ASSERT_NE(card, nullptr);
    SlotCardDataExtension back = card->ToExtensionsData();
    EXPECT_TRUE(back.Enabled);
    EXPECT_EQ(back.Id, "S0-1");
    EXPECT_EQ(back.DataString.text, "B");
    // A record moved to another cell: its own id follows the cell's before the card takes it.
    back.Id = "S1-1";
    back.DataString.text = "C";
    // The argument is changed as well as read: its inner id becomes S1-1 before the card copies
    // the record text. A caller that reuses the record afterwards sees the new id.
    card->SetSlotCardDataVars(back);
    EXPECT_EQ(back.DataString.id, "S1-1");
    EXPECT_EQ(LevelSlotUtil::ParseSlotDataMap(card->DataString()),
              LevelSlotUtil::ParseSlotDataMap("id: S1-1\ntext: C"));
}

// A limit of 2 would ask for two witnesses in play. The twin makes the group object but puts no
// slot under it.
TEST_F(AuthoringTwinsTest, WitnessRowOfATwinIsMadeButStaysEmpty) {
    GameObject* go = GameObject::Create<RectTransform>("Level_Twin");
    auto* twin = go->AddComponent<LevelCardExtension>();
    twin->slotCardDataGrid.Init(std::vector{Record("S0-0", "text: A"), Record("S0-1", "isCriminal: True")});
    twin->Initialize();
    twin->SetWitnessLimitCount(2);
    twin->InitializeLevelWitnessCard(GameItem{});
    ASSERT_NE(twin->GetWitnessCardGroup(), nullptr);
    EXPECT_TRUE(twin->GetWitnessCardGroup()->gameObject().GetComponentsInChildren<SlotMono>().empty());
}

// Three cases: a known key is not reported, an unknown one is added with its text, and a null map
// is allowed, so the check can run without collecting anything. That leaves b.title as the single
// entry.
TEST_F(AuthoringTwinsTest, TranslationCheckFillsTheMissingKeys) {
    auto& package = engine->GetService<sdk::LocalizationPackage>();
    package.SetLanguages({{"zh", true, {{"Levels/a.title", "甲"}}}});
    std::map<std::string, std::string> missing;
    LevelExtensions::Check({"Levels/a.title", "甲"}, &missing);
    LevelExtensions::Check({"Levels/b.title", "乙"}, &missing);
    LevelExtensions::Check({"Levels/c.title", "丙"}, nullptr);
    EXPECT_EQ(missing, (std::map<std::string, std::string>{{"Levels/b.title", "乙"}}));
}

} // namespace
