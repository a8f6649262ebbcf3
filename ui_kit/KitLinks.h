#pragma once
// What the interface kit reads of the game manager's item store
// (GameManager.Instance.InventoryManager): held amounts, whether a type has a
// definition and its icon, and the item-changed callback. The game manager
// installs its store here when it starts; until then, and once the store is
// gone, there is none and bound counters keep waiting for it.
#include <cstddef>
#include <optional>
#include <string>

#include "core/GameItem.h"
#include "core/ManagerLinks.h"
#include "engine/core/Multicast.h"
#include "engine/ui/Sprite.h"

class KitLinks {
public:
    class InventoryManager {
    public:
        virtual ~InventoryManager() = default;
        virtual int32_t GetItemQuantity(GameItemType type) const = 0;
        // GetItemDefinition(type) is not none.
        virtual bool HasItemDefinition(GameItemType type) const = 0;
        // The definition's icon; none without a definition.
        virtual std::optional<eng::Sprite> GetItemIcon(GameItemType type) const = 0;
        // Raised with the held item after every change of an amount.
        virtual eng::Multicast<const GameItem&>& ItemChangedCallback() = 0;
    };

    template <class T>
    static void SetInventoryManager(T* impl) { inventory_.Set(impl); }
    static void SetInventoryManager(std::nullptr_t) { inventory_ = {}; }
    // Null when absent or gone; valid for the current call only.
    static InventoryManager* GetInventoryManager() { return inventory_.Get(); }

private:
    static inline ManagerLink<InventoryManager> inventory_;
};

// An offer banner holder of the live-operations layer (BaseOfferBannerHolder)
// as the kit's banner switch sees it: the placement it shows.
class IOfferBannerHolder {
public:
    virtual ~IOfferBannerHolder() = default;
    virtual const std::string& PlacementName() const = 0;
};
