/*
 * Ignores the level number and takes the debug template first, then the played story's level, or
 * null without a story manager or story.
 */
#include "gameplay/LevelStoryManager.h"

#include "features/story/GameStoryManager.h"
#include "gameplay/GameplayStoryManager.h"
#include "level/LevelTemplate.h"

std::shared_ptr<const LevelTemplate> LevelStoryManager::GetLevelPrefab(int32_t) {
    if (auto debug = DebugLevelPrefab()) return debug;
    GameStoryManager* stories = GameplayStoryManager::Stories();
    const StoryData* story = stories ? stories->GetPlayStoryData() : nullptr;
    return story ? story->LevelPrefab : nullptr;
}
