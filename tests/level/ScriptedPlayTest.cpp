// The automation script that plays the first main levels from the start of
// the game never guesses: replayed against each level's puzzle, every card
// it taps is one that the cards known at that moment force, tapped in the
// mode its side needs, and each level ends with every card known. A level
// with a card tutorial is played in the tutorial's order, and every step of
// a shipped tutorial asks only for cards the clues open at that moment force.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/Assets.h"
#include "level/LevelPuzzle.h"
#include "level/LevelTemplate.h"
#include "support/EngineFixture.h"

namespace {

using ScriptedPlayTest = testsupport::EngineTest;

// The card ids of each step of the template's card tutorial (none without one).
std::vector<std::vector<std::string>> TutorialSteps(const LevelTemplate& t) {
    std::vector<std::vector<std::string>> steps;
    for (const auto& addon : t.Values()._levelAddons) {
        if (addon.type != "TutorialCardLevelAddon1" && addon.type != "TutorialCardLevelAddon2") continue;
        for (const auto& step : addon.values.value("_steps", eng::Json::array()))
            steps.push_back(step.value("_targetSlots", std::vector<std::string>{}));
    }
    return steps;
}

size_t IndexOf(const LevelPuzzle& puzzle, const std::string& id) {
    return static_cast<size_t>(std::find(puzzle.ids.begin(), puzzle.ids.end(), id) - puzzle.ids.begin());
}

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
        // The tutorial's cards come first, step by step (in any order within a step).
        size_t tap = 0;
        for (const auto& step : TutorialSteps(*t)) {
            ASSERT_LE(tap + step.size(), taps.size()) << "the script leaves the tutorial";
            std::vector<std::string> tapped;
            for (size_t k = 0; k < step.size(); ++k) tapped.push_back(taps[tap++].first);
            EXPECT_TRUE(std::is_permutation(tapped.begin(), tapped.end(), step.begin(), step.end()))
                << "tutorial step " << step.front() << " played out of order";
        }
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

TEST_F(ScriptedPlayTest, EveryCardTutorialStepAsksOnlyForForcedCards) {
    std::vector<std::string> taught;
    for (const char* folder : {"levels", "hot_case/levels"})
        for (const auto& e : std::filesystem::directory_iterator(eng::Assets::Root() / folder)) {
            if (e.path().extension() != ".json") continue;
            const std::string name = e.path().stem().string(), path = std::string(folder) + "/" + e.path().filename().string();
            SCOPED_TRACE(name);
            auto t = LevelTemplate::FromText(name, *eng::Assets::ReadText(path), path);
            ASSERT_NE(t, nullptr);
            const auto steps = TutorialSteps(*t);
            if (steps.empty()) continue;
            taught.push_back(name);
            LevelPuzzle puzzle;
            std::string problem;
            ASSERT_TRUE(LevelPuzzle::FromCards(t->SlotCardsData(), puzzle, problem)) << problem;
            std::vector<bool> known = puzzle.opened;
            for (const auto& step : steps) {
                ASSERT_FALSE(step.empty());
                const auto forced = puzzle.ForcedCells(known);
                for (const std::string& id : step) {
                    const size_t i = IndexOf(puzzle, id);
                    ASSERT_LT(i, puzzle.ids.size()) << "no card " << id;
                    EXPECT_FALSE(known[i]) << id << " is open before its step";
                    EXPECT_TRUE(std::find(forced.begin(), forced.end(), i) != forced.end()) << id << " is a guess";
                }
                for (const std::string& id : step) known[IndexOf(puzzle, id)] = true;
            }
        }
    // The first two main levels teach the play.
    for (const char* name : {"Level_01", "Level_02"})
        EXPECT_NE(std::find(taught.begin(), taught.end(), name), taught.end()) << name << " has no card tutorial";
}

} // namespace
