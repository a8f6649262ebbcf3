#pragma once
// Turns fingers into interface events. Once a frame, in the PreUpdate stage
// right after the input source (order 100; input runs at 0), it reads the
// touch list of eng::Input and feeds each touch to ProcessPointer, which tests
// may also call directly. For each pointer:
//   press:   raycast; pointer-down goes up the tree from the topmost hit;
//            the object taking it (or, without one, the nearest click
//            handler) becomes the pressed object, the nearest drag handler
//            the drag target;
//   move:    past the drag threshold the drag begins; a pressed object that
//            is not the drag target gets pointer-up and loses the press;
//   release: pointer-up to the pressed object, then a click when the click
//            handler above the object now under the finger is that same
//            object; drags end;
//   cancel:  like release, without the click.
// Handlers may do anything, CancelAll included: each gets a copy of the
// pointer's data, and the pointer is looked up again after every call. A
// pointer CancelAll ends sends nothing more until its finger lifts.
#include <map>
#include <set>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEventData.h"

namespace eng {

class BaseRaycaster;

class EventSystem final : public EngineService {
public:
    explicit EventSystem(Engine& engine);
    ~EventSystem() override;
    static EventSystem& Current() { return Engine::Current().GetService<EventSystem>(); }

    void AddRaycaster(BaseRaycaster* r);
    void RemoveRaycaster(BaseRaycaster* r);
    std::vector<BaseRaycaster*> Raycasters() const;

    // Every hit of every enabled raycaster at `screen`, topmost first:
    // overlay canvases by sorting order above the rest, then sorting order,
    // then draw order within a raycaster, then distance.
    std::vector<RaycastResult> RaycastAll(Vec2 screen) const;
    // The topmost hit, invalid when nothing is there.
    RaycastResult RaycastFirst(Vec2 screen) const;

    // Whether the pointer (any pointer when -1) is down over an interface element.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // Whether an interface element is at `screen` now.
    bool IsScreenPointOverGameObject(Vec2 screen) const;

    void ProcessPointer(int pointerId, Vec2 screen, TouchPhase phase);
    // The per-frame step: the touches of Input.
    void Process();
    // Ends every pointer without clicks (focus lost).
    void CancelAll();
    const PointerEventData* GetPointer(int pointerId) const;

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* go);

    // Pixels a finger must move before a drag begins.
    float pixelDragThreshold = 10;
    // Off: the per-frame step leaves pointers to direct calls.
    bool readInput = true;

private:
    struct Pointer {
        PointerEventData data;
        unsigned press = 0;  // tells this press from a later one of the same finger
    };
    // The data of the press `press` of pointer `id`, null once it ended.
    PointerEventData* Live(int id, unsigned press);
    template <class H>
    PointerEventData* Send(int id, unsigned press, GameObject* target, PointerEventData& e,
                           void (H::*handler)(PointerEventData&));
    void Press(int id, unsigned press);
    void Drag(int id, unsigned press);
    void End(int id, bool cancelled);

    Engine& engine_;
    std::vector<Ref<BaseRaycaster>> raycasters_;
    std::map<int, Pointer> pointers_;
    unsigned presses_ = 0;
    unsigned cancels_ = 0;           // CancelAll calls so far
    std::set<int> cancelled_;        // ended by CancelAll, finger still down
    std::vector<int> inputFingers_;  // pointers fed from Input last frame
    Ref<GameObject> selected_;
};

} // namespace eng
