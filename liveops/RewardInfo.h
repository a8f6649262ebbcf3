#pragma once
// What a bought store item gives, as handed to the game's reward adapter.
#include <memory>
#include <vector>

#include "core/VaviInventoryItem.h"
#include "engine/core/GameObject.h"
#include "sdk/liveops/Catalogue.h"

struct RewardInfo {
    // One per reward entry, in the store item's order: the item, the rewarded count (not the holding) and the icon.
    std::vector<std::shared_ptr<VaviInventoryItem>> Items;
    sdk::liveops::StoreItem StoreItem;
    // The control that started the purchase, where reward effects start; may be none.
    eng::Ref<eng::GameObject> CollectionPoint;
};
