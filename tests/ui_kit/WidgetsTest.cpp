// The small animated widgets: fill bar times and divisors, the countdown
// groups, pulses, twitches, shakes, the shine and the docked button.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/ABTestManager.h"
#include "tests/ui_kit/KitFixture.h"
#include "ui_kit/ButtonShine.h"
#include "ui_kit/DockEdgeButton.h"
#include "ui_kit/FullLoadingView.h"
#include "ui_kit/HorizontalPosShaker.h"
#include "ui_kit/HorizontalSizeBarView.h"
#include "ui_kit/LocalPosShaker.h"
#include "ui_kit/ScaleTweener.h"
#include "ui_kit/Twitcher.h"

using namespace eng;
using kittest::Element;

namespace {

// Tests build their widgets by hand, set the public fields directly, and move time on with Frames
// and Seconds.
class WidgetsTest : public kittest::KitTest {
protected:
    // The fill starts at the empty width, so a new bar reads as 0. Speed is in bar lengths a
    // second, whatever the pixel width.
    HorizontalSizeBarView* MakeBar(float empty, float full, float speed = 1.2f) {
        GameObject* go = Element("LevelBar", canvas, {}, {600, 40});
        GameObject* fill = Element("Fill", go, {}, {empty, 40});
        auto* bar = go->AddComponent<HorizontalSizeBarView>();
        bar->_barRectTransform = fill->transformAs<RectTransform>();
        bar->_emptyBarX = empty;
        bar->_fullBarX = full;
        bar->_barFillSpeed = speed;
        return bar;
    }
    float Width(HorizontalSizeBarView* bar) { return bar->_barRectTransform->sizeDelta().x; }
};

TEST_F(WidgetsTest, BarFillTakesItsShareOfTheFullTime) {
    struct Case {
        float from, to;
        float seconds;  // |share| / 1.2 bar lengths a second
    };
    // A fill is timed by the share it still has to cover: 0.2 to 0.3 is 0.1 / 1.2 = 0.0833 s.
    // Emptying from 1 to 0 takes as long as filling, so the sign must drop out, and 0.5 to 0.5
    // takes no time.
    const std::vector<Case> cases = {{0, 0.5f, 0.4167f}, {0, 1, 0.8333f}, {0.2f, 0.3f, 0.0833f}, {0.5f, 0.5f, 0}, {1, 0, 0.8333f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        HorizontalSizeBarView* bar = MakeBar(20, 620);
        // The starting share has to be in place first, because the duration is measured from where
        // the bar stands.
        bar->ImmediateFill(c.from);
        Tween fill = bar->AnimateBarFill(c.to);
        EXPECT_NEAR(fill.Duration(), c.seconds, 0.001f);
        // One frame more than the duration, so that rounding to whole frames can't leave the fill
        // short; it also gives the zero-length case a frame to run.
        Seconds(c.seconds + 1.0 / 60);
        EXPECT_FLOAT_EQ(Width(bar), bar->PctToSize(c.to));
        Destroy(&bar->gameObject());
    }
}

// Two divisors can be zero here: full minus empty in SizeToPct, and the speed in AnimateBarFill.
TEST_F(WidgetsTest, BarDivisorsThatCanBeZeroGiveNumbers) {
    struct Case {
        const char* what;
        float empty, full, speed, width;
        float pct;
    };
    // The share is (width - empty) / (full - empty), held to 1 at the top: 300 of 200 gives 1, not
    // 1.5. On the reversed bar (50 - 200) / (0 - 200) = 0.75. A bar with no span is expected to
    // give 0 for either width.
    const std::vector<Case> cases = {
        {"full equals empty", 100, 100, 1.2f, 100, 0},
        {"full equals empty, wider", 100, 100, 1.2f, 180, 0},
        {"inside", 0, 200, 1.2f, 50, 0.25f},
        {"past full", 0, 200, 1.2f, 300, 1},
        {"reversed bar", 200, 0, 1.2f, 50, 0.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HorizontalSizeBarView* bar = MakeBar(c.empty, c.full, c.speed);
        float pct = bar->SizeToPct(c.width);
        EXPECT_FALSE(std::isnan(pct));
        EXPECT_FLOAT_EQ(pct, c.pct);
        Destroy(&bar->gameObject());
    }
    for (float speed : {0.f, -1.f}) {
        HorizontalSizeBarView* bar = MakeBar(0, 400, speed);
        Tween fill = bar->AnimateBarFill(0.5f);
        EXPECT_FLOAT_EQ(fill.Duration(), 0) << "no speed fills at once";
        // Even a fill of no duration is given a frame before its width is read: half of 400 is
        // 200.
        Frames(1);
        EXPECT_FLOAT_EQ(Width(bar), 200);
        Destroy(&bar->gameObject());
    }
    // No span and a normal speed: only a real number is asked of the duration, not a particular
    // value.
    HorizontalSizeBarView* flat = MakeBar(100, 100);
    Tween fill = flat->AnimateBarFill(0.7f);
    EXPECT_FALSE(std::isnan(fill.Duration()));
}

// In group "D" the plain calls leave the bar empty and AnimateBarFill hands back an inactive
// tween, while ImmediateFillR still sets the width. In group "A" the plain ImmediateFill works
// again, on the same bar.
TEST_F(WidgetsTest, CountdownGroupsMoveTheBarOnlyThroughTheRForms) {
    GameObject* ab = GameObject::Create("ABTestManager");
    auto* manager = ab->AddComponent<ABTestManager>();
    manager->testName = "D";
    HorizontalSizeBarView* bar = MakeBar(0, 400);
    bar->ImmediateFill(0.5f);
    EXPECT_FALSE(bar->AnimateBarFill(1).IsActive());
    // Longer than the 0.83 s a full fill takes at 1.2, so a fill that had started after all would
    // show in the width.
    Seconds(1);
    EXPECT_FLOAT_EQ(Width(bar), 0);
    bar->ImmediateFillR(0.25f);
    EXPECT_FLOAT_EQ(Width(bar), 100);
    manager->testName = "A";
    bar->ImmediateFill(0.5f);
    EXPECT_FLOAT_EQ(Width(bar), 200);
}

TEST_F(WidgetsTest, ScaleTweenerPulsesAndASecondStartChangesNothing) {
    GameObject* go = Element("PlayButton", canvas);
    auto* pulse = go->AddComponent<ScaleTweener>();
    // The pulse starts by itself within the first frame; no StartTween call is made before this
    // point.
    Frames(1);
    ASSERT_TRUE(pulse->IsTweening());
    Seconds(0.3);
    Vec3 mid = go->transform().localScale();
    EXPECT_GT(mid.x, 1);
    // The handle from the second start is kept, so that its going inactive after StopTween can be
    // checked below.
    Sequence again = pulse->StartTween();
    EXPECT_TRUE(again.IsActive());
    EXPECT_EQ(go->transform().localScale(), mid) << "not reset by the second start";
    // 0.5 s in all is the top of the pulse at 1.1; after another 0.5 s it is back at 1, and 0.25 s
    // later it is rising again.
    Seconds(0.2);
    EXPECT_NEAR(go->transform().localScale().x, 1.1f, 0.01f);
    Seconds(0.5);
    EXPECT_NEAR(go->transform().localScale().x, 1.0f, 0.01f);
    Seconds(0.25);
    EXPECT_GT(go->transform().localScale().x, 1.05f) << "endless";
    pulse->StopTween();
    EXPECT_EQ(go->transform().localScale(), (Vec3{1, 1, 1}));
    EXPECT_FALSE(again.IsActive());
}

TEST_F(WidgetsTest, TwitcherRepeatsItsBurstEveryCycle) {
    GameObject* go = Element("HintButton", canvas);
    auto* twitch = go->AddComponent<Twitcher>();
    Frames(1);
    // Two bumps of 0.24 s, then 1.25 s still: a cycle of 1.73 s.
    std::vector<int> bumps;
    bool up = false;
    // 2 * 1.73 * 60 is 207.6, so the loop steps 206 frames: nearly two cycles, ending before a
    // third burst could add a bump.
    for (int f = 1; f < static_cast<int>(2 * 1.73 * 60); ++f) {
        Frames(1);
        // Only the frame that crosses 1.09 upwards counts, so a bump lasting several frames is
        // recorded once.
        bool nowUp = go->transform().localScale().x > 1.09f;
        if (nowUp && !up) bumps.push_back(f);
        up = nowUp;
    }
    ASSERT_EQ(bumps.size(), 4u);
    // Entries 0 and 2 are the first bumps of neighbouring cycles. The tolerance of 0.02 s is a
    // little over one frame.
    EXPECT_NEAR((bumps[2] - bumps[0]) / 60.0, 1.73, 0.02);
    twitch->StopTween();
    EXPECT_FALSE(twitch->IsTwitching());
    EXPECT_EQ(go->transform().localScale(), (Vec3{1, 1, 1}));
}

TEST_F(WidgetsTest, HorizontalShakeRestartsFromRestAndEndsThere) {
    GameObject* go = Element("Card", canvas, {50, 0});
    auto* shaker = go->AddComponent<HorizontalPosShaker>();
    shaker->_targetTransform = &go->transform();
    float rest = go->transform().position().x;
    Sequence first = shaker->AnimateShake();
    EXPECT_NEAR(first.Duration(), 0.6f, 1e-5f);
    Seconds(0.05);
    // Without a real displacement here, the check for a return to rest would pass even if nothing
    // had happened.
    ASSERT_NE(go->transform().position().x, rest);
    shaker->AnimateShake();
    // Read with no frame in between: the second call itself must bring the first shake to its end,
    // or the new one would start from a shifted place.
    EXPECT_FLOAT_EQ(go->transform().position().x, rest) << "the first finished at once";
    EXPECT_FALSE(first.IsActive());
    Seconds(0.7);
    EXPECT_NEAR(go->transform().position().x, rest, 1e-3f);
}

TEST_F(WidgetsTest, LocalShakeStopsOnItsPivot) {
    GameObject* go = Element("Timer", canvas, {10, 20});
    auto* shaker = go->AddComponent<LocalPosShaker>();
    shaker->_targetTransform = &go->transform();
    shaker->_shakeStrength = 20;
    // The pivot equals the place where the element was put, so a stop in mid-shake must land on it
    // exactly.
    shaker->SetPivotPos(Vec3{10, 20, 0});
    shaker->AnimateShake();
    Seconds(0.1);
    ASSERT_NE(go->transform().localPosition(), (Vec3{10, 20, 0}));
    shaker->StopShake();
    EXPECT_EQ(go->transform().localPosition(), (Vec3{10, 20, 0}));
}

TEST_F(WidgetsTest, ShineSweepsItsPassesThenStops) {
    struct Case {
        int loops;
        bool playingAfterFourPasses;
    };
    for (const Case& c : std::vector<Case>{{3, false}, {-1, true}}) {
        SCOPED_TRACE(c.loops);
        GameObject* button = Element("BuyButton", canvas, {}, {400, 120});
        GameObject* shine = Element("Shine", button, {}, {80, 120});
        // Hung by its right edge from the button's left edge, the shine is just outside at x 0 and
        // has crossed at 400 + 80 = 480.
        shine->transformAs<RectTransform>()->Set({0, 0.5f}, {0, 0.5f}, {1, 0.5f}, {0, 0}, {80, 120});
        auto* s = shine->AddComponent<ButtonShine>();
        s->_moveSpeed = 960;  // 480 units a pass: half a second
        s->_loopDelay = 0.5f;
        s->_loopCount = c.loops;
        Frames(1);
        Sequence sweep = s->StartTween();
        EXPECT_TRUE(s->IsPlaying());
        // A quarter of a second at 960 units a second is 240, the middle of the pass.
        Seconds(0.25);
        EXPECT_NEAR(shine->transformAs<RectTransform>()->anchoredPosition().x, 240, 20);
        // A pass and its delay take 1 s, so at 4.15 s three loops are long over, while a count of
        // -1 keeps going.
        Seconds(3.9);
        EXPECT_EQ(sweep.IsActive(), c.playingAfterFourPasses);
        s->StopTween();
        EXPECT_FALSE(shine->activeSelf());
        Destroy(button);
        Frames(1);
    }
}

TEST_F(WidgetsTest, ShineWithoutSpeedStaysAtItsStart) {
    GameObject* button = Element("BuyButton", canvas, {}, {400, 120});
    GameObject* shine = Element("Shine", button, {}, {80, 120});
    shine->transformAs<RectTransform>()->Set({0, 0.5f}, {0, 0.5f}, {1, 0.5f}, {0, 30}, {80, 120});
    auto* s = shine->AddComponent<ButtonShine>();
    s->_tweenOnStart = false;
    // With no delay and no speed the sequence would have no length at all; _moveSpeed is
    // deliberately not set in this test.
    s->_loopDelay = 0;
    Frames(1);
    LogCapture logs;
    Sequence sweep = s->StartTween();
    EXPECT_FALSE(sweep.IsActive());
    EXPECT_TRUE(logs.Contains("[ButtonShine] Shine: a move speed above 0 is needed to sweep"));
    Seconds(0.5);
    // The shine was placed at y 30, so (0, 0) shows that the widget moved it to its start.
    EXPECT_EQ(shine->transformAs<RectTransform>()->anchoredPosition(), (Vec2{0, 0})) << "not across the button";
}

// The button is placed at x 30, yet the entrance begins at -120 and ends at 0; only the y of 500
// is kept.
TEST_F(WidgetsTest, DockEdgeEntranceAlwaysComesFromHidden) {
    GameObject* go = Element("CloseButton", canvas, {30, 500});
    auto* dock = go->AddComponent<DockEdgeButton>();
    dock->_rectTransform = go->transformAs<RectTransform>();
    Sequence in = dock->AnimateEntrance();
    EXPECT_FLOAT_EQ(dock->_rectTransform->anchoredPosition().x, -120);
    EXPECT_FLOAT_EQ(dock->_rectTransform->anchoredPosition().y, 500);
    Frames(1);
    EXPECT_NEAR(go->transform().localScale().x, 1.2f, 1e-4f) << "the bump shows from the start";
    Seconds(0.65);
    EXPECT_FALSE(in.IsActive());
    EXPECT_FLOAT_EQ(dock->_rectTransform->anchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(go->transform().localScale().x, 1);
}

TEST_F(WidgetsTest, LoadingOverlayFinishesTheRunningFadeFirst) {
    GameObject* go = Element("Loading", canvas);
    auto* view = go->AddComponent<FullLoadingView>();
    view->canvasGroup = go->AddComponent<CanvasGroup>();
    // Hiding first gives the show a fade to run, so that the hide below interrupts it part-way.
    view->ImmediateHide();
    view->AnimateShow();
    Frames(3);
    view->AnimateHide();
    EXPECT_FLOAT_EQ(view->canvasGroup->alpha(), 1) << "the show jumped to its end";
    EXPECT_TRUE(view->canvasGroup->blocksRaycasts()) << "the hide's switch runs with its first step";
    Seconds(0.3);
    EXPECT_FLOAT_EQ(view->canvasGroup->alpha(), 0);
    EXPECT_FALSE(view->canvasGroup->blocksRaycasts());
}

} // namespace
