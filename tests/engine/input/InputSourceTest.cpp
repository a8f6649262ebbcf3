/*
 * Checks how raw pointer and key events, and scripted gestures, become the per-frame state that
 * game code reads. A test feeds events to the InputSource service, calls Frames to run a frame,
 * then reads touches, mouse buttons and keys through the static Input calls. Events take effect
 * only when a frame runs, and those that would hide a phase or a key press within one frame are
 * held over to the next. The last two tests cover plain conversions: window to screen positions,
 * and codes or names to keys.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputSource.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

class InputTest : public testsupport::EngineTest {
protected:
    InputSource& Src() { return engine->GetService<InputSource>(); }
    // Returns a value, so it cannot use ASSERT. With no touch down the check fails but the test
    // goes on with the placeholder touch that GetTouch returns, whose finger id is -1.
    Touch Only() {
        EXPECT_EQ(Input::touchCount(), 1);
        return Input::GetTouch(0);
    }
};

// One row is one frame: the events fed before it, then the touch and the state of mouse button 0
// expected after it.
struct PointerFrame {
    std::string what;
    std::function<void(InputSource&)> feed;
    int count;
    TouchPhase phase;
    Vec2 pos, delta;
    bool down, held, up;
};

TEST_F(InputTest, RawPointerEventsBecomePhasesFrameByFrame) {
    // The rows form one continuous gesture, so each depends on the position left by the one
    // before. In the row with two moves the finger goes from y 10 through 20 to 30, and the frame
    // reports the whole delta of 20. Button 0 follows the finger, and on the last row it is
    // already released while the touch is still listed as ended.
    const std::vector<PointerFrame> frames = {
        {"down", [](InputSource& s) { s.PointerDown(0, {10, 10}); }, 1, TouchPhase::Began, {10, 10}, {0, 0}, true, true, false},
        {"move", [](InputSource& s) { s.PointerMove(0, {15, 10}); }, 1, TouchPhase::Moved, {15, 10}, {5, 0}, false, true, false},
        {"no event", [](InputSource&) {}, 1, TouchPhase::Stationary, {15, 10}, {0, 0}, false, true, false},
        {"move to the same place", [](InputSource& s) { s.PointerMove(0, {15, 10}); }, 1, TouchPhase::Stationary, {15, 10}, {0, 0}, false, true, false},
        {"two moves add up", [](InputSource& s) { s.PointerMove(0, {15, 20}); s.PointerMove(0, {15, 30}); }, 1, TouchPhase::Moved, {15, 30}, {0, 20}, false, true, false},
        {"up elsewhere", [](InputSource& s) { s.PointerUp(0, {16, 30}); }, 1, TouchPhase::Ended, {16, 30}, {1, 0}, false, false, true},
    };
    for (auto& f : frames) {
        f.feed(Src());
        Frames(1);
        SCOPED_TRACE(f.what);
        ASSERT_EQ(Input::touchCount(), f.count);
        Touch t = Input::GetTouch(0);
        EXPECT_EQ(t.fingerId, 0);
        EXPECT_EQ(t.phase, f.phase);
        EXPECT_EQ(t.position, f.pos);
        EXPECT_EQ(t.deltaPosition, f.delta);
        EXPECT_EQ(Input::GetMouseButtonDown(0), f.down);
        EXPECT_EQ(Input::GetMouseButton(0), f.held);
        EXPECT_EQ(Input::GetMouseButtonUp(0), f.up);
        EXPECT_FALSE(Input::GetMouseButton(1));
    }
    // The ended touch is listed for a single frame, but the pointer keeps its last position.
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), (Vec2{16, 30}));
}

TEST_F(InputTest, EventsOfOneFrameForOneFingerAreSpreadOverFrames) {
    // Three events arrive before any frame has run. Reporting them together would lose either the
    // Began or the Ended phase, so they take two frames.
    Src().PointerDown(3, {1, 1});
    Src().PointerMove(3, {4, 5});
    Src().PointerUp(3);
    // The move waits with the up for the next frame, where the touch ends where it moved to.
    struct Expect {
        TouchPhase phase;
        Vec2 pos, delta;
    };
    // The first frame keeps the position of the down, (1, 1), untouched by the move. The second
    // ends at (4, 5), with the delta (3, 4) measured from there.
    for (auto& e : {Expect{TouchPhase::Began, {1, 1}, {0, 0}}, Expect{TouchPhase::Ended, {4, 5}, {3, 4}}}) {
        Frames(1);
        Touch t = Only();
        EXPECT_EQ(t.phase, e.phase);
        EXPECT_EQ(t.position, e.pos);
        EXPECT_EQ(t.deltaPosition, e.delta);
    }
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(Src().IsIdle());
}

TEST_F(InputTest, ComponentsSeeTheFrameInputInUpdate) {
    struct Reader : Component {
        std::vector<bool> downs;
        // The list starts with true only if input is advanced before the components update;
        // otherwise the press would show up one update late.
        void Update() override { downs.push_back(Input::GetMouseButtonDown(0)); }
    };
    auto* r = GameObject::Create("reader")->AddComponent<Reader>();
    Src().Tap({5, 5});
    Frames(3);
    EXPECT_EQ(r->downs, (std::vector<bool>{true, false, false}));
}

TEST_F(InputTest, TapIsDownThenUpOnSuccessiveFramesAndGesturesQueue) {
    // Both taps are queued before any frame runs. They must play one after the other, two frames
    // each, so the fifth frame is empty.
    Src().Tap({100, 200});
    Src().Tap({300, 400});
    struct Expect {
        int count;
        TouchPhase phase;
        Vec2 pos;
        bool down, up;
    };
    const std::vector<Expect> frames = {
        {1, TouchPhase::Began, {100, 200}, true, false},
        {1, TouchPhase::Ended, {100, 200}, false, true},
        {1, TouchPhase::Began, {300, 400}, true, false},
        {1, TouchPhase::Ended, {300, 400}, false, true},
        {0, TouchPhase::Canceled, {}, false, false},
    };
    for (size_t i = 0; i < frames.size(); ++i) {
        Frames(1);
        SCOPED_TRACE("frame " + std::to_string(i));
        ASSERT_EQ(Input::touchCount(), frames[i].count);
        // With no touch expected, the phase and position in the row are fillers and are not
        // compared.
        if (frames[i].count) {
            EXPECT_EQ(Input::GetTouch(0).phase, frames[i].phase);
            EXPECT_EQ(Input::GetTouch(0).position, frames[i].pos);
        }
        EXPECT_EQ(Input::GetMouseButtonDown(0), frames[i].down);
        EXPECT_EQ(Input::GetMouseButtonUp(0), frames[i].up);
    }
    EXPECT_TRUE(Src().IsIdle());
}

TEST_F(InputTest, HoldStaysStillForItsFullTime) {
    Src().Hold({50, 50}, 0.5);
    Frames(1);
    ASSERT_EQ(Only().phase, TouchPhase::Began);
    double still = 0;
    int frames = 0;
    // The limit of 100 frames only ends the loop if the touch never does; a hold of 0.5 s needs
    // about 30.
    while (Input::touchCount() == 1 && Input::GetTouch(0).phase != TouchPhase::Ended && frames < 100) {
        Frames(1);
        ++frames;
        // Adds up only the frames in which the finger rests, so the down and up frames do not
        // count towards the hold.
        if (Input::touchCount() == 1 && Input::GetTouch(0).phase == TouchPhase::Stationary) still += Time::deltaTime();
    }
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // The hold may be short only by float rounding, and may run over by less than one frame.
    EXPECT_GE(still, 0.5 - 1e-4);
    EXPECT_LT(still, 0.5 + 1.0 / 60);
}

TEST_F(InputTest, DragPathGivesEveryPhaseAndEndsAtItsLastPoint) {
    // The repeated point keeps the finger still for a third of the time.
    Src().Drag({{0, 0}, {90, 0}, {90, 0}, {90, 90}}, 0.3);
    std::vector<TouchPhase> phases;
    Vec2 sum;
    // The drag takes 0.3 s, about 18 frames, so 40 is ample and only guards against a gesture that
    // never ends.
    for (int i = 0; i < 40 && !(phases.size() && phases.back() == TouchPhase::Ended); ++i) {
        Frames(1);
        Touch t = Only();
        // Records a phase only when it changes, which shrinks each run of equal frames to one
        // entry and makes the result independent of the frame count.
        if (phases.empty() || phases.back() != t.phase) phases.push_back(t.phase);
        sum += t.deltaPosition;
    }
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Stationary,
                                               TouchPhase::Moved, TouchPhase::Ended}));
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{90, 90}));
    // The deltas have to add up to the way from (0, 0) to (90, 90); a frame that lost or repeated
    // part of a move would show here.
    EXPECT_NEAR(sum.x, 90, 1e-3);
    EXPECT_NEAR(sum.y, 90, 1e-3);
}

TEST_F(InputTest, PinchMovesTwoFingersApartOrTogether) {
    struct Case {
        float start, delta;
    };
    // The first pinch opens from 200 to 300, the second closes from 300 to 150.
    for (Case c : {Case{200, 100}, Case{300, -150}}) {
        SCOPED_TRACE(c.delta);
        Src().Pinch({500, 500}, c.start, c.delta, 0.2);
        Frames(1);
        ASSERT_EQ(Input::touchCount(), 2);
        EXPECT_TRUE(Input::GetMouseButtonDown(0));
        auto distance = [] { return Vec2::Distance(Input::GetTouch(0).position, Input::GetTouch(1).position); };
        EXPECT_FLOAT_EQ(distance(), c.start);
        EXPECT_NE(Input::GetTouch(0).fingerId, Input::GetTouch(1).fingerId);
        // Holds the distance of the frame before, which the loop compares with the new one and
        // then replaces.
        float last = distance();
        for (int guard = 0; guard < 100 && Input::GetTouch(0).phase != TouchPhase::Ended; ++guard) {
            Frames(1);
            ASSERT_EQ(Input::touchCount(), 2);
            float d = distance();
            // The distance may stay the same for a frame but must never turn back.
            EXPECT_TRUE(c.delta > 0 ? d >= last : d <= last);
            // The pinch step of the gameplay input reads the previous distance from the deltas.
            Touch a = Input::GetTouch(0), b = Input::GetTouch(1);
            EXPECT_NEAR(Vec2::Distance(a.position - a.deltaPosition, b.position - b.deltaPosition), last, 1e-3);
            last = d;
        }
        EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
        EXPECT_NEAR(last, c.start + c.delta, 1e-3);
        EXPECT_TRUE(Input::GetMouseButtonUp(0));
        // Clears the two ended touches, so the next case starts with its own fingers only.
        Frames(1);
    }
}

TEST_F(InputTest, KeysGoDownAreHeldAndGoUp) {
    struct Frame {
        std::function<void(InputSource&)> feed;
        bool down, held, up;
    };
    // The rows run in sequence on one key. A down and an up fed together spread over two frames:
    // the first shows down and held, the second shows up. Without that a quick press would never
    // be seen as held. PressKey gives the same two frames.
    const std::vector<Frame> frames = {
        {[](InputSource& s) { s.KeyDown(Key::LeftAlt); }, true, true, false},
        {[](InputSource&) {}, false, true, false},
        {[](InputSource& s) { s.KeyDown(Key::LeftAlt); }, false, true, false},  // auto-repeat
        {[](InputSource& s) { s.KeyUp(Key::LeftAlt); }, false, false, true},
        {[](InputSource&) {}, false, false, false},
        {[](InputSource& s) { s.KeyDown(Key::LeftAlt); s.KeyUp(Key::LeftAlt); }, true, true, false},
        {[](InputSource&) {}, false, false, true},
        {[](InputSource& s) { s.PressKey(Key::LeftAlt); }, true, true, false},
        {[](InputSource&) {}, false, false, true},
    };
    for (size_t i = 0; i < frames.size(); ++i) {
        frames[i].feed(Src());
        Frames(1);
        SCOPED_TRACE("frame " + std::to_string(i));
        EXPECT_EQ(Input::GetKeyDown(Key::LeftAlt), frames[i].down);
        EXPECT_EQ(Input::GetKey(Key::LeftAlt), frames[i].held);
        EXPECT_EQ(Input::GetKeyUp(Key::LeftAlt), frames[i].up);
        EXPECT_FALSE(Input::GetKey(Key::Space));
    }
}

TEST_F(InputTest, BadEventsAreLoggedAndIgnored) {
    LogCapture log;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Four bad calls, one log line each: an up for a finger that is not down, a NaN position, an
    // empty path and a NaN distance.
    Src().PointerUp(7, {1, 1});
    Src().PointerDown(1, {nan, 0});
    Src().Drag({}, 1);
    Src().Pinch({0, 0}, nan, 10, 1);
    Frames(2);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(log.Count("[InputSource]"), 4);
    // An index with no touch gives a placeholder with finger id -1 and a warning, not a failure,
    // so callers should check touchCount first.
    EXPECT_EQ(Input::GetTouch(0).fingerId, -1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Input] GetTouch(0): no such touch"));

    Src().PointerDown(2, {0, 0});
    Frames(1);
    // Starting a new touch here would give two Began phases with no end between them, so the
    // finger is reported as moved to (5, 0).
    Src().PointerDown(2, {5, 0});  // a lost up: the finger just moves on
    Frames(1);
    Touch t = Only();
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    EXPECT_EQ(t.position, (Vec2{5, 0}));
}

TEST_F(InputTest, HoverMovesOnlyThePointerPosition) {
    // No down came before this move, so it is hovering: no touch and no button, only a new pointer
    // position.
    Src().PointerMove(0, {40, 60});
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), (Vec2{40, 60}));
}

TEST_F(InputTest, ReleaseAllCancelsFingersAndReleasesKeys) {
    Src().PointerDown(0, {1, 2});
    Src().KeyDown(Key::Space);
    // The scripted finger is separate from finger 0, which makes two touches. At 1 s the drag is
    // still under way when ReleaseAll is called.
    Src().Drag({{0, 0}, {10, 10}}, 1);
    Frames(2);
    ASSERT_EQ(Input::touchCount(), 2);
    Src().ReleaseAll();
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    // Fingers end as canceled, not ended, so game code can tell an interruption from a real
    // release. The mouse button and the key still report a normal up.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetKeyUp(Key::Space));
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    // Idle here means that the rest of the drag was dropped as well, not just its finger.
    EXPECT_TRUE(Src().IsIdle());
}

TEST_F(InputTest, WindowPositionsBecomeScreenPositions) {
    Screen::SetSize(1080, 1920);
    struct Case {
        Vec2 window, size, screen;
    };
    // Window y grows downwards and screen y upwards, so y is flipped, and both axes are scaled to
    // the screen size. In the half-size window (270, 480) becomes x 270 x 2 = 540 and y (960 -
    // 480) x 2 = 960.
    const std::vector<Case> cases = {
        {{0, 0}, {1080, 1920}, {0, 1920}},
        {{100, 1920}, {1080, 1920}, {100, 0}},
        {{270, 480}, {540, 960}, {540, 960}},  // a half-size window
    };
    for (auto& c : cases) EXPECT_EQ(InputSource::WindowToScreen(c.window, c.size), c.screen);
}

TEST(KeyNames, NamesAndCharacterCodesMapToKeys) {
    struct Case {
        int code;
        std::optional<Key> key;
    };
    // Letters map to the same key in either case, and a character without a key gives no value.
    const std::vector<Case> codes = {{'a', Key::A}, {'Z', Key::Z}, {'7', Key::Alpha7}, {' ', Key::Space},
                                     {13, Key::Return}, {27, Key::Escape}, {8, Key::Backspace}, {'#', std::nullopt}};
    for (auto& c : codes) EXPECT_EQ(KeyFromCharCode(c.code), c.key) << c.code;
    // Tests the ends of each range, where an off-by-one would show: letters 4 to 29, then digits
    // from 30, with zero after nine at 39. 3 and 227 lie just outside mapped codes and must give
    // nothing.
    const std::vector<Case> usages = {{4, Key::A}, {29, Key::Z}, {30, Key::Alpha1}, {38, Key::Alpha9},
                                      {39, Key::Alpha0}, {44, Key::Space}, {58, Key::F1}, {69, Key::F12},
                                      {80, Key::LeftArrow}, {226, Key::LeftAlt}, {230, Key::RightAlt},
                                      {3, std::nullopt}, {227, std::nullopt}};
    for (auto& c : usages) EXPECT_EQ(KeyFromHidUsage(c.code), c.key) << c.code;
    // Turns each key into its name and back, so a key added without a unique name fails here.
    for (int k = 1; k < static_cast<int>(Key::Count); ++k)
        EXPECT_EQ(KeyFromName(KeyName(static_cast<Key>(k))), static_cast<Key>(k)) << KeyName(static_cast<Key>(k));
    EXPECT_EQ(KeyFromName("NoSuchKey"), Key::None);
}

} // namespace
