/*
 * Keeps one current level and replaces it by number. CreateLevel destroys the old level, asks the
 * virtual GetLevelPrefab for a template, instantiates that under the level parent and announces
 * the result. The subclasses change only the lookup, and a lookup gives null when the game manager
 * or the mode's own manager is absent.
 */
#include "game/debug/TestCluesLevelManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "features/daily_challenge/GameDailyChallengeManager.h"
#include "features/story/GameStoryManager.h"
#include "game/GameManager.h"
#include "level/GameMainLevelManager.h"

namespace QORTest {

void TestCluesLevelManager::DestroyCurrentLevel() {
    if (Level* level = CurrentLevel.Get()) level->DestroyLevel();
    CurrentLevel = nullptr;
}

Level* TestCluesLevelManager::CreateLevel(int32_t levelNumber) {
    // The old level goes before the lookup, so a number without a template leaves CurrentLevel
    // null.
    DestroyCurrentLevel();
    std::shared_ptr<const LevelTemplate> levelTemplate = GetLevelPrefab(levelNumber);
    if (!levelTemplate) {
        eng::Log::Error("[TestCluesLevelManager] no level template for number " + std::to_string(levelNumber));
        return nullptr;
    }
    eng::GameObject* parent = _levelParentTransform ? &_levelParentTransform->gameObject() : nullptr;
    Level* level = levelTemplate->Instantiate(parent);
    if (!level) return nullptr;
    level->gameObject().SetActive(true);
    level->gameObject().SetName(levelTemplate->Name());
    CurrentLevel = level;
    LevelCreatedCallback.Invoke(level);
    // Read again from CurrentLevel because a listener may have destroyed or replaced the level
    // during the callback.
    return CurrentLevel.Get();
}

std::shared_ptr<const LevelTemplate> TestCluesLevelManager::GetLevelPrefab(int32_t levelNumber) {
    GameManager* gm = GameManager::Instance();
    GameMainLevelManager* levels = gm ? gm->MainLevelManager.Get() : nullptr;
    return levels ? levels->GetLevelPrefab(levelNumber) : nullptr;
}

std::shared_ptr<const LevelTemplate> TestCluesLevelDailyChallengeManager::GetLevelPrefab(int32_t levelNumber) {
    GameManager* gm = GameManager::Instance();
    GameDailyChallengeManager* daily = gm ? gm->DailyChallengeManager.Get() : nullptr;
    return daily ? daily->GetLevelPrefabByNumber(levelNumber) : nullptr;
}

std::shared_ptr<const LevelTemplate> TestCluesLevelStoryManager::GetLevelPrefab(int32_t levelNumber) {
    GameManager* gm = GameManager::Instance();
    GameStoryManager* story = gm ? gm->StoryManager.Get() : nullptr;
    if (!story || story->StoriesData().empty()) return nullptr;
    const auto& stories = story->StoriesData();
    const auto count = static_cast<int32_t>(stories.size());
    // Numbers start at 1 and wrap around: with 5 stories, 7 gives 6 % 5 = 1, the second story, and
    // 0 or less counts as 1. The empty check above keeps count from being zero in the modulo.
    const int32_t index = ((std::max(levelNumber, 1) - 1) % count + count) % count;
    return stories[static_cast<size_t>(index)].LevelPrefab;
}

} // namespace QORTest
