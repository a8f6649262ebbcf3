#pragma once
// The simulated device screen of the current engine: its size and safe area
// in pixels, as a phone reports them. The executable's --size and
// --safe-area set it. Without an engine it reads as the default 1080x1920
// portrait screen and changes are ignored.
#include "engine/core/Math.h"

namespace eng {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

// Each engine has its own screen; the facade below reads the current one's.
struct ScreenState {
    int width = 1080, height = 1920;
    Rect safeArea{0, 0, 1080, 1920};
    ScreenOrientation orientation = ScreenOrientation::Portrait;
};

class Screen {
public:
    static int width();
    static int height();
    // In pixels from the bottom-left corner, like the engines phones run.
    static Rect safeArea();
    static ScreenOrientation orientation();
    static float dpi();

    static void SetSize(int width, int height);
    // Insets from each edge in pixels (left, top, right, bottom).
    static void SetSafeAreaInsets(int left, int top, int right, int bottom);
    static void SetSafeArea(Rect area);
    static void SetOrientation(ScreenOrientation o);
    // Back to a 1080x1920 portrait screen with no insets.
    static void Reset();
};

} // namespace eng
