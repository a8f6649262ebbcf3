#pragma once
// The story mode's level manager: whatever number is asked for, the level of
// the story being played (the debug template first in a development build).
#include "level/LevelManager.h"

class LevelStoryManager : public LevelManager {
public:
    std::shared_ptr<const LevelTemplate> GetLevelPrefab(int32_t levelNumber) override;
    using LevelManager::GetLevelPrefab;
};
