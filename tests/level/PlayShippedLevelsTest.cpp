// The first main levels played to their wins the way a careful player
// would: only ever tapping a card the open clues force, in the right mode,
// with the flips and clears animated. No call is wrong, no life is lost,
// and no card ever shows a raw clue variable.
#include <gtest/gtest.h>

#include "level/LevelCard.h"
#include "level/LevelFixture.h"
#include "level/LevelPuzzle.h"
#include "level/SlotMonoCard.h"

using namespace eng;

namespace {

using PlayShippedLevelsTest = leveltest::LevelTest;

TEST_F(PlayShippedLevelsTest, TheFirstFiveMainLevelsAreWonByDeductionAlone) {
    for (const char* name : {"Level_01", "Level_02", "Level_03", "Level_04", "Level_05"}) {
        SCOPED_TRACE(name);
        auto t = LevelTemplate::Load(name);
        ASSERT_NE(t, nullptr);
        auto* level = dynamic_cast<LevelCard*>(t->Instantiate(nullptr));
        ASSERT_NE(level, nullptr);
        level->Initialize();
        for (SlotMono* s : level->Slots()) s->SetState(s->SlotState());
        LevelPuzzle puzzle;
        std::string problem;
        ASSERT_TRUE(LevelPuzzle::FromCards(t->SlotCardsData(), puzzle, problem)) << problem;
        int taps = 0;
        while (!level->CheckWin()) {
            std::vector<bool> known(puzzle.ids.size());
            for (size_t i = 0; i < known.size(); ++i) known[i] = level->GetSlot(puzzle.ids[i])->IsOpened();
            std::vector<size_t> forced = puzzle.ForcedCells(known);
            ASSERT_FALSE(forced.empty()) << "nothing to deduce after " << taps << " taps";
            SlotMono* slot = level->GetSlot(puzzle.ids[forced.front()]);
            const bool innocentMode = !puzzle.criminal[forced.front()];
            ASSERT_TRUE(slot->IsOpenCorrect(innocentMode));
            slot->AnimateChangeState(level->PrepareOpenSlot(slot, true));
            Seconds(0.4);
            level->AnimateClearSlots(slot);
            Seconds(0.8);
            ++taps;
        }
        level->CompleteLevel(true);
        EXPECT_TRUE(level->IsWin());
        EXPECT_EQ(level->Life(), 3);
        for (SlotMono* s : level->GetNonEmptySlots()) {
            auto* card = dynamic_cast<SlotMonoCard*>(s);
            ASSERT_NE(card, nullptr);
            const std::string shown = card->ClueTextComponent()->text();
            EXPECT_FALSE(shown.empty()) << s->SlotId();
            EXPECT_EQ(shown.find('{'), std::string::npos) << s->SlotId() << ": " << shown;
        }
        level->DestroyLevel();
    }
}

} // namespace
