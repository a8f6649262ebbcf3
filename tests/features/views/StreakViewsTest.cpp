// The streak event's popups: the milestone ladder, the time left counting
// down to the popup hiding itself, the offer's buttons, and the progress
// popup's shield intro and its finish.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/IntExtension.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "features/streak/PerfectStreakOfferPopup.h"
#include "features/streak/PerfectStreakProgressPopup.h"
#include "features/streak/StreakViewTemplates.h"
#include "tests/features/views/ViewsFixture.h"

using namespace eng;

namespace {

class StreakViewsTest : public viewtest::ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        Open();
        streak->SetInventoryManager(store);
        SetMainLevel(9);
    }
    static std::string SpriteOf(const PerfectStreakNode& node) { return node._image->sprite()->path; }
};

TEST_F(StreakViewsTest, TheOfferShowsTheLadderAndTheTimeLeft) {
    streak->GenerateNewEvent();
    ASSERT_EQ(streak->GetEventStatus(), EventStatus::Offer);
    PerfectStreakOfferPopup* popup = StreakViewTemplates::BuildPerfectStreakOfferPopup(canvas);
    int joins = 0;
    popup->JoinClickedCallback.Add(popup, [&] { ++joins; });
    Pass(0.05);
    EXPECT_TRUE(popup->Nodes().empty()) << "built at the first show";
    Leap(3600);
    popup->AnimateShow();
    Pass(0.5);
    // Node 0 lit and without a reward, then a line and an unlit node with
    // its reward per milestone; each line as tall as the wins it spans.
    const auto& milestones = streak->Milestones();
    ASSERT_EQ(milestones.size(), 4u);
    ASSERT_EQ(popup->Nodes().size(), 5u);
    ASSERT_EQ(popup->Lines().size(), 4u);
    EXPECT_EQ(popup->Nodes()[0]->_countText->text(), "0");
    EXPECT_EQ(SpriteOf(*popup->Nodes()[0]), "sprites/features/node_on.png");
    EXPECT_FALSE(popup->Nodes()[0]->_rewardBalloon->activeSelf());
    int previous = 0;
    for (size_t i = 0; i < milestones.size(); ++i) {
        SCOPED_TRACE(i);
        const PerfectStreakNode& node = *popup->Nodes()[i + 1];
        EXPECT_EQ(node._countText->text(), std::to_string(milestones[i].IntValue));
        EXPECT_EQ(SpriteOf(node), "sprites/features/node_off.png");
        EXPECT_TRUE(node._rewardBalloon->activeSelf());
        EXPECT_EQ(node._rewardViews[0]->TextElement()->text(),
                  IntExtension::FormatNumber(milestones[i].ItemGens[0].IntValueGen.MinValue()));
        const PerfectStreakLine& line = *popup->Lines()[i];
        EXPECT_FLOAT_EQ(line.rectTransform().sizeDelta().y, 40.f * static_cast<float>(milestones[i].IntValue - previous));
        EXPECT_FLOAT_EQ(line._slider->minValue(), static_cast<float>(previous));
        EXPECT_FLOAT_EQ(line._slider->maxValue(), static_cast<float>(milestones[i].IntValue));
        EXPECT_FLOAT_EQ(line._slider->value(), static_cast<float>(previous));
        previous = milestones[i].IntValue;
    }
    // Node 0 at the bottom, the last milestone at the top.
    EXPECT_LT(popup->Nodes()[0]->transform().position().y, popup->Nodes()[4]->transform().position().y);
    // 23 hours left of the offer, counted down each second.
    EXPECT_EQ(popup->_timerText->text(), "23h 0m");
    EXPECT_EQ(popup->SecondsShown(), 82800);
    Pass(1);
    EXPECT_EQ(popup->SecondsShown(), 82799);
    EXPECT_EQ(popup->_timerText->text(), "22h 59m");
    EXPECT_TRUE(Tap("Canvas/PerfectStreakOfferPopup/Content/Panel/JoinButton"));
    EXPECT_EQ(joins, 1);
    // Shown again it keeps its ladder and takes the time afresh.
    popup->ImmediateHide();
    Pass(10);
    popup->ImmediateShow();
    EXPECT_EQ(popup->Nodes().size(), 5u);
    EXPECT_EQ(popup->SecondsShown(), streak->GetSecondsLeft());
    EXPECT_LT(popup->SecondsShown(), 82790);
    int closes = 0;
    popup->CloseClickedCallback.Add(popup, [&] { ++closes; });
    EXPECT_TRUE(Tap("Canvas/PerfectStreakOfferPopup/Content/Panel/CloseButton"));
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(popup->IsShow());
}

TEST_F(StreakViewsTest, ThePopupHidesItselfOnceTheTimeHasRunOut) {
    streak->GenerateNewEvent();
    Leap(86400 - 3);
    PerfectStreakOfferPopup* popup = StreakViewTemplates::BuildPerfectStreakOfferPopup(canvas);
    Pass(0.05);
    popup->AnimateShow();
    EXPECT_EQ(popup->SecondsShown(), 3);
    EXPECT_EQ(popup->_timerText->text(), "3s");
    Pass(3.1);
    EXPECT_TRUE(popup->IsShow());
    EXPECT_EQ(popup->_timerText->text(), "0s");
    Pass(1);
    EXPECT_FALSE(popup->IsShow());
    // Not offered: nothing left to count, it goes at the first tick.
    PerfectStreakOfferPopup* empty = StreakViewTemplates::BuildPerfectStreakOfferPopup(canvas, "Empty");
    Leap(86400 * 3);
    empty->AnimateShow();
    EXPECT_EQ(empty->SecondsShown(), 0);
    Pass(1.1);
    EXPECT_FALSE(empty->IsShow());
}

TEST_F(StreakViewsTest, TheProgressPopupOpensOnTheShieldIntroTheFirstTime) {
    streak->GenerateNewEvent();
    streak->JoinEvent();
    ASSERT_EQ(streak->GetEventStatus(), EventStatus::Active);
    ASSERT_FALSE(streak->IsShieldIntroShown());
    PerfectStreakProgressPopup* popup = StreakViewTemplates::BuildPerfectStreakProgressPopup(canvas);
    int intros = 0;
    popup->IntroClickedCallback.Add(popup, [&] { ++intros; });
    Pass(0.05);
    popup->AnimateShow();
    // The intro: the shield large, the content and the close button hidden.
    EXPECT_TRUE(popup->IsIntroPlaying());
    EXPECT_FALSE(popup->_contentGO->activeSelf());
    EXPECT_FLOAT_EQ(popup->_closeButton->transform().localScale().x, 0);
    EXPECT_FLOAT_EQ(popup->_introShieldView->localScale().x, popup->_introShieldRef->localScale().x);
    for (const auto& t : popup->_shieldTexts) EXPECT_EQ(t->text(), "x2");
    EXPECT_FALSE(popup->_introButton->interactable());
    // Its texts fade in one by one: 0.2 s, then 0.5 s each with 0.6 s after.
    auto alpha = [&](int i) { return popup->_introTexts[static_cast<size_t>(i)]->alpha(); };
    EXPECT_FLOAT_EQ(alpha(0), 0);
    Pass(0.45);
    EXPECT_NEAR(alpha(0), 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(alpha(1), 0);
    Pass(0.25 + 0.6 + 0.25);
    EXPECT_FLOAT_EQ(alpha(0), 1);
    EXPECT_NEAR(alpha(1), 0.5f, 0.05f);
    EXPECT_FALSE(popup->_introButton->interactable());
    Pass(0.25 + 0.6 + 0.5 + 0.5);
    EXPECT_FLOAT_EQ(alpha(2), 1);
    // Placed on its mark, though the popup grew from nothing as it began.
    EXPECT_NEAR(popup->_introShieldView->position().x, popup->_introShieldRef->position().x, 0.5f);
    EXPECT_NEAR(popup->_introShieldView->position().y, popup->_introShieldRef->position().y, 0.5f);
    EXPECT_FALSE(popup->_introButton->interactable());
    Pass(0.15);
    EXPECT_TRUE(popup->_introButton->interactable());
    EXPECT_TRUE(Tap("Canvas/PerfectStreakProgressPopup/Content/Panel/Intro/IntroButton"));
    EXPECT_EQ(intros, 1);
    // The menu records it and plays the finish: the shield flies to its place.
    streak->SetShieldIntroShown(true);
    const Vec3 target = popup->_contentShieldView->position();
    popup->AnimateFinishIntro();
    EXPECT_FALSE(popup->_introButton->interactable());
    Pass(0.55);
    EXPECT_NEAR(popup->_introShieldView->position().x, target.x, 0.5f);
    EXPECT_NEAR(popup->_introShieldView->position().y, target.y, 0.5f);
    EXPECT_FALSE(popup->IsIntroPlaying());
    EXPECT_TRUE(popup->_contentGO->activeSelf());
    Pass(0.35);
    EXPECT_FLOAT_EQ(popup->_closeButton->transform().localScale().x, 1);
    // Shown again: the content at once.
    popup->ImmediateHide();
    popup->AnimateShow();
    EXPECT_FALSE(popup->IsIntroPlaying());
    EXPECT_TRUE(popup->_contentGO->activeSelf());
    EXPECT_FLOAT_EQ(popup->_closeButton->transform().localScale().x, 1);
    EXPECT_EQ(popup->Nodes().size(), streak->Milestones().size() + 1);
    EXPECT_EQ(popup->SecondsShown(), streak->GetSecondsLeft());
}

} // namespace
