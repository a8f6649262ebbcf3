/*
 * Resolves the game manager for play, preferring an installed one over the running one.
 */
#include "gameplay/GameplayLinks.h"

IGameplayGameManager* GameplayLinks::GameManager() {
    if (auto* installed = gameManager_.Get()) return installed;
    return running_ ? running_() : nullptr;
}
