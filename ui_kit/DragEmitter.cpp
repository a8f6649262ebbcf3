/*
 * Turns a press, hold and release of the first mouse button into drag callbacks, at most one per
 * frame. Switching emission off silences the callbacks, but the drag state is still tracked.
 */
#include "ui_kit/DragEmitter.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

using namespace eng;

bool DragEmitter::PointerOverUi() const {
    auto* events = Engine::Current().FindService<EventSystem>();
    return events && events->IsPointerOverGameObject();
}

void DragEmitter::Update() {
    Camera* camera = _inputCamera.Get() ? _inputCamera.Get() : Camera::main();
    if (!camera) return;
    Vec2 pointer = Input::mousePosition();
    Vec3 q = camera->ScreenToWorldPoint({pointer.x, pointer.y, _cameraDepth});
    if (!_isDragging) {
        if (Input::GetMouseButtonDown(0) && (!_isCheckUI || !PointerOverUi())) {
            _isDragging = true;
            _dragLastPosition = q;
            if (_isEmit) DragStartCallback.Invoke(q);
        }
        return;
    }
    if (Input::GetMouseButton(0)) {
        if (_isCheckUI && PointerOverUi()) return;
        // Distance is measured from the last accepted point, so slow moves add up: with a
        // threshold of 1, steps of 0.4 in one direction pass on the third, at 1.2.
        if (Vec3::Distance(_dragLastPosition, q) >= _dragDistanceThreshold) {
            Vec3 previous = _dragLastPosition;
            _dragLastPosition = q;
            if (_isEmit) DraggingCallback.Invoke(previous, q);
        }
        return;
    }
    _isDragging = false;
    if (_isEmit) DragEndCallback.Invoke(q);
}
