/*
 * Converts the reward entries of a store item into inventory items and passes them to the adapter
 * set by Initialize. GrantReward builds the list, extends the no-ads time for entries named in the
 * shop settings and then calls the adapter; with no adapter it returns before any of this happens.
 */
#include "liveops/RewardService.h"

#include "engine/core/Log.h"
#include "liveops/BalancyService.h"
#include "liveops/InventoryService.h"
#include "liveops/LiveOpsSystem.h"
#include "liveops/NoAdsService.h"
#include "liveops/RewardInfo.h"

RewardService::RewardService(InventoryService* inventoryService, NoAdsService* noAdsService)
    : inventory_(inventoryService), noAds_(noAdsService) {}

std::map<std::string, ShopSettings::TemporaryNoAdsEntry> RewardService::GetTemporaryNoAdsItems() const {
    std::map<std::string, ShopSettings::TemporaryNoAdsEntry> out;
    // The first entry is kept when the settings name an item twice; without a bridge the map is
    // empty.
    if (BalancyService* bridge = LiveOpsSystem::Find<BalancyService>())
        for (const auto& e : ShopSettings::Find(bridge->Client().GetCatalogue()).TemporaryNoAds) out.emplace(e.Item, e);
    return out;
}

void RewardService::GrandTemporaryNoAds(const std::vector<sdk::liveops::ItemAmount>& rewardItems) {
    NoAdsService* noAds = noAds_.Get();
    if (!noAds) return;
    auto entries = GetTemporaryNoAdsItems();
    for (const auto& item : rewardItems) {
        auto it = entries.find(item.item);
        if (it == entries.end()) continue;
        // The count is widened first so that the product is computed in 64 bits: 3 items at 600
        // seconds each add 1800 seconds.
        noAds->IncreaseNoAdsDuration(TimeSpan::FromSeconds(int64_t{item.count} * it->second.SecondsPerItem));
    }
}

void RewardService::GrantReward(const sdk::liveops::StoreItem& storeItem, eng::Ref<eng::GameObject> collectionPoint) {
    if (!rewardAdapter_) return;
    RewardInfo info;
    for (const auto& entry : storeItem.reward) {
        std::optional<eng::Sprite> icon;
        if (auto record = inventory_ ? inventory_->GetItem(entry.item) : nullptr)
            icon = record->Icon();
        else
            eng::Log::Warning("[RewardService] reward item \"" + entry.item + "\" of store item \"" + storeItem.id +
                              "\" has no inventory record; granted without an icon");
        info.Items.push_back(std::make_shared<VaviInventoryItem>(entry.item, entry.count, icon));
    }
    info.StoreItem = storeItem;
    info.CollectionPoint = collectionPoint;
    GrandTemporaryNoAds(storeItem.reward);
    rewardAdapter_->GrantReward(info);
}
