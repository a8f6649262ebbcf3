#pragma once
// The simulated device screen: its size and safe area in pixels, as a phone
// reports them. The executable's --size and --safe-area set it.
#include "engine/core/Math.h"

namespace eng {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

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
