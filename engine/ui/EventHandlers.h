#pragma once
// The pointer events interface components react to. A component takes an
// event by implementing its interface; the event goes to the nearest object,
// from the one hit upward, that has an enabled component implementing it, and
// to every such component on that object.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/PointerEventData.h"

namespace eng {

class IEventHandler {
public:
    virtual ~IEventHandler() = default;
};
class IPointerDownHandler : public virtual IEventHandler {
public:
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler : public virtual IEventHandler {
public:
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
// Down and up on the same object, with no drag in between.
class IPointerClickHandler : public virtual IEventHandler {
public:
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
// Sent at the press to the object that would take a drag.
class IInitializePotentialDragHandler : public virtual IEventHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler : public virtual IEventHandler {
public:
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler : public virtual IEventHandler {
public:
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler : public virtual IEventHandler {
public:
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
// Focus, for input fields: selected when pressed, deselected when another
// object (or nothing) is pressed.
class ISelectHandler : public virtual IEventHandler {
public:
    virtual void OnSelect() = 0;
};
class IDeselectHandler : public virtual IEventHandler {
public:
    virtual void OnDeselect() = 0;
};

namespace ExecuteEvents {

template <class H>
bool CanHandle(const GameObject& go) {
    for (auto& c : go.components())
        if (dynamic_cast<H*>(c) && c->isActiveAndEnabled()) return true;
    return false;
}

// The nearest object at or above `go` that takes H.
template <class H>
GameObject* GetEventHandler(GameObject* go) {
    for (GameObject* g = go; g; g = g->parent())
        if (g->activeInHierarchy() && CanHandle<H>(*g)) return g;
    return nullptr;
}

// Calls `fn` on every enabled H of `go`; a handler that throws is logged and
// the others still run.
template <class H, class Fn>
bool Execute(GameObject* go, Fn fn) {
    if (!go) return false;
    std::vector<Ref<Component>> targets;
    for (auto& c : go->components())
        if (dynamic_cast<H*>(c)) targets.emplace_back(c);
    bool any = false;
    for (auto& t : targets) {
        Component* c = t.Get();
        if (!c || !c->isActiveAndEnabled()) continue;
        any = true;
        try {
            fn(*dynamic_cast<H*>(c));
        } catch (...) {
            Log::Error(std::string("[EventSystem] handler on ") + go->name() + " failed: " + DescribeCurrentException());
        }
    }
    return any;
}

template <class H, class Fn>
GameObject* ExecuteHierarchy(GameObject* go, Fn fn) {
    GameObject* target = GetEventHandler<H>(go);
    if (target) Execute<H>(target, fn);
    return target;
}

} // namespace ExecuteEvents

} // namespace eng
