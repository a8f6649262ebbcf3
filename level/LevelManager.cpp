/*
 * Keeps at most one level alive through CurrentLevel: each creation path gets a template, destroys
 * the old level, instantiates the new one under the parent and then invokes LevelCreatedCallback.
 * Lookups by number or name go to the main level manager unless a development build has a debug
 * template set. Random levels come from the daily-challenge pool instead and do not consult the
 * debug template.
 */
#include "level/LevelManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "level/GameMainLevelManager.h"
#include "level/Level.h"
#include "level/LevelTemplate.h"
#include "level/MainLevelLinks.h"
#include "platform_sdk/BR.h"

bool LevelManager::IsDevelopmentBuild() { return Brelith::BR::Env() != Brelith::BR::RuntimeEnv::Release; }

void LevelManager::SetMainLevelManager(GameMainLevelManager* manager) { mainLevelManager_ = manager; }

GameMainLevelManager* LevelManager::MainLevelManager() {
    // Searched for on first use and kept; while nothing is found, each call searches again.
    if (!mainLevelManager_) mainLevelManager_ = eng::FindObjectOfType<GameMainLevelManager>(true);
    return mainLevelManager_.Get();
}

std::shared_ptr<const LevelTemplate> LevelManager::GetLevelPrefab(int32_t levelNumber) {
    if (IsDevelopmentBuild() && _debugLevelPrefab) return _debugLevelPrefab;
    GameMainLevelManager* main = MainLevelManager();
    return main ? main->GetLevelPrefab(levelNumber) : nullptr;
}

std::shared_ptr<const LevelTemplate> LevelManager::GetLevelPrefab(const std::string& levelName) {
    if (IsDevelopmentBuild() && _debugLevelPrefab) return _debugLevelPrefab;
    GameMainLevelManager* main = MainLevelManager();
    return main ? main->GetLevelPrefab(std::string_view(levelName)) : nullptr;
}

Level* LevelManager::Make(const std::shared_ptr<const LevelTemplate>& levelTemplate) {
    eng::Transform* parent = _levelParentTransform.Get();
    Level* level = levelTemplate->Instantiate(parent ? &parent->gameObject() : nullptr);
    if (!level) return nullptr;
    CurrentLevel = level;
    LevelCreatedCallback.Invoke(level);
    // Read back from the reference, because a callback may have destroyed or replaced the level
    // during Invoke.
    return CurrentLevel.Get();
}

Level* LevelManager::CreateLevel(int32_t levelNumber) {
    // Comes before the lookup, so a failure below leaves no live level rather than the previous
    // one.
    DestroyCurrentLevel();
    auto levelTemplate = GetLevelPrefab(levelNumber);
    if (!levelTemplate) {
        eng::Log::Error("[LevelManager] no level template for level number " + std::to_string(levelNumber));
        return nullptr;
    }
    Level* level = Make(levelTemplate);
    if (!level)
        eng::Log::Error("[LevelManager] level number " + std::to_string(levelNumber) + ": the template \"" +
                        levelTemplate->Name() + "\" did not set up");
    return level;
}

Level* LevelManager::CreateRandomLevel(std::string& levelName) {
    DestroyCurrentLevel();
    IDailyChallengeLevels* pool = MainLevelLinks::DailyChallenge();
    auto levelTemplate = pool ? pool->GetRandomLevel() : nullptr;
    if (!levelTemplate) {
        eng::Log::Error("[LevelManager] no daily-challenge level to pick from");
        levelName.clear();
        return nullptr;
    }
    // Set before Make, so the caller has the name even when the level does not set up.
    levelName = levelTemplate->Name();
    return Make(levelTemplate);
}

Level* LevelManager::CreateLevel(const std::string& levelName, bool isEditMode) {
    auto levelTemplate = GetLevelPrefab(levelName);
    if (!levelTemplate) return nullptr;
    // Destroys only once the template is found, so an unknown name keeps the current level. A
    // template that fails to instantiate still leaves none.
    DestroyCurrentLevel();
    eng::Transform* parent = _levelParentTransform.Get();
    Level* level = levelTemplate->Instantiate(parent ? &parent->gameObject() : nullptr);
    if (!level) return nullptr;
    // Instantiate has already run the slot set-up by now, but the callback has not fired yet, so
    // listeners see the flag.
    level->IsEditMode = isEditMode;
    CurrentLevel = level;
    LevelCreatedCallback.Invoke(level);
    return CurrentLevel.Get();
}

void LevelManager::DestroyCurrentLevel() {
    if (Level* level = CurrentLevel.Get()) level->DestroyLevel();
    CurrentLevel = nullptr;
}
