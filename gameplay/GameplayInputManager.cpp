/*
 * Polls the touches once per frame and carries a single press through begin, move and stop. A set
 * _inputPos marks an active press; the pressed slot, the hold time and the pan flag belong to that
 * press and are reset with it. A press ends as a click, a hold, a pan or an abort, while two
 * fingers end it and feed the pinch. Callbacks may re-enter this class, so state is mostly cleared
 * before they are raised.
 */
#include "gameplay/GameplayInputManager.h"

#include <cmath>

#include "core/GameConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "level/SlotMono.h"

void GameplayInputManager::SetInputEnabled(bool value) {
    _isInputEnabled = value;
    if (!value && _inputPos) StopPress(StopReason::Interrupted);
}

// The slot is forgotten before the callback, so a handler that calls back in finds none. _inputPos
// stays set, which lets the same finger go on to pan.
void GameplayInputManager::AbortPressedSlot() {
    SlotMono* slot = PressedSlot();
    _pressedSlotMono = nullptr;
    SlotPressAbortCallback.Invoke(slot);
}

SlotMono* GameplayInputManager::PressedSlot() const { return _pressedSlotMono.Get(); }

SlotMono* GameplayInputManager::GetSlotAt(eng::Vec2 screen) {
    // Every hit must be the same card (its picture, its texts and itself);
    // anything else under the finger takes the touch.
    SlotMono* found = nullptr;
    for (const auto& hit : eng::EventSystem::Current().RaycastAll(screen)) {
        eng::GameObject* go = hit.gameObject.Get();
        // Hits whose object is already gone are skipped and do not block the touch.
        if (!go) continue;
        SlotMono* slot = SlotMono::GetFromRaycast(go);
        if (!slot || !slot->gameObject().CompareTag(GameConstants::TagSlot)) return nullptr;
        if (found && found != slot) return nullptr;
        found = slot;
    }
    return found;
}

bool GameplayInputManager::IsOverOtherInterface(eng::Vec2 screen) {
    for (const auto& hit : eng::EventSystem::Current().RaycastAll(screen)) {
        eng::GameObject* go = hit.gameObject.Get();
        if (!go) continue;
        // A card's own pictures and texts are the card: the slot above them counts.
        SlotMono* slot = SlotMono::GetFromRaycast(go);
        if (!slot || !slot->gameObject().CompareTag(GameConstants::TagSlot)) return true;
    }
    return false;
}

void GameplayInputManager::Update() {
    if (!_isInputEnabled) return;
    int count = eng::Input::touchCount();
    if (count == 1) {
        eng::Touch t = eng::Input::GetTouch(0);
        if (_inputPos) {
            switch (t.phase) {
            case eng::TouchPhase::Moved:
            case eng::TouchPhase::Stationary: MovePress(t.position); break;
            case eng::TouchPhase::Ended: StopPress(StopReason::Released); break;
            case eng::TouchPhase::Canceled: StopPress(StopReason::Interrupted); break;
            case eng::TouchPhase::Began: break;
            }
        } else if (t.phase == eng::TouchPhase::Began || t.phase == eng::TouchPhase::Moved ||
                   t.phase == eng::TouchPhase::Stationary) {
            // A moved or resting finger also starts a press, so a finger left over from a pinch,
            // or already down when input was switched on, works without a new touch.
            BeginPress(t.position);
        }
    } else if (_inputPos) {
        StopPress(StopReason::Interrupted);
    }
    // The flag is tested again because a handler of the abort just above may have switched input
    // off.
    if (count == 2 && _isInputEnabled) PinchStep(eng::Input::GetTouch(0), eng::Input::GetTouch(1));
}

void GameplayInputManager::OnDisable() {
    if (_inputPos) StopPress(StopReason::Interrupted);
}

void GameplayInputManager::BeginPress(eng::Vec2 p) {
    _inputPos = p;
    _isMoveThresholdExceeded = false;
    _holdTick = 0;
    SlotMono* slot = GetSlotAt(p);
    // Stored before the callback so that a handler calling AbortPressedSlot finds this slot.
    _pressedSlotMono = slot;
    if (slot) SlotPressActiveCallback.Invoke(slot);
}

void GameplayInputManager::MovePress(eng::Vec2 p) {
    // Over other interface neither the pan nor the hold time advances. _inputPos keeps its value,
    // so the next pan step covers the skipped distance.
    if (IsOverOtherInterface(p)) return;
    if (_isMoveThresholdExceeded) {
        eng::Vec2 delta = p - *_inputPos;
        _inputPos = p;
        PanCallback.Invoke(delta);
        return;
    }
    if (SlotMono* slot = PressedSlot()) {
        _holdTick += eng::Time::deltaTime();
        if (_holdTick >= _holdWaitDuration) {
            HoldSlotCallback.Invoke(slot);
            // The slot is read again because a hold handler may have dropped it. Clearing it
            // before StopPress prevents a second abort.
            SlotPressAbortCallback.Invoke(PressedSlot());
            _pressedSlotMono = nullptr;
            StopPress(StopReason::Interrupted);
            return;
        }
    }
    if (!_inputPos) return;  // a handler switched input off
    // Each axis is measured as a share of the screen, with at least 1 as divisor. With a threshold
    // of 0.03, a sideways move on a 1000 pixel wide screen becomes a pan at 30 pixels.
    float w = static_cast<float>(std::max(1, eng::Screen::width()));
    float h = static_cast<float>(std::max(1, eng::Screen::height()));
    float dx = (p.x - _inputPos->x) / w, dy = (p.y - _inputPos->y) / h;
    if (std::sqrt(dx * dx + dy * dy) >= _moveThreshold) {
        _isMoveThresholdExceeded = true;
        // The anchor moves here so the pan starts from zero instead of jumping by the threshold
        // distance.
        _inputPos = p;
        AbortPressedSlot();
    }
}

// The press is copied and cleared before any callback, so a handler that switches input off does
// not stop the same press twice.
void GameplayInputManager::StopPress(StopReason reason) {
    SlotMono* slot = PressedSlot();
    bool pan = _isMoveThresholdExceeded;
    _pressedSlotMono = nullptr;
    _inputPos.reset();
    _isMoveThresholdExceeded = false;
    if (!slot) return;
    if (pan || reason == StopReason::Interrupted || eng::Input::touchCount() > 1) {
        SlotPressAbortCallback.Invoke(slot);
    } else {
        ClickSlotCallback.Invoke(slot);
    }
}

// Rebuilds last frame's finger positions from the deltas. Fingers that were 200 pixels apart and
// are now 180 apart give +20. The abort is raised on each step, mostly with a null slot, so
// subscribers must accept null.
void GameplayInputManager::PinchStep(const eng::Touch& a, const eng::Touch& b) {
    eng::Vec2 pa = a.position - a.deltaPosition, pb = b.position - b.deltaPosition;
    float previous = (pa - pb).Length();
    float current = (a.position - b.position).Length();
    ZoomCallback.Invoke(previous - current);
    AbortPressedSlot();
}
