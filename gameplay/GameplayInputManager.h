#pragma once
// Turns the fingers on the gameplay screen into events about the level's
// slots and the camera: a press on a slot, its click, a long hold, the abort
// of a press, a one-finger pan and a two-finger pinch. It decides nothing
// about the game; the gameplay manager subscribes and acts. Touches are read
// only while input is on.
//
// A press clicks its slot only when its one finger lifts (an ended touch).
// Switching input off, a cancelled touch or fingers that vanish without
// lifting (a popup taking the finger, the window losing focus) abort it.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/core/Multicast.h"
#include "engine/input/Input.h"

class SlotMono;

class GameplayInputManager : public eng::Component {
public:
    // Template values.
    float _moveThreshold = 0.03f;
    float _holdWaitDuration = 0.5f;
    void Read(eng::JsonReader& r) {
        r.Read("_moveThreshold", _moveThreshold);
        r.Read("_holdWaitDuration", _holdWaitDuration);
    }

    eng::Multicast<SlotMono*> SlotPressActiveCallback;
    // The slot may be null: the aborted press had none.
    eng::Multicast<SlotMono*> SlotPressAbortCallback;
    eng::Multicast<SlotMono*> ClickSlotCallback;
    eng::Multicast<SlotMono*> HoldSlotCallback;
    // No gesture raises it.
    eng::Multicast<SlotMono*> RecloseSlotCallback;
    // Finger movement in screen pixels since the last pan step.
    eng::Multicast<eng::Vec2> PanCallback;
    // Pinch change in screen pixels, positive when the fingers move together.
    eng::Multicast<float> ZoomCallback;

    // Switching off ends an active press with an abort.
    void SetInputEnabled(bool value);
    bool IsInputEnabled() const { return _isInputEnabled; }
    bool IsSingleInputActive() const { return _inputPos.has_value(); }
    // Raises the abort for the pressed slot (or none) and forgets it; the press stays.
    void AbortPressedSlot();
    // An entry point for a zoom control.
    void HandleInput2(float delta) { ZoomCallback.Invoke(delta); }

    // The slot alone under the point: none where anything else is hit too.
    static SlotMono* GetSlotAt(eng::Vec2 screen);
    // Something other than a slot is under the point.
    static bool IsOverOtherInterface(eng::Vec2 screen);

protected:
    void Update() override;
    void OnDisable() override;

private:
    enum class StopReason { Released, Interrupted };
    void BeginPress(eng::Vec2 p);
    void MovePress(eng::Vec2 p);
    void StopPress(StopReason reason);
    void PinchStep(const eng::Touch& a, const eng::Touch& b);
    SlotMono* PressedSlot() const;

    bool _isInputEnabled = false;
    std::optional<eng::Vec2> _inputPos;
    bool _isMoveThresholdExceeded = false;
    eng::Ref<SlotMono> _pressedSlotMono;
    float _holdTick = 0;
};
