#pragma once
// Turns a bought store item into a reward for the game: no-ads time first,
// then the items, through the game's reward adapter.
#include <map>
#include <string>
#include <vector>

#include "core/LiveOpsAdapters.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "liveops/LiveOpsRecords.h"
#include "sdk/liveops/Catalogue.h"

class InventoryService;
class NoAdsService;

class RewardService : public eng::Object {
public:
    RewardService(InventoryService* inventoryService, NoAdsService* noAdsService);

    void Initialize(InterfaceRef<IRewardAdapter> rewardAdapter) { rewardAdapter_ = rewardAdapter; }
    bool IsInitialized() const { return static_cast<bool>(rewardAdapter_); }

    // Dropped while no adapter is given.
    void GrantReward(const sdk::liveops::StoreItem& storeItem, eng::Ref<eng::GameObject> collectionPoint);
    // Item id -> its "TemporaryNoAds" entry of the shop settings, read afresh.
    std::map<std::string, ShopSettings::TemporaryNoAdsEntry> GetTemporaryNoAdsItems() const;
    void GrandTemporaryNoAds(const std::vector<sdk::liveops::ItemAmount>& rewardItems);

private:
    eng::Ref<InventoryService> inventory_;
    eng::Ref<NoAdsService> noAds_;
    InterfaceRef<IRewardAdapter> rewardAdapter_;
};
