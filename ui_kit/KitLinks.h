#pragma once
// What the interface kit reads of game parts built elsewhere: the game
// manager's item store (GameManager.Instance.InventoryManager), which the
// game manager installs when it starts (until then, and once it is gone,
// there is none and bound counters keep waiting for it), and the offer
// banner holders of the live-operations layer.
#include <cstddef>
#include <string>

#include "engine/core/Object.h"
#include "services/GameInventoryManager.h"

class KitLinks {
public:
    static void SetInventoryManager(GameInventoryManager* inventory) { inventory_ = inventory; }
    static void SetInventoryManager(std::nullptr_t) { inventory_ = nullptr; }
    // Null when absent or gone; valid for the current call only.
    static GameInventoryManager* InventoryManager() { return inventory_.Get(); }

private:
    static inline eng::Ref<GameInventoryManager> inventory_;
};

// An offer banner holder (BaseOfferBannerHolder) as the kit's banner switch
// sees it: the placement it shows.
class IOfferBannerHolder {
public:
    virtual ~IOfferBannerHolder() = default;
    virtual const std::string& PlacementName() const = 0;
};
