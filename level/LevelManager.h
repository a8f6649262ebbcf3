#pragma once
// Turns a level template into the one live level of a gameplay mode: looks
// the template up (by main-level number, by name, or at random from the
// daily-challenge pool), destroys the previous level, makes the new one under
// its parent, named after its template, and announces it. A level number
// without a template (or with one that does not set up) is an error line and
// a null level: there is then no live level, and the caller decides what the
// player sees.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Multicast.h"
#include "engine/core/Transform.h"

class GameMainLevelManager;
class Level;
class LevelTemplate;

class LevelManager : public eng::Component {
public:
    eng::Ref<Level> CurrentLevel;
    eng::Multicast<Level*> LevelCreatedCallback;

    void SetLevelParentTransform(eng::Transform* parent) { _levelParentTransform = parent; }
    // Used in a development build only: every lookup then gives it.
    void SetDebugLevelPrefab(std::shared_ptr<const LevelTemplate> debugTemplate) {
        _debugLevelPrefab = std::move(debugTemplate);
    }
    // Where templates come from; unset, the first one in the loaded scenes.
    void SetMainLevelManager(GameMainLevelManager* manager);

    virtual std::shared_ptr<const LevelTemplate> GetLevelPrefab(int32_t levelNumber);
    virtual std::shared_ptr<const LevelTemplate> GetLevelPrefab(const std::string& levelName);

    Level* CreateLevel(int32_t levelNumber);
    // A random level of the daily-challenge pool; its template's name goes to `levelName`.
    Level* CreateRandomLevel(std::string& levelName);
    // A missing template changes nothing and gives null.
    Level* CreateLevel(const std::string& levelName, bool isEditMode);
    void DestroyCurrentLevel();

    // Debug templates count only here: any environment of the porting layer but release.
    static bool IsDevelopmentBuild();

protected:
    GameMainLevelManager* MainLevelManager();
    // The development build's template, when one is set.
    std::shared_ptr<const LevelTemplate> DebugLevelPrefab() const {
        return IsDevelopmentBuild() ? _debugLevelPrefab : nullptr;
    }

private:
    Level* Make(const std::shared_ptr<const LevelTemplate>& levelTemplate);

    eng::Ref<eng::Transform> _levelParentTransform;
    std::shared_ptr<const LevelTemplate> _debugLevelPrefab;
    eng::Ref<GameMainLevelManager> mainLevelManager_;
};
