/*
 * Turns the story template into a star-ordered list of loaded levels and answers which story is
 * locked, open, next or done. ApplyValues fills the list; the lookups then walk it front to back,
 * and those that return the first match rely on its ascending star order. Completions and attempts
 * are not kept here: they go through Record() to the personal-data store, and Save() writes them.
 * Story pointers handed out point into StoriesData_, so they must not be kept across ApplyValues
 * or SetStoriesData.
 */
#include "features/story/GameStoryManager.h"

#include <algorithm>

#include "core/GameItemExtension.h"
#include "engine/core/Log.h"
#include "features/FeatureContent.h"
#include "features/story/StoryPersonalData.h"
#include "services/PersonalDataManager.h"

using Vessant::PersonalDataManagement::PersonalDataManager;

namespace {
constexpr const char* kContext = "templates/GameStoryManager.json";
}

void GameStoryManager::ApplyValues(const Values& values) {
    // Built aside and moved in at the end, so the present list stays whole while the levels load.
    std::vector<StoryData> stories;
    for (size_t i = 0; i < values.StoriesData.size(); ++i) {
        const StoryEntry& e = values.StoriesData[i];
        const std::string at = std::string(kContext) + " StoriesData[" + std::to_string(i) + "]";
        if (e.StoryId.empty()) {
            eng::Log::Error("[GameStoryManager] " + at + ": a story without id, left out");
            continue;
        }
        // Compared with the stories already taken, not with all entries: if the first "s1" fails
        // to load its level, a later "s1" can still be listed.
        if (std::any_of(stories.begin(), stories.end(), [&](const StoryData& s) { return s.StoryId == e.StoryId; })) {
            eng::Log::Error("[GameStoryManager] " + at + ": the id \"" + e.StoryId + "\" is listed already, left out");
            continue;
        }
        auto level = FeatureContent::LoadLevel(e.LevelPrefab, at + " (\"" + e.StoryId + "\")");
        if (!level) continue;
        stories.push_back(StoryData{e.StoryId, std::max(e.StarReq, 0), std::move(level)});
    }
    auto byStars = [](const StoryData& a, const StoryData& b) { return a.StarReq < b.StarReq; };
    if (!std::is_sorted(stories.begin(), stories.end(), byStars)) {
        eng::Log::Warning("[GameStoryManager] " + std::string(kContext) +
                          ": the stories are not in ascending order of stars; they are put in that order");
        // Stable, so stories that need the same stars keep their template order, which also
        // settles their numbers.
        std::stable_sort(stories.begin(), stories.end(), byStars);
    }
    if (stories.empty()) eng::Log::Warning("[GameStoryManager] " + std::string(kContext) + ": no stories");
    StoriesData_ = std::move(stories);
    _winRewardGens = FeatureContent::CheckedRewardGens(values._winRewardGens, std::string(kContext) + " _winRewardGens");
}

StoryPersonalData& GameStoryManager::Record() { return PersonalDataManager::Instance().GetPersonalData<StoryPersonalData>(); }

void GameStoryManager::Save() { PersonalDataManager::Instance().SavePersonalData<StoryPersonalData>(); }

int32_t GameStoryManager::GetStoryIndex(const std::string& id) const {
    for (size_t i = 0; i < StoriesData_.size(); ++i)
        if (StoriesData_[i].StoryId == id) return static_cast<int32_t>(i);
    return -1;
}

const StoryData* GameStoryManager::GetStoryData(const std::string& id) const {
    const int32_t i = GetStoryIndex(id);
    return i < 0 ? nullptr : &StoriesData_[static_cast<size_t>(i)];
}

bool GameStoryManager::IsStoryCompleted(const std::string& id) { return Record().IsStoryCompleted(id); }

StoryItemState GameStoryManager::GetStoryState(const std::string& id, int32_t stars) {
    return GetStoryState(GetStoryData(id), stars);
}

StoryItemState GameStoryManager::GetStoryState(const StoryData* story, int32_t stars) {
    if (!story) return StoryItemState::Locked;
    // Completion is tested before stars, so a finished story stays Completed even when the total
    // given is below its StarReq.
    if (IsStoryCompleted(story->StoryId)) return StoryItemState::Completed;
    return stars >= story->StarReq ? StoryItemState::Unlocked : StoryItemState::Locked;
}

void GameStoryManager::AddAttemptCount(const std::string& id, int32_t value) {
    if (id.empty()) return;
    Record().AddAttemptCount(id, value);
    Save();
}

int32_t GameStoryManager::GetAttemptCount(const std::string& id) {
    if (id.empty()) return 1;
    return Record().GetAttemptCount(id);
}

void GameStoryManager::MarkPlayStoryCompleted() {
    if (!_playStoryId.empty()) MarkStoryCompleted(_playStoryId);
}

void GameStoryManager::MarkStoryCompleted(const std::string& id) {
    if (Record().AddCompletedStory(id)) Save();
}

bool GameStoryManager::IsLastStory(const StoryData* story) const {
    const int32_t i = story ? GetStoryIndex(story->StoryId) : -1;
    return i >= static_cast<int32_t>(StoriesData_.size()) - 1;
}

const StoryData* GameStoryManager::GetStoryDataByNumber(int32_t number) const {
    if (StoriesData_.empty()) return nullptr;
    if (number <= 0) return &StoriesData_.front();
    // With three stories, number 3 gives index 2 and number 4 wraps to (4 - 1) % 3 = 0, the first
    // story. The empty list has to be turned away above, as the modulo would divide by zero.
    return &StoriesData_[static_cast<size_t>(number - 1) % StoriesData_.size()];
}

std::vector<const StoryData*> GameStoryManager::GetUncompletedStories(int32_t stars) {
    std::vector<const StoryData*> out;
    for (const StoryData& s : StoriesData_)
        if (s.StarReq <= stars && !IsStoryCompleted(s.StoryId)) out.push_back(&s);
    return out;
}

// The lower bound is left out and the upper one included, so ranges that follow each other report
// a story once: with StarReq 10, going from 5 to 10 finds it and from 10 to 15 does not.
const StoryData* GameStoryManager::GetUnlockedStory(int32_t fromStar, int32_t toStar) const {
    for (const StoryData& s : StoriesData_)
        if (fromStar < s.StarReq && s.StarReq <= toStar) return &s;
    return nullptr;
}

std::vector<int32_t> GameStoryManager::GetUnlockedStoryNums(int32_t fromStar, int32_t toStar) const {
    std::vector<int32_t> out;
    for (size_t i = 0; i < StoriesData_.size(); ++i)
        if (fromStar < StoriesData_[i].StarReq && StoriesData_[i].StarReq <= toStar)
            out.push_back(static_cast<int32_t>(i + 1));
    return out;
}

const StoryData* GameStoryManager::GetPrevStoryData(const StoryData* story) const {
    const int32_t i = story ? GetStoryIndex(story->StoryId) : -1;
    return i > 0 ? &StoriesData_[static_cast<size_t>(i - 1)] : nullptr;
}

const StoryData* GameStoryManager::GetProgressingStoryData(int32_t stars) const {
    // With StarReq 0, 10 and 25 and a total of 10 stars, the first two are reached and the third
    // is returned.
    for (const StoryData& s : StoriesData_)
        if (stars < s.StarReq) return &s;
    return StoriesData_.empty() ? nullptr : &StoriesData_.back();
}

GameItemList GameStoryManager::GetLevelReward() const { return GameItemExtension::ToGameItems(_winRewardGens); }

// Alters the coin entries already present and adds none, so without one the reward stays as it is.
// The next ApplyValues replaces the change.
void GameStoryManager::SetWinLevelRewardCoin(int32_t value) {
    for (GameItemGen& g : _winRewardGens)
        if (g.ItemType == GameItemType::Coin) g.IntValueGen.SetValues(value);
}
