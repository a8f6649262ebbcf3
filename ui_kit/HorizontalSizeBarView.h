#pragma once
// A fill bar whose fill is a width between an empty and a full width. It
// fills at a speed in bar lengths per second. In the countdown A/B groups
// (D, E, F) the level-progress operations leave it alone and only the R
// forms, which the countdown uses to show the time left, move it.
#include <string>

#include "engine/core/Json.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

class HorizontalSizeBarView : public eng::UiBehaviour {
public:
    eng::Ref<eng::RectTransform> _barRectTransform;
    eng::Ref<eng::Text> _barText;
    float _emptyBarX = 0;
    float _fullBarX = 0;
    float _barFillSpeed = 1.2f;
    void Read(eng::JsonReader& r) {
        r.Read("_emptyBarX", _emptyBarX);
        r.Read("_fullBarX", _fullBarX);
        r.Read("_barFillSpeed", _barFillSpeed);
    }

    // Not clamped: a fill beyond 0..1 gives a width beyond the two ends.
    float PctToSize(float pct) const;
    float PctToSizeR(float pct) const { return PctToSize(pct); }
    // Clamped to 0..1; a bar whose full width equals its empty one reads as empty.
    float SizeToPct(float width) const;

    // Null in the countdown groups. A speed of 0 or less fills at once.
    eng::Tween AnimateBarFill(float fillPct);
    void ImmediateFill(float fillPct);
    void ImmediateFillR(float fillPct);
    void SetBarText(const std::string& text);

protected:
    void OnDestroy() override { _fillTween.Kill(); }

private:
    static bool IsCountdownGroup();
    void SetWidth(float width);
    eng::Tween _fillTween;
};
