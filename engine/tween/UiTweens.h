#pragma once
// Shortcut tweens of the interface and the camera, linked to the component
// they animate like the transform shortcuts.
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace eng {

class RectTransform;
class CanvasGroup;
class Graphic;
class Image;
class Slider;
class Camera;

namespace tween {

Tween AnchorPos(RectTransform* rect, Vec2 to, float duration);
Tween AnchorPosX(RectTransform* rect, float to, float duration);
Tween AnchorPosY(RectTransform* rect, float to, float duration);
Tween SizeDelta(RectTransform* rect, Vec2 to, float duration);
// The width only; the height stays.
Tween SizeDeltaX(RectTransform* rect, float to, float duration);
Tween Fade(CanvasGroup* group, float to, float duration);
// Colour and alpha of an image or a text.
Tween ColorTo(Graphic* graphic, Color to, float duration);
Tween Fade(Graphic* graphic, float to, float duration);
Tween FillAmount(Image* image, float to, float duration);
// Through SetValue, so the slider's listeners hear every step.
Tween SliderValue(Slider* slider, float to, float duration);
Tween OrthoSize(Camera* camera, float to, float duration);

} // namespace tween
} // namespace eng
