// The automation script that plays the first main levels from the start of
// the game never guesses: replayed against each level's puzzle, every card
// it taps is one that the cards known at that moment force, tapped in the
// mode its side needs, and each level ends with every card known.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "level/LevelPuzzle.h"
#include "level/LevelTemplate.h"
#include "support/EngineFixture.h"

namespace {

using ScriptedPlayTest = testsupport::EngineTest;

TEST_F(ScriptedPlayTest, TheFiveLevelScriptTapsOnlyForcedCardsInTheirMode) {
    std::ifstream in(std::string(CASETOWN_SOURCE_DIR) + "/tests/gameplay/scripts/levels1to5_win.txt");
    ASSERT_TRUE(in) << "script missing";
    const std::string slots = "GameplayModes/Main/LevelCanvas/", toggle = "GameplayModes/Main/Canvas/Bottom/Toggle/";
    // Per level, in order: the tapped card and whether it was taken for a criminal.
    std::vector<std::pair<std::string, std::vector<std::pair<std::string, bool>>>> played;
    bool capture = false;
    std::string line;
    const std::string next = "wait-state gameplay.level ";
    while (std::getline(in, line)) {
        if (line.rfind(next, 0) == 0) {
            // Each level starts in the innocent call.
            played.push_back({line.substr(next.size(), line.find(' ', next.size()) - next.size()), {}});
            capture = false;
        }
        if (line.rfind("tap " + toggle, 0) == 0) capture = line.ends_with("CaptureButton");
        if (line.rfind("tap " + slots, 0) != 0) continue;
        std::string path = line.substr(4 + slots.size());
        ASSERT_FALSE(played.empty()) << line;
        ASSERT_EQ(path.substr(0, path.find('/')), played.back().first) << line;
        played.back().second.emplace_back(path.substr(path.find('/') + 1), capture);
    }
    std::vector<std::string> levels;
    for (const auto& p : played) levels.push_back(p.first);
    ASSERT_EQ(levels, (std::vector<std::string>{"Level_01", "Level_02", "Level_03", "Level_04", "Level_05"}));

    for (const auto& [name, taps] : played) {
        SCOPED_TRACE(name);
        auto t = LevelTemplate::Load(name);
        ASSERT_NE(t, nullptr);
        LevelPuzzle puzzle;
        std::string problem;
        ASSERT_TRUE(LevelPuzzle::FromCards(t->SlotCardsData(), puzzle, problem)) << problem;
        std::vector<bool> known = puzzle.opened;
        for (const auto& [id, asCriminal] : taps) {
            auto at = std::find(puzzle.ids.begin(), puzzle.ids.end(), id);
            ASSERT_NE(at, puzzle.ids.end()) << id;
            const size_t i = static_cast<size_t>(at - puzzle.ids.begin());
            auto forced = puzzle.ForcedCells(known);
            EXPECT_TRUE(std::find(forced.begin(), forced.end(), i) != forced.end()) << id << " is a guess";
            EXPECT_EQ(asCriminal, static_cast<bool>(puzzle.criminal[i])) << id << " tapped in the wrong mode";
            known[i] = true;
        }
        EXPECT_TRUE(std::all_of(known.begin(), known.end(), [](bool k) { return k; })) << "cards left closed";
    }
}

} // namespace
