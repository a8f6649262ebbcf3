#pragma once
// Picks a person up from the people bar and drags it over the requirement
// slots of the lot balloon. A press on a person selects it; moving up by the
// confirm distance starts the drag, moving sideways by the abort distance
// first gives the press back to the bar's scrolling. While dragging, the
// slot under the finger is tracked: leaving a slot is always reported
// before entering the next. It only raises callbacks; the town page decides
// what a drop does.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Multicast.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

class TownPerson;
class TownPersonSlot;

class TownPersonDragger : public eng::Component {
public:
    enum class State { Idle = 0, Selected = 1, Dragging = 2 };

    eng::Ref<eng::Canvas> _canvas;
    eng::Ref<eng::RectTransform> _canvasRectTransform;
    float _confirmDragDistance = 20;
    float _abortDragDistance = 30;

    eng::Multicast<> IdleCallback;
    eng::Multicast<TownPerson*, eng::Vec2> StartDragCallback;
    eng::Multicast<eng::Vec2> DragCallback;
    eng::Multicast<TownPersonSlot*> EnterSlotCallback;
    eng::Multicast<TownPersonSlot*> ExitSlotCallback;
    // (person, the slot under the finger at the release or null).
    eng::Multicast<TownPerson*, TownPersonSlot*> EndDragCallback;
    // Whether a person may be picked up; any may while none is set.
    void SetSelectPersonFunc(eng::Owner owner, std::function<bool(TownPerson*)> func);

    void Initialize();
    State GetState() const { return _state; }
    TownPerson* SelectedPerson() const { return _person.Get(); }
    TownPersonSlot* CurrentSlot() const { return _slot.Get(); }

    // The interface elements under a screen point, topmost first.
    std::vector<eng::RaycastResult> UIRaycast(eng::Vec2 pointer) const;
    // A screen point in the canvas rectangle's local units.
    eng::Vec2 GetCanvasPos(eng::Vec2 pointer) const;
    // One frame: the pointer went down (this frame), is held, or went up.
    void Step(bool pointerDown, bool pointerHeld, bool pointerUp, eng::Vec2 pointer);

protected:
    void Update() override;

private:
    void StepIdle(bool pointerDown, eng::Vec2 pointer);
    void StepSelected(bool pointerHeld, eng::Vec2 pointer);
    void StepDragging(bool pointerHeld, eng::Vec2 pointer);
    TownPersonSlot* SlotUnder(eng::Vec2 pointer) const;
    void GoIdle();

    State _state = State::Idle;
    eng::Ref<TownPerson> _person;
    eng::Ref<TownPersonSlot> _slot;
    eng::Vec2 _startCanvasPos{};
    eng::Owner _selectOwner{eng::Unbound};
    std::function<bool(TownPerson*)> _selectPersonFunc;
};
