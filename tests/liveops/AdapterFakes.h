/*
 * Records what the services hand to the game side, so a test can read it back from the public
 * vectors. Only the inventory also feeds data in, through its holdings and an event the test
 * raises itself.
 */
#pragma once
// Engine objects standing in for the game's inventory, reward handling and
// purchase manager, as the layer's adapters see them.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/LiveOpsAdapters.h"
#include "core/VaviInventoryItem.h"
#include "liveops/RewardInfo.h"

namespace livetest {

class FakeInventory : public eng::Object, public IInventoryAdapter {
public:
    OnItemAmountChanged changed;
    // An amount of zero is still a known item. 703 is left out because tests need an id that the
    // inventory can't find.
    std::map<std::string, int> held{{"701", 50}, {"708", 0}, {"710", 0}};
    // Removals are only noted here; held keeps its amounts.
    std::vector<std::pair<std::string, int>> removed;
    OnItemAmountChanged& OnItemAmountChangedEvent() override { return changed; }
    std::shared_ptr<VaviInventoryItem> CreateInventoryItem(const std::string& id) override {
        auto it = held.find(id);
        if (it == held.end()) return nullptr;
        return std::make_shared<VaviInventoryItem>(id, it->second, eng::Sprite{"icons/" + id + ".png", {64, 64}, {}, 100});
    }
    void RemoveItem(const std::string& id, int amount) override { removed.emplace_back(id, amount); }
};

class FakeRewards : public eng::Object, public IRewardAdapter {
public:
    std::vector<RewardInfo> granted;
    void GrantReward(const RewardInfo& reward) override { granted.push_back(reward); }
};

class FakePurchases : public eng::Object, public IPurchaseAdapter {
public:
    std::vector<std::vector<VaviProduct>> initialisations;
    bool IsInitialized() const override { return false; }
    // Notes the product list but never runs the callback, and IsInitialized stays false
    // afterwards.
    void InitializeWithProducts(const std::vector<VaviProduct>& products, eng::Delegate<void()>) override {
        initialisations.push_back(products);
    }
    // Reports success for any product, before the call returns.
    void Purchase(const VaviProduct&, eng::Delegate<void(bool)> done) override { done.Run(true); }
};

} // namespace livetest
