// Every level the game ships loads, sets up, and is a fair puzzle: each
// clue's claim (its record's note, "criminals N" or "innocents N" among the
// cells its answer names) holds for the grid's answers, and from the cards
// opened at the start every card can be told by deduction alone, one forced
// card after another.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "level/GameMainLevelManager.h"
#include "level/LevelFixture.h"

using namespace eng;
using leveltest::LevelTest;

namespace {

struct Claim {
    std::vector<size_t> cells;  // indexes into the card list
    int criminals = 0;          // how many of them are criminals
};

struct Puzzle {
    std::vector<bool> criminal;
    std::vector<bool> opened;
    std::vector<Claim> claims;  // one per card
};

// Is there an answer grid that keeps every known claim and the fixed cards?
bool Consistent(const Puzzle& p, const std::vector<const Claim*>& known, std::vector<int>& value) {
    for (const Claim* c : known) {
        int sure = 0, unknown = 0;
        for (size_t i : c->cells) {
            if (value[i] < 0)
                ++unknown;
            else
                sure += value[i];
        }
        if (sure > c->criminals || sure + unknown < c->criminals) return false;
    }
    // The next unknown cell that some known claim is about; the others are free.
    for (const Claim* c : known)
        for (size_t i : c->cells)
            if (value[i] < 0) {
                for (int v : {0, 1}) {
                    value[i] = v;
                    if (Consistent(p, known, value)) {
                        value[i] = -1;
                        return true;
                    }
                }
                value[i] = -1;
                return false;
            }
    return true;
}

// Opens forced cards until none is left closed; false when it gets stuck.
bool SolvableByDeduction(const Puzzle& p, std::string& stuckAt) {
    const size_t n = p.criminal.size();
    std::vector<bool> known = p.opened;
    for (;;) {
        std::vector<const Claim*> claims;
        std::vector<int> value(n, -1);
        for (size_t i = 0; i < n; ++i)
            if (known[i]) {
                claims.push_back(&p.claims[i]);
                value[i] = p.criminal[i] ? 1 : 0;
            }
        bool progress = false, done = true;
        for (size_t i = 0; i < n && !progress; ++i) {
            if (known[i]) continue;
            done = false;
            value[i] = 0;
            bool canBeInnocent = Consistent(p, claims, value);
            value[i] = 1;
            bool canBeCriminal = Consistent(p, claims, value);
            value[i] = -1;
            if (canBeInnocent != canBeCriminal) {
                EXPECT_EQ(canBeCriminal, p.criminal[i]) << "deduction contradicts the answer";
                known[i] = true;
                progress = true;
            }
        }
        if (done) return true;
        if (!progress) {
            stuckAt = std::to_string(std::count(known.begin(), known.end(), true)) + " of " + std::to_string(n) +
                      " cards known";
            return false;
        }
    }
}

TEST(LevelCheckerTest, TellsAForcedCardFromAGuess) {
    // Card 0 (open) says one of cards 1 and 2 is a criminal: a guess. Once
    // card 2 says card 1 is innocent, nothing is left to guess.
    Puzzle guess{{false, true, false}, {true, false, false}, {{{1, 2}, 1}, {{1}, 1}, {{0}, 0}}};
    std::string stuck;
    EXPECT_FALSE(SolvableByDeduction(guess, stuck));
    EXPECT_EQ(stuck, "1 of 3 cards known");
    Puzzle forced{{false, false, true}, {true, false, false}, {{{1, 2}, 1}, {{2}, 1}, {{1}, 0}}};
    forced.opened = {true, false, false};
    forced.claims[0] = {{1}, 0};  // card 0: card 1 is innocent; card 1: card 2 is a criminal
    EXPECT_TRUE(SolvableByDeduction(forced, stuck));
}

std::vector<std::string> ShippedLevelFiles() {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(Assets::Root() / "levels"))
        if (e.is_regular_file() && e.path().extension() == ".json") names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(LevelTest, ShippedLevelsAreListedAndOrdered) {
    auto files = ShippedLevelFiles();
    ASSERT_GE(files.size(), 5u);
    auto values = LoadTemplate<GameMainLevelManager::Values>("GameMainLevelManager");
    auto listed = values._levelPrefabs;
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, files);
    auto ftue = values._localLevelOrder;
    ftue.Initialize();
    ASSERT_FALSE(ftue._ftueLevelOrder.empty());
    ASSERT_FALSE(ftue._levelOrder.empty());
    for (const auto* list : {&ftue._ftueLevelOrder, &ftue._levelOrder})
        for (const auto& name : *list) EXPECT_TRUE(std::binary_search(files.begin(), files.end(), name)) << name;
}

TEST_F(LevelTest, ShippedLevelsAreFairPuzzles) {
    size_t largest = 0;
    for (const std::string& name : ShippedLevelFiles()) {
        SCOPED_TRACE(name);
        LogCapture log;
        auto levelTemplate = LevelTemplate::Load(name);
        ASSERT_NE(levelTemplate, nullptr);
        Level* level = levelTemplate->Instantiate(nullptr);
        ASSERT_NE(level, nullptr);
        for (const auto& line : log.Records()) EXPECT_LT(line.level, LogLevel::Warning) << line.message;
        EXPECT_FALSE(level->LevelTitleL10N.Value.empty());

        // Cards in record order; holes are no cards.
        const auto& cards = levelTemplate->SlotCardsData();
        std::map<std::pair<int, int>, size_t> at;
        std::vector<LevelSlotUtil::SlotRecord> records;
        int32_t maxRow = 0, maxCol = 0;
        for (const auto& card : cards) {
            std::string error;
            auto record = LevelSlotUtil::ReadSlotRecord(card.DataString(), error);
            ASSERT_TRUE(record) << error;
            at[{record->index.x, record->index.y}] = records.size();
            maxRow = std::max(maxRow, record->index.x);
            maxCol = std::max(maxCol, record->index.y);
            records.push_back(*record);
        }
        largest = std::max(largest, records.size());
        Puzzle p;
        int openedCount = 0;
        for (size_t i = 0; i < records.size(); ++i) {
            const auto& r = records[i];
            SCOPED_TRACE(r.id);
            p.criminal.push_back(r.isCriminal);
            p.opened.push_back(r.isOpened);
            if (r.isOpened) {
                ++openedCount;
                EXPECT_FALSE(r.isCriminal) << "a start card is an innocent";
            }
            EXPECT_FALSE(r.text.empty());
            auto fields = LevelSlotUtil::ParseSlotDataMap(cards[i].DataString());
            std::istringstream note(fields["note"]);
            std::string kind;
            int count = -1;
            note >> kind >> count;
            ASSERT_TRUE((kind == "criminals" || kind == "innocents") && count >= 0) << "note: " << fields["note"];
            ASSERT_TRUE(r.answer);
            std::string error;
            auto cells = LevelSlotUtil::GetAnswerCells(*r.answer, maxRow, maxCol, error);
            ASSERT_TRUE(cells) << error;
            Claim claim;
            for (GridIndex c : *cells)
                if (auto it = at.find({c.x, c.y}); it != at.end()) claim.cells.push_back(it->second);
            ASSERT_FALSE(claim.cells.empty()) << "the clue is about nobody";
            p.claims.push_back(claim);
            ASSERT_EQ(level->GetSlot(r.id)->RawL10NString().Value, r.text);
        }
        for (size_t i = 0; i < records.size(); ++i) {
            int criminals = 0;
            for (size_t c : p.claims[i].cells) criminals += p.criminal[c];
            auto fields = LevelSlotUtil::ParseSlotDataMap(cards[i].DataString());
            std::istringstream note(fields["note"]);
            std::string kind;
            int count = 0;
            note >> kind >> count;
            int claimed = kind == "criminals" ? count : static_cast<int>(p.claims[i].cells.size()) - count;
            EXPECT_EQ(claimed, criminals) << records[i].id << " says \"" << records[i].text << "\"";
            p.claims[i].criminals = claimed;
        }
        EXPECT_GE(openedCount, 1);
        EXPECT_GE(level->GetCriminalSlots().size(), 1u);
        std::string stuck;
        EXPECT_TRUE(SolvableByDeduction(p, stuck)) << "stuck with " << stuck;
        level->DestroyLevel();
    }
    EXPECT_GE(largest, 40u);  // the benchmark's level
}

} // namespace
