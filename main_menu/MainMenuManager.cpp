#include "main_menu/MainMenuManager.h"

#include "core/GameConstants.h"
#include "core/L10NString.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "features/energy/GameEnergyManager.h"
#include "main_menu/MainMenuLinks.h"
#include "ui_kit/TipPopup.h"

void MainMenuManager::OnGameplay() {
    if (eng::GameObject* go = _loadingOverlayParent.Get()) go->SetActive(false);
    if (eng::GameObject* go = _townCameraManager.Get()) go->SetActive(false);
}

void MainMenuManager::PlayMainLevel() {
    IMainMenuGameManager* game = MainMenuLinks::GameManager();
    if (!game || playRequested_) return;
    game->TriggerButtonFeedback();
    GameEnergyManager* energy = game->EnergyManager();
    if (energy && !energy->IsPlayEnergyEnough()) {
        eng::Log::Info("[MainMenuManager] no energy to play");
        ShowNoEnergyTip(*game);
        return;
    }
    playRequested_ = true;
    game->SwitchGameplayToMain();
    eng::SceneManager::LoadScene(std::string(GameConstants::SceneNameGameplay));
}

void MainMenuManager::ShowNoEnergyTip(IMainMenuGameManager& game) {
    // Until the refill popup exists, the game manager's tip says why nothing starts.
    TipPopup* tip = game.TipPopup();
    if (!tip) return;
    tip->SetTitle(L10NString(NoEnergyTitleKey, NoEnergyTitle).LocalizedValue());
    tip->SetDesc(L10NString(NoEnergyDescKey, NoEnergyDesc).LocalizedValue());
    tip->SetButton(L10NString(TipOkKey, TipOk).LocalizedValue());
    tip->AnimateShow();
}
