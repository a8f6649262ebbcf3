/*
 * Turns raw pointer and key events and scripted gestures into one touch list and key state per
 * frame. The raw calls only append to pending_; nothing a reader sees changes until Update runs.
 * Update ages the previous frame's state, steps the front gesture, which feeds its events through
 * the same raw calls, then hands the pending events to Deliver in order. Deliver applies an event
 * or defers it to the next frame when its finger or key has already changed phase. Last, the
 * pointer flags are worked out by comparing the touches before and after delivery.
 */
#include "engine/input/InputSource.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"

namespace eng {

namespace {

constexpr const char* kSystemName = "InputSource";
// Slack for float time sums, so a 0.5 s hold is 0.5 s of frames and not one short.
constexpr double kTimeSlack = 1e-6;

bool Finite(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

} // namespace

InputSource::InputSource(Engine& engine) : engine_(engine) {
    // The callback captures this, so the destructor must remove the system under the same name
    // before the object is gone.
    engine_.AddSystem(SystemStage::PreUpdate, 0, kSystemName, [this] { Update(); });
}

InputSource::~InputSource() { engine_.RemoveSystem(kSystemName); }

// ---- raw events ----

void InputSource::Push(Event e) {
    bool key = e.kind == EventKind::KeyDown || e.kind == EventKind::KeyUp;
    // Key events carry no position, so they skip the check. A NaN or infinity let through would
    // stay in the touch's position and delta sums.
    if (!key && !Finite(e.pos)) {
        Log::Warning("[InputSource] pointer " + std::to_string(e.id) + ": position is not a number, event dropped");
        return;
    }
    pending_.push_back(e);
}

void InputSource::PointerDown(int id, Vec2 p) { Push({EventKind::Down, id, p}); }
void InputSource::PointerMove(int id, Vec2 p) { Push({EventKind::Move, id, p}); }
void InputSource::PointerUp(int id, Vec2 p) { Push({EventKind::Up, id, p}); }
void InputSource::PointerUp(int id) { Push({EventKind::UpHere, id, {}}); }
void InputSource::PointerCancel(int id) { Push({EventKind::Cancel, id, {}}); }

void InputSource::KeyDown(Key key) {
    if (key == Key::None || key >= Key::Count) return;
    Push({EventKind::KeyDown, static_cast<int>(key), {}});
}

void InputSource::KeyUp(Key key) {
    if (key == Key::None || key >= Key::Count) return;
    Push({EventKind::KeyUp, static_cast<int>(key), {}});
}

void InputSource::ReleaseAll() {
    // The queue is emptied first, so that undelivered events are dropped while the cancels and
    // key-ups pushed below survive. Those take effect in the next Update. KeyUp only queues, so
    // keysHeld_ does not change while it is being looped over.
    pending_.clear();
    gestures_.clear();  // their fingers are cancelled with the rest
    for (auto& t : touches_)
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) PointerCancel(t.fingerId);
    for (int k : keysHeld_) KeyUp(static_cast<Key>(k));
}

Vec2 InputSource::WindowToScreen(Vec2 windowPos, Vec2 windowSize) {
    float sx = windowSize.x > 0 ? static_cast<float>(Screen::width()) / windowSize.x : 1.f;
    float sy = windowSize.y > 0 ? static_cast<float>(Screen::height()) / windowSize.y : 1.f;
    // Flips y before scaling, as the window counts from the top. With an 800x600 window and a
    // 1600x1200 screen, (100, 50) becomes (200, 1100). An empty window side falls back to a scale
    // of 1 rather than dividing by zero.
    return {windowPos.x * sx, (windowSize.y - windowPos.y) * sy};
}

// ---- gestures ----

std::vector<int> InputSource::FreeFingerIds(int count) const {
    // Ids in undelivered events count as taken too, or a gesture could share a finger with a raw
    // down still waiting. With 0 and 2 in use, a request for two gives 1 and 3.
    std::set<int> used;
    for (auto& t : touches_) used.insert(t.fingerId);
    for (auto& e : pending_)
        if (e.kind != EventKind::KeyDown && e.kind != EventKind::KeyUp) used.insert(e.id);
    std::vector<int> out;
    for (int id = 0; static_cast<int>(out.size()) < count; ++id)
        if (!used.count(id)) out.push_back(id);
    return out;
}

void InputSource::Queue(int fingers, std::function<GestureStep(std::vector<int>)> make) {
    // Finger ids are picked when the gesture starts, from the ones free then.
    Gesture g;
    // The wrapper builds the real step on its first call and keeps it in inner for later frames.
    // Only the front gesture is ever stepped, so front() is this one, and the ids stored there are
    // what CancelGestures uses.
    g.step = std::make_shared<GestureStep>([fingers, make = std::move(make), inner = GestureStep{}](InputSource& src, int frame,
                                                                       double elapsed) mutable {
        if (!inner) {
            auto ids = src.FreeFingerIds(fingers);
            src.gestures_.front().fingers = ids;
            inner = make(ids);
        }
        return inner(src, frame, elapsed);
    });
    gestures_.push_back(std::move(g));
}

void InputSource::Tap(Vec2 p) { Hold(p, 0); }

void InputSource::Hold(Vec2 p, double seconds) {
    if (!Finite(p)) {
        Log::Warning("[InputSource] hold: position is not a number, gesture dropped");
        return;
    }
    // With 0.0 as the first argument, max also turns a NaN duration into 0.
    seconds = std::max(0.0, seconds);
    Queue(1, [p, seconds](std::vector<int> ids) -> GestureStep {
        int id = ids[0];
        return [p, seconds, id](InputSource& src, int frame, double elapsed) {
            if (frame == 0) {
                src.PointerDown(id, p);
                return false;
            }
            // Zero seconds lifts in frame 1, which is what makes a tap. Otherwise the finger lifts
            // in the first frame past the duration: 0.5 s at 0.1 s a frame is still held in frame
            // 5 and goes up in frame 6.
            if (elapsed <= seconds + kTimeSlack && seconds > 0) return false;
            src.PointerUp(id, p);
            return true;
        };
    });
}

void InputSource::Drag(std::vector<Vec2> path, double seconds) {
    if (path.empty() || !std::all_of(path.begin(), path.end(), Finite)) {
        Log::Warning("[InputSource] drag: the path is empty or holds a point that is not a number, gesture dropped");
        return;
    }
    seconds = std::max(0.0, seconds);
    Queue(1, [path = std::move(path), seconds](std::vector<int> ids) -> GestureStep {
        int id = ids[0];
        return [path, seconds, id, atEnd = false](InputSource& src, int frame, double elapsed) mutable {
            if (frame == 0) {
                src.PointerDown(id, path.front());
                // A single point with no duration has nowhere to go, so the next frame lifts it.
                atEnd = path.size() == 1 && seconds <= 0;
                return false;
            }
            if (atEnd) {
                src.PointerUp(id, path.back());
                return true;
            }
            size_t segments = path.size() - 1;
            // Progress from 0 to 1, by time or, without a duration, by frame. Three points in 0 s
            // make two segments: frame 1 gives 0.5 and lands on the middle point, frame 2 reaches
            // the last, and frame 3 lifts. The max avoids dividing by zero for a single point.
            double f = seconds > 0 ? std::min(1.0, elapsed / seconds + kTimeSlack)
                                   : std::min(1.0, static_cast<double>(frame) / std::max<size_t>(segments, 1));
            if (f >= 1.0) {
                atEnd = true;
                src.PointerMove(id, path.back());
                return false;
            }
            // Must come before the segments - 1 below, which would wrap around at zero.
            if (segments == 0) return false;  // one point held still
            // The whole part of s picks the segment and the rest is the way along it. With two
            // segments, f = 0.75 gives s = 1.5, halfway from path[1] to path[2]. The min keeps i +
            // 1 inside the path.
            double s = f * static_cast<double>(segments);
            size_t i = std::min(static_cast<size_t>(s), segments - 1);
            src.PointerMove(id, Vec2::Lerp(path[i], path[i + 1], static_cast<float>(s - static_cast<double>(i))));
            return false;
        };
    });
}

void InputSource::Pinch(Vec2 center, float startDistance, float delta, double seconds) {
    if (!Finite(center) || !std::isfinite(startDistance) || !std::isfinite(delta)) {
        Log::Warning("[InputSource] pinch: a value is not a number, gesture dropped");
        return;
    }
    seconds = std::max(0.0, seconds);
    startDistance = std::max(0.f, startDistance);
    Queue(2, [=](std::vector<int> ids) -> GestureStep {
        // Each finger sits half the distance from the center: 40 apart around x = 100 puts them at
        // 80 and 120.
        auto place = [center](float distance, float side) { return center + Vec2{side * distance / 2, 0}; };
        return [=, atEnd = false](InputSource& src, int frame, double elapsed) mutable {
            // Closing further than the start distance stops at zero, so the fingers meet and do
            // not cross. From 100 with a delta of -150, halfway is 25 apart and the end is 0.
            float end = std::max(0.f, startDistance + delta);
            if (frame == 0) {
                src.PointerDown(ids[0], place(startDistance, -1));
                src.PointerDown(ids[1], place(startDistance, 1));
                return false;
            }
            if (atEnd) {
                src.PointerUp(ids[0], place(end, -1));
                src.PointerUp(ids[1], place(end, 1));
                return true;
            }
            // Without a duration the fingers jump to the end distance in frame 1 and lift in frame
            // 2.
            double f = seconds > 0 ? std::min(1.0, elapsed / seconds + kTimeSlack) : 1.0;
            atEnd = f >= 1.0;
            float d = std::max(0.f, startDistance + delta * static_cast<float>(f));
            src.PointerMove(ids[0], place(d, -1));
            src.PointerMove(ids[1], place(d, 1));
            return false;
        };
    });
}

void InputSource::PressKey(Key key) {
    if (key == Key::None || key >= Key::Count) return;
    // Needs no finger, but still takes its turn in the queue, so it waits for the gestures before
    // it.
    Queue(0, [key](std::vector<int>) -> GestureStep {
        return [key](InputSource& src, int frame, double) {
            if (frame == 0) {
                src.KeyDown(key);
                return false;
            }
            src.KeyUp(key);
            return true;
        };
    });
}

// Looks only at the queues: a finger or key held down by raw events does not make the source busy.
bool InputSource::IsIdle() const { return gestures_.empty() && pending_.empty(); }

void InputSource::CancelGestures() {
    // Only the front gesture can have started, and its finger ids are empty until its first step.
    // Fingers that have already lifted are skipped, as a cancel for them would only log a warning.
    if (!gestures_.empty() && gestures_.front().started)
        for (int id : gestures_.front().fingers)
            if (Touch* t = FindTouch(id); t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled)
                PointerCancel(id);
    gestures_.clear();
}

void InputSource::StepGesture() {
    if (gestures_.empty()) return;
    Gesture& g = gestures_.front();
    // Time is added from the second step on, so frame 0 sees an elapsed time of 0 whatever the
    // length of that frame.
    if (g.started) g.elapsed += engine_.GetTime().unscaledDeltaTime;
    g.started = true;
    auto step = g.step;  // the step may touch the queue
    bool done = (*step)(*this, g.frame, g.elapsed);
    // The step may have emptied the queue, which would leave g dangling, so the front is looked up
    // again. A finished gesture is popped without stepping the next, which therefore starts in the
    // next Update.
    if (gestures_.empty()) return;
    ++gestures_.front().frame;
    if (done) gestures_.pop_front();
}

// ---- the frame ----

Touch* InputSource::FindTouch(int id) {
    for (auto& t : touches_)
        if (t.fingerId == id) return &t;
    return nullptr;
}

void InputSource::Update() {
    // Taken before delivery, to compare with heldNow below.
    bool heldBefore = std::any_of(touches_.begin(), touches_.end(), [](const Touch& t) {
        return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    });
    // Ended and cancelled touches stay in the list for the one frame in which readers see that
    // phase, and go here.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    keysDown_.clear();
    keysUp_.clear();

    // A gesture that started in an earlier frame steps before new ones may start.
    StepGesture();

    // Taken after StepGesture, so a gesture's events arrive in the frame it makes them. Moving the
    // list out lets Push append to pending_ without disturbing the loop.
    std::vector<Event> events = std::move(pending_);
    pending_.clear();
    std::vector<Event> deferred;
    std::set<int> changedFingers, changedKeys, deferredFingers, deferredKeys;
    for (auto& e : events) Deliver(e, changedFingers, changedKeys, deferred, deferredFingers, deferredKeys);
    // Events that arrived while delivering (none today) keep their order after the deferred ones.
    deferred.insert(deferred.end(), pending_.begin(), pending_.end());
    pending_ = std::move(deferred);

    bool heldNow = std::any_of(touches_.begin(), touches_.end(), [](const Touch& t) {
        return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    });
    bool began = std::any_of(touches_.begin(), touches_.end(), [](const Touch& t) {
        return t.phase == TouchPhase::Began;
    });
    // The flags follow the fingers as a group. If one finger lifts while another lands in the same
    // frame, something was held before and after, so neither down nor up is reported.
    pointerDown_ = !heldBefore && began;
    pointerHeld_ = heldNow;
    pointerUp_ = heldBefore && !heldNow;
    // New touches are appended and erase_if keeps the order, so the front is the oldest finger.
    // With no touches the last position stays.
    if (!touches_.empty()) pointerPos_ = touches_.front().position;
}

void InputSource::Deliver(const Event& e, std::set<int>& changedFingers, std::set<int>& changedKeys,
                          std::vector<Event>& deferred, std::set<int>& deferredFingers, std::set<int>& deferredKeys) {
    bool key = e.kind == EventKind::KeyDown || e.kind == EventKind::KeyUp;
    if (key) {
        // Once a key has changed, its later events wait, in order. Down, up, down in one frame
        // plays out over three frames.
        if (changedKeys.count(e.id) || deferredKeys.count(e.id)) {
            deferred.push_back(e);
            deferredKeys.insert(e.id);
            return;
        }
        if (e.kind == EventKind::KeyDown) {
            if (keysHeld_.insert(e.id).second) {  // a repeat of a held key is no new press
                keysDown_.insert(e.id);
                changedKeys.insert(e.id);
            }
        } else if (keysHeld_.erase(e.id)) {
            // erase tells whether the key was held, so an up without a down has no effect.
            keysUp_.insert(e.id);
            changedKeys.insert(e.id);
        }
        return;
    }

    // Moves wait as well: for down, move, up in one frame, this frame shows Began, and the next
    // applies the move and then the up, ending as Ended with the whole delta.
    if (changedFingers.count(e.id) || deferredFingers.count(e.id)) {
        deferred.push_back(e);
        deferredFingers.insert(e.id);
        return;
    }
    Touch* t = FindTouch(e.id);
    auto moveTo = [](Touch& touch, Vec2 p) {
        // Adds up, so several moves in a frame give their total: 0 to 3 to 5 is a delta of 5.
        touch.deltaPosition += p - touch.position;
        touch.position = p;
    };
    switch (e.kind) {
    case EventKind::Down:
        if (t) {
            Log::Warning("[InputSource] pointer " + std::to_string(e.id) + " went down while already down; taken as a move");
            moveTo(*t, e.pos);
            if (t->deltaPosition != Vec2{}) t->phase = TouchPhase::Moved;
            return;
        }
        touches_.push_back({e.id, e.pos, {}, TouchPhase::Began});
        changedFingers.insert(e.id);
        return;
    case EventKind::Move:
        if (!t) {
            if (touches_.empty()) pointerPos_ = e.pos;  // hover
            return;
        }
        moveTo(*t, e.pos);
        // Cannot overwrite Began, because the moves of a finger that landed this frame are
        // deferred above. Moves do not mark the finger as changed, so any number of them fit in
        // one frame.
        if (t->deltaPosition != Vec2{}) t->phase = TouchPhase::Moved;
        return;
    case EventKind::Up:
    case EventKind::UpHere:
    case EventKind::Cancel:
        if (!t) {
            Log::Warning("[InputSource] pointer " + std::to_string(e.id) + " went up but was not down; ignored");
            return;
        }
        // Only Up carries a position; the other two leave the touch where it last was.
        if (e.kind == EventKind::Up) moveTo(*t, e.pos);
        t->phase = e.kind == EventKind::Cancel ? TouchPhase::Canceled : TouchPhase::Ended;
        changedFingers.insert(e.id);
        return;
    default:
        return;
    }
}

// Deferral keeps a key out of keysDown_ and keysUp_ in the same frame. KeyHeld is already true in
// the frame of the press and already false in that of the release.
bool InputSource::KeyWentDown(Key key) const { return keysDown_.count(static_cast<int>(key)) != 0; }
bool InputSource::KeyHeld(Key key) const { return keysHeld_.count(static_cast<int>(key)) != 0; }
bool InputSource::KeyWentUp(Key key) const { return keysUp_.count(static_cast<int>(key)) != 0; }

} // namespace eng
