#pragma once
// What the town page uses of the game manager: the button feedback and
// haptics, the item store, the town's and the stories' managers, the
// rewarded video with its analytics data, the live-operations counts of the
// town's videos and the switch of play to a story. Without an installed one
// (tests install stand-ins) it is the running GameManager, which hands this
// over as it wakes; without that, the page buys and shows nothing.
#include <cstddef>
#include <string>

#include "core/IAnalyticsExtraDataProvider.h"
#include "engine/core/Delegate.h"
#include "services/ManagerLinks.h"

class BaseHapticManager;
class GameInventoryManager;
class GameStoryManager;
class GameTownManager;

class ITownGameManager {
public:
    virtual ~ITownGameManager() = default;
    // A light haptic tap and the click sound; the haptic alone.
    virtual void TriggerButtonFeedback() = 0;
    virtual void TriggerButtonFeedbackNoAudio() = 0;
    // Each null when the template holds none.
    virtual BaseHapticManager* HapticManager() = 0;
    virtual GameInventoryManager* InventoryManager() = 0;
    virtual GameTownManager* TownManager() = 0;
    virtual GameStoryManager* StoryManager() = 0;
    // True when a video was shown; the reward action runs once it completes.
    virtual bool TryShowRV(const std::string& placement, eng::Delegate<void()> rewardAction,
                           const AddiData& extraData) = 0;
    virtual void IncrementTownPersonRV() = 0;
    virtual void IncrementBuildingRV() = 0;
    virtual void SwitchGameplayToStory(const std::string& storyId) = 0;
};

class TownLinks {
public:
    template <class T>
    static void SetGameManager(T* impl) { gameManager_.Set(impl); }
    static void SetGameManager(std::nullptr_t) { gameManager_ = {}; }
    // A plain function for the process: it reads GameManager.Instance at each call.
    static void SetRunningGameManager(ITownGameManager* (*running)()) { running_ = running; }
    // Null when absent or gone; valid for the current call only.
    static ITownGameManager* GameManager() {
        if (auto* installed = gameManager_.Get()) return installed;
        return running_ ? running_() : nullptr;
    }

private:
    static inline ManagerLink<ITownGameManager> gameManager_;
    static inline ITownGameManager* (*running_)() = nullptr;
};
