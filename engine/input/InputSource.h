#pragma once
// The engine's one source of fingers and keys. The window loop feeds raw
// pointer and key events; tests and the automation driver queue scripted
// gestures. Once a frame, in the PreUpdate stage, both become the touch list
// and key state that Input reads.
//
// A finger or key changes phase at most once a frame: a down and up that
// arrive between the same two frames show as down in one frame and up in the
// next, so no tap is lost to a slow frame.
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace eng {

class InputSource final : public EngineService {
public:
    explicit InputSource(Engine& engine);
    ~InputSource() override;

    // Raw events, positions in screen pixels from the bottom-left corner. A
    // move of a finger that is not down is a hover and only moves mousePosition.
    void PointerDown(int id, Vec2 screenPos);
    void PointerMove(int id, Vec2 screenPos);
    void PointerUp(int id, Vec2 screenPos);
    void PointerUp(int id);  // where the finger last was
    void PointerCancel(int id);
    void KeyDown(Key key);
    void KeyUp(Key key);
    // Focus lost: fingers down are cancelled and held keys released.
    void ReleaseAll();

    // Scripted gestures run one after another, each starting in the frame
    // after the previous one ended; times are unscaled seconds.
    // Down in the next frame, up in the one after.
    void Tap(Vec2 screenPos);
    // Down, then still until `seconds` have passed, then up.
    void Hold(Vec2 screenPos, double seconds);
    // Down at the first point, the following points reached at evenly spaced
    // times over `seconds` (one point a frame when 0), up at the last. A
    // repeated point keeps the finger still for its share of the time.
    void Drag(std::vector<Vec2> path, double seconds);
    // Two fingers on a horizontal line through `center`, `startDistance`
    // apart, moving to `startDistance + delta` (positive: apart) over `seconds`.
    void Pinch(Vec2 center, float startDistance, float delta, double seconds);
    // Down in the next frame, up in the one after.
    void PressKey(Key key);
    // Nothing queued, running, or waiting to be delivered.
    bool IsIdle() const;
    // Drops queued gestures; fingers of a running one are cancelled.
    void CancelGestures();

    // A window position (origin top-left, window pixels) as a screen position,
    // scaled to Screen's size when the window is drawn larger or smaller.
    static Vec2 WindowToScreen(Vec2 windowPos, Vec2 windowSize);

    // ---- this frame, as Input reads it ----
    const std::vector<Touch>& Touches() const { return touches_; }
    bool PointerWentDown() const { return pointerDown_; }
    bool PointerHeld() const { return pointerHeld_; }
    bool PointerWentUp() const { return pointerUp_; }
    Vec2 PointerPosition() const { return pointerPos_; }
    bool KeyWentDown(Key key) const;
    bool KeyHeld(Key key) const;
    bool KeyWentUp(Key key) const;
    bool AnyKeyWentDown() const { return !keysDown_.empty(); }

    // The PreUpdate step; the engine runs it once a frame.
    void Update();

private:
    enum class EventKind { Down, Move, Up, UpHere, Cancel, KeyDown, KeyUp };
    struct Event {
        EventKind kind;
        int id = 0;  // finger id, or the key
        Vec2 pos;
    };
    // One frame of a gesture; returns true when the gesture has ended.
    using GestureStep = std::function<bool(InputSource&, int frame, double elapsed)>;
    struct Gesture {
        std::shared_ptr<GestureStep> step;  // shared: steps keep state between frames
        std::vector<int> fingers;  // held when cancelled
        int frame = 0;
        double elapsed = 0;
        bool started = false;
    };

    void Push(Event e);
    void Queue(int fingers, std::function<GestureStep(std::vector<int>)> make);
    std::vector<int> FreeFingerIds(int count) const;
    void StepGesture();
    void Deliver(const Event& e, std::set<int>& changedFingers, std::set<int>& changedKeys,
                 std::vector<Event>& deferred, std::set<int>& deferredFingers, std::set<int>& deferredKeys);
    Touch* FindTouch(int id);

    Engine& engine_;
    std::vector<Touch> touches_;
    std::vector<Event> pending_;
    std::deque<Gesture> gestures_;
    std::set<int> keysHeld_, keysDown_, keysUp_;
    bool pointerDown_ = false, pointerHeld_ = false, pointerUp_ = false;
    Vec2 pointerPos_;
};

} // namespace eng
