#include "game/GameManagerLinks.h"

#include "core/GameConstants.h"
#include "engine/core/Scene.h"
#include "features/energy/GameEnergyManager.h"
#include "game/GameManager.h"
#include "gameplay/GameplayLinks.h"
#include "main_menu/MainMenuLinks.h"
#include "ui_kit/TipPopup.h"

namespace {

// The running GameManager, as play sees it; holds nothing of its own.
class RunningGameManager final : public IGameplayGameManager {
public:
    void TriggerButtonFeedback() override {
        if (auto* gm = ::GameManager::Instance()) gm->TriggerButtonFeedback();
    }
    bool IsSoundEnabled() const override {
        auto* gm = ::GameManager::Instance();
        return !gm || gm->IsSoundEnabled();
    }
    void SetSoundEnabled(bool value) override {
        if (auto* gm = ::GameManager::Instance()) gm->SetSoundEnabled(value, true);
    }
    bool IsHapticEnabled() const override {
        auto* gm = ::GameManager::Instance();
        return !gm || gm->IsHapticEnabled();
    }
    void SetHapticEnabled(bool value) override {
        if (auto* gm = ::GameManager::Instance()) gm->SetHapticEnabled(value, true);
    }
    void TryShowBanner() override {
        if (auto* gm = ::GameManager::Instance()) gm->TryShowBanner();
    }
    bool IsWinWhenCriminalsFound() const override {
        auto* gm = ::GameManager::Instance();
        return gm && gm->IsWinWhenCriminalsFound;
    }
    GameplayMode CurrentGameplayMode() const override {
        auto* gm = ::GameManager::Instance();
        return gm ? gm->GameplayMode() : GameplayMode::Main;
    }
    BaseHapticManager* HapticManager() override {
        auto* gm = ::GameManager::Instance();
        return gm ? gm->HapticManager.Get() : nullptr;
    }
    GameMainLevelManager* MainLevelManager() override {
        auto* gm = ::GameManager::Instance();
        return gm ? gm->MainLevelManager.Get() : nullptr;
    }
    void ReturnToMenu() override { eng::SceneManager::LoadScene(std::string(GameConstants::SceneNameMainMenu)); }
};

// The running GameManager, as the menu sees it.
class RunningMenuGameManager final : public IMainMenuGameManager {
public:
    void TriggerButtonFeedback() override {
        if (auto* gm = ::GameManager::Instance()) gm->TriggerButtonFeedback();
    }
    GameEnergyManager* EnergyManager() override {
        auto* gm = ::GameManager::Instance();
        return gm ? gm->EnergyManager.Get() : nullptr;
    }
    ::TipPopup* TipPopup() override {
        auto* gm = ::GameManager::Instance();
        return gm ? gm->_tipPopup.Get() : nullptr;
    }
    void SwitchGameplayToMain() override {
        if (auto* gm = ::GameManager::Instance()) gm->SwitchGameplayToMain();
    }
};

} // namespace

IGameplayGameManager* RunningGameplayGameManager() {
    static RunningGameManager running;
    return ::GameManager::Instance() ? &running : nullptr;
}

IMainMenuGameManager* RunningMainMenuGameManager() {
    static RunningMenuGameManager running;
    return ::GameManager::Instance() ? &running : nullptr;
}
