/*
 * Keeps one record per catalogue item and passes amount changes from the game's adapter on to it.
 * Initialize stores the adapter, subscribes to its event and loads the records at once, or when
 * the client reports that it has started. Until then lookups give null and amount changes are
 * dropped.
 */
#include "liveops/InventoryService.h"

#include "engine/core/Log.h"
#include "liveops/BalancyService.h"

InventoryService::InventoryService(BalancyService* bridge) : bridge_(bridge) {}

void InventoryService::Initialize(InterfaceRef<IInventoryAdapter> inventoryAdapter) {
    adapter_ = inventoryAdapter;
    if (!adapter_) {
        eng::Log::Error("[InventoryService] initialised without an inventory adapter");
        return;
    }
    adapter_->OnItemAmountChangedEvent().Add(this, [this](const std::string& id, int amount) { SetItemAmount(id, amount); });
    BalancyService* bridge = bridge_.Get();
    if (!bridge) return;
    if (bridge->IsInitialized()) {
        LoadItems();
    } else if (!waiting_) {
        waiting_ = true;
        bridge->OnBalancyInitialized.Add(this, [this] { LoadItems(); });
    }
}

void InventoryService::LoadItems() {
    BalancyService* bridge = bridge_.Get();
    // Loading succeeds once; later calls leave the existing records, and the pointers handed out
    // to them, alone.
    if (loaded_ || !bridge || !adapter_) return;
    items_.clear();
    for (const sdk::liveops::Item& item : bridge->Client().GetCatalogue().items) {
        auto record = adapter_->CreateInventoryItem(item.id);
        if (!record)
            eng::Log::Error("[OFFER SYSTEM] Inventory item not found: " + bridge->Client().Localize(item.name) + " : " + item.id);
        // A failed record is stored as null under its id, which is why SetItemAmount tests the
        // pointer as well as the lookup.
        items_[item.id] = std::move(record);
    }
    loaded_ = true;
}

std::shared_ptr<VaviInventoryItem> InventoryService::GetItem(const std::string& vaviId) const {
    auto it = items_.find(vaviId);
    return it == items_.end() ? nullptr : it->second;
}

void InventoryService::RemoveItem(const std::string& vaviId, int amount) {
    if (adapter_) adapter_->RemoveItem(vaviId, amount);
}

void InventoryService::SetItemAmount(const std::string& vaviId, int amount) {
    auto it = items_.find(vaviId);
    if (it == items_.end() || !it->second) return;
    it->second->OverrideAmount(amount);
}
