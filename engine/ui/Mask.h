#pragma once
// Clips its children, on screen and for touches, to its own rectangle.
#include "engine/ui/UiBehaviour.h"

namespace eng {

class Mask : public UiBehaviour {
public:
    // Whether the mask's own graphic is drawn (it still clips when not).
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool v) { showMaskGraphic_ = v; }
    bool ContainsScreenPoint(Vec2 screen) const;

private:
    bool showMaskGraphic_ = true;
};

} // namespace eng
