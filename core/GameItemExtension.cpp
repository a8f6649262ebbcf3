/*
 * Builds item lists from generators and finds items by type with a front-to-back scan, so the
 * earliest of several matches wins.
 */
#include "core/GameItemExtension.h"

GameItemList GameItemExtension::ToGameItems(const std::vector<GameItemGen>& gens) {
    GameItemList out;
    out.reserve(gens.size());
    for (const auto& g : gens) out.push_back(g.ToGameItem());
    return out;
}

GameItemPtr GameItemExtension::GetGameItem(const GameItemList& items, GameItemType type) {
    for (const auto& item : items)
        if (item && item->ItemType == type) return item;
    return nullptr;
}

int32_t GameItemExtension::GetQuantity(const GameItemList& items, GameItemType type) {
    GameItemPtr item = GetGameItem(items, type);
    // Zero can mean a missing item or one whose amount is 0.
    return item ? item->IntValue : 0;
}
