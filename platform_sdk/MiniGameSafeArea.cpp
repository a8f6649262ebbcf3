/*
 * Turns the screen less the top bar into normalised anchors on the object's own layout rectangle.
 * Awake finds that rectangle and calls Refresh, which hands the area on to ApplySafeArea only when
 * area, screen size or orientation differ from the last ones kept.
 */
#include "platform_sdk/MiniGameSafeArea.h"

#include <string>

#include "engine/core/GameObject.h"
#include "platform_sdk/UtilExtensions.h"

namespace Brelith {

eng::Rect MiniGameSafeArea::SafeAreaFor(int width, int height) {
    // The origin is at the bottom, so a smaller height clears the top: with the defaults, 1920
    // high leaves 1920 - 3 x 44 = 1788.
    return {0, 0, static_cast<float>(width), static_cast<float>(height) - dpr_ * static_cast<float>(safeTop_)};
}

void MiniGameSafeArea::Awake() {
    auto* rt = gameObject().transformAs<eng::RectTransform>();
    if (!rt) {
        DevLog::Error("[MiniGameSafeArea] Cannot apply safe area: " + gameObject().name() +
                      " has no layout rectangle");
        eng::Destroy(this);
        return;
    }
    // Must precede Refresh, as ApplySafeArea changes no anchors without a panel.
    Panel = eng::Ref<eng::RectTransform>(rt);
    Refresh();
}

void MiniGameSafeArea::Refresh() {
    const int w = eng::Screen::width(), h = eng::Screen::height();
    const eng::Rect area = SafeAreaFor(w, h);
    const eng::ScreenOrientation orientation = eng::Screen::orientation();
    // LastOrientation starts empty and equals no orientation, so the first call gets through.
    if (area == LastSafeArea && LastScreenSize == std::pair<int32_t, int32_t>{w, h} && LastOrientation == orientation)
        return;
    LastScreenSize = {w, h};
    LastOrientation = orientation;
    ApplySafeArea(area);
}

void MiniGameSafeArea::ApplySafeArea(eng::Rect r) {
    // Kept before the axis overrides below, because Refresh compares it with the unmodified area.
    LastSafeArea = r;
    const float W = static_cast<float>(eng::Screen::width()), H = static_cast<float>(eng::Screen::height());
    if (!ControlWidth) {
        r.x = 0;
        r.width = W;
    }
    if (!ControlHeight) {
        r.y = 0;
        r.height = H;
    }
    eng::RectTransform* panel = Panel.Get();
    if (!panel || W <= 0 || H <= 0) return;
    const eng::Vec2 lo{r.x / W, r.y / H}, hi{(r.x + r.width) / W, (r.y + r.height) / H};
    // A bar taller than the screen gives a negative top anchor; the old anchors then stay.
    if (lo.x < 0 || lo.y < 0 || hi.x < 0 || hi.y < 0) return;
    const eng::Vec2 pivot = panel->pivot();
    panel->Set(lo, hi, {pivot.x * hi.x, pivot.y * hi.y}, panel->anchoredPosition(), panel->sizeDelta());
    if (Logging)
        DevLog::Log("New safe area applied to " + gameObject().name() + ": x=" + ToText(r.x) + ", y=" + ToText(r.y) +
                    ", w=" + ToText(r.width) + ", h=" + ToText(r.height) + " on full extents w=" + ToText(W) +
                    ", h=" + ToText(H));
}

} // namespace Brelith
