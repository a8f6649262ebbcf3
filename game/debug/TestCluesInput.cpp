/*
 * Turns polled touches and arrow keys into slot, pan and zoom callbacks. Update follows the first
 * touch through its phases: the start records the slot and time, movement past the threshold turns
 * the press into a pan, and the release chooses between click and abort. Ending a press goes
 * through EndPress in each of these cases, and also when a second finger lands or the input is
 * disabled.
 */
#include "game/debug/TestCluesInput.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransformUtility.h"

namespace QORTest {

void TestCluesInput::SetInputEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) EndPress(false);
}

SlotMono* TestCluesInput::SlotAt(eng::Vec2 screen) const {
    if (!_level) return nullptr;
    for (SlotMono* s : _level->Slots())
        if (!s->IsEmptySlot() && s->gameObject().activeInHierarchy() &&
            eng::RectTransformUtility::RectangleContainsScreenPoint(s->rectTransform(), screen))
            return s;
    return nullptr;
}

void TestCluesInput::EndPress(bool click) {
    eng::Ref<SlotMono> slot = pressed_;
    // Cleared before the callback runs, so a listener that disables the input and lands here again
    // finds no press to end twice.
    pressed_ = nullptr;
    if (!slot) return;
    if (click)
        SlotClickCallback.Invoke(slot.Get());
    else
        SlotPressAbortCallback.Invoke(slot.Get());
}

void TestCluesInput::Update() {
    if (!enabled_) return;
    if (eng::Input::GetKeyDown(eng::Key::UpArrow)) ZoomCallback.Invoke(-100);
    if (eng::Input::GetKeyDown(eng::Key::DownArrow)) ZoomCallback.Invoke(100);

    const int count = eng::Input::touchCount();
    if (count >= 2) {
        // A second finger ends any press; the fingers' spread zooms.
        EndPress(false);
        // Marks the gesture as a drag, so a finger left over after the pinch can pan but not hold
        // a slot.
        dragging_ = true;
        eng::Vec2 a = eng::Input::GetTouch(0).position, b = eng::Input::GetTouch(1).position;
        const float spread = std::hypot(a.x - b.x, a.y - b.y);
        // A negative lastPinch_ means no spread is known yet, so the first two-finger frame only
        // sets the base. Spreading from 200 to 260 pixels then sends -60, the same sign as the up
        // arrow.
        if (lastPinch_ >= 0 && spread != lastPinch_) ZoomCallback.Invoke(lastPinch_ - spread);
        lastPinch_ = spread;
        return;
    }
    lastPinch_ = -1;
    if (count == 0) {
        down_ = false;
        return;
    }
    const eng::Touch t = eng::Input::GetTouch(0);
    const float now = static_cast<float>(eng::Time::time());
    switch (t.phase) {
    case eng::TouchPhase::Began:
        down_ = true;
        dragging_ = false;
        held_ = false;
        downTime_ = now;
        downPos_ = lastPos_ = t.position;
        pressed_ = SlotAt(t.position);
        if (pressed_) SlotPressActiveCallback.Invoke(pressed_.Get());
        break;
    case eng::TouchPhase::Moved:
    case eng::TouchPhase::Stationary: {
        if (!down_) break;
        // With the default threshold of 16, a move of (12, 10) is about 15.6 pixels and stays a
        // press, while (12, 11) is about 16.3 and becomes a pan.
        if (!dragging_ && std::hypot(t.position.x - downPos_.x, t.position.y - downPos_.y) > _dragThreshold) {
            dragging_ = true;
            EndPress(false);
        }
        if (dragging_) {
            eng::Vec2 delta{t.position.x - lastPos_.x, t.position.y - lastPos_.y};
            if (delta.x != 0 || delta.y != 0) PanCallback.Invoke(delta);
        } else if (!held_ && pressed_ && now - downTime_ >= _holdDuration) {
            // Set first so that one touch holds once. The slot is copied because EndPress clears
            // pressed_; listeners get the abort before the hold, and the later release finds no
            // press to click.
            held_ = true;
            eng::Ref<SlotMono> slot = pressed_;
            EndPress(false);
            if (slot) SlotHoldCallback.Invoke(slot.Get());
        }
        // Updated before the drag starts too, so the first pan step covers one frame's movement
        // and not the whole way from the touch point.
        lastPos_ = t.position;
        break;
    }
    case eng::TouchPhase::Ended:
        if (down_ && pressed_ && SlotAt(t.position) == pressed_.Get())
            EndPress(true);
        else
            EndPress(false);
        down_ = false;
        break;
    case eng::TouchPhase::Canceled:
        EndPress(false);
        down_ = false;
        break;
    }
}

} // namespace QORTest
