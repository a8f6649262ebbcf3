// The currency counter: where counts end and start, the icon twitch, the
// fades, and following the item store once it exists.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "tests/ui_kit/KitFixture.h"

using namespace eng;
using kittest::MakeCounter;

namespace {

class CurrencyViewTest : public kittest::KitTest {
protected:
    // Reads the label and not the value, so that the grouping comma in "1,250" is tested as well.
    std::string Shown(CurrencyView* v) { return v->_currencyText->text(); }
};

TEST_F(CurrencyViewTest, CountsEndOnTheirTargetAfterTheirLength) {
    struct Case {
        int32_t from, to;
        std::optional<float> length;
        const char* shownEnd;
    };
    const std::vector<Case> cases = {
        {0, 1250, std::nullopt, "1,250"},
        {2000, 150, std::nullopt, "150"},  // spending counts down
        {40, 40, std::nullopt, "40"},      // the value already shown still runs a count
        {0, 5000, 1.0f, "5,000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        CurrencyView* v = MakeCounter(canvas, "Coins");
        v->ImmediateValue(c.from);
        Tween count = v->AnimateValue(c.to, c.length);
        float length = c.length.value_or(0.45f);
        // Stops 1/30 s short of the end, about 0.417 s into a count of the default 0.45 s, to
        // catch a count that finishes early.
        Seconds(length - 1.0 / 30);
        EXPECT_TRUE(count.IsActive());
        if (c.from != c.to) {
            EXPECT_NE(v->CurrentValue(), c.to) << "not at the end before its length";
        } else {
            // From 40 to 40 the value cannot tell a running count from a finished one, so here the
            // tween's IsActive carries the proof.
            EXPECT_EQ(Shown(v), c.shownEnd) << "the same number throughout";
        }
        Seconds(1.0 / 30);
        EXPECT_FALSE(count.IsActive());
        EXPECT_EQ(v->CurrentValue(), c.to);
        EXPECT_EQ(Shown(v), c.shownEnd);
        Destroy(&v->gameObject());
    }
}

TEST_F(CurrencyViewTest, ANewCountStartsFromTheNumberReached) {
    CurrencyView* v = MakeCounter(canvas, "Coins");
    v->ImmediateValue(0);
    v->AnimateValue(1000);
    // A third of the default 0.45 s; the asserts below make sure the first count is under way
    // before it is replaced.
    Seconds(0.15);
    int32_t reached = v->CurrentValue();
    ASSERT_GT(reached, 0);
    ASSERT_LT(reached, 1000);
    std::vector<int32_t> seen;
    v->AnimateValue(500, 0.3f);
    EXPECT_EQ(v->CurrentValue(), reached) << "the first count stopped where it was";
    // The twenty frames have to outlast the 0.3 s count, because the last sample is expected to be
    // the target.
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        seen.push_back(v->CurrentValue());
    }
    EXPECT_EQ(seen.back(), 500);
    // Holds only if the first count got to at least 500 in its 0.15 s, since the samples end on
    // 500.
    for (int32_t n : seen) EXPECT_LE(n, reached) << "from the reached number down, never from 1000";
}

TEST_F(CurrencyViewTest, TwitchBumpsTheIconAndSettlesAtOne) {
    CurrencyView* v = MakeCounter(canvas, "Coins");
    RectTransform* icon = v->IconRectTransform();
    Sequence t = v->AnimateTwitch();
    float peak = 0;
    for (int i = 0; i < 12; ++i) {
        Frames(1);
        // A frame has to end close to the top of the bump, at 0.1 s, for the peak to come within
        // 0.001 of 1.18.
        peak = std::max(peak, icon->localScale().x);
    }
    EXPECT_NEAR(peak, 1.18f, 0.001f);
    EXPECT_FLOAT_EQ(icon->localScale().x, 1);
    EXPECT_FALSE(t.IsActive()) << "two halves of 0.1 s";
    // Twitches overlap instead of stopping one another.
    Sequence a = v->AnimateTwitch();
    Frames(3);
    Sequence b = v->AnimateTwitch();
    Frames(1);
    EXPECT_TRUE(a.IsActive());
    EXPECT_TRUE(b.IsActive());
}

TEST_F(CurrencyViewTest, FadesStopEachOtherWhereTheyAre) {
    CurrencyView* v = MakeCounter(canvas, "Coins");
    v->ImmediateHide();
    v->AnimateShow();
    Seconds(0.175);
    float half = v->_canvasGroup->alpha();
    EXPECT_NEAR(half, 0.5f, 0.03f);
    Sequence hide = v->AnimateHide();
    // No frame has passed since AnimateHide, so a hide that first jumped to full alpha would show
    // here.
    EXPECT_FLOAT_EQ(v->_canvasGroup->alpha(), half);
    Seconds(0.35);
    EXPECT_FLOAT_EQ(v->_canvasGroup->alpha(), 0);
}

TEST_F(CurrencyViewTest, AutoManagedCounterBindsOnceTheStoreComesAndFollowsIt) {
    CurrencyView* v = MakeCounter(canvas, "Coins");
    v->_autoManageType = GameItemType::Coin;
    v->UpdateValue(7);
    Seconds(0.35);
    EXPECT_EQ(Shown(v), "7") << "nothing to bind to yet";

    GameInventoryManager* store = kittest::MakeStore(300, 5);
    KitLinks::SetInventoryManager(store);
    Seconds(0.1);
    EXPECT_EQ(Shown(v), "300");
    store->SetItem(GameItemType::Hammer, 9);
    store->SetItem(GameItemType::Coin, 450);
    Seconds(0.1);
    store->SetItem(GameItemType::Coin, 200);  // restarts from the number on screen
    // Read with no frame in between, so this is where the new count starts: past 300 on the way to
    // 450, not yet at 200.
    int32_t before = v->CurrentValue();
    EXPECT_GT(before, 300);
    Seconds(0.5);
    EXPECT_EQ(Shown(v), "200");

    Destroy(&v->gameObject());
    Frames(1);
    EXPECT_EQ(store->ItemChangedCallback.Count(), 0u) << "the destroyed counter left the callback";
}

TEST_F(CurrencyViewTest, AutoManagedCounterWithoutDefinitionStaysSilent) {
    GameInventoryManager* store = kittest::MakeStore();
    KitLinks::SetInventoryManager(store);
    CurrencyView* v = MakeCounter(canvas, "Shields");
    v->_autoManageType = GameItemType::Shield;
    // A text that no count would write, so any write to the label shows up.
    v->_currencyText->SetText("--");
    Frames(2);
    store->AddItem(GameItemType::Shield, 3);
    Seconds(0.5);
    EXPECT_EQ(Shown(v), "--") << "unbound: the authored text stays, later changes pass it by";
}

TEST_F(CurrencyViewTest, ButtonRaisesTheCounterCallback) {
    CurrencyView* v = MakeCounter(canvas, "Coins");
    // Assigned before the first frame of this test; the click is raised after it, which leaves the
    // counter a frame to hook itself up.
    v->_button = v->gameObject().AddComponent<Button>();
    int clicks = 0;
    v->ButtonClickedCallback.Add(v, [&] { ++clicks; });
    Frames(1);
    v->_button->onClick.Invoke();
    EXPECT_EQ(clicks, 1);
}

TEST_F(CurrencyViewTest, CounterDestroyedBeforeAnyStoreLeavesQuietly) {
    CurrencyView* v = MakeCounter(canvas, "Coins");
    v->_autoManageType = GameItemType::Coin;
    Seconds(0.2);
    LogCapture logs;
    Destroy(&v->gameObject());
    // Leaves time for a wait on the store that outlived the counter to run and log.
    Seconds(0.3);
    EXPECT_EQ(logs.Count("rror"), 0);
}

} // namespace
