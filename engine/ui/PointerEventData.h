#pragma once
// What the event system knows about one pointer (a finger) and what its
// raycast hit.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace eng {

class BaseRaycaster;

struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<BaseRaycaster> module;
    float distance = 0;               // along the ray; 0 on screen-space canvases
    int sortingOrder = 0;
    int depth = 0;                    // draw order within its raycaster, later on top
    int index = 0;                    // order of discovery, the last tie-break
    Vec2 screenPosition;
    Vec3 worldPosition;

    bool isValid() const { return gameObject.Get() != nullptr; }
    const std::string& tag() const;
};

struct PointerEventData {
    int pointerId = 0;
    Vec2 position;
    Vec2 delta;
    Vec2 pressPosition;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The object that took the press (its down or click handler), the object
    // under the finger at the press, and the object that takes drags.
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    bool eligibleForClick = false;
    bool dragging = false;
    // A drag begins once the finger moved this far from the press (pixels);
    // a handler may turn it off when the press starts, to drag at once.
    bool useDragThreshold = true;
    int clickCount = 0;
    // Set by a handler to stop the event going further.
    bool used = false;

    GameObject* pointerEnter() const { return pointerCurrentRaycast.gameObject.Get(); }
};

} // namespace eng
