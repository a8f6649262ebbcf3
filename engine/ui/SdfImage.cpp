/*
 * Accepts a finite outline width of zero or more; other input logs a warning and keeps the current
 * width.
 */
#include "engine/ui/SdfImage.h"

#include <cmath>

#include "engine/core/Log.h"

namespace eng {

void SdfImage::SetOutlineWidth(float w) {
    if (!std::isfinite(w) || w < 0) {
        Log::Warning("[SdfImage] outline width " + std::to_string(w) + " is not valid; keeping " +
                     std::to_string(outlineWidth_));
        return;
    }
    outlineWidth_ = w;
}

} // namespace eng
