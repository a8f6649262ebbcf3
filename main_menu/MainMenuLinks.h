#pragma once
// What the menu uses of the game manager: the button feedback, the energy a
// main level needs, its tip popup, the gameplay mode and the switch of play
// to the main mode, the item store, the sound and haptic switches, the
// language manager, the restore of purchases, the daily challenge, the
// main-level number, the version texts of the settings, the no-ads time left
// and the deletion of all progress. Without an installed one (tests install
// stand-ins) it is the running GameManager, which the game manager hands over
// as it wakes; without that, the menu starts nothing.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/GameplayMode.h"
#include "services/ManagerLinks.h"

class BaseL10NManager;
class GameDailyChallengeManager;
class GameEnergyManager;
class GameInventoryManager;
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
    virtual ::GameplayMode GameplayMode() const = 0;
    // Null when the template holds none.
    virtual GameInventoryManager* InventoryManager() = 0;

    // The settings' switches; a change is saved.
    virtual bool IsSoundEnabled() const = 0;
    virtual void SetSoundEnabled(bool value) = 0;
    virtual bool IsHapticEnabled() const = 0;
    virtual void SetHapticEnabled(bool value) = 0;
    // Null when the template holds none.
    virtual BaseL10NManager* L10NManager() = 0;
    virtual GameDailyChallengeManager* DailyChallengeManager() = 0;
    virtual void RestorePurchases() = 0;
    virtual int32_t MainLevelNumber() const = 0;
    // The application's version as the porting layer reports it (may be
    // empty) and the A/B test version, the two group names joined by a dot.
    virtual std::string AppVersion() const = 0;
    virtual std::string AbTestVersion() const = 0;
    // Whole seconds of no-ads time left; 0 without.
    virtual int64_t NoAdsSecondsLeft() const = 0;
    // Forgets the player and quits.
    virtual void DeleteAllPlayerProgress() = 0;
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
