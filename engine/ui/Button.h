#pragma once
// Clicks when a press and its release land on the same button, while it is
// interactable.
#include "engine/core/Multicast.h"
#include "engine/ui/Selectable.h"

namespace eng {

class Button : public Selectable, public IPointerClickHandler {
public:
    Multicast<> onClick;
    void OnPointerClick(PointerEventData& e) override;

protected:
    void OnDestroy() override { onClick.Clear(); }
};

} // namespace eng
