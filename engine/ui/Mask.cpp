#include "engine/ui/Mask.h"

#include "engine/ui/RectTransformUtility.h"

namespace eng {

bool Mask::ContainsScreenPoint(Vec2 screen) const {
    return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screen);
}

} // namespace eng
