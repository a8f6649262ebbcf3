#pragma once
// The item store: one amount per item type, built at start from the item
// definitions (assets/templates/GameInventoryManager.json). SetItem is the
// single writer: amounts never go below 0, every change raises
// ItemChangedCallback, an item with a save key is written into the core
// player record and saved, and an item with a definition is mirrored to the
// live-operations inventory through OnItemAmountChangedEvent.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameItem.h"
#include "core/GameItemType.h"
#include "core/LiveOpsAdapters.h"
#include "core/VaviInventoryItem.h"
#include "engine/core/Component.h"
#include "engine/core/Json.h"
#include "engine/core/Multicast.h"
#include "engine/ui/Sprite.h"

struct InventoryItemDef {
    GameItemType ItemType = GameItemType::None;
    int32_t StartAmount = 0;
    std::string VaviId;
    std::optional<eng::Sprite> Icon;
    std::string SaveKey;  // empty: the amount is not kept

    // Icon is {"path", "width", "height"}.
    void Read(eng::JsonReader& r);
};

class GameInventoryManager : public eng::Component, public IInventoryAdapter {
public:
    static constexpr const char* TemplateName = "GameInventoryManager";

    struct Values {
        std::vector<InventoryItemDef> _definitions;
        void Read(eng::JsonReader& r) { r.Read("_definitions", _definitions); }
    };
    // Takes the definitions; a second definition of a type, save key or
    // live-operations id is refused with an error, as they would share amounts.
    void ApplyValues(const Values& values);
    const std::vector<InventoryItemDef>& Definitions() const { return _definitions; }

    // Builds the amounts from the definitions and the core record (once).
    void Initialize();

    void SetItem(GameItemType type, int32_t amount);
    void AddItem(GameItemType type, int32_t amount);
    void AddItem(const std::string& vaviId, int32_t amount);
    int32_t GetItemQuantity(GameItemType type) const;
    const InventoryItemDef* GetItemDefinition(GameItemType type) const;
    const InventoryItemDef* GetItemDefinition(const std::string& vaviId) const;
    // AddItem for each item in order; null items are skipped.
    void ProcessGameItems(const GameItemList& items);
    // One new item per live-operations item that has a definition, in order.
    GameItemList GetGameItems(const std::vector<std::shared_ptr<VaviInventoryItem>>& items) const;
    // The first live-operations item of each defined type.
    std::map<GameItemType, std::shared_ptr<VaviInventoryItem>> GetVaviItemMap(
        const std::vector<std::shared_ptr<VaviInventoryItem>>& items) const;
    // Copies of the held items, in the map's order.
    GameItemList GetClonedGameItems() const;
    // The held items themselves: the definitions' order, then types added later.
    const GameItemList& ItemMap() const { return items_; }

    // Raised with a copy of the changed item.
    eng::Multicast<const GameItem&> ItemChangedCallback;

    // ---- IInventoryAdapter ----
    OnItemAmountChanged& OnItemAmountChangedEvent() override { return onItemAmountChanged_; }
    // Null for an id no definition carries; amount 0 and no icon for a type not held.
    std::shared_ptr<VaviInventoryItem> CreateInventoryItem(const std::string& vaviId) override;
    void RemoveItem(const std::string& vaviId, int amount) override;

private:
    GameItemPtr Held(GameItemType type) const;

    std::vector<InventoryItemDef> _definitions;
    GameItemList items_;
    OnItemAmountChanged onItemAmountChanged_;
    bool initialized_ = false;
};
