/*
 * Supplies the level flow with a story level's title, reward, attempt count and completion,
 * looking the story manager up through Stories() on each call. The slot reward weight comes from
 * the main level manager instead, and a fail is counted through the game manager. When a manager
 * is missing, the methods return or set a plain value or do nothing.
 */
#include "gameplay/GameplayStoryManager.h"

#include "engine/core/GameObject.h"
#include "features/story/GameStoryManager.h"
#include "gameplay/GameplayLinks.h"
#include "gameplay/LevelEndLinks.h"
#include "level/GameMainLevelManager.h"
#include "level/Level.h"
#include "level/LevelTemplate.h"
#include "platform_sdk/Analytics.h"

GameStoryManager* GameplayStoryManager::Stories() {
    if (auto* gm = GameplayLinks::GameManager())
        if (GameStoryManager* stories = gm->StoryManager()) return stories;
    return eng::FindObjectOfType<GameStoryManager>(true);
}

int32_t GameplayStoryManager::GetUpdatedLevelAttemptCount() {
    GameStoryManager* stories = Stories();
    if (!stories || stories->PlayStoryId().empty()) return 1;
    // Counts before reading, so the result includes the attempt now starting; a second call for
    // the same start would count another.
    stories->AddPlayAttemptCount();
    return stories->GetPlayAttemptCount();
}

std::string GameplayStoryManager::GetLevelText() {
    GameStoryManager* stories = Stories();
    const StoryData* story = stories ? stories->GetPlayStoryData() : nullptr;
    if (!story || !story->LevelPrefab) return {};
    return story->LevelPrefab->Values().LevelTitleL10N.LocalizedValue();
}

std::string GameplayStoryManager::GetAnalyticLevelName() {
    GameStoryManager* stories = Stories();
    int32_t index = stories ? stories->GetPlayStoryIndex() : -1;
    // Names count from one: index 0 gives "1". A negative index, also used when there is no story
    // manager, gives "0".
    return std::to_string(index < 0 ? 0 : index + 1);
}

void GameplayStoryManager::SetLevelWinReward(Level* level, bool) {
    if (!level) return;
    GameStoryManager* stories = Stories();
    // Without a story manager the level gets an empty reward list.
    level->SetWinReward(stories ? stories->GetLevelReward() : GameItemList{});
}

void GameplayStoryManager::SetLevelSlotRewardWeight(Level* level) {
    if (!level) return;
    GameMainLevelManager* main = MainLevelManager();
    level->SetSlotRewardWeight(main ? main->SlotRewardWeight : 0);
}

void GameplayStoryManager::RecordGameplayWin() {
    if (GameStoryManager* stories = Stories()) stories->MarkPlayStoryCompleted();
}

void GameplayStoryManager::HandleLevelFail() {
    if (ILevelEndGameManager* gm = LevelEndLinks::GameManager()) gm->IncrementStoryFail();
}

void GameplayStoryManager::LogLevelStartEvent(const std::string& levelText) {
    Brelith::Analytics::LogEvent("故事模式", levelText, 0);
}
