// Every level the game ships (main, daily and hot-case) loads, sets up with
// real names, and passes the authoring tool's checker: each clue's claim
// holds for the grid's answers, and from the cards opened at the start every
// card can be told by deduction alone, one forced card after another.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "level/GameMainLevelManager.h"
#include "level/LevelCard.h"
#include "level/LevelFixture.h"
#include "level/LevelPuzzle.h"

using namespace eng;
using leveltest::LevelTest;

namespace {

TEST(LevelCheckerTest, TellsAForcedCardFromAGuess) {
    // Card 0 (open) says one of cards 1 and 2 is a criminal: a guess. Once
    // card 0 says card 1 is innocent and card 1 says card 2 is a criminal,
    // nothing is left to guess. A false claim is named.
    LevelPuzzle guess;
    guess.ids = {"S0-0", "S0-1", "S0-2"};
    guess.criminal = {false, true, false};
    guess.opened = {true, false, false};
    guess.claims = {{{1, 2}, 1}, {{1}, 1}, {{0}, 0}};
    std::string problem;
    EXPECT_FALSE(guess.Check(problem));
    EXPECT_EQ(problem, "stuck with 1 of 3 cards known");
    LevelPuzzle forced = guess;
    forced.criminal = {false, false, true};
    forced.claims = {{{1}, 0}, {{2}, 1}, {{1}, 0}};
    EXPECT_TRUE(forced.Check(problem)) << problem;
    LevelPuzzle lying = forced;
    lying.claims[2] = {{1}, 1};
    EXPECT_FALSE(lying.Check(problem));
    EXPECT_EQ(problem, "S0-2's clue is false");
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
    std::vector<std::pair<std::string, std::shared_ptr<const LevelTemplate>>> templates;
    for (const std::string& name : ShippedLevelFiles()) templates.emplace_back(name, LevelTemplate::Load(name));
    for (const auto& e : std::filesystem::directory_iterator(Assets::Root() / "hot_case/levels"))
        if (e.path().extension() == ".json")
            templates.emplace_back(e.path().stem().string(),
                                   LevelTemplate::FromText(e.path().stem().string(),
                                                           *Assets::ReadText("hot_case/levels/" + e.path().filename().string()),
                                                           e.path().string()));
    for (const auto& [name, levelTemplate] : templates) {
        SCOPED_TRACE(name);
        LogCapture log;
        ASSERT_NE(levelTemplate, nullptr);
        Level* level = levelTemplate->Instantiate(nullptr);
        ASSERT_NE(level, nullptr);
        level->Initialize();
        for (const auto& line : log.Records()) EXPECT_LT(line.level, LogLevel::Warning) << line.message;
        EXPECT_FALSE(level->LevelTitleL10N.Value.empty());
        largest = std::max(largest, levelTemplate->SlotCardsData().size());
        LevelPuzzle puzzle;
        std::string problem;
        ASSERT_TRUE(LevelPuzzle::FromCards(levelTemplate->SlotCardsData(), puzzle, problem)) << problem;
        EXPECT_TRUE(puzzle.Check(problem)) << problem;
        EXPECT_GE(level->GetCriminalSlots().size(), 1u);
        for (SlotMono* s : level->GetNonEmptySlots()) EXPECT_FALSE(s->RawL10NString().Value.empty()) << s->SlotId();
        // Every card has a face and a name of the shipped lists, never a fallback.
        auto* cards = dynamic_cast<LevelCard*>(level);
        ASSERT_NE(cards, nullptr);
        for (const std::string& person : cards->GetSlotNames()) {
            bool listed = false;
            for (const auto* list : {&cards->NameRepo()->MaleNames(), &cards->NameRepo()->FemaleNames()})
                listed |= std::find(list->begin(), list->end(), person) != list->end();
            EXPECT_TRUE(listed) << person;
        }
        level->DestroyLevel();
    }
    EXPECT_GE(largest, 40u);  // the benchmark's level
}

// The level set's entries with "shapes": "all" ask for clues to be combined:
// each has a corners count or an "exactly one of these two" among its cards,
// and stays a fair puzzle (above).
TEST_F(LevelTest, LevelsOfTheWiderShapesCombineClues) {
    std::ifstream in(std::string(CASETOWN_SOURCE_DIR) + "/tools/levels/LevelSet.json");
    std::stringstream text;
    text << in.rdbuf();
    auto set = eng::ParseJson(text.str(), "LevelSet.json");
    ASSERT_TRUE(set.has_value());
    int wide = 0;
    for (const auto& entry : (*set)["levels"]) {
        if (entry.value("shapes", "") != "all") continue;
        const std::string name = entry.value("name", "");
        SCOPED_TRACE(name);
        ++wide;
        auto levelTemplate = LevelTemplate::Load(name);
        ASSERT_NE(levelTemplate, nullptr);
        int combined = 0;
        for (const SlotCardData& card : levelTemplate->SlotCardsData()) {
            const std::string& record = card.DataString();
            combined += record.find("中恰有一个罪犯") != std::string::npos || record.find("四个角上") != std::string::npos;
        }
        EXPECT_GE(combined, 1);
    }
    EXPECT_GT(wide, 0);
}

} // namespace
