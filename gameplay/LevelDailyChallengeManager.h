#pragma once
// The daily challenge's level manager: whatever number is asked for, the
// level of the chosen play day (the debug template first in a development build).
#include "level/LevelManager.h"

class LevelDailyChallengeManager : public LevelManager {
public:
    std::shared_ptr<const LevelTemplate> GetLevelPrefab(int32_t levelNumber) override;
    using LevelManager::GetLevelPrefab;
};
