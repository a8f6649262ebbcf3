/*
 * Shortcut tweens for interface elements and the camera's orthographic size. Each function passes
 * a getter and a setter to detail::Of, which rejects a null target, builds the node, links it to
 * the target and registers it. The lambdas here capture nothing and can use their argument without
 * a check, because Of calls them only while the target exists.
 */
#include "engine/tween/UiTweens.h"

#include "engine/scene/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace eng::tween {

Tween AnchorPos(RectTransform* rect, Vec2 to, float duration) {
    return detail::Of<Vec2>(
        rect, [](RectTransform& r) { return r.anchoredPosition(); },
        [](RectTransform& r, Vec2 v) { r.SetAnchoredPosition(v); }, to, duration, "AnchorPos");
}

Tween AnchorPosX(RectTransform* rect, float to, float duration) {
    return detail::Of<float>(
        rect, [](RectTransform& r) { return r.anchoredPosition().x; },
        [](RectTransform& r, float v) { r.SetAnchoredPosition({v, r.anchoredPosition().y}); }, to, duration,
        "AnchorPosX");
}

Tween AnchorPosY(RectTransform* rect, float to, float duration) {
    return detail::Of<float>(
        rect, [](RectTransform& r) { return r.anchoredPosition().y; },
        [](RectTransform& r, float v) { r.SetAnchoredPosition({r.anchoredPosition().x, v}); }, to, duration,
        "AnchorPosY");
}

Tween SizeDelta(RectTransform* rect, Vec2 to, float duration) {
    return detail::Of<Vec2>(
        rect, [](RectTransform& r) { return r.sizeDelta(); }, [](RectTransform& r, Vec2 v) { r.SetSizeDelta(v); }, to,
        duration, "SizeDelta");
}

// Only the width part is driven; the y of the size delta is read back on each write and stays open
// to other code.
Tween SizeDeltaX(RectTransform* rect, float to, float duration) {
    return detail::Of<float>(
        rect, [](RectTransform& r) { return r.sizeDelta().x; },
        [](RectTransform& r, float v) { r.SetSizeDelta({v, r.sizeDelta().y}); }, to, duration, "SizeDeltaX");
}

Tween Fade(CanvasGroup* group, float to, float duration) {
    return detail::Of<float>(
        group, [](CanvasGroup& g) { return g.alpha(); }, [](CanvasGroup& g, float v) { g.SetAlpha(v); }, to, duration,
        "Fade");
}

// Writes all four channels, alpha included. Run together with Fade on the same graphic, the two
// overwrite each other's alpha, and the one updated later in the frame wins.
Tween ColorTo(Graphic* graphic, Color to, float duration) {
    return detail::Of<Color>(
        graphic, [](Graphic& g) { return g.color(); }, [](Graphic& g, Color v) { g.SetColor(v); }, to, duration,
        "ColorTo");
}

// Takes the current colour at each write and replaces just its alpha, so a tint changed during the
// fade is kept.
Tween Fade(Graphic* graphic, float to, float duration) {
    return detail::Of<float>(
        graphic, [](Graphic& g) { return g.color().a; }, [](Graphic& g, float v) { g.SetColor(g.color().WithAlpha(v)); },
        to, duration, "Fade");
}

// The value goes to the setter as computed. An ease that overshoots can pass the end for a while,
// so with an end of 1 the setter may receive more than 1.
Tween FillAmount(Image* image, float to, float duration) {
    return detail::Of<float>(
        image, [](Image& i) { return i.fillAmount(); }, [](Image& i, float v) { i.SetFillAmount(v); }, to, duration,
        "FillAmount");
}

Tween SliderValue(Slider* slider, float to, float duration) {
    return detail::Of<float>(
        slider, [](Slider& s) { return s.value(); }, [](Slider& s, float v) { s.SetValue(v); }, to, duration,
        "SliderValue");
}

// The size is a plain field, so it is assigned directly.
Tween OrthoSize(Camera* camera, float to, float duration) {
    return detail::Of<float>(
        camera, [](Camera& c) { return c.orthographicSize; }, [](Camera& c, float v) { c.orthographicSize = v; }, to,
        duration, "OrthoSize");
}

} // namespace eng::tween
