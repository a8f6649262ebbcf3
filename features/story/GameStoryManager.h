#pragma once
// Stories: special levels unlocked by the town's star total, in one list
// ordered by the stars they need. An unlocked story plays free until won; a
// completed one replays for coins or a rewarded video. Completions and
// attempts are the "Story" record of the personal-data store. A component of
// the game manager; its values are the template "GameStoryManager". Every
// lookup answers none on an empty list.
#include <cstdint>
#include <string>
#include <vector>

#include "core/GameItem.h"
#include "core/GameItemGen.h"
#include "core/GameItemType.h"
#include "engine/core/Component.h"
#include "engine/core/Json.h"
#include "features/story/StoryData.h"

class StoryPersonalData;

class GameStoryManager : public eng::Component {
public:
    static constexpr const char* TemplateName = "GameStoryManager";

    struct Values {
        std::vector<StoryEntry> StoriesData;
        std::vector<GameItemGen> _winRewardGens;
        void Read(eng::JsonReader& r) {
            r.Read("StoriesData", StoriesData);
            r.Read("_winRewardGens", _winRewardGens);
        }
    };
    // Loads each story's level. A story without id, with an id already
    // listed or whose level does not load is left out; a list not in
    // ascending order of stars is put in that order; each logged.
    void ApplyValues(const Values& values);
    // The stories as given, for tests and tools.
    void SetStoriesData(std::vector<StoryData> stories) { StoriesData_ = std::move(stories); }

    const std::vector<StoryData>& StoriesData() const { return StoriesData_; }
    GameItemType ReplayCostType() const { return ReplayCostType_; }
    int32_t ReplayCoinCost() const { return ReplayCoinCost_; }
    void SetReplayCostType(GameItemType type) { ReplayCostType_ = type; }
    void SetReplayCoinCost(int32_t coins) { ReplayCoinCost_ = coins; }

    void SetPlayStoryId(const std::string& id) { _playStoryId = id; }
    const std::string& PlayStoryId() const { return _playStoryId; }
    const StoryData* GetPlayStoryData() const { return GetStoryData(_playStoryId); }
    int32_t GetPlayStoryIndex() const { return GetStoryIndex(_playStoryId); }

    // -1 / none when no story has the id.
    int32_t GetStoryIndex(const std::string& id) const;
    const StoryData* GetStoryData(const std::string& id) const;
    bool IsStoryCompleted(const std::string& id);
    StoryItemState GetStoryState(const std::string& id, int32_t stars);
    StoryItemState GetStoryState(const StoryData* story, int32_t stars);

    void AddPlayAttemptCount() { AddAttemptCount(_playStoryId, 1); }
    // Nothing for an empty id; else added and saved.
    void AddAttemptCount(const std::string& id, int32_t value);
    int32_t GetPlayAttemptCount() { return GetAttemptCount(_playStoryId); }
    // 1 for an empty id, else the stored count (0 when none).
    int32_t GetAttemptCount(const std::string& id);
    void MarkPlayStoryCompleted();
    // Saved only when the id was added.
    void MarkStoryCompleted(const std::string& id);

    bool IsLastStory(const StoryData* story) const;
    // 1-based, looping; the first for 0 or less.
    const StoryData* GetStoryDataByNumber(int32_t number) const;
    // Not completed and StarReq <= stars, in list order.
    std::vector<const StoryData*> GetUncompletedStories(int32_t stars);
    // The first story with fromStar < StarReq <= toStar.
    const StoryData* GetUnlockedStory(int32_t fromStar, int32_t toStar) const;
    // The 1-based positions of all such stories.
    std::vector<int32_t> GetUnlockedStoryNums(int32_t fromStar, int32_t toStar) const;
    const StoryData* GetPrevStoryData(const StoryData* story) const;
    // The next story to unlock (stars < StarReq), or the last one when all are.
    const StoryData* GetProgressingStoryData(int32_t stars) const;

    GameItemList GetLevelReward() const;
    void SetWinLevelRewardCoin(int32_t value);

private:
    StoryPersonalData& Record();
    void Save();

    std::vector<StoryData> StoriesData_;
    std::string _playStoryId;
    std::vector<GameItemGen> _winRewardGens;
    GameItemType ReplayCostType_ = GameItemType::Ads;
    int32_t ReplayCoinCost_ = 20;
};
