#pragma once
// What the menu uses of the game manager: the button feedback, the energy a
// main level needs, its tip popup and the switch of play to the main mode. Without an
// installed one (tests install stand-ins) it is the running GameManager,
// which the game manager hands over as it wakes; without that, the menu
// starts nothing.
#include <cstddef>

#include "services/ManagerLinks.h"

class GameEnergyManager;
class TipPopup;

class IMainMenuGameManager {
public:
    virtual ~IMainMenuGameManager() = default;
    // A light haptic tap and the click sound.
    virtual void TriggerButtonFeedback() = 0;
    // Null when the template holds none.
    virtual GameEnergyManager* EnergyManager() = 0;
    // The shared tip popup; null when the template holds none.
    virtual ::TipPopup* TipPopup() = 0;
    virtual void SwitchGameplayToMain() = 0;
};

class MainMenuLinks {
public:
    template <class T>
    static void SetGameManager(T* impl) { gameManager_.Set(impl); }
    static void SetGameManager(std::nullptr_t) { gameManager_ = {}; }
    // The running game manager as the menu sees it when nothing is installed:
    // a plain function for the process, as it reads GameManager.Instance at
    // each call and so never outlives what it reaches.
    static void SetRunningGameManager(IMainMenuGameManager* (*running)()) { running_ = running; }
    // Null when absent or gone; valid for the current call only.
    static IMainMenuGameManager* GameManager() {
        if (auto* installed = gameManager_.Get()) return installed;
        return running_ ? running_() : nullptr;
    }

private:
    static inline ManagerLink<IMainMenuGameManager> gameManager_;
    static inline IMainMenuGameManager* (*running_)() = nullptr;
};
