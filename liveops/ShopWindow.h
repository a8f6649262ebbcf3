#pragma once
// The shop's scrolling window as its host sees it: shown and hidden. The
// window's views build its content (store pages and the shop's offers) when
// it shows and drop it when it hides, by overriding SetActive.
#include "engine/core/Component.h"

class ShopWindow : public eng::Component {
public:
    // Sets the window object's active state.
    virtual void SetActive(bool active);
};
