#pragma once
// The town's build progress: "built/all" over a bar whose fill never shows
// thinner than its rounded ends allow, and nothing for no progress.
#include <string>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBehaviour.h"

class Town;

class TownProgressView : public eng::UiBehaviour {
public:
    eng::Ref<eng::GameObject> _barParentGO;
    eng::Ref<eng::RectTransform> _fillRectTransform;
    float _minFillWidth = 30;
    float _fullFillWidth = 217;
    eng::Ref<eng::Text> _barText;

    // Text and fill at once.
    void UpdateView(const Town& town);
    // Text at once, the fill counted to the town's fraction.
    eng::Tween AnimateProgress(const Town& town);
    void SetBarText(int curr, int max);
    void SetBarText(const std::string& text);
    // 0 up to 0.01, else min + (full - min) x pct.
    static float FillWidthFor(float pct, float minWidth, float fullWidth);
    void SetFillWidth(float pct);
    // (width - min) / (full - min), within 0..1.
    float GetCurrWidthPct() const;
    // min(|change| x 0.5, 0.3) seconds.
    static float FillDuration(float fromPct, float toPct);
    eng::Tween AnimateFillWidth(float pct);

protected:
    void OnDestroy() override { _fillTween.Kill(); }

private:
    eng::Tween _fillTween;
};
