/*
 * Asks for a layout rebuild of its rect, only while active.
 */
#include "ui_kit/FlexibleLayoutElement.h"

#include "engine/ui/LayoutRebuilder.h"

void FlexibleLayoutElement::SetDirty() {
    if (IsActive()) eng::LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}
