/*
 * Adapts the one running GameManager to the narrow interfaces that level play, the menu and the
 * town page use. The three functions at the end each return a static adapter while
 * GameManager::Instance() is set, and null otherwise. The adapters declare no data and look the
 * manager up inside their methods, so a pointer kept after the manager has gone still gets an
 * answer: the fallback written in that method. Those fallbacks differ between methods and between
 * adapters, and callers see them as ordinary values.
 */
#include "game/GameManagerLinks.h"

#include "core/ABTestManager.h"
#include "core/GameConstants.h"
#include "core/GameIAPManager.h"
#include "engine/core/Scene.h"
#include "features/daily_challenge/GameDailyChallengeManager.h"
#include "features/energy/GameEnergyManager.h"
#include "features/story/GameStoryManager.h"
#include "game/GameManager.h"
#include "gameplay/GameplayLinks.h"
#include "main_menu/MainMenuLinks.h"
#include "platform_sdk/BR.h"
#include "game/BalancyManager.h"
#include "town/TownLinks.h"
#include "ui_kit/TipPopup.h"

namespace {

// What play and the menu both ask of the running GameManager: the button
// feedback and the sound and haptics switches.
template <class Link>
class RunningSettings : public Link {
public:
    // Link has to declare all five of these methods as virtuals with the same signatures, or the
    // overrides do not compile when the template is used with it.
    void TriggerButtonFeedback() override {
        if (auto* gm = ::GameManager::Instance()) gm->TriggerButtonFeedback();
    }
    bool IsSoundEnabled() const override {
        auto* gm = ::GameManager::Instance();
        // A missing manager reads as sound on, and !gm also guards the call after it. No manager
        // gives true; a manager with sound off gives false || false, so false.
        return !gm || gm->IsSoundEnabled();
    }
    void SetSoundEnabled(bool value) override {
        // With no manager the value is dropped: SetSoundEnabled(false) then leaves
        // IsSoundEnabled() still answering true.
        if (auto* gm = ::GameManager::Instance()) gm->SetSoundEnabled(value, true);
    }
    bool IsHapticEnabled() const override {
        auto* gm = ::GameManager::Instance();
        return !gm || gm->IsHapticEnabled();
    }
    void SetHapticEnabled(bool value) override {
        if (auto* gm = ::GameManager::Instance()) gm->SetHapticEnabled(value, true);
    }
};

// The running GameManager, as play sees it; holds nothing of its own.
class RunningGameManager final : public RunningSettings<IGameplayGameManager> {
public:
    void TryShowBanner() override {
        if (auto* gm = ::GameManager::Instance()) gm->TryShowBanner();
    }
    bool IsWinWhenCriminalsFound() const override {
        auto* gm = ::GameManager::Instance();
        return gm && gm->IsWinWhenCriminalsFound;
    }
    GameplayMode CurrentGameplayMode() const override {
        auto* gm = ::GameManager::Instance();
        // Play falls back to Main, while the menu's GameplayMode() falls back to Undefined, so the
        // two adapters disagree when no manager runs.
        return gm ? gm->GameplayMode() : GameplayMode::Main;
    }
    BaseHapticManager* HapticManager() override {
        auto* gm = ::GameManager::Instance();
        // Null has two causes, no game manager or an empty reference in it, so a caller has to
        // check even while the game runs. The other manager getters work the same way.
        return gm ? gm->HapticManager.Get() : nullptr;
    }
    GameMainLevelManager* MainLevelManager() override {
        auto* gm = ::GameManager::Instance();
        return gm ? gm->MainLevelManager.Get() : nullptr;
    }
    // Needs no game manager. The scene is found by name, and GameScenes::Register takes that name
    // from the same constant, so the two have to stay in step.
    void ReturnToMenu() override { eng::SceneManager::LoadScene(std::string(GameConstants::SceneNameMainMenu)); }
    GameDailyChallengeManager* DailyChallengeManager() override {
        auto* gm = ::GameManager::Instance();
        return gm ? gm->DailyChallengeManager.Get() : nullptr;
    }
    GameStoryManager* StoryManager() override {
        auto* gm = ::GameManager::Instance();
        return gm ? gm->StoryManager.Get() : nullptr;
    }
};

// The running GameManager, as the menu sees it.
class RunningMenuGameManager final : public RunningSettings<IMainMenuGameManager> {
public:
    GameEnergyManager* EnergyManager() override {
        auto* gm = ::GameManager::Instance();
        return gm ? gm->EnergyManager.Get() : nullptr;
    }
    ::TipPopup* TipPopup() override {
        auto* gm = ::GameManager::Instance();
        // This popup is built by GameManagerTemplate under the game manager's own object, so it
        // lasts across scenes but goes when the manager goes.
        return gm ? gm->_tipPopup.Get() : nullptr;
    }
    void SwitchGameplayToMain() override {
        if (auto* gm = ::GameManager::Instance()) gm->SwitchGameplayToMain();
    }
    ::GameplayMode GameplayMode() const override {
        auto* gm = ::GameManager::Instance();
        return gm ? gm->GameplayMode() : ::GameplayMode::Undefined;
    }
    GameInventoryManager* InventoryManager() override {
        auto* gm = ::GameManager::Instance();
        return gm ? gm->InventoryManager.Get() : nullptr;
    }
    BaseL10NManager* L10NManager() override {
        auto* gm = ::GameManager::Instance();
        return gm ? gm->L10NManager.Get() : nullptr;
    }
    GameDailyChallengeManager* DailyChallengeManager() override {
        auto* gm = ::GameManager::Instance();
        return gm ? gm->DailyChallengeManager.Get() : nullptr;
    }
    void RestorePurchases() override {
        auto* gm = ::GameManager::Instance();
        // Nothing is returned, so the menu cannot tell a started restore from one that found no
        // purchase manager.
        if (GameIAPManager* iap = gm ? gm->IAPManager.Get() : nullptr) iap->RestorePurchases();
    }
    int32_t MainLevelNumber() const override {
        auto* gm = ::GameManager::Instance();
        return gm ? gm->GetMainLevelNumber() : 1;
    }
    std::string AppVersion() const override { return Brelith::BR::AppVersion(); }
    std::string AbTestVersion() const override {
        // The group template's own letters when no manager is there: A.A.
        if (ABTestManager* ab = ABTestManager::Instance()) return ab->GetAbTestVersion();
        // These are the defaults written in the Values type. No template is loaded on this path,
        // so a changed template value does not show up here.
        ABTestManager::Values values;
        return values.testName + "." + values.testName1;
    }
    int64_t NoAdsSecondsLeft() const override {
        auto* gm = ::GameManager::Instance();
        if (!gm) return 0;
        auto [active, left] = gm->GetNoAdsDurationState();
        // The remaining time counts only while active is set. Active with 90 seconds left gives
        // 90; inactive gives 0 whatever left holds, the same answer as having no manager.
        return active ? left.TotalSecondsWhole() : 0;
    }
    void DeleteAllPlayerProgress() override {
        // Goes straight through without asking the player, so any confirmation has to come before
        // this call.
        if (auto* gm = ::GameManager::Instance()) gm->DeleteAllPlayerProgress();
    }
};

// The running GameManager, as the town page sees it.
class RunningTownPageGameManager final : public ITownGameManager {
public:
    // Written out again because this class derives from ITownGameManager and not from
    // RunningSettings; a change to the feedback call has to be made in both.
    void TriggerButtonFeedback() override {
        if (auto* gm = ::GameManager::Instance()) gm->TriggerButtonFeedback();
    }
    void TriggerButtonFeedbackNoAudio() override {
        if (auto* gm = ::GameManager::Instance()) gm->TriggerButtonFeedbackNoAudio();
    }
    BaseHapticManager* HapticManager() override {
        auto* gm = ::GameManager::Instance();
        return gm ? gm->HapticManager.Get() : nullptr;
    }
    GameInventoryManager* InventoryManager() override {
        auto* gm = ::GameManager::Instance();
        return gm ? gm->InventoryManager.Get() : nullptr;
    }
    GameTownManager* TownManager() override {
        auto* gm = ::GameManager::Instance();
        return gm ? gm->TownManager.Get() : nullptr;
    }
    GameStoryManager* StoryManager() override {
        auto* gm = ::GameManager::Instance();
        return gm ? gm->StoryManager.Get() : nullptr;
    }
    bool TryShowRV(const std::string& placement, eng::Delegate<void()> rewardAction,
                   const AddiData& extraData) override {
        auto* gm = ::GameManager::Instance();
        // The town passes an empty item list where the level end passes its rewardItems, so
        // whatever the player earns here has to come from rewardAction.
        return gm && gm->TryShowRV(placement, std::move(rewardAction), {}, extraData);
    }
    void IncrementTownPersonRV() override {
        auto* gm = ::GameManager::Instance();
        if (::BalancyManager* b = gm ? gm->BalancyManager.Get() : nullptr) b->IncrementTownPersonRV();
    }
    void IncrementBuildingRV() override {
        auto* gm = ::GameManager::Instance();
        if (::BalancyManager* b = gm ? gm->BalancyManager.Get() : nullptr) b->IncrementBuildingRV();
    }
    void SwitchGameplayToStory(const std::string& storyId) override {
        if (auto* gm = ::GameManager::Instance()) gm->SwitchGameplayToStory(storyId);
    }
};

} // namespace

IGameplayGameManager* RunningGameplayGameManager() {
    // Built on the first call and kept until the process ends, so callers must not delete it.
    // Whether a manager runs is tested on each call: a null result is worth asking for again
    // later.
    static RunningGameManager running;
    return ::GameManager::Instance() ? &running : nullptr;
}

IMainMenuGameManager* RunningMainMenuGameManager() {
    static RunningMenuGameManager running;
    return ::GameManager::Instance() ? &running : nullptr;
}

ITownGameManager* RunningTownGameManager() {
    static RunningTownPageGameManager running;
    return ::GameManager::Instance() ? &running : nullptr;
}
