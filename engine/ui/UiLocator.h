#pragma once
// Where an interface element is on screen and whether a tap at its centre
// would reach it, for scripted taps: hidden, covered by another element, or
// not interactable each come with a line saying why.
#include <optional>
#include <string>

#include "engine/core/GameObject.h"

namespace eng {

struct UiElementReport {
    Rect screenRect;         // pixels, origin bottom-left
    bool onCanvas = false;
    bool visible = false;    // active, drawn with some alpha, on screen, inside its masks
    bool reachable = false;  // the topmost hit at its centre is it or something inside it
    bool interactable = false;
    Ref<GameObject> coveredBy;  // the topmost hit when that is something else
    // Empty when a tap at the centre reaches an interactable element.
    std::string problem;

    Vec2 center() const { return screenRect.center(); }
    bool tappable() const { return problem.empty(); }
};

class UiLocator {
public:
    // The screen-pixel box of an object with a rect transform on a canvas.
    static std::optional<Rect> ScreenRect(const GameObject& go);
    static UiElementReport Inspect(GameObject& go);
    // Queues a tap at the centre of the active object at `path` (a name or a
    // '/' path) when it is tappable; the report says why not otherwise.
    static UiElementReport Tap(std::string_view path);
};

} // namespace eng
