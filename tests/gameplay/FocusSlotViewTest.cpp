// The focus view: a card held down is read large, with the person's
// occupation, and goes back to its place when the finger lifts.
#include <gtest/gtest.h>

#include <cmath>

#include "GameplayFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "gameplay/FocusSlotView.h"
#include "gameplay/GameplayViewManager.h"
#include "level/SlotMonoCard.h"

using namespace eng;

namespace {

class FocusSlotViewTest : public gameplaytest::GameplayTest {
protected:
    void StartLevelOne() {
        auto level = LevelTemplate::Load("Level_01");
        ASSERT_NE(level, nullptr);
        Play(1, level);
    }
    FocusSlotView* View() const { return gm->ViewManager->FocusSlotView.Get(); }
    float Alpha() const { return View()->_canvasGroup->alpha(); }
    static Vec2 Anchored(SlotMono* s) { return s->gameObject().transformAs<RectTransform>()->anchoredPosition(); }
    static bool Near(Vec2 a, Vec2 b) { return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f; }
    // The view hides once no finger is down: one rests on the bottom corner.
    void FingerDown() { Input().Hold({20, 20}, 30); Frames(2); }
};

TEST_F(FocusSlotViewTest, HoldingACardShowsItLargeWithItsOccupationUntilTheFingerLifts) {
    StartLevelOne();
    SlotMono* held = Slot("S0-0");
    ASSERT_TRUE(held->IsClosed());
    const size_t slotCount = CurrentLevel()->Slots().size();
    const std::string occupation = CurrentLevel()->GetSlotFocusedLabel(held);
    ASSERT_FALSE(occupation.empty());

    Input().Hold(ScreenOf("S0-0"), 1.2);
    Seconds(0.9);  // held past the hold time and the show
    ASSERT_TRUE(View()->IsShown());
    SlotMono* copy = View()->ShownCopy();
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(held->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_TRUE(View()->_canvasGroup->blocksRaycasts());
    EXPECT_EQ(View()->_occupationText->text(), occupation);
    EXPECT_FLOAT_EQ(View()->_occupationText->color().a, 1);
    // A look-alike of the card, at the place kept for a card with an occupation.
    auto* card = dynamic_cast<SlotMonoCard*>(copy);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->SlotId(), "S0-0");
    EXPECT_EQ(card->GetPersonName(), dynamic_cast<SlotMonoCard*>(held)->GetPersonName());
    EXPECT_EQ(card->SlotState(), SlotState::Closed);
    EXPECT_TRUE(Near(Anchored(copy), View()->_slotRefWithOccTransform->anchoredPosition()));
    EXPECT_FLOAT_EQ(copy->transform().localScale().x, View()->_slotRefWithOccTransform->localScale().x);
    // Only a picture: the level still has its own slots and nothing else.
    EXPECT_EQ(CurrentLevel()->Slots().size(), slotCount);

    Seconds(1);  // the finger lifts, the copy goes back
    EXPECT_FALSE(View()->IsShown());
    EXPECT_EQ(View()->ShownCopy(), nullptr);
    EXPECT_TRUE(held->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Alpha(), 0);
    EXPECT_FALSE(View()->_canvasGroup->blocksRaycasts());
    EXPECT_TRUE(held->IsClosed());
    // The card still takes its tap.
    gm->OnToggleClickedCallback(!held->IsCriminal());
    Tap("S0-0");
    EXPECT_TRUE(held->IsOpened());
}

TEST_F(FocusSlotViewTest, TheCopyGrowsFromTheCardsPlaceToTheReferenceOfItsLabel) {
    StartLevelOne();
    SlotMono* slot = Slot("S0-1");
    FingerDown();
    struct Case {
        const char* label;
        bool withOccupation;
    };
    const Case cases[] = {{"医生", true}, {"", false}};
    for (const Case& c : cases) {
        int hidden = 0;
        View()->AnimateShow(slot, c.label, Delegate<void()>(gm, [&hidden] { ++hidden; }));
        SlotMono* copy = View()->ShownCopy();
        ASSERT_NE(copy, nullptr);
        // It starts over the card, at the card's size on screen (9.6 / camera size
        // on the reference canvas)...
        const float onScreen = 9.6f / Cam()->orthographicSize;
        EXPECT_NEAR(copy->transform().localScale().x, onScreen, 1e-4f) << c.label;
        const Vec2 start = Anchored(copy);
        Vec3 screen = Cam()->WorldToScreenPoint(slot->transform().position());
        EXPECT_NEAR(start.x, screen.x - 540, 1) << c.label;
        EXPECT_NEAR(start.y, screen.y - 960, 1) << c.label;
        // ...and ends at its reference.
        Seconds(0.3);
        RectTransform* target = (c.withOccupation ? View()->_slotRefWithOccTransform : View()->_slotRefNoOccTransform).Get();
        EXPECT_TRUE(Near(Anchored(copy), target->anchoredPosition())) << c.label;
        View()->AnimateHide();
        Seconds(0.05);
        EXPECT_EQ(hidden, 0) << c.label;
        Seconds(0.2);
        EXPECT_EQ(hidden, 1) << c.label;
        EXPECT_EQ(View()->ShownCopy(), nullptr) << c.label;
    }
}

TEST_F(FocusSlotViewTest, AShowDuringTheHideGivesTheFirstCardBack) {
    StartLevelOne();
    SlotMono* first = Slot("S0-0");
    SlotMono* second = Slot("S1-0");
    FingerDown();
    gm->ShowZoomFocusView(first);
    Seconds(0.3);
    ASSERT_FALSE(first->gameObject().activeSelf());
    View()->AnimateHide();
    Seconds(0.05);  // mid-hide
    gm->ShowZoomFocusView(second);
    EXPECT_TRUE(first->gameObject().activeSelf());
    EXPECT_FALSE(second->gameObject().activeSelf());
    ASSERT_NE(View()->ShownCopy(), nullptr);
    EXPECT_EQ(View()->ShownCopy()->SlotId(), "S1-0");
    // The next level start hides the view at once and gives the card back.
    gm->RestartLevelAtOnce();
    EXPECT_FALSE(View()->IsShown());
    EXPECT_EQ(View()->ShownCopy(), nullptr);
}

} // namespace
