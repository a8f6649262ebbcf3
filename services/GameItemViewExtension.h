#pragma once
// Fills lists of item views from lists of items.
#include <vector>

#include "core/GameItem.h"
#include "engine/core/Object.h"
#include "services/GameItemView.h"

using GameItemViewList = std::vector<eng::Ref<GameItemView>>;

class GameItemViewExtension {
public:
    // View i shows item i and is switched on; views past the items are
    // switched off. A null item switches its view off.
    static void UpdateViewsByData(const GameItemViewList& views, const GameItemList& items);
    // Each view shows the first item of its own type and is switched on, or
    // is switched off when the list has none.
    static void UpdateViewsByViewType(const GameItemViewList& views, const GameItemList& items);
    // The first live view of the type; null when none.
    static GameItemView* GetView(const GameItemViewList& views, GameItemType type);
};
