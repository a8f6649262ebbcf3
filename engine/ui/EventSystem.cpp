#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiSystem.h"

namespace eng {

namespace {
constexpr const char* kSystemName = "ui.events";

bool Before(const RaycastResult& a, const RaycastResult& b) {
    BaseRaycaster *ma = a.module.Get(), *mb = b.module.Get();
    if (ma != mb && ma && mb) {
        int sa = ma->sortOrderPriority(), sb = mb->sortOrderPriority();
        if (sa != sb) return sa > sb;
        int ra = ma->renderOrderPriority(), rb = mb->renderOrderPriority();
        if (ra != rb) return ra > rb;
    }
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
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

EventSystem::~EventSystem() { engine_.RemoveSystem(kSystemName); }

void EventSystem::AddRaycaster(BaseRaycaster* r) {
    for (auto& x : raycasters_)
        if (x.Get() == r) return;
    raycasters_.emplace_back(r);
}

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
        try {
            r->Raycast(screen, results);
        } catch (...) {
            Log::Error(std::string("[EventSystem] raycaster on ") + r->name() + " failed: " + DescribeCurrentException());
        }
    }
    for (size_t i = 0; i < results.size(); ++i) results[i].index = static_cast<int>(i);
    std::sort(results.begin(), results.end(), Before);
    return results;
}

RaycastResult EventSystem::RaycastFirst(Vec2 screen) const {
    auto all = RaycastAll(screen);
    return all.empty() ? RaycastResult{} : all.front();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    for (auto& [id, d] : pointers_) {
        if (pointerId != -1 && id != pointerId) continue;
        const RaycastResult& r = d.pointerCurrentRaycast;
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
    return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    if (selected_.Get() == go) return;
    if (GameObject* old = selected_.Get()) ExecuteEvents::Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    selected_ = go;
    if (go) ExecuteEvents::Execute<ISelectHandler>(go, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::ProcessPointer(int pointerId, Vec2 screen, TouchPhase phase) {
    bool began = phase == TouchPhase::Began;
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) {
        // A finger we never saw go down: treat its first sighting as the press.
        if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) return;
        began = true;
    } else if (began) {
        // Down again without an up: end the old press first.
        Release(it->second, true);
        pointers_.erase(it);
    }
    PointerEventData& d = pointers_[pointerId];
    d.pointerId = pointerId;
    d.delta = began ? Vec2{} : screen - d.position;
    d.position = screen;
    d.pointerCurrentRaycast = RaycastFirst(screen);
    if (began) {
        Press(d);
        return;
    }
    switch (phase) {
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            Drag(d);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled: {
            Release(d, phase == TouchPhase::Canceled);
            pointers_.erase(pointerId);
            break;
        }
        case TouchPhase::Began: break;
    }
}

void EventSystem::Press(PointerEventData& d) {
    GameObject* over = d.pointerCurrentRaycast.gameObject.Get();
    d.eligibleForClick = true;
    d.dragging = false;
    d.useDragThreshold = true;
    d.used = false;
    d.pressPosition = d.position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;

    GameObject* selectTarget = ExecuteEvents::GetEventHandler<ISelectHandler>(over);
    if (selectTarget != selected_.Get()) SetSelectedGameObject(nullptr);

    GameObject* pressed =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    d.pointerPress = pressed;
    d.rawPointerPress = over;
    d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    if (GameObject* drag = d.pointerDrag.Get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void EventSystem::Drag(PointerEventData& d) {
    GameObject* drag = d.pointerDrag.Get();
    if (!drag) return;
    if (!d.dragging) {
        bool far = Vec2::Distance(d.pressPosition, d.position) >= pixelDragThreshold;
        if (d.useDragThreshold && !far) return;
        if (d.delta == Vec2{} && !far) return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        d.dragging = true;
    }
    if (GameObject* pressed = d.pointerPress.Get(); pressed && pressed != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        d.eligibleForClick = false;
        d.pointerPress.Reset();
        d.rawPointerPress.Reset();
    }
    if (d.delta == Vec2{}) return;
    if (GameObject* target = d.pointerDrag.Get())
        ExecuteEvents::Execute<IDragHandler>(target, [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::Release(PointerEventData& d, bool cancelled) {
    GameObject* over = d.pointerCurrentRaycast.gameObject.Get();
    if (GameObject* pressed = d.pointerPress.Get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        GameObject* clickTarget = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        if (!cancelled && d.eligibleForClick && clickTarget == d.pointerPress.Get() && clickTarget) {
            ++d.clickCount;
            ExecuteEvents::Execute<IPointerClickHandler>(clickTarget, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
        }
    }
    if (GameObject* drag = d.pointerDrag.Get(); drag && d.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    d.eligibleForClick = false;
    d.dragging = false;
    d.pointerPress.Reset();
    d.rawPointerPress.Reset();
    d.pointerDrag.Reset();
}

void EventSystem::CancelAll() {
    auto ids = std::vector<int>{};
    for (auto& [id, d] : pointers_) ids.push_back(id);
    for (int id : ids) {
        auto it = pointers_.find(id);
        if (it == pointers_.end()) continue;
        Release(it->second, true);
        pointers_.erase(id);
    }
    inputFingers_.clear();
}

void EventSystem::Process() {
    std::vector<int> seen;
    int n = Input::touchCount();
    for (int i = 0; i < n; ++i) {
        Touch t = Input::GetTouch(i);
        if (t.fingerId < 0) continue;
        seen.push_back(t.fingerId);
        ProcessPointer(t.fingerId, t.position, t.phase);
    }
    // A finger that left the list without an end was lost: cancel it.
    for (int id : inputFingers_)
        if (std::find(seen.begin(), seen.end(), id) == seen.end() && pointers_.count(id)) {
            Release(pointers_[id], true);
            pointers_.erase(id);
        }
    inputFingers_ = std::move(seen);
}

} // namespace eng
