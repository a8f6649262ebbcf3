/*
 * Runs the pick-up gesture as a three-state machine fed once per frame. Update passes the mouse
 * state to Step, which runs the handler of the current state, so a press, the start of a drag and
 * a drop fall in different frames. Distances are measured in canvas units from the point of the
 * press. The person and slot are held as Refs, because either may be destroyed while a drag is
 * going on.
 */
#include "town/TownPersonDragger.h"

#include <cmath>

#include "core/GameConstants.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "town/TownPerson.h"
#include "town/TownPersonSlot.h"

using namespace eng;

void TownPersonDragger::SetSelectPersonFunc(Owner owner, std::function<bool(TownPerson*)> func) {
    _selectOwner = std::move(owner);
    _selectPersonFunc = std::move(func);
}

// Resets without raising IdleCallback, unlike GoIdle.
void TownPersonDragger::Initialize() {
    _state = State::Idle;
    _person = {};
    _slot = {};
}

std::vector<RaycastResult> TownPersonDragger::UIRaycast(Vec2 pointer) const {
    if (!Engine::TryCurrent()) return {};
    return EventSystem::Current().RaycastAll(pointer);
}

Vec2 TownPersonDragger::GetCanvasPos(Vec2 pointer) const {
    RectTransform* rect = _canvasRectTransform.Get();
    // Without a canvas rectangle the positions, and so both drag distances, are in screen units.
    if (!rect) return pointer;
    Vec2 local;
    RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, pointer, local);
    return local;
}

void TownPersonDragger::Update() {
    Step(Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0), Input::mousePosition());
}

void TownPersonDragger::Step(bool pointerDown, bool pointerHeld, bool pointerUp, Vec2 pointer) {
    switch (_state) {
        case State::Idle: StepIdle(pointerDown, pointer); break;
        // A release outweighs a hold reported in the same frame.
        case State::Selected: StepSelected(pointerHeld && !pointerUp, pointer); break;
        case State::Dragging: StepDragging(pointerHeld && !pointerUp, pointer); break;
    }
}

void TownPersonDragger::StepIdle(bool pointerDown, Vec2 pointer) {
    if (!pointerDown) return;
    std::vector<RaycastResult> hits = UIRaycast(pointer);
    // The topmost hit alone counts, so anything that takes raycasts above a card keeps it from
    // being picked up.
    if (hits.empty() || hits.front().tag() != GameConstants::TagPerson) return;
    TownPerson* person = TownPerson::GetFromRaycastResult(hits.front());
    if (!person) return;
    if (_selectPersonFunc && _selectOwner.Alive() && !_selectPersonFunc(person)) return;
    _person = person;
    _slot = {};
    _startCanvasPos = GetCanvasPos(pointer);
    _state = State::Selected;
}

void TownPersonDragger::StepSelected(bool pointerHeld, Vec2 pointer) {
    if (!pointerHeld) {
        GoIdle();
        return;
    }
    const Vec2 pos = GetCanvasPos(pointer);
    // The upward distance is signed and tested first. From (100, 50) to (140, 70) the rise is 20,
    // so the drag starts although the sideways 40 exceeds the abort distance of 30; moving down
    // never starts one.
    if (pos.y - _startCanvasPos.y >= _confirmDragDistance) {
        _state = State::Dragging;
        StartDragCallback.Invoke(_person.Get(), pos);
    } else if (std::abs(pos.x - _startCanvasPos.x) >= _abortDragDistance) {
        GoIdle();
    }
}

TownPersonSlot* TownPersonDragger::SlotUnder(Vec2 pointer) const {
    std::vector<RaycastResult> hits = UIRaycast(pointer);
    // A dragged card that blocked raycasts would be the topmost hit here and hide the slot beneath
    // it.
    if (hits.empty() || hits.front().tag() != GameConstants::TagPersonSlot) return nullptr;
    return TownPersonSlot::GetFromRaycastResult(hits.front());
}

void TownPersonDragger::StepDragging(bool pointerHeld, Vec2 pointer) {
    // The slot is updated before the release is handled, so a slot first reached in the release
    // frame is still entered before the drop.
    TownPersonSlot* found = SlotUnder(pointer);
    const Ref<TownPersonSlot> foundRef(found);
    TownPersonSlot* old = _slot.Get();
    if (found && found != old) {
        _slot = found;
        // Leaving the old slot is told before entering the new one.
        if (old) ExitSlotCallback.Invoke(old);
        EnterSlotCallback.Invoke(found);
    } else if (!found && old) {
        _slot = {};
        ExitSlotCallback.Invoke(old);
    }
    if (pointerHeld) {
        DragCallback.Invoke(GetCanvasPos(pointer));
        return;
    }
    // State is cleared before the callbacks, so their handlers already see Idle and no selection.
    // The slot of the drop gets no exit report; EndDragCallback stands for it.
    const Ref<TownPerson> person = _person;
    _state = State::Idle;
    _person = {};
    _slot = {};
    // The slot of this very frame, unless a handler above destroyed it.
    EndDragCallback.Invoke(person.Get(), foundRef.Get());
    IdleCallback.Invoke();
}

void TownPersonDragger::GoIdle() {
    _state = State::Idle;
    _person = {};
    _slot = {};
    IdleCallback.Invoke();
}
