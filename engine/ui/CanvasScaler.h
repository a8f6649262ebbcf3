#pragma once
// Sets its canvas's scale factor from the screen: constant, or matching a
// reference resolution (1080x1920) by width, height or a blend of both.
// Changes take effect at once.
#include "engine/ui/UiBehaviour.h"

namespace eng {

class CanvasScaler : public UiBehaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode() const { return scaleMode_; }
    void SetUiScaleMode(ScaleMode m) { scaleMode_ = m; Refresh(); }
    Vec2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vec2 r);
    ScreenMatchMode screenMatchMode() const { return matchMode_; }
    void SetScreenMatchMode(ScreenMatchMode m) { matchMode_ = m; Refresh(); }
    // 0 matches the width, 1 the height.
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float m);
    // The factor of ConstantPixelSize.
    float scaleFactor() const { return constantScale_; }
    void SetScaleFactor(float s);

    float ComputeScaleFactor() const;
    // Whether the canvas takes its factor from this scaler now.
    bool Applies() const { return isActiveAndEnabled() && !disabling_; }

protected:
    void OnEnable() override { Refresh(); }
    void OnDisable() override {
        disabling_ = true;
        Refresh();
        disabling_ = false;
    }

private:
    void Refresh();
    ScaleMode scaleMode_ = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution_{1080, 1920};
    ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float match_ = 0;
    float constantScale_ = 1;
    bool disabling_ = false;
};

} // namespace eng
