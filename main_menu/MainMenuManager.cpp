#include "main_menu/MainMenuManager.h"

#include "core/GameConstants.h"
#include "core/GameManager.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "features/energy/GameEnergyManager.h"

void MainMenuManager::OnGameplay() {
    if (eng::GameObject* go = _loadingOverlayParent.Get()) go->SetActive(false);
    if (eng::GameObject* go = _townCameraManager.Get()) go->SetActive(false);
}

void MainMenuManager::PlayMainLevel() {
    GameManager* game = GameManager::Instance();
    if (!game || playRequested_) return;
    game->TriggerButtonFeedback();
    GameEnergyManager* energy = game->EnergyManager.Get();
    if (energy && !energy->IsPlayEnergyEnough()) {
        eng::Log::Info("[MainMenuManager] no energy to play");
        return;
    }
    playRequested_ = true;
    game->SwitchGameplayToMain();
    eng::SceneManager::LoadScene(std::string(GameConstants::SceneNameGameplay));
}
