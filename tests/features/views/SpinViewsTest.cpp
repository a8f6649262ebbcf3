// The spin wheel's views: where the wheel comes to rest for each slot, the
// pointer's tick at every peg, the reward's tokens and counters, when the
// popup may be left, and the side button's bar, balloon and slides.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "features/spin/SpinButton.h"
#include "features/spin/SpinPopup.h"
#include "features/spin/SpinViewTemplates.h"
#include "tests/features/views/ViewsFixture.h"
#include "ui_kit/ExplodeSpawnEffect.h"

using namespace eng;

namespace {

// `a` brought into (-180, 180].
float Wrapped(float a) {
    // fmod keeps the sign and leaves a value between -360 and 360, so one correction is enough:
    // 270 becomes -90, -450 becomes -90, and -180 becomes 180.
    a = std::fmod(a, 360.f);
    if (a > 180) a -= 360;
    if (a <= -180) a += 360;
    return a;
}

// Holds the spin popup over the fixture's real spin manager. Tests set the wins on the manager,
// and the popup follows when it is refreshed.
class SpinViewsTest : public viewtest::ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        Open();
        // The level, the settings and the spin data are in place before the popup is built on
        // them.
        SetMainLevel(8);
        spin->ApplyFixedSettings();
        spin->RefreshSpinData();
        popup = SpinViewTemplates::BuildSpinPopup(canvas);
        Pass(0.05);
    }
    // Puts the popup on screen with `wins` counted. The value is set before the refresh that reads
    // it, and the 0.6 s (36 frames) let the opening animation play out before anything is checked
    // or tapped.
    void ShowWith(int wins) {
        spin->SetValue(wins);
        popup->UpdateViewByCurrentData();
        popup->AnimateShow();
        Pass(0.6);
    }
    // Compared with the close button's own `_showX` and `_hideX` to tell whether the tab is out or
    // tucked away.
    float CloseX() const { return popup->_closeButton->_rectTransform->anchoredPosition().x; }
    bool Active(const char* path) const {
        GameObject* go = GameObject::Find(std::string("Canvas/SpinPopup/") + path, true);
        // A path that finds nothing gives false, the same answer as a hidden object.
        return go && go->activeInHierarchy();
    }
    // Where slot `i` sits on the screen now, as an angle from straight up
    // about the wheel's centre (anticlockwise positive).
    float SlotAngleNow(int i) const {
        Vec3 c = popup->_wheelRectTransform->position();
        Vec3 p = popup->_wheelItemViews[static_cast<size_t>(i)]->transform().position();
        // The x difference is negated to make anticlockwise positive. A slot straight above the
        // centre gives atan2(0, 1) = 0, and one straight to the left gives atan2(1, 0) = 90
        // degrees.
        return std::atan2(-(p.x - c.x), p.y - c.y) * 180 / 3.14159265f;
    }
    // A momentary count: callers sample it frame by frame to find the peak.
    int Tokens() const { return static_cast<int>(FindObjectsOfType<ExplodeSpawnEffect>(true).size()); }

    SpinPopup* popup = nullptr;
};

TEST_F(SpinViewsTest, EachSlotComesToRestUnderThePointer) {
    ShowWith(3);
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        // Seeded once for the whole round of slots, so successive spins draw on from one sequence
        // and the run can be repeated.
        popup->SetRandomSeed(seed);
        for (int slot = 0; slot < SpinPopup::SlotCount; ++slot) {
            SCOPED_TRACE("slot " + std::to_string(slot) + ", seed " + std::to_string(seed));
            popup->AnimateShow();  // the wheel back at rest
            Pass(0.5);
            // The checks below take the angle as measured from 0, so a turn left over from the
            // previous slot would spoil them; hence the assertion stops the test.
            ASSERT_FLOAT_EQ(popup->WheelAngle(), 0);
            Tween turn = popup->AnimateSpin(slot);
            // The turn is looked at twice: still running after 3 s, finished by 6.1 s.
            Pass(3);
            EXPECT_TRUE(turn.IsActive());
            Pass(3.1);
            EXPECT_FALSE(turn.IsActive());
            // Whole turns (4 or 5) past the slot's place, within 11 degrees.
            const float angle = popup->WheelAngle();
            // Slots lie 45 degrees apart. If slot 6 stops at 1715, taking off 6 * 45 = 270 leaves
            // 1445, which is four whole turns (1440) and 5 degrees over.
            const float past = angle - 45.f * static_cast<float>(slot);
            // The 11 degrees stay well inside half a slot, 22.5, so the pointer can't end up over
            // a neighbour. The extra 0.001 absorbs float rounding.
            const bool four = std::fabs(past - 1440) <= 11.001f, five = std::fabs(past - 1800) <= 11.001f;
            EXPECT_TRUE(four || five) << angle;
            // The wheel's own rotation is the same turn clockwise...
            EXPECT_NEAR(Wrapped(popup->_wheelRectTransform->localEulerAngles().z + angle), 0, 0.01);
            // ...and it brings the slot's picture under the pointer.
            EXPECT_LE(std::fabs(SlotAngleNow(slot)), 11.01f);
        }
    }
}

TEST_F(SpinViewsTest, SlotSixRestsAtMinusTwoSeventyAndWholeTurns) {
    ShowWith(3);
    bool sawFour = false, sawFive = false;
    // Either count of turns passes for a single seed; the two flags gather over all 24 seeds, so
    // both counts must turn up at least once.
    for (uint64_t seed = 1; seed <= 24; ++seed) {
        popup->SetRandomSeed(seed);
        popup->AnimateShow();
        Pass(0.5);
        popup->AnimateSpin(6);
        Pass(6.1);
        // The sign is turned to follow the wheel's clockwise rotation: four turns for slot 6 give
        // about -(270 + 1440) = -1710, and five give about -2070.
        const float z = -popup->WheelAngle();
        const bool four = std::fabs(z + (270 + 1440)) <= 11.001f, five = std::fabs(z + (270 + 1800)) <= 11.001f;
        EXPECT_TRUE(four || five) << z;
        sawFour |= four;
        sawFive |= five;
    }
    EXPECT_TRUE(sawFour && sawFive) << "both whole-turn counts come up";
}

TEST_F(SpinViewsTest, ThePointerTicksAtEveryPegAtAnyFrameRate) {
    ShowWith(3);
    for (double fps : {20.0, 60.0, 144.0}) {
        SCOPED_TRACE(fps);
        // The same seed and slot at every frame rate, so the rates are compared on the same spin.
        popup->SetRandomSeed(9);
        popup->AnimateShow();
        Pass(0.5);
        // The peg count is compared as a difference, so pegs passed in the earlier spins don't
        // matter.
        const int before = popup->PegsPassed();
        popup->AnimateSpin(3);
        float largest = 0;
        for (int i = 0; i < static_cast<int>(6.2 * fps); ++i) {
            // Steps a single frame of 1 / fps seconds. At 20 fps a frame lasts 50 ms, and a fast
            // wheel may cross a peg between two frames; it still has to be counted.
            Pass(1 / fps, fps);
            // Wrapped first, because a swing of -10 degrees may read as 350 and would pass for a
            // huge one.
            largest = std::max(largest, std::fabs(Wrapped(popup->_pointerRectTransform->localEulerAngles().z)));
        }
        // A peg every 45 degrees, the first at 22.5.
        const int pegs = static_cast<int>(std::floor((popup->WheelAngle() - 22.5f) / 45)) + 1;
        EXPECT_EQ(popup->PegsPassed() - before, pegs);
        EXPECT_GT(largest, 5.f) << "the pointer swings";
        EXPECT_NEAR(Wrapped(popup->_pointerRectTransform->localEulerAngles().z), 0, 0.01) << "and rests";
        EXPECT_NEAR(popup->_pointerRectTransform->localScale().x, 1, 1e-4);
    }
}

TEST_F(SpinViewsTest, TheRewardFliesItsTokensToCountersThatAppearForIt) {
    // These pairs fit one token per three coins, with 8 giving 3 rather than 2 and 15 as the
    // ceiling: 30 gives 10, while 50 would pass the ceiling and gives 15.
    EXPECT_EQ(SpinPopup::CoinTokenCount(400), 15);
    EXPECT_EQ(SpinPopup::CoinTokenCount(100), 15);
    EXPECT_EQ(SpinPopup::CoinTokenCount(50), 15);
    EXPECT_EQ(SpinPopup::CoinTokenCount(30), 10);
    EXPECT_EQ(SpinPopup::CoinTokenCount(9), 3);
    EXPECT_EQ(SpinPopup::CoinTokenCount(8), 3);
    // Hammers fly one token each, held between 2 and 10: 25 gives 10 and a single hammer gives 2.
    EXPECT_EQ(SpinPopup::HammerTokenCount(10), 10);
    EXPECT_EQ(SpinPopup::HammerTokenCount(25), 10);
    EXPECT_EQ(SpinPopup::HammerTokenCount(2), 2);
    EXPECT_EQ(SpinPopup::HammerTokenCount(1), 2);

    // `tokens` is the peak number in flight, and the two flags say which counter appears. A hint
    // has neither tokens nor a counter.
    struct Case {
        int slot;
        GameItem reward;
        int tokens;
        bool coins, hammers;
    };
    const std::vector<Case> cases = {
        {6, GameItem(GameItemType::Coin, 400), 15, true, false},
        {0, GameItem(GameItemType::Coin, 50), 15, true, false},
        {0, GameItem(GameItemType::Coin, 8), 3, true, false},
        {2, GameItem(GameItemType::Hammer, 10), 10, false, true},
        {2, GameItem(GameItemType::Hammer, 1), 2, false, true},
        {4, GameItem(GameItemType::Hint, 2), 0, false, false},
    };
    ShowWith(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reward.IntValue);
        // One popup serves all the cases, so showing it again must clear the confetti and the
        // counter left by the case before.
        popup->AnimateShow();
        Pass(0.5);
        EXPECT_FALSE(Active("Content/Confetti"));
        EXPECT_FALSE(Active("Safe/Counters/CoinCounter"));
        // The amounts are copied before the grant, so the animation is handed the old ones while
        // the store already holds the new.
        const GameItemList before = store->GetClonedGameItems();
        store->AddItem(c.reward.ItemType, c.reward.IntValue);  // granted as the rotation ends
        popup->AnimateReward(before, c.slot, c.reward);
        // Checked before any frame has run: the counter has to be there as soon as the reward
        // starts.
        EXPECT_EQ(Active("Safe/Counters/CoinCounter"), c.coins);
        EXPECT_EQ(Active("Safe/Counters/HammerCounter"), c.hammers);
        Pass(0.3);
        EXPECT_TRUE(Active("Content/Confetti"));
        // The won slot swells, then settles.
        EXPECT_GT(popup->_wheelItemViews[static_cast<size_t>(c.slot)]->transform().localScale().x, 1.3f);
        int most = 0;
        float shake = 0;
        Transform& icon = popup->_wheelItemViews[static_cast<size_t>(c.slot)]->IconImage()->transform();
        // 240 frames are 4 s, time for the tokens to fly and vanish. The peak is kept because the
        // count falls back to 0 by the end.
        for (int i = 0; i < 240; ++i) {
            Pass(1.0 / 60);
            most = std::max(most, Tokens());
            shake = std::max(shake, std::fabs(Wrapped(icon.localEulerAngles().z)));
        }
        EXPECT_EQ(most, c.tokens);
        EXPECT_EQ(Tokens(), 0);
        EXPECT_NEAR(popup->_wheelItemViews[static_cast<size_t>(c.slot)]->transform().localScale().x, 1, 1e-3);
        if (c.coins) {
            // Grants add up over the cases, so the expected figure is read from the store instead
            // of being written out here.
            EXPECT_EQ(popup->_coinView->CurrentValue(), store->GetItemQuantity(GameItemType::Coin));
        }
        if (c.hammers) {
            EXPECT_EQ(popup->_hammerView->CurrentValue(), store->GetItemQuantity(GameItemType::Hammer));
        }
        // A hint flies nothing: its icon shakes and comes back upright.
        if (c.tokens == 0) {
            EXPECT_GT(shake, 5.f);
        }
        // Checked for every reward, not just the hint: no icon may be left tilted.
        EXPECT_NEAR(Wrapped(icon.localEulerAngles().z), 0, 0.01);
    }
}

TEST_F(SpinViewsTest, ADueSpinCanOnlyBeLeftBySpinning) {
    int spins = 0, closes = 0;
    popup->SpinClickedCallback.Add(popup, [&] { ++spins; });
    popup->CloseClickedCallback.Add(popup, [&] { ++closes; });
    // Running: the wins still needed, the greyed button, the close tab slides in.
    ShowWith(1);
    EXPECT_EQ(popup->_barText->text(), "<color=#FFFF00>1</color>/3");
    // One win of three leaves 3 - 1 = 2 to go.
    EXPECT_EQ(popup->_descWinText->text(), "再赢 <color=#FFFF00>2 关</color> 来转轮盘!");
    EXPECT_TRUE(Active("Content/WinText"));
    EXPECT_TRUE(Active("Content/DisabledSpinButton"));
    EXPECT_FALSE(Active("Content/SpinButton"));
    EXPECT_FLOAT_EQ(CloseX(), popup->_closeButton->_showX);
    EXPECT_FALSE(Tap("Canvas/SpinPopup/Content/DisabledSpinButton"));
    EXPECT_TRUE(Tap("Canvas/SpinPopup/Safe/CloseButton"));
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(popup->IsShow());
    // Past the target and unclaimed: target/target, no wins needed, no close tab.
    ShowWith(4);
    // Four wins are shown as 3/3, and the wins still needed stop at 0 instead of going to -1.
    EXPECT_EQ(popup->_barText->text(), "<color=#FFFF00>3</color>/3");
    EXPECT_FLOAT_EQ(popup->_barSlider->normalizedValue(), 1);
    EXPECT_EQ(popup->_descSpinText->text(), "你完成了 <color=#FFFF00>3 关</color>!");
    EXPECT_EQ(popup->_descWinText->text(), "再赢 <color=#FFFF00>0 关</color> 来转轮盘!");
    EXPECT_TRUE(Active("Content/SpinButton"));
    // A further second, so that a tab merely late in sliding in would be caught.
    Pass(1);
    EXPECT_FLOAT_EQ(CloseX(), popup->_closeButton->_hideX);
    EXPECT_TRUE(Tap("Canvas/SpinPopup/Content/SpinButton"));
    EXPECT_EQ(spins, 1);
    // A tap on the spin button is reported and nothing more: hiding the button, turning the wheel
    // and releasing the popup are separate calls, made below.
    EXPECT_TRUE(popup->IsShow());
    // The menu's spin: the button goes; the tab comes once the reward has played.
    popup->SetSpinButtonActive(false);
    popup->AnimateSpin(0);
    // The turn is over by now and the tab is still hidden. It comes out after SetClosable(true).
    Pass(6.2);
    EXPECT_FLOAT_EQ(CloseX(), popup->_closeButton->_hideX);
    popup->SetClosable(true);
    Pass(0.5);
    EXPECT_FLOAT_EQ(CloseX(), popup->_closeButton->_showX);
    // The slots show the wheel's rewards in order.
    const auto& slots = spin->SpinRewardData().Elements;
    for (size_t i = 0; i < slots.size(); ++i)
        EXPECT_EQ(popup->_wheelItemViews[i]->TextElement()->text(), std::to_string(slots[i].Reward->IntValue)) << i;
    // Claimed: closable again.
    spin->GetProgressData().SetClaimEpoch(static_cast<int32_t>(NowEpoch()));
    // With the claim recorded at the fixture's clock, the refresh leaves the tab out, although the
    // four wins are still on the manager.
    popup->UpdateViewByCurrentData();
    Pass(0.5);
    EXPECT_FLOAT_EQ(CloseX(), popup->_closeButton->_showX);
}

TEST_F(SpinViewsTest, TheSideButtonShowsTheCycleAndItsBalloon) {
    SpinButton* button = SpinViewTemplates::BuildSpinButton(canvas);
    Pass(0.05);
    // Both helpers read the live transform at every call, so the same expression serves before and
    // after an animation.
    auto x = [&] { return button->rectTransform().anchoredPosition().x; };
    auto balloon = [&] { return button->_balloonRectTransform->localScale().x; };
    EXPECT_FLOAT_EQ(x(), -110);
    EXPECT_FLOAT_EQ(balloon(), 0);
    spin->SetValue(2);
    button->UpdateViewByCurrentData();
    EXPECT_EQ(button->_barText->text(), "<color=#FFFF00>2</color>/3");
    EXPECT_NEAR(button->_barSlider->normalizedValue(), 2 / 3.f, 1e-5);
    // Five wins run past the target of 3 and are shown as 3/3 with a full bar.
    spin->SetValue(5);
    button->UpdateViewByCurrentData();
    EXPECT_EQ(button->_barText->text(), "<color=#FFFF00>3</color>/3");
    EXPECT_FLOAT_EQ(button->_barSlider->normalizedValue(), 1);
    // Slides in with a bump and takes taps.
    button->AnimateEntrance();
    // No frame has passed since the entrance began, so the button must still be at its hidden
    // place.
    EXPECT_FLOAT_EQ(x(), -110);
    Pass(0.7);
    EXPECT_FLOAT_EQ(x(), 70);
    EXPECT_FLOAT_EQ(button->rectTransform().localScale().x, 1);
    int taps = 0;
    button->ButtonClickedCallback.Add(button, [&] { ++taps; });
    EXPECT_TRUE(Tap("Canvas/SpinButton"));
    EXPECT_EQ(taps, 1);
    // The balloon pops up, stays four seconds and goes.
    button->SetBalloonText(2);
    EXPECT_EQ(button->_balloonText->text(), "再赢 2 关");
    button->AnimateShowBalloon();
    Pass(0.5);
    EXPECT_FLOAT_EQ(balloon(), 1);
    // Together with the 0.5 s before, this is 4.3 s after the start and the balloon is still at
    // full size; at 4.8 s it is gone.
    Pass(3.8);
    EXPECT_FLOAT_EQ(balloon(), 1);
    Pass(0.5);
    EXPECT_FLOAT_EQ(balloon(), 0);
    button->AnimateShowBalloon();
    Pass(0.2);
    // Hidden 0.2 s in, while the balloon is still coming up. The second that follows shows the
    // running animation was stopped as well, since otherwise it would bring the scale back up.
    button->ImmediateHideBalloon();
    Pass(1);
    EXPECT_FLOAT_EQ(balloon(), 0);
    button->AnimateHide();
    Pass(0.5);
    EXPECT_FLOAT_EQ(x(), -110);
}

} // namespace
