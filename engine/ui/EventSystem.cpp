/*
 * Registers a per-frame step that turns touches into handler calls, and keeps one record for each
 * pointer that is down. A touch goes through ProcessPointer, which raycasts once and hands over to
 * Press, Drag or End. Handlers can call back in and end records, so Press and Drag look theirs up
 * again by id and press number after a call, and stop on null. End instead moves the record out of
 * the map and works on its own copy. The cancel counter and the set of cancelled ids carry a
 * CancelAll across these calls.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiSystem.h"

namespace eng {

namespace {
constexpr const char* kSystemName = "ui.events";

// Priorities decide only between two different live raycasters: an overlay canvas of order 0 beats
// the INT_MIN of any other canvas, whatever the hits' own sorting orders. The index comes last
// because std::sort is not stable and equal hits would otherwise swap freely.
bool Before(const RaycastResult& a, const RaycastResult& b) {
    BaseRaycaster *ma = a.module.Get(), *mb = b.module.Get();
    if (ma != mb && ma && mb) {
        int sa = ma->sortOrderPriority(), sb = mb->sortOrderPriority();
        if (sa != sb) return sa > sb;
        int ra = ma->renderOrderPriority(), rb = mb->renderOrderPriority();
        if (ra != rb) return ra > rb;
    }
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    // GraphicRaycaster restarts its depth count on each raycast, so depths of two raycasters say
    // nothing about each other.
    if (ma == mb && a.depth != b.depth) return a.depth > b.depth;
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.index < b.index;
}
} // namespace

EventSystem::EventSystem(Engine& engine) : engine_(engine) {
    engine_.AddSystem(SystemStage::PreUpdate, 100, kSystemName, [this] {
        if (readInput) Process();
    });
}

// The step captures this, so it has to be gone before the object is.
EventSystem::~EventSystem() { engine_.RemoveSystem(kSystemName); }

void EventSystem::AddRaycaster(BaseRaycaster* r) {
    for (auto& x : raycasters_)
        if (x.Get() == r) return;
    raycasters_.emplace_back(r);
}

// The sweep also drops references that have gone null.
void EventSystem::RemoveRaycaster(BaseRaycaster* r) {
    std::erase_if(raycasters_, [&](const Ref<BaseRaycaster>& x) { return !x || x.Get() == r; });
}

std::vector<BaseRaycaster*> EventSystem::Raycasters() const {
    std::vector<BaseRaycaster*> out;
    for (auto& r : raycasters_)
        if (BaseRaycaster* p = r.Get(); p && p->isActiveAndEnabled()) out.push_back(p);
    return out;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 screen) const {
    if (auto* ui = engine_.FindService<UiSystem>()) ui->UpdateCanvases();
    std::vector<RaycastResult> results;
    for (BaseRaycaster* r : Raycasters()) {
        // One failing raycaster is logged and the others still run; hits it had already added stay
        // in the list.
        try {
            r->Raycast(screen, results);
        } catch (...) {
            Log::Error(std::string("[EventSystem] raycaster on ") + r->name() + " failed: " + DescribeCurrentException());
        }
    }
    // Numbered after all raycasters have reported, so a full tie goes to the raycaster added
    // first.
    for (size_t i = 0; i < results.size(); ++i) results[i].index = static_cast<int>(i);
    std::sort(results.begin(), results.end(), Before);
    return results;
}

RaycastResult EventSystem::RaycastFirst(Vec2 screen) const {
    auto all = RaycastAll(screen);
    return all.empty() ? RaycastResult{} : all.front();
}

// Answers from the hit stored when the pointer was last processed, without a new raycast. A
// pointer that is up has no record and gives false.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    for (auto& [id, p] : pointers_) {
        if (pointerId != -1 && id != pointerId) continue;
        const RaycastResult& r = p.data.pointerCurrentRaycast;
        if (r.isValid() && r.module && r.module.Get()->hitsInterface()) return true;
    }
    return false;
}

bool EventSystem::IsScreenPointOverGameObject(Vec2 screen) const {
    for (auto& r : RaycastAll(screen))
        if (r.module && r.module.Get()->hitsInterface()) return true;
    return false;
}

const PointerEventData* EventSystem::GetPointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second.data;
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    if (selected_.Get() == go) return;
    Ref<GameObject> old = selected_, next = go;
    // Stored before any handler runs, so a nested call sees the new selection. If A's deselect
    // handler picks C while B is being selected, the comparison below fails and B gets no
    // OnSelect.
    selected_ = next;
    if (old) ExecuteEvents::Execute<IDeselectHandler>(old.Get(), [](IDeselectHandler& h) { h.OnDeselect(); });
    // A deselect handler may have selected something else; that choice stands.
    if (next && selected_ == next)
        ExecuteEvents::Execute<ISelectHandler>(next.Get(), [](ISelectHandler& h) { h.OnSelect(); });
}

// The id alone is not enough: if press 7 of finger 0 ends inside a handler and press 8 begins,
// Live(0, 7) is null although finger 0 has a record.
PointerEventData* EventSystem::Live(int id, unsigned press) {
    auto it = pointers_.find(id);
    return it != pointers_.end() && it->second.press == press ? &it->second.data : nullptr;
}

// Hands `e` to the H handlers of `target` while the press lasts. What a
// handler may change for the rest of the press is copied back.
template <class H>
PointerEventData* EventSystem::Send(int id, unsigned press, GameObject* target, PointerEventData& e,
                                    void (H::*handler)(PointerEventData&)) {
    // Checked for each handler, since the first one on an object may end the press and the rest
    // must then hear nothing.
    ExecuteEvents::Execute<H>(target, [&](H& h) {
        if (Live(id, press)) (h.*handler)(e);
    });
    PointerEventData* d = Live(id, press);
    if (d) {
        d->useDragThreshold = e.useDragThreshold;
        d->used = e.used;
    }
    return d;
}

// A finger ended by CancelAll is ignored until its Ended or Canceled clears the mark; a new Began
// clears it too, in case the lift was never reported.
void EventSystem::ProcessPointer(int pointerId, Vec2 screen, TouchPhase phase) {
    bool began = phase == TouchPhase::Began;
    bool ends = phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
    if (began) {
        cancelled_.erase(pointerId);
    } else if (cancelled_.count(pointerId)) {
        if (ends) cancelled_.erase(pointerId);
        return;
    }
    if (!pointers_.count(pointerId)) {
        // A finger we never saw go down: treat its first sighting as the press.
        if (ends) return;
        began = true;
    } else if (began) {
        // Down again without an up: end the old press first.
        End(pointerId, true);
    }
    RaycastResult hit = RaycastFirst(screen);
    if (began) {
        Pointer& p = pointers_[pointerId];
        p = Pointer{};
        // The counter is shared by all fingers and goes up with each press, which is what lets
        // Live tell presses apart.
        p.press = ++presses_;
        p.data.pointerId = pointerId;
        p.data.position = screen;
        p.data.pointerCurrentRaycast = hit;
        Press(pointerId, p.press);
        return;
    }
    // Looked up only after the raycast, which runs other code that might have ended the pointer.
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return;
    PointerEventData& d = it->second.data;
    // Must come before the position is overwritten: from (100, 100) to (104, 103) gives (4, 3).
    d.delta = screen - d.position;
    d.position = screen;
    d.pointerCurrentRaycast = hit;
    if (ends)
        End(pointerId, phase == TouchPhase::Canceled);
    else
        Drag(pointerId, it->second.press);
}

// The press must be live on entry, as the first lookup is not checked.
void EventSystem::Press(int id, unsigned press) {
    PointerEventData* d = Live(id, press);
    d->eligibleForClick = true;
    d->dragging = false;
    d->useDragThreshold = true;
    d->used = false;
    d->pressPosition = d->position;
    d->pointerPressRaycast = d->pointerCurrentRaycast;
    Ref<GameObject> over = d->pointerCurrentRaycast.gameObject;

    // Pressing the selected object, or a child whose nearest select handler it is, keeps the
    // selection. Any other press clears it; selecting something new is left to the handlers.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(over.Get()) != selected_.Get()) {
        SetSelectedGameObject(nullptr);
        if (!(d = Live(id, press))) return;
    }

    // The press is taken before the handlers hear of it, so a cancel from
    // one of them ends it with a pointer-up.
    Ref<GameObject> down = ExecuteEvents::GetEventHandler<IPointerDownHandler>(over.Get());
    // The fallback lets an object with only a click handler be clicked, because End compares the
    // click target with pointerPress. It gets no pointer-down.
    d->pointerPress = down ? down.Get() : ExecuteEvents::GetEventHandler<IPointerClickHandler>(over.Get());
    d->rawPointerPress = over;
    d->pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over.Get());
    Ref<GameObject> drag = d->pointerDrag;
    if (down) {
        PointerEventData e = *d;
        if (!(d = Send(id, press, down.Get(), e, &IPointerDownHandler::OnPointerDown))) return;
    }
    if (drag) {
        PointerEventData e = *d;
        // A handler that turns useDragThreshold off here makes the drag begin with the first
        // movement.
        Send(id, press, drag.Get(), e, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    }
}

void EventSystem::Drag(int id, unsigned press) {
    PointerEventData* d = Live(id, press);
    Ref<GameObject> drag = d->pointerDrag;
    if (!drag) return;
    if (!d->dragging) {
        // Measured from where the press began, so slow steps add up: at a threshold of 10, a
        // finger 6 across and 8 down from its press is far enough.
        bool far = Vec2::Distance(d->pressPosition, d->position) >= pixelDragThreshold;
        if (d->useDragThreshold && !far) return;
        if (d->delta == Vec2{} && !far) return;
        // Copied before the flag is set, so OnBeginDrag still sees dragging as false while the
        // record already says true.
        PointerEventData e = *d;
        d->dragging = true;  // a cancel from the handler ends the drag too
        if (!(d = Send(id, press, drag.Get(), e, &IBeginDragHandler::OnBeginDrag))) return;
    }
    if (Ref<GameObject> pressed = d->pointerPress; pressed && pressed.Get() != drag.Get()) {
        // The handler's copy still names the pressed object, but the record is cleared before the
        // call, so an End from inside it sends no second pointer-up. An object that is both
        // pressed and dragged skips this and can still be clicked.
        PointerEventData e = *d;
        d->eligibleForClick = false;
        d->pointerPress.Reset();
        d->rawPointerPress.Reset();
        if (!(d = Send(id, press, pressed.Get(), e, &IPointerUpHandler::OnPointerUp))) return;
    }
    if (d->delta == Vec2{}) return;
    if (Ref<GameObject> target = d->pointerDrag) {
        PointerEventData e = *d;
        Send(id, press, target.Get(), e, &IDragHandler::OnDrag);
    }
}

void EventSystem::End(int id, bool cancelled) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    // Out of the map first: nothing a handler does can end it twice.
    PointerEventData d = std::move(it->second.data);
    pointers_.erase(it);
    // With the record out of the map, CancelAll cannot reach this press. A changed counter, say 3
    // at the start and 4 after the pointer-up handler, is how it stops the click.
    unsigned cancels = cancels_;
    auto clicks = [&] { return !cancelled && cancels == cancels_; };
    if (Ref<GameObject> pressed = d.pointerPress) {
        ExecuteEvents::Execute<IPointerUpHandler>(pressed.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        // Looked up after pointer-up, whose handler may have changed the tree. All handlers here
        // share d, so one that clears eligibleForClick also prevents the click.
        GameObject* over = d.pointerCurrentRaycast.gameObject.Get();
        GameObject* clickTarget = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        if (clicks() && d.eligibleForClick && clickTarget && clickTarget == d.pointerPress.Get()) {
            ++d.clickCount;
            ExecuteEvents::Execute<IPointerClickHandler>(clickTarget, [&](IPointerClickHandler& h) {
                if (clicks()) h.OnPointerClick(d);
            });
        }
    }
    // Sent on a cancel as well, but only for a drag that really began.
    if (Ref<GameObject> drag = d.pointerDrag; drag && d.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(drag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
}

void EventSystem::CancelAll() {
    // Raised first, so an End still running further up the call stack sees it.
    ++cancels_;
    std::vector<int> ids;
    for (auto& [id, p] : pointers_) ids.push_back(id);
    for (int id : ids) {
        if (!pointers_.count(id)) continue;
        // Marked before End, so a handler that feeds this finger back in is ignored. The ids were
        // copied because End erases from the map.
        cancelled_.insert(id);
        End(id, true);
    }
}

void EventSystem::Process() {
    std::vector<Touch> touches;
    for (int i = 0, n = Input::touchCount(); i < n; ++i)
        if (Touch t = Input::GetTouch(i); t.fingerId >= 0) touches.push_back(t);
    std::vector<int> seen;
    for (const Touch& t : touches) {
        // Recorded even when reading is off, so the next frame still knows which fingers came from
        // Input.
        seen.push_back(t.fingerId);
        // A handler may turn reading off: the rest is left to direct calls.
        if (readInput) ProcessPointer(t.fingerId, t.position, t.phase);
    }
    // A finger that left the list without an end was lost: cancel it.
    for (int id : inputFingers_)
        if (std::find(seen.begin(), seen.end(), id) == seen.end()) {
            // No end phase will come for this finger, so its mark must go here. Pointers fed only
            // by direct calls are not in this list and are left alone.
            cancelled_.erase(id);
            if (readInput) End(id, true);
        }
    inputFingers_ = std::move(seen);
}

} // namespace eng
