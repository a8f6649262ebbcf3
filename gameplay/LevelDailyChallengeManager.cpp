/*
 * Ignores the level number and takes the debug template first, then the level from the daily
 * challenge's rules, or null without rules.
 */
#include "gameplay/LevelDailyChallengeManager.h"

#include "features/daily_challenge/GameDailyChallengeManager.h"
#include "gameplay/GameplayDailyChallengeManager.h"
#include "level/LevelTemplate.h"

std::shared_ptr<const LevelTemplate> LevelDailyChallengeManager::GetLevelPrefab(int32_t) {
    if (auto debug = DebugLevelPrefab()) return debug;
    GameDailyChallengeManager* rules = GameplayDailyChallengeManager::Rules();
    return rules ? rules->GetLevelPrefab() : nullptr;
}
