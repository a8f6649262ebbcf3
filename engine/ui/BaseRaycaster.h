#pragma once
// A source of pointer hits. Every enabled raycaster is asked by the event
// system; the graphic raycaster of each canvas is one, and a raycaster of
// world colliders can be another.
#include <climits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerEventData.h"

namespace eng {

class BaseRaycaster : public Component {
public:
    // Appends this raycaster's hits at `screen` in any order.
    virtual void Raycast(Vec2 screen, std::vector<RaycastResult>& results) = 0;
    // Between raycasters, higher values come first; INT_MIN means no
    // preference, leaving the order to sorting order and distance.
    virtual int sortOrderPriority() const { return INT_MIN; }
    virtual int renderOrderPriority() const { return INT_MIN; }
    // Whether its hits are interface elements (for "pointer over interface").
    virtual bool hitsInterface() const { return false; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace eng
