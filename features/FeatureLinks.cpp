/*
 * Finds the main-level number and turns a reward into game items, each with a fallback for a
 * missing manager.
 */
#include "features/FeatureLinks.h"

#include "engine/core/GameObject.h"
#include "level/GameMainLevelManager.h"
#include "level/MainLevelLinks.h"
#include "liveops/RewardInfo.h"
#include "ui_kit/KitLinks.h"

int32_t FeatureLinks::MainLevelNumber(eng::Ref<GameMainLevelManager>& manager) {
    // A failed search leaves the Ref empty, so the next call searches again.
    if (!manager) manager = eng::FindObjectOfType<GameMainLevelManager>(true);
    if (GameMainLevelManager* main = manager.Get()) return main->LevelNumber();
    return MainLevelLinks::PersonalData().GetLevelNumber();
}

void FeatureLinks::GameManager::GrantReward(const RewardInfo& reward) {
    GameInventoryManager* inventory = KitLinks::InventoryManager();
    // Without an inventory manager, ProcessGameItems still runs, with an empty list.
    ProcessGameItems(inventory ? inventory->GetGameItems(reward.Items) : GameItemList{});
}
