/*
 * Checks the lookups over a list of stories ordered by the stars they need, the saved record of
 * completed stories and attempts, and the filtering of a list as it is applied. SetPlayStoryId()
 * picks the story that the attempt and completion calls act on, and those calls save the record.
 * Story states combine that record with a star count passed in by the caller. The fixture starts
 * with three small stories, which the last two tests replace with their own lists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "features/story/GameStoryManager.h"
#include "features/story/StoryPersonalData.h"
#include "tests/features/FeatureFixture.h"

using namespace eng;
using featuretest::FeatureTest;
using featuretest::Lines;

namespace {

class StoryTest : public FeatureTest {
protected:
    void SetUp() override {
        FeatureTest::SetUp();
        story = Add<GameStoryManager>("GameManager");
        // The stories need 3, 8 and 15 stars, and the expected lookups below all follow from these
        // numbers. The level names differ so that a test can tell which prefab it was given.
        story->SetStoriesData({{"s3", 3, TinyLevel("A")}, {"s8", 8, TinyLevel("B")}, {"s15", 15, TinyLevel("C")}});
    }
    // Turns a null result into "none", so a lookup that finds nothing can be compared like any
    // other and a failure prints readable text.
    static std::string Id(const StoryData* s) { return s ? s->StoryId : "none"; }
    static std::vector<std::string> Ids(const std::vector<const StoryData*>& list) {
        std::vector<std::string> out;
        for (const StoryData* s : list) out.push_back(Id(s));
        return out;
    }
    GameStoryManager* story = nullptr;
};

TEST_F(StoryTest, TheRecordAfterTwoAttemptsAndAWin) {
    EXPECT_EQ(Record<StoryPersonalData>().Serialize(), R"({"version":1,"completed_ids":[],"attempt_map":{}})");
    // "s1" is not in the fixture's list; attempts and completion are recorded by id alone.
    story->SetPlayStoryId("s1");
    story->AddPlayAttemptCount();
    story->AddPlayAttemptCount();
    story->MarkPlayStoryCompleted();
    story->MarkPlayStoryCompleted();  // once only, and not saved again
    story->SetPlayStoryId("s8");
    story->AddPlayAttemptCount();
    // The version counts the saves: it starts at 1, and two attempts, one completion and one more
    // attempt bring it to 5. A save on the repeated completion would make it 6.
    const std::string text = R"({"version":5,"completed_ids":["s1"],"attempt_map":{"s1":2,"s8":1}})";
    EXPECT_EQ(Stored<StoryPersonalData>(), text);
    Reload();
    EXPECT_EQ(Record<StoryPersonalData>().Serialize(), text);
    EXPECT_TRUE(story->IsStoryCompleted("s1"));
    EXPECT_EQ(story->GetAttemptCount("s1"), 2);
    EXPECT_EQ(story->GetAttemptCount("never"), 0);
    EXPECT_EQ(story->GetAttemptCount(""), 1);
    // Nothing is counted without a story id.
    story->SetPlayStoryId("");
    story->AddPlayAttemptCount();
    story->MarkPlayStoryCompleted();
    EXPECT_EQ(Stored<StoryPersonalData>(), text);
    EXPECT_EQ(story->GetPlayAttemptCount(), 1);
}

TEST_F(StoryTest, ReadingSkipsWhatCannotBeRight) {
    struct Case {
        std::string text;
        std::string read;
        bool clean;
    };
    // Bad entries are dropped one at a time and the rest is kept. In the second case the repeated
    // "a" and the number 7 leave the completed list, and the counts -4 and "x" leave the map. "c"
    // stays completed although its count is gone, and "b" keeps its count without being completed.
    const std::vector<Case> cases = {
        {R"({"version":3,"completed_ids":["a","b"],"attempt_map":{"a":4}})",
         R"({"version":3,"completed_ids":["a","b"],"attempt_map":{"a":4}})", true},
        {R"({"version":3,"completed_ids":["a","","a",7,"c"],"attempt_map":{"a":-4,"b":2,"c":"x","":3}})",
         R"({"version":3,"completed_ids":["a","c"],"attempt_map":{"b":2}})", false},
        {R"({"completed_ids":{}})", R"({"version":1,"completed_ids":[],"attempt_map":{}})", false},
        {"not json", R"({"version":1,"completed_ids":[],"attempt_map":{}})", false},
    };
    for (const auto& c : cases) {
        StoryPersonalData record;
        LogCapture log;
        EXPECT_EQ(record.Deserialize(c.text), c.clean) << c.text;
        EXPECT_EQ(record.Serialize(), c.read) << c.text;
    }
}

TEST_F(StoryTest, LookupsOverTheStoryList) {
    // The range leaves out its lower end and includes its upper one: going from 7 to 9 stars
    // passes 8, while going from 3 to 7 passes nothing, since 3 was reached before. With several
    // matches the first story is returned.
    EXPECT_EQ(Id(story->GetUnlockedStory(7, 9)), "s8");
    EXPECT_EQ(story->GetUnlockedStoryNums(7, 9), std::vector<int32_t>{2});
    EXPECT_EQ(Id(story->GetUnlockedStory(2, 15)), "s3");
    EXPECT_EQ(story->GetUnlockedStoryNums(2, 15), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(Id(story->GetUnlockedStory(3, 7)), "none");
    EXPECT_TRUE(story->GetUnlockedStoryNums(15, 40).empty());

    struct Case {
        int stars;
        std::string progressing, previous;
    };
    // The story in progress is the first that needs more stars than the player has, so exactly 3
    // stars already point to "s8". Past the end it stays at the last story, "s15".
    for (const Case& c : std::vector<Case>{{0, "s3", "none"}, {3, "s8", "s3"}, {8, "s15", "s8"}, {20, "s15", "s8"}}) {
        const StoryData* next = story->GetProgressingStoryData(c.stars);
        EXPECT_EQ(Id(next), c.progressing) << c.stars;
        EXPECT_EQ(Id(story->GetPrevStoryData(next)), c.previous) << c.stars;
    }
    // Numbers start at 1 and wrap around the list: 4 is the first story again, and 8 lands on the
    // second, as (8 - 1) % 3 is index 1. Numbers below 1 give the first story.
    for (auto [n, id] : std::vector<std::pair<int, std::string>>{{-1, "s3"}, {0, "s3"}, {1, "s3"}, {3, "s15"}, {4, "s3"}, {8, "s8"}})
        EXPECT_EQ(Id(story->GetStoryDataByNumber(n)), id) << n;
    // Indexes start at 0, unlike the story numbers above, so "s15" is index 2 but number 3.
    EXPECT_EQ(story->GetStoryIndex("s15"), 2);
    EXPECT_EQ(story->GetStoryIndex("nope"), -1);
    EXPECT_TRUE(story->IsLastStory(story->GetStoryData("s15")));
    EXPECT_FALSE(story->IsLastStory(story->GetStoryData("s8")));
    story->SetPlayStoryId("s8");
    EXPECT_EQ(story->GetPlayStoryIndex(), 1);
    EXPECT_EQ(story->GetPlayStoryData()->LevelPrefab->Name(), "B");
}

TEST_F(StoryTest, StatesAndUncompletedStories) {
    story->MarkStoryCompleted("s15");
    struct Case {
        std::string id;
        int stars;
        StoryItemState state;
    };
    // Completion outranks the stars: "s15" is completed even at 0 stars. Reaching the requirement
    // exactly unlocks a story, and an unknown id stays locked at any count.
    const std::vector<Case> cases = {
        {"s3", 2, StoryItemState::Locked},    {"s3", 3, StoryItemState::Unlocked},
        {"s8", 20, StoryItemState::Unlocked}, {"s15", 0, StoryItemState::Completed},
        {"missing", 99, StoryItemState::Locked},
    };
    for (const auto& c : cases) EXPECT_EQ(story->GetStoryState(c.id, c.stars), c.state) << c.id << " " << c.stars;
    // A story has to be both unlocked and not completed to be listed. At 20 stars "s15" is left
    // out because it was completed, at 5 stars "s8" because it is still locked.
    EXPECT_EQ(Ids(story->GetUncompletedStories(20)), (std::vector<std::string>{"s3", "s8"}));
    EXPECT_EQ(Ids(story->GetUncompletedStories(5)), std::vector<std::string>{"s3"});
    EXPECT_EQ(story->ReplayCostType(), GameItemType::Ads);
    EXPECT_EQ(story->ReplayCoinCost(), 20);
}

TEST_F(StoryTest, AnEmptyListMeansNoStory) {
    story->SetStoriesData({});
    EXPECT_EQ(story->GetStoryDataByNumber(1), nullptr);
    EXPECT_EQ(story->GetProgressingStoryData(0), nullptr);
    EXPECT_EQ(story->GetPrevStoryData(nullptr), nullptr);
    EXPECT_EQ(story->GetUnlockedStory(0, 100), nullptr);
    EXPECT_TRUE(story->GetUncompletedStories(100).empty());
    EXPECT_EQ(story->GetPlayStoryData(), nullptr);
    EXPECT_EQ(story->GetStoryState("x", 5), StoryItemState::Locked);
    // With no stories, null counts as the last one, so this answer does not prove that a story
    // exists.
    EXPECT_TRUE(story->IsLastStory(nullptr));
}

TEST_F(StoryTest, TheTemplateIsCheckedAsItLoads) {
    LogCapture log;
    story->ApplyValues(LoadTemplate<GameStoryManager::Values>(GameStoryManager::TemplateName));
    EXPECT_EQ(Lines(log, LogLevel::Error), 0);
    EXPECT_EQ(Lines(log, LogLevel::Warning, "[GameStoryManager]"), 0);
    ASSERT_GE(story->StoriesData().size(), 3u);
    for (const StoryData& s : story->StoriesData()) EXPECT_NE(s.LevelPrefab, nullptr) << s.StoryId;
    EXPECT_FALSE(story->GetLevelReward().empty());

    GameStoryManager::Values values;
    // Only two of the five entries survive. The second "late" is a duplicate, so the first keeps
    // its 9 stars, and "gone" falls out because its level does not load. What remains is 9 before
    // 2, which is warned about once and sorted.
    values.StoriesData = {{"late", 9, "Level_08"}, {"", 1, "Level_01"},      {"late", 2, "Level_02"},
                          {"gone", 4, "NoSuchLevel"}, {"early", 2, "Level_03"}};
    values._winRewardGens = {GameItemGen(GameItemType::Coin, {30, 30})};
    // Clears the lines of the template load, so the counts below belong to the hand-made values
    // only.
    log.Clear();
    story->ApplyValues(values);
    std::vector<std::string> ids;
    for (const StoryData& s : story->StoriesData()) ids.push_back(s.StoryId);
    EXPECT_EQ(ids, (std::vector<std::string>{"early", "late"}));
    EXPECT_EQ(Lines(log, LogLevel::Error, "a story without id"), 1);
    EXPECT_EQ(Lines(log, LogLevel::Error, "\"late\" is listed already"), 1);
    EXPECT_EQ(Lines(log, LogLevel::Error, "\"NoSuchLevel\" did not load"), 1);
    EXPECT_EQ(Lines(log, LogLevel::Warning, "not in ascending order of stars"), 1);
    // Replaces the 30 coins set in the values above.
    story->SetWinLevelRewardCoin(45);
    EXPECT_EQ(*story->GetLevelReward().at(0), GameItem(GameItemType::Coin, 45));
}

} // namespace
