// Touches through the engine's input source on the gameplay scene: what the
// input manager raises, and what play does with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "GameplayFixture.h"

using namespace eng;
using gameplaytest::GameplayTest;
using gameplaytest::kSmallGrid;

namespace {

// Turns the input manager's callbacks into a list of words, so that a test can compare both which
// events came and in what order.
class GameplayInputTest : public GameplayTest {
protected:
    // Must follow Play, since it attaches to the input manager of the current gm. A new Play
    // builds a new manager, which needs its own call.
    void Record() {
        GameplayInputManager* in = gm->_inputManager.Get();
        in->SlotPressActiveCallback.Add(in, [this](SlotMono* s) { events.push_back("press " + Id(s)); });
        in->SlotPressAbortCallback.Add(in, [this](SlotMono* s) { events.push_back("abort " + Id(s)); });
        in->ClickSlotCallback.Add(in, [this](SlotMono* s) { events.push_back("click " + Id(s)); });
        in->HoldSlotCallback.Add(in, [this](SlotMono* s) { events.push_back("hold " + Id(s)); });
        in->PanCallback.Add(in, [this](Vec2 d) { pan = pan + d; ++pans; });
        in->ZoomCallback.Add(in, [this](float d) { zoom += d; });
    }
    static std::string Id(SlotMono* s) { return s ? s->SlotId() : "none"; }
    int Count(const std::string& e) const { return static_cast<int>(std::count(events.begin(), events.end(), e)); }

    std::vector<std::string> events;
    // Pan and zoom changes are summed over frames, as one gesture arrives in many small steps. A
    // test with two gestures must reset the sum between them.
    Vec2 pan;
    int pans = 0;
    float zoom = 0;
};

// The whole list is compared, so a stray hold or abort would fail as well. S0-0 is innocent and
// play starts in opening mode, so the click opens it.
TEST_F(GameplayInputTest, ATapUnderTheThresholdsClicksAndOpens) {
    Play(1, Template("Grid", kSmallGrid));
    Record();
    Tap("S0-0");
    EXPECT_EQ(events, (std::vector<std::string>{"press S0-0", "click S0-0"}));
    EXPECT_EQ(Slot("S0-0")->SlotState(), SlotState::Opened);
}

TEST_F(GameplayInputTest, AMovePastThreeHundredthsOfTheScreenPansWithoutClicking) {
    Play(1, Template("Grid", kSmallGrid));
    Record();
    Vec3 before = Cam()->transform().position();
    Vec2 from = ScreenOf("S0-0");
    // 3% of a 1920-pixel height is 57.6 pixels; the drag goes 300 pixels up.
    Input().Drag({from, from + Vec2{0, 100}, from + Vec2{0, 200}, from + Vec2{0, 300}}, 0.3);
    // The first leg of 100 pixels already passes the threshold, so the press is aborted there. The
    // later legs must not abort it again, which is why the count is exactly one.
    Seconds(1);
    EXPECT_EQ(Count("press S0-0"), 1);
    EXPECT_EQ(Count("abort S0-0"), 1);
    EXPECT_EQ(Count("click S0-0"), 0);
    EXPECT_GT(pans, 0);
    // The bound is 200 rather than the full 300, which leaves room for movement made before the
    // pan was recognised.
    EXPECT_GT(pan.y, 200.f);
    EXPECT_LT(Cam()->transform().position().y, before.y) << "the level follows the finger up";
    EXPECT_EQ(Slot("S0-0")->SlotState(), SlotState::Closed);
}

TEST_F(GameplayInputTest, AHoldOnASlotRaisesTheHoldThenEndsThePress) {
    Play(1, Template("Grid", kSmallGrid));
    Record();
    Input().Hold(ScreenOf("S0-0"), 0.8);
    // Runs well past the 0.8 second hold, so the lift is covered too and a hold raised twice would
    // show in the count below.
    Seconds(1.5);
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(events.begin(), events.begin() + 3),
              (std::vector<std::string>{"press S0-0", "hold S0-0", "abort S0-0"}));
    EXPECT_EQ(Count("hold S0-0"), 1);
}

// A positive change enlarges the orthographic size, which shows more of the level. The second
// pinch is compared with the size the first one left, not with the starting size.
TEST_F(GameplayInputTest, APinchApartZoomsInAndTogetherZoomsOut) {
    Play(1, Template("Grid", kSmallGrid));
    Record();
    float size = Cam()->orthographicSize;
    Input().Pinch({540, 960}, 270, -200, 0.4);
    Seconds(1);
    EXPECT_GT(zoom, 150.f) << "fingers moving together give positive changes";
    EXPECT_GT(Cam()->orthographicSize, size);
    EXPECT_LE(Cam()->orthographicSize, gm->_camManager->_maxOrthoSize);
    float out = Cam()->orthographicSize;
    // The sum still holds the first pinch, about +200, which would cancel the second one's -200.
    zoom = 0;
    Input().Pinch({540, 960}, 270, 200, 0.4);
    Seconds(1);
    EXPECT_LT(zoom, -150.f);
    EXPECT_LT(Cam()->orthographicSize, out);
}

// A press that did not end with its finger lifting is no tap.
TEST_F(GameplayInputTest, APressCutShortAbortsInsteadOfClicking) {
    struct Case {
        const char* name;
        std::function<void()> cut;
    };
    // The cuts read gm when they run, not when the table is built, so each acts on the content its
    // own round has just started.
    const std::vector<Case> cases = {
        {"input switched off", [this] { gm->_inputManager->SetInputEnabled(false); }},
        {"focus lost", [this] { Input().ReleaseAll(); }},
        {"finger cancelled", [this] { Input().PointerCancel(7); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Play(1, Template("Grid", kSmallGrid));
        Record();
        Input().PointerDown(7, ScreenOf("S0-0"));
        Frames(3);
        c.cut();
        Frames(3);
        // The lift is still sent after the cut, because a late lift is what could wrongly turn the
        // press into a click.
        Input().PointerUp(7);
        Frames(3);
        EXPECT_EQ(Count("click S0-0"), 0);
        EXPECT_EQ(Count("abort S0-0"), 1);
        EXPECT_EQ(Slot("S0-0")->SlotState(), SlotState::Closed);
        events.clear();
        // A frame is run after the destroy so the old content is gone before the next round builds
        // its own; two input managers would both read the same finger.
        Destroy(&gm->gameObject());
        Frames(1);
    }
}

// Only the two starting frames have run here, so the tap lands during the intro. Four frames are
// enough for its press and lift to be read if input were on.
TEST_F(GameplayInputTest, NoTouchIsReadBeforeTheIntroEnds) {
    Play(1, Template("Grid", kSmallGrid), false);
    Record();
    Input().Tap(ScreenOf("S0-0"));
    Frames(4);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(gm->_inputManager->IsInputEnabled());
    Seconds(4);
    EXPECT_TRUE(gm->_inputManager->IsInputEnabled());
}

} // namespace
