#pragma once
// Sizes its own rectangle, per axis, to the minimum or preferred size its
// layout elements report (a layout group's, a text's, an image's).
#include "engine/ui/LayoutElement.h"
#include "engine/ui/UiBehaviour.h"

namespace eng {

class ContentSizeFitter : public UiBehaviour, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit() const { return horizontal_; }
    void SetHorizontalFit(FitMode m) { horizontal_ = m; SetDirty(); }
    FitMode verticalFit() const { return vertical_; }
    void SetVerticalFit(FitMode m) { vertical_ = m; SetDirty(); }

    void SetLayoutHorizontal() override { Fit(Axis::Horizontal); }
    void SetLayoutVertical() override { Fit(Axis::Vertical); }
    void SetDirty();

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    void Fit(Axis axis);
    FitMode horizontal_ = FitMode::Unconstrained;
    FitMode vertical_ = FitMode::Unconstrained;
};

} // namespace eng
