#pragma once
// Makes the one level the clue test scene shows, by number, from the
// template list of a gameplay mode: main-level progression, the daily
// challenge's pool or the story list (both looping over their lists).
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Multicast.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "level/Level.h"
#include "level/LevelTemplate.h"

namespace QORTest {

class TestCluesLevelManager : public eng::Component {
public:
    eng::Ref<eng::Transform> _levelParentTransform;
    eng::Ref<Level> CurrentLevel;
    eng::Multicast<Level*> LevelCreatedCallback;

    // Replaces the current level; null (logged) when the mode has no template for the number.
    Level* CreateLevel(int32_t levelNumber);
    void DestroyCurrentLevel();
    virtual std::shared_ptr<const LevelTemplate> GetLevelPrefab(int32_t levelNumber);
};

class TestCluesLevelDailyChallengeManager : public TestCluesLevelManager {
public:
    std::shared_ptr<const LevelTemplate> GetLevelPrefab(int32_t levelNumber) override;
};

class TestCluesLevelStoryManager : public TestCluesLevelManager {
public:
    std::shared_ptr<const LevelTemplate> GetLevelPrefab(int32_t levelNumber) override;
};

} // namespace QORTest
