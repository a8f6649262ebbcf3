#include "main_menu/MainMenuManager.h"

void MainMenuManager::OnGameplay() {
    if (eng::GameObject* go = _loadingOverlayParent.Get()) go->SetActive(false);
    if (eng::GameObject* go = _townCameraManager.Get()) go->SetActive(false);
}
