// The hot cases the game ships: the manager's template and the levels config
// load without a complaint, and every case is a fair puzzle: each clue's
// claim (its record's note) holds, and from the cards open at the start
// every card can be told by deduction alone, one forced card after another.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "features/hot_case/GameHotCaseManager.h"
#include "features/hot_case/HotCaseLevelsConfig.h"
#include "level/Level.h"
#include "level/LevelSlotUtil.h"
#include "level/LevelTemplate.h"
#include "support/EngineFixture.h"

namespace {

struct Claim {
    std::vector<size_t> cells;
    int criminals = 0;
};

// Is there an answer grid that keeps every known claim and the fixed cards?
bool Consistent(const std::vector<const Claim*>& known, std::vector<int>& value) {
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
    for (const Claim* c : known)
        for (size_t i : c->cells)
            if (value[i] < 0) {
                for (int v : {0, 1}) {
                    value[i] = v;
                    if (Consistent(known, value)) {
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
bool SolvableByDeduction(const std::vector<bool>& criminal, std::vector<bool> known, const std::vector<Claim>& claims) {
    const size_t n = criminal.size();
    for (;;) {
        std::vector<const Claim*> open;
        std::vector<int> value(n, -1);
        for (size_t i = 0; i < n; ++i)
            if (known[i]) {
                open.push_back(&claims[i]);
                value[i] = criminal[i] ? 1 : 0;
            }
        bool progress = false, done = true;
        for (size_t i = 0; i < n && !progress; ++i) {
            if (known[i]) continue;
            done = false;
            value[i] = 0;
            const bool innocent = Consistent(open, value);
            value[i] = 1;
            const bool guilty = Consistent(open, value);
            value[i] = -1;
            if (innocent != guilty) {
                EXPECT_EQ(guilty, criminal[i]) << "deduction contradicts the answer";
                known[i] = progress = true;
            }
        }
        if (done) return true;
        if (!progress) return false;
    }
}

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
            std::vector<bool> criminal, opened;
            std::vector<Claim> claims;
            for (size_t i = 0; i < records.size(); ++i) {
                const auto& r = records[i];
                SCOPED_TRACE(r.id);
                criminal.push_back(r.isCriminal);
                opened.push_back(r.isOpened);
                if (r.isOpened) {
                    EXPECT_FALSE(r.isCriminal) << "a start card is an innocent";
                }
                std::istringstream note(LevelSlotUtil::ParseSlotDataMap(cards[i].DataString())["note"]);
                std::string kind;
                int count = -1;
                note >> kind >> count;
                ASSERT_TRUE((kind == "criminals" || kind == "innocents") && count >= 0);
                ASSERT_TRUE(r.answer);
                std::string error;
                auto cells = LevelSlotUtil::GetAnswerCells(*r.answer, maxRow, maxCol, error);
                ASSERT_TRUE(cells) << error;
                Claim claim;
                for (GridIndex c : *cells)
                    if (auto it = at.find({c.x, c.y}); it != at.end()) claim.cells.push_back(it->second);
                ASSERT_FALSE(claim.cells.empty());
                claim.criminals = kind == "criminals" ? count : static_cast<int>(claim.cells.size()) - count;
                claims.push_back(claim);
            }
            for (size_t i = 0; i < claims.size(); ++i) {
                int criminals = 0;
                for (size_t c : claims[i].cells) criminals += criminal[c];
                EXPECT_EQ(claims[i].criminals, criminals) << records[i].id << " says \"" << records[i].text << "\"";
            }
            EXPECT_NE(std::find(opened.begin(), opened.end(), true), opened.end());
            EXPECT_NE(std::find(criminal.begin(), criminal.end(), true), criminal.end());
            EXPECT_TRUE(SolvableByDeduction(criminal, opened, claims));
            level->DestroyLevel();
        }
}

} // namespace
