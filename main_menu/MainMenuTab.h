#pragma once
// The menu's tab bar: its items in scene order. A tap on an item activates
// it and animates every other one to inactive.
#include <vector>

#include "engine/core/Component.h"
#include "main_menu/MainMenuTabItem.h"

class MainMenuTab : public eng::Component {
public:
    // Scene value.
    std::vector<eng::Ref<MainMenuTabItem>> _items;

    // Every item inactive at once, and listening to its clicks.
    void Initialize();
    // The first item of the type; null when none carries it.
    MainMenuTabItem* GetItem(MainMenuContentType type) const;
    // Every item, in order, animated to active when it is of the type.
    void ActivateItem(MainMenuContentType type);
    const std::vector<eng::Ref<MainMenuTabItem>>& Items() const { return _items; }

private:
    void OnItemClicked(MainMenuTabItem* item);
};
