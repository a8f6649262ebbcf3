#pragma once
// Mirrors the game's holdings of the configuration's items: one record per
// catalogue item, made through the game's inventory adapter once the client
// has started, and kept current from the adapter's amount-changed event.
#include <map>
#include <memory>
#include <string>

#include "core/LiveOpsAdapters.h"
#include "core/VaviInventoryItem.h"
#include "engine/core/Object.h"

class BalancyService;

class InventoryService : public eng::Object {
public:
    explicit InventoryService(BalancyService* bridge);

    void Initialize(InterfaceRef<IInventoryAdapter> inventoryAdapter);
    // The record of a configuration item; null when unknown to the game or not loaded yet.
    std::shared_ptr<VaviInventoryItem> GetItem(const std::string& vaviId) const;
    void RemoveItem(const std::string& vaviId, int amount);
    void SetItemAmount(const std::string& vaviId, int amount);

private:
    void LoadItems();

    eng::Ref<BalancyService> bridge_;
    InterfaceRef<IInventoryAdapter> adapter_;
    std::map<std::string, std::shared_ptr<VaviInventoryItem>> items_;
    bool loaded_ = false;
    bool waiting_ = false;
};
