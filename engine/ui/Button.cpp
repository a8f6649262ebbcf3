/*
 * Turns a pointer click into onClick while active and interactable.
 */
#include "engine/ui/Button.h"

namespace eng {

void Button::OnPointerClick(PointerEventData&) {
    if (!IsActive() || !IsInteractable()) return;
    onClick.Invoke();
}

} // namespace eng
