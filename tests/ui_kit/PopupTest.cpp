// The popup base: the three shows and the hide fade with their timings, the
// state callback on every request, when the on-hide action runs, and the
// finishing of a running animation by the next request.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui_kit/KitFixture.h"

using namespace eng;
using kittest::MakePopup;

namespace {

constexpr int kFrame60 = 60;  // frames a second
// Rounds to the nearest frame, since a product such as 0.15 * 60 can land just under 9 and would
// be cut to 8. Meant for times of zero or more.
int FramesFor(double seconds) { return static_cast<int>(seconds * kFrame60 + 0.5); }

class PopupTest : public kittest::KitTest {
protected:
    float Alpha(Popup* p) { return p->_canvasGroup->alpha(); }
    float Scale(Popup* p) { return p->_contentRectTransform->localScale().x; }
    // True only when both flags are on, so a false result means at least one is off, not
    // necessarily both.
    bool Input(Popup* p) { return p->_canvasGroup->blocksRaycasts() && p->_canvasGroup->interactable(); }
};

TEST_F(PopupTest, ShowsTakeTheirTimesAndEndShownAndReachable) {
    struct Case {
        AnimType anim;
        double length;           // seconds until the sequence is over
        // Compared loosely, because the first frame may already have moved the scale a little from
        // its start value.
        float scaleAtFirstFrame;  // content scale once the show has begun
    };
    const std::vector<Case> cases = {
        {AnimType::ScaleUp, 0.5, 0.f},
        {AnimType::ScaleDown, 0.4, 1.2f},
        {AnimType::Fade, 0.3, 1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anim));
        Popup* p = MakePopup(canvas, "Popup", c.anim);
        EXPECT_FALSE(Input(p));
        Sequence s = p->AnimateShow();
        Frames(1);
        EXPECT_TRUE(Input(p)) << "input is on from the first step, while still transparent";
        EXPECT_NEAR(Scale(p), c.scaleAtFirstFrame, 0.02f);
        // One frame has run already, so 8 more make 9, which is 0.15 s and half of the 0.3 s fade.
        Frames(FramesFor(0.15) - 1);
        EXPECT_NEAR(Alpha(p), 0.5f, 0.01f) << "the fade is linear over 0.3 s";
        // Stops one frame short of the end. For the 0.5 s show that is 1 + 8 + 20 = 29 of 30
        // frames, and the single frame below finishes it.
        Frames(FramesFor(c.length - 0.15) - 1);
        EXPECT_TRUE(s.IsActive()) << "still running a frame before its end";
        Frames(1);
        EXPECT_FALSE(s.IsActive());
        EXPECT_FLOAT_EQ(Alpha(p), 1);
        EXPECT_FLOAT_EQ(Scale(p), 1);
        Destroy(&p->gameObject());
        // Lets the destroyed popup go before the next case builds its own under the same canvas.
        Frames(1);
    }
}

TEST_F(PopupTest, ScaleUpStartsATenthOfASecondLateAndOvershoots) {
    Popup* p = MakePopup(canvas);
    p->AnimateShow();
    Frames(FramesFor(0.1));
    EXPECT_FLOAT_EQ(Scale(p), 0);
    float peak = 0;
    // 6 frames of delay and 24 here make the full 30. The peak has to be sampled each frame,
    // because the overshoot is over by the time the scale settles at 1.
    for (int i = 0; i < FramesFor(0.4); ++i) {
        Frames(1);
        peak = std::max(peak, Scale(p));
    }
    EXPECT_GT(peak, 1.05f) << "an out-back arrival";
    EXPECT_FLOAT_EQ(Scale(p), 1);
}

TEST_F(PopupTest, HideRunsTheOnHideActionAsTheFadeStarts) {
    Popup* p = MakePopup(canvas);
    int hides = 0;
    p->ImmediateShow(Popup::Action(p, [&] { ++hides; }));
    Sequence hide = p->AnimateHide();
    EXPECT_FALSE(p->IsShow()) << "the flag follows the request";
    // The request changes the flag at once, but the action and the input switch belong to the
    // sequence's first step, which needs a frame.
    EXPECT_EQ(hides, 0) << "nothing runs before the sequence plays";
    EXPECT_TRUE(Input(p));
    Frames(1);
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(Input(p));
    EXPECT_GT(Alpha(p), 0.9f) << "at the beginning of the 0.2 s fade";
    // The fade takes 12 frames: 1 + 10 leaves it at the eleventh, still active, and the next one
    // ends it.
    Frames(FramesFor(0.2) - 2);
    EXPECT_TRUE(hide.IsActive());
    Frames(1);
    EXPECT_FALSE(hide.IsActive());
    EXPECT_FLOAT_EQ(Alpha(p), 0);
    p->AnimateHide();
    Frames(FramesFor(0.3));
    EXPECT_EQ(hides, 1) << "a second hide without a show runs nothing";
}

TEST_F(PopupTest, EveryRequestRaisesTheStateCallbackInOrder) {
    Popup* p = MakePopup(canvas);
    std::vector<std::string> log;
    p->ShowStateChangedCallback.Add(p, [&](Popup* who, bool before, bool now) {
        EXPECT_EQ(who, p);
        // Each entry is the state before and the state after, so "TF" is shown to hidden and "TT"
        // is a show asked for while already shown.
        log.push_back(std::string(before ? "T" : "F") + (now ? "T" : "F"));
    });
    p->AnimateShow(Popup::Action(p, [&] { log.push_back("hideA"); }));
    p->AnimateShow(Popup::Action(p, [&] { log.push_back("hideB"); }));
    Frames(FramesFor(0.5));
    p->AnimateHide();
    log.push_back("asked");
    Frames(1);
    p->ImmediateHide();
    p->ImmediateShow();
    p->SetIsShow(false);
    // hideA never appears because the second show replaced it. hideB runs once, on the frame after
    // "asked"; the immediate hide that follows raises "FF" but has no action left to run.
    EXPECT_EQ(log, (std::vector<std::string>{"FT", "TT", "TF", "asked", "hideB", "FF", "FT", "TF"}));
    EXPECT_FLOAT_EQ(Alpha(p), 1) << "SetIsShow changes only the flag";
    EXPECT_TRUE(Input(p));
}

TEST_F(PopupTest, ARequestFinishesTheRunningAnimationFirst) {
    Popup* p = MakePopup(canvas);
    p->AnimateShow();
    // 3 of the fade's 18 frames, so alpha is near 0.17 when the hide arrives.
    Frames(3);
    ASSERT_LT(Alpha(p), 0.5f);
    p->AnimateHide();
    EXPECT_FLOAT_EQ(Alpha(p), 1) << "the show jumped to its end";
    EXPECT_FLOAT_EQ(Scale(p), 1);
    Frames(FramesFor(0.1));
    // Half of the 12-frame hide. Had the fade begun from the interrupted alpha instead of 1, it
    // would be well below 0.5 here.
    EXPECT_NEAR(Alpha(p), 0.5f, 0.01f) << "and the hide fades from there";

    // A show again while fully shown plays from its start values.
    p->ImmediateShow();
    p->AnimateShow();
    // Checked without running a frame: the start values are set by the request itself.
    EXPECT_FLOAT_EQ(Scale(p), 0);
}

// Documented behaviour: a show asked for in the same frame as an animated
// hide, before the hide's first step has run, skips that step, and the show's
// action has already replaced the stored one; the earlier action never runs.
TEST_F(PopupTest, AShowInTheFrameOfAnAnimatedHideDropsTheEarlierAction) {
    Popup* p = MakePopup(canvas);
    std::vector<std::string> ran;
    p->AnimateShow(Popup::Action(p, [&] { ran.push_back("first"); }));
    Frames(FramesFor(0.5));
    p->AnimateHide();
    // No frame runs between the two requests, and that is what the case depends on. With one in
    // between, the hide's first step would run "first".
    p->AnimateShow(Popup::Action(p, [&] { ran.push_back("second"); }));
    Frames(FramesFor(0.6));
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(p->IsShow());
    EXPECT_FLOAT_EQ(Alpha(p), 1);
    p->AnimateHide();
    Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"second"}));
}

TEST_F(PopupTest, ImmediateHideRunsTheActionAndKeepsIt) {
    Popup* p = MakePopup(canvas);
    int runs = 0;
    p->ImmediateShow(Popup::Action(p, [&] { ++runs; }));
    p->ImmediateHide();
    // Already hidden, yet the action runs again: an immediate hide neither clears it nor looks at
    // the current state.
    p->ImmediateHide();
    EXPECT_EQ(runs, 2);
    // Runs the kept action a third time and then clears it, so the next animated hide finds none.
    p->AnimateHide();
    Frames(1);
    EXPECT_EQ(runs, 3);
    p->AnimateHide();
    Frames(FramesFor(0.3));
    EXPECT_EQ(runs, 3) << "the animated hide cleared it";
    p->ImmediateShow();
    p->ImmediateHide();
    EXPECT_EQ(runs, 3) << "a show without an action replaced it";
}

TEST_F(PopupTest, AnActionWhoseOwnerIsGoneIsDropped) {
    Popup* p = MakePopup(canvas);
    GameObject* owner = GameObject::Create("Owner");
    int runs = 0;
    p->AnimateShow(Popup::Action(owner, [&] { ++runs; }));
    // Destroyed before the hide is asked for, so the owner is already gone when the action would
    // run.
    DestroyImmediate(owner);
    p->AnimateHide();
    Frames(FramesFor(0.3));
    EXPECT_EQ(runs, 0);
}

} // namespace
