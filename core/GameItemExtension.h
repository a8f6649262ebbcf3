#pragma once
// Functions over item lists. An empty list stands for an absent one; null
// entries are skipped.
#include <vector>

#include "core/GameItem.h"
#include "core/GameItemGen.h"

class GameItemExtension {
public:
    // One new item per generator, in order.
    static GameItemList ToGameItems(const std::vector<GameItemGen>& gens);
    // The first item of the type, or null.
    static GameItemPtr GetGameItem(const GameItemList& items, GameItemType type);
    // The first item's amount (not the sum), else 0.
    static int32_t GetQuantity(const GameItemList& items, GameItemType type);
};
