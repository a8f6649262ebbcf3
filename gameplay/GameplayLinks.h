#pragma once
// What level play uses of the game manager: the button feedback, the sound
// and haptic switches, the banner entry point, the criminals-found rule, the
// current gameplay mode and the way back to the menu. Without an installed
// one (tests install stand-ins) it is the running GameManager, which the game
// manager hands over as it wakes; without that,
// play goes on alone: no feedback, no banner, the main mode, and a missing
// level only logs.
#include <cstddef>

#include "core/GameplayMode.h"
#include "services/ManagerLinks.h"

class BaseHapticManager;
class GameDailyChallengeManager;
class GameMainLevelManager;
class GameStoryManager;

class IGameplayGameManager {
public:
    virtual ~IGameplayGameManager() = default;
    // A light haptic tap and the click sound.
    virtual void TriggerButtonFeedback() = 0;
    virtual bool IsSoundEnabled() const = 0;
    // Saves the preferences at once.
    virtual void SetSoundEnabled(bool value) = 0;
    virtual bool IsHapticEnabled() const = 0;
    virtual void SetHapticEnabled(bool value) = 0;
    virtual void TryShowBanner() = 0;
    virtual bool IsWinWhenCriminalsFound() const = 0;
    virtual GameplayMode CurrentGameplayMode() const = 0;
    virtual BaseHapticManager* HapticManager() = 0;
    virtual GameMainLevelManager* MainLevelManager() = 0;
    // Leaves the gameplay scene for the menu.
    virtual void ReturnToMenu() = 0;
    // The feature managers the daily-challenge and story modes play from;
    // null when the template holds none.
    virtual GameDailyChallengeManager* DailyChallengeManager() { return nullptr; }
    virtual GameStoryManager* StoryManager() { return nullptr; }
};

class GameplayLinks {
public:
    template <class T>
    static void SetGameManager(T* impl) { gameManager_.Set(impl); }
    static void SetGameManager(std::nullptr_t) { gameManager_ = {}; }
    // The running game manager as play sees it when nothing is installed: a
    // plain function for the process, as it reads GameManager.Instance at each
    // call and so never outlives what it reaches.
    static void SetRunningGameManager(IGameplayGameManager* (*running)()) { running_ = running; }
    // Null when absent or gone; valid for the current call only.
    static IGameplayGameManager* GameManager();

private:
    static inline ManagerLink<IGameplayGameManager> gameManager_;
    static inline IGameplayGameManager* (*running_)() = nullptr;
};
