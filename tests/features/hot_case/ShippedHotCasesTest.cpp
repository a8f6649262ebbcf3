// The hot cases the game ships: the manager's template and the levels config
// load without a complaint, and every case is a fair puzzle: each clue's
// claim (its record's note) holds, and from the cards open at the start
// every card can be told by deduction alone, one forced card after another.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "features/hot_case/GameHotCaseManager.h"
#include "features/hot_case/HotCaseLevelsConfig.h"
#include "level/Level.h"
#include "level/LevelPuzzle.h"
#include "level/LevelTemplate.h"
#include "support/EngineFixture.h"

namespace {

class ShippedHotCasesTest : public testsupport::EngineTest {};

TEST_F(ShippedHotCasesTest, TheTemplateAndTheConfigLoadWholeWithAFewCases) {
    eng::LogCapture log;
    auto values = eng::LoadTemplate<GameHotCaseManager::Values>("GameHotCaseManager");
    auto* manager = eng::GameObject::Create("GameManager")->AddComponent<GameHotCaseManager>();
    manager->ApplyValues(values);
    for (const auto& line : log.Records()) EXPECT_LT(line.level, eng::LogLevel::Warning) << line.message;
    ASSERT_NE(manager->LevelsConfig(), nullptr);
    EXPECT_TRUE(manager->LevelsConfig()->Problems().empty());
    EXPECT_GE(manager->LevelsConfig()->CaseCount(), 3u);
    EXPECT_FALSE(values._winRewardGens.empty());
    for (const auto& page : manager->LevelsConfig()->levelPages)
        for (const auto& c : page.LevelConfigs) EXPECT_EQ(manager->GetLevelPrefab(c.LevelId), c.levelTemplate) << c.LevelId;
}

TEST_F(ShippedHotCasesTest, EveryCaseIsAFairPuzzle) {
    auto config = HotCaseLevelsConfig::Load();
    for (const auto& page : config->levelPages)
        for (const auto& hotCase : page.LevelConfigs) {
            SCOPED_TRACE(hotCase.LevelId);
            eng::LogCapture log;
            const auto& levelTemplate = hotCase.levelTemplate;
            ASSERT_NE(levelTemplate, nullptr);
            Level* level = levelTemplate->Instantiate(nullptr);
            ASSERT_NE(level, nullptr);
            for (const auto& line : log.Records()) EXPECT_LT(line.level, eng::LogLevel::Warning) << line.message;
            EXPECT_FALSE(level->LevelTitleL10N.Value.empty());

            LevelPuzzle puzzle;
            std::string error;
            ASSERT_TRUE(LevelPuzzle::FromCards(levelTemplate->SlotCardsData(), puzzle, error)) << error;
            for (size_t i = 0; i < puzzle.ids.size(); ++i)
                if (puzzle.opened[i]) {
                    EXPECT_FALSE(puzzle.criminal[i]) << puzzle.ids[i] << ": a start card is an innocent";
                }
            EXPECT_NE(std::find(puzzle.opened.begin(), puzzle.opened.end(), true), puzzle.opened.end());
            EXPECT_NE(std::find(puzzle.criminal.begin(), puzzle.criminal.end(), true), puzzle.criminal.end());
            std::string problem;
            EXPECT_TRUE(puzzle.Check(problem)) << problem;
            level->DestroyLevel();
        }
}

} // namespace
