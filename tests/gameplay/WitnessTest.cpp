// The on-screen witness and the view type read from a number.
#include <gtest/gtest.h>

#include <cmath>

#include "gameplay/WitnessViewTypeExtension.h"

namespace {

// Only the exact values 100 and 200 have types of their own here. The near misses 150 and 201 and
// the negative -200 fall back to UI, so the reading is neither a threshold nor a test of the
// absolute value.
TEST(WitnessViewTypeTest, NumbersThatNameNoTypeReadAsUi) {
    struct Case {
        int32_t value;
        WitnessViewType type;
    };
    const Case cases[] = {{100, WitnessViewType::UI}, {200, WitnessViewType::Card}, {150, WitnessViewType::UI},
                          {0, WitnessViewType::UI},   {-200, WitnessViewType::UI}, {201, WitnessViewType::UI}};
    for (const Case& c : cases) EXPECT_EQ(WitnessViewTypeExtension::ToWitnessViewType(c.value), c.type) << c.value;
}

} // namespace

// ---- the witness in play, on a shipped card level ----

#include "GameplayFixture.h"
#include "LevelEndFixture.h"
#include "core/ABTestManager.h"
#include "gameplay/GameplayViewManager.h"
#include "gameplay/HintButton.h"
#include "gameplay/Witness.h"
#include "gameplay/WitnessManager.h"
#include "level/LevelCard.h"
#include "ui_kit/RectTranslateYView.h"

namespace {

class WitnessPlayTest : public gameplaytest::GameplayTest {
protected:
    // The settings go into main before a test calls Start, which builds the mode. The price of 30
    // coins is what the sums below rest on: 100 held less 30 leaves 70.
    void SetUp() override {
        GameplayTest::SetUp();
        fake = eng::GameObject::Create("FakeGameManager")->AddComponent<gptest::FakeGameManager>();
        LevelEndLinks::SetGameManager(fake);
        main->SetWitnessActive(true);
        main->SetWitnessViewType(WitnessViewType::UI);
        main->SetWitnessMinLevel(1);
        CoinRVPayOption pay;
        pay.SetIsCoinActive(true);
        pay.SetCoinCost(30);
        main->WitnessAskPayOption = pay;
    }
    // The link is static and would outlast the fake, so it is cleared before the base class tears
    // the scene down.
    void TearDown() override {
        LevelEndLinks::SetGameManager(nullptr);
        GameplayTest::TearDown();
    }
    // Coins, level number and cap are written before the mode is built, and the debug prefab is
    // set before the first frame runs, so play begins on Level_06. A failed ASSERT_NE leaves this
    // helper but not the calling test, which would then go on without gm being built here.
    void Start(int32_t coins, int32_t witnessLimit, bool skipIntro = true) {
        inventory->SetItem(GameItemType::Coin, coins);
        auto level = LevelTemplate::Load("Level_06");
        ASSERT_NE(level, nullptr);
        main->SetLevelNumber(6);
        main->SetWitnessCapPerLevel(witnessLimit);
        gm = GameplayContent::BuildMainMode(eng::GameObject::Create("MainGameplay"));
        gm->GetLevelManager()->SetDebugLevelPrefab(level);
        Frames(2);
        // Four seconds carry play past the intro. A test that watches the intro itself passes
        // false and continues after two frames.
        if (skipIntro) Seconds(4);
    }
    // Looked up afresh on each call instead of being kept, so a check after a retry or a departure
    // reads whichever witness the manager holds then.
    Witness* W() const { return gm->_witnessManager->_witness.Get(); }
    float X() const { return W()->rectTransform().anchoredPosition().x; }

    gptest::FakeGameManager* fake = nullptr;
};

// Follows one purchase through: pay, read the clue, tap again at no cost, then answer it and see
// the witness go.
TEST_F(WitnessPlayTest, PaidOnceItsClueHighlightsThenItLeavesWhenAnswered) {
    Start(100, 1);
    ASSERT_NE(dynamic_cast<LevelCard*>(CurrentLevel()), nullptr);
    EXPECT_FLOAT_EQ(X(), W()->_showX);
    EXPECT_EQ(CurrentLevel()->WitnessShownCount(), 1);
    EXPECT_EQ(W()->_coinCostText->text(), "30");
    W()->_button->onClick.Invoke();
    EXPECT_EQ(inventory->GetItemQuantity(GameItemType::Coin), 70);
    ASSERT_TRUE(W()->IsClueOpen());
    ASSERT_EQ(gm->_witnessManager->GetWitnessAnswers().size(), 1u);
    EXPECT_FALSE(W()->_balloonText->text().empty());
    Seconds(0.5);
    W()->_button->onClick.Invoke();  // again: the answer is highlighted, nothing is charged
    EXPECT_EQ(inventory->GetItemQuantity(GameItemType::Coin), 70);
    EXPECT_EQ(gm->SpentItemMap[GameItemType::Coin].IntValue, 30);

    SlotMono* target = gm->_witnessManager->GetWitnessAnswers().front();
    // The toggle gets true for an innocent target and false for a criminal, so the tap that
    // follows is the right answer whichever kind the witness names.
    gm->OnToggleClickedCallback(!target->IsCriminal());
    Tap(target->SlotId());
    if (CurrentLevel()->IsCompleted()) GTEST_SKIP() << "the answer was the last card";
    Seconds(2);
    EXPECT_FALSE(W()->IsClueOpen());
    EXPECT_FLOAT_EQ(X(), W()->_hideX);  // gone, and with a limit of 1 no other comes
    EXPECT_EQ(CurrentLevel()->WitnessShownCount(), 1);
}

TEST_F(WitnessPlayTest, TheIntroBringsTheWitnessInOnceTheBarsAreIn) {
    Start(100, 1, false);
    EXPECT_EQ(CurrentLevel()->WitnessShownCount(), 1) << "counted as the intro is built";
    const RectTranslateYView* top = gm->ViewManager->TopGroupView.Get();
    auto barsIn = [top] { return std::abs(top->_rectTransform->anchoredPosition().y - top->_showY) < 0.5f; };
    bool moved = false;
    // Stops at the first frame on which the witness is more than half a unit from its hidden
    // place, and checks the bars on that very frame. If 600 frames pass without movement, the
    // check after the loop fails.
    for (int i = 0; i < 600 && !moved; ++i) {
        Frames(1);
        moved = std::abs(X() - W()->_hideX) > 0.5f;
        if (moved) {
            EXPECT_TRUE(barsIn()) << "the witness waits for the bars";
        }
    }
    EXPECT_TRUE(moved);
    Seconds(2);
    EXPECT_FLOAT_EQ(X(), W()->_showX);
}

TEST_F(WitnessPlayTest, AHighlightLeftByTheLastAttemptEndsWhenTheLevelStartsAgain) {
    Start(100, 1);
    auto* animator = W()->gameObject().AddComponent<eng::Animator>();
    // The test supplies its own animator, so its enabled flag shows whether the highlight is
    // running. It is read again after the retry, so the witness object must last through it.
    W()->_coinWitnessAnimator = animator;
    HintButton* hint = gm->ViewManager->HintButton.Get();
    hint->SetButtonState(BoosterButtonState::IdleHighlight, true);
    ASSERT_TRUE(animator->enabled());
    gm->OnFailRetryClicked();
    Seconds(4);
    ASSERT_FALSE(CurrentLevel()->IsCompleted());
    EXPECT_FALSE(animator->enabled());
}

TEST_F(WitnessPlayTest, TooFewCoinsOpensTheShopAndAVideoPriceWaitsForTheVideo) {
    Start(10, 2);
    W()->_button->onClick.Invoke();
    EXPECT_EQ(fake->shops.size(), 1u);
    EXPECT_FALSE(W()->IsClueOpen());
    CoinRVPayOption pay;
    pay.SetIsRVActive(true);
    // The price is swapped while the level runs, so the second tap must use the current option.
    // The video is requested at once, but the clue stays shut until Watch reports it seen, and the
    // 10 coins are untouched.
    main->WitnessAskPayOption = pay;
    W()->_button->onClick.Invoke();
    ASSERT_EQ(fake->videos.size(), 1u);
    EXPECT_EQ(fake->videos[0].placement, "ask_witness");
    EXPECT_FALSE(W()->IsClueOpen());
    fake->Watch();
    EXPECT_TRUE(W()->IsClueOpen());
    EXPECT_EQ(inventory->GetItemQuantity(GameItemType::Coin), 10);
}

// An "all answers are open" test is true of an empty list, so the empty case needs its own answer,
// both before any slots are set and after an empty list is set.
TEST_F(WitnessPlayTest, AWitnessWithoutAnswersIsNeverCompleted) {
    auto* go = eng::GameObject::Create<eng::RectTransform>("Witness");
    auto* w = go->AddComponent<Witness>();
    EXPECT_FALSE(w->IsCompleted());
    w->SetAnswerSlots({});
    EXPECT_FALSE(w->IsCompleted());
}

} // namespace

#include "gameplay/PlainSlotLook.h"
#include "level/SlotMonoCard.h"

namespace {

TEST_F(WitnessPlayTest, PersonCardsKeepTheirOwnLookAndTakeTapsThroughIt) {
    Start(0, 0);
    SlotMono* card = CurrentLevel()->GetClosedSlots().front();
    ASSERT_NE(dynamic_cast<SlotMonoCard*>(card), nullptr);
    EXPECT_EQ(card->gameObject().GetComponent<PlainSlotLook>(), nullptr);
    // The finger lands on the card's own pictures, not on a look laid over it.
    gm->OnToggleClickedCallback(!card->IsCriminal());
    Tap(card->SlotId());
    EXPECT_TRUE(card->IsOpened());
}

} // namespace
