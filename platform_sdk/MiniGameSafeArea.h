#pragma once
// Keeps a panel clear of the mini-game host's top bar: the safe area is the
// screen less Dpr x SafeTop device pixels at the top, applied to the panel's
// anchors (by default only vertically) once, when the object is created.
// A screen with no size changes nothing.
#include <cstdint>
#include <optional>
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBehaviour.h"

namespace Brelith {

class MiniGameSafeArea : public eng::UiBehaviour {
public:
    // Shared by every fitter: the host's top bar in logical pixels and the
    // device pixels per logical pixel.
    static int32_t SafeTop() { return safeTop_; }
    static void SetSafeTop(int32_t value) { safeTop_ = value; }
    static float Dpr() { return dpr_; }
    static void SetDpr(float value) { dpr_ = value; }

    eng::Ref<eng::RectTransform> Panel;
    eng::Rect LastSafeArea{0, 0, 0, 0};
    std::pair<int32_t, int32_t> LastScreenSize{0, 0};
    std::optional<eng::ScreenOrientation> LastOrientation;  // none: auto-rotation, nothing applied yet
    bool ControlWidth = false;
    bool ControlHeight = true;
    bool Logging = false;

    // The safe area for a screen of this size, in device pixels from the bottom-left.
    static eng::Rect SafeAreaFor(int width, int height);
    void Refresh();
    void ApplySafeArea(eng::Rect r);

protected:
    void Awake() override;

private:
    static inline int32_t safeTop_ = 44;
    static inline float dpr_ = 3.0f;
};

} // namespace Brelith
