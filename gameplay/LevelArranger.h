#pragma once
// How the gameplay camera must be set so that a level fits into the part of
// the screen that the interface leaves free: the smallest orthographic size
// of a range at which it fits, and the camera's height above the level's
// centre that centres it in the free band. World pixels are hundredths of a
// world unit; interface margins are in units of the 1920-unit-tall canvas.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/RectGap.h"

class LevelArranger : public eng::Component {
public:
    static constexpr float DefOrthoStep = 0.1f;

    // Template values.
    float _minOrthoSize = 7.5f;
    float _maxOrthoSize = 12;
    float _orthoStep = DefOrthoStep;
    RectGap _rectGapWorldPx;
    RectGap _rectGapUIPx;
    RectGap _rectGapUIPct;
    eng::Ref<eng::RectTransform> _safeAreaRect;
    RectGap _safeAreaRectMult{0, 0, 1, 0};
    // A step that is not positive (it would never end) falls back to the default, with a line.
    void Read(eng::JsonReader& r);

    float GetOrthoSize(eng::Vec2 levelSize) const;
    // Free width and height in world units at that size.
    eng::Vec2 GetWorldSize(float orthoSize) const;
    float GetCenterTranslateY(float orthoSize) const;
    RectGap GetFinalRectGapUIPct() const;
    float GetRectGapUIPxBottom() const;
    static float GetAspectRatio();

private:
    float Step() const;
};
