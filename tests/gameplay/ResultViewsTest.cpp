// The win view's show, its reward fly into the counters and the piggy bank,
// its buttons, and the fail view.
#include <gtest/gtest.h>

#include "LevelEndFixture.h"
#include "gameplay/FailResultView.h"
#include "gameplay/ResultViewTemplates.h"
#include "gameplay/WinResultView.h"
#include "platform_sdk/ROVudedEvuvudera.h"
#include "services/AudioManager.h"
#include "ui_kit/ExplodeSpawnEffect.h"

using namespace eng;

namespace {

// Drives the win and fail views through their show, reward, button and hide calls, advancing time
// between them and reading back alpha, scale, counter values and callbacks. Reward leaves out an
// item whose amount is zero, so a type that was not won is missing from the list. Make sets up a
// store with the given holdings, links it, and builds a win view under the shared canvas. Tests
// that loop over cases destroy the view and the store at the end of each round, so the next one
// starts afresh.
GameItemList Reward(int32_t coins, int32_t hammers, int32_t piggy = 0) {
    GameItemList list;
    if (coins) list.push_back(std::make_shared<GameItem>(GameItemType::Coin, coins));
    if (hammers) list.push_back(std::make_shared<GameItem>(GameItemType::Hammer, hammers));
    if (piggy) list.push_back(std::make_shared<GameItem>(GameItemType::PiggyBankCoin, piggy));
    return list;
}

class ResultViewsTest : public gptest::GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        // Reset before and after each test, so static state neither comes in from an earlier test
        // nor goes on to a later one.
        Brelith::ROVudedEvuvudera::Reset();
    }
    void TearDown() override {
        Brelith::ROVudedEvuvudera::Reset();
        GameplayTest::TearDown();
    }
    // The holdings after the win's grant.
    WinResultView* Make(int32_t coins, int32_t hammers) {
        store = gptest::MakeStore(coins, hammers);
        KitLinks::SetInventoryManager(store);
        WinResultView* v = ResultViewTemplates::BuildWinResultView(canvas);
        Frames(1);
        return v;
    }
    // Passing true also counts inactive tokens, so those still waiting to appear are included.
    int Tokens(WinResultView& v) {
        GameObject* flies = v.gameObject().FindChild("Flies");
        return static_cast<int>(flies->GetComponentsInChildren<ExplodeSpawnEffect>(true).size());
    }
    static float Alpha(CurrencyView* v) { return v->gameObject().GetComponent<CanvasGroup>()->alpha(); }
    // Reads x alone and takes it to stand for the whole scale.
    static float Scale(Component* c) { return c->transform().localScale().x; }

    // Points at the store of the latest Make only, so a loop has to destroy it before calling Make
    // again. Some tests also pass it as the owner of their callbacks.
    GameInventoryManager* store = nullptr;
};

TEST_F(ResultViewsTest, HiddenThenShownWithTheRewardBoxGrowingIn) {
    WinResultView* v = Make(100, 10);
    CanvasGroup* g = v->_canvasGroup.Get();
    EXPECT_FLOAT_EQ(g->alpha(), 0);
    EXPECT_FALSE(g->blocksRaycasts());
    EXPECT_FALSE(v->_confettiGOs[0]->activeSelf());
    EXPECT_FLOAT_EQ(Alpha(v->CoinView()), 0);

    v->UpdateRewardView(Reward(25, 0));
    EXPECT_TRUE(v->GetRewardItemView(GameItemType::Coin)->gameObject().activeSelf());
    EXPECT_FALSE(v->GetRewardItemView(GameItemType::Hammer)->gameObject().activeSelf());
    EXPECT_EQ(v->GetRewardItemView(GameItemType::Coin)->TextElement()->text(), "25");

    Sequence show = v->AnimateShow(Reward(25, 0));
    // No frame has run since the call, so the view turns opaque at once while the box and the
    // button start from zero.
    EXPECT_FLOAT_EQ(g->alpha(), 1);
    EXPECT_FLOAT_EQ(Scale(v->_rewardBoxRectTransform.Get()), 0);
    EXPECT_FLOAT_EQ(Scale(v->_continueButton.Get()), 0);
    Frames(2);
    EXPECT_TRUE(v->_confettiGOs[0]->activeSelf());
    EXPECT_TRUE(g->blocksRaycasts());
    Seconds(0.25);
    // Still zero after two frames and a quarter of a second: the box waits before it grows, and
    // has to be full size 0.6 seconds later.
    EXPECT_FLOAT_EQ(Scale(v->_rewardBoxRectTransform.Get()), 0);
    Seconds(0.6);
    EXPECT_FALSE(show.IsActive());
    EXPECT_FLOAT_EQ(Scale(v->_rewardBoxRectTransform.Get()), 1);
    EXPECT_FLOAT_EQ(Scale(v->_continueButton.Get()), 0);  // the buttons come later
}

TEST_F(ResultViewsTest, RewardFliesFromHoldingsLessTheRewardUpToTheHoldings) {
    struct Case {
        const char* name;
        int32_t coins, hammers;  // reward
        int tokens;
        bool coinShown, hammerShown;
    };
    // Token counts do not follow the amount one to one: 2 hammers fly 5 tokens, as 25 or 40 coins
    // do, while 200 hammers and 500 coins both fly 20.
    const Case cases[] = {
        {"25 coins and 2 hammers", 25, 2, 5 + 5, true, true},
        {"coins only", 40, 0, 5, true, false},
        // 500 coins fly the kit's count of tokens, not one a coin.
        {"500 coins", 500, 0, 20, true, false},
        {"200 hammers", 0, 200, 20, false, true},
    };
    for (const Case& c : cases) {
        WinResultView* v = Make(1000, 300);
        // Both counters are made visible first, so the zero alpha expected below for a type
        // without a reward proves that AnimateWinReward hides it.
        v->CoinView()->ImmediateShow();
        v->HammerView()->ImmediateShow();
        v->UpdateRewardView(Reward(c.coins, c.hammers));
        Sequence fly = v->AnimateWinReward(Reward(c.coins, c.hammers));
        // Counted before time moves, so the tokens must exist as soon as the call returns.
        EXPECT_EQ(Tokens(*v), c.tokens) << c.name;
        if (c.coins) {
            // The counter steps back by the reward to have room to climb: with 25 coins it starts
            // at 975 and ends at 1000.
            EXPECT_EQ(v->CoinView()->CurrentValue(), 1000 - c.coins) << c.name;
        }
        if (c.hammers) {
            EXPECT_EQ(v->HammerView()->CurrentValue(), 300 - c.hammers) << c.name;
        }
        if (!c.coins) {
            EXPECT_FLOAT_EQ(Alpha(v->CoinView()), 0) << c.name;
        }
        if (!c.hammers) {
            EXPECT_FLOAT_EQ(Alpha(v->HammerView()), 0) << c.name;
        }
        Seconds(0.5);
        if (c.coins) {
            EXPECT_GT(Alpha(v->CoinView()), 0.9f) << c.name;
        }
        // Long enough for the flight, the counting and the fade out to end; by then the tokens
        // must be gone, not merely hidden.
        Seconds(6);
        EXPECT_FALSE(fly.IsActive()) << c.name;
        EXPECT_EQ(Tokens(*v), 0) << c.name;
        if (c.coins) {
            EXPECT_EQ(v->CoinView()->CurrentValue(), 1000) << c.name;
        }
        if (c.hammers) {
            EXPECT_EQ(v->HammerView()->CurrentValue(), 300) << c.name;
        }
        // Both counters fade out at the end.
        EXPECT_FLOAT_EQ(Alpha(v->CoinView()), 0) << c.name;
        EXPECT_FLOAT_EQ(Alpha(v->HammerView()), 0) << c.name;
        // Immediate destruction takes this round's view off the shared canvas before the next Make
        // builds another.
        DestroyImmediate(&v->gameObject());
        DestroyImmediate(&store->gameObject());
    }
}

TEST_F(ResultViewsTest, CoinAndHammerFliesStartTogether) {
    WinResultView* v = Make(1000, 300);
    v->UpdateRewardView(Reward(25, 2));
    v->AnimateWinReward(Reward(25, 2));
    GameObject* flies = v->gameObject().FindChild("Flies");
    // Counts tokens whose name starts with the prefix and whose scale has left zero; each
    // comparison adds 0 or 1. Existence alone would prove nothing, since tokens are spawned at the
    // call.
    auto grown = [&](const char* prefix) {
        int n = 0;
        for (ExplodeSpawnEffect* t : flies->GetComponentsInChildren<ExplodeSpawnEffect>(true))
            n += t->gameObject().name().rfind(prefix, 0) == 0 && t->transform().localScale().x > 0.01f;
        return n;
    };
    // Neither kind has grown at 0.15 seconds and both have at 0.3, so the two starts fall within
    // the same 0.15 seconds. Flying hammers only after the coins had landed would fail here.
    Seconds(0.15);
    EXPECT_EQ(grown("Coin"), 0);
    EXPECT_EQ(grown("Hammer"), 0);
    Seconds(0.15);
    EXPECT_GT(grown("Coin"), 0);
    EXPECT_GT(grown("Hammer"), 0);
}

TEST_F(ResultViewsTest, MissingExploderFliesNothingAndSaysSo) {
    WinResultView* v = Make(1000, 300);
    v->_resultCoinExploder = nullptr;
    // Has to exist before the call below, which is where the message is logged.
    LogCapture log;
    // The reward holds coins only, so no hammer tokens can blur the count of zero.
    Sequence s = v->AnimateWinReward(Reward(25, 0));
    EXPECT_EQ(log.Count("GameplayManager.AnimateWinReward _resultCoinExploder is NULL!"), 1);
    EXPECT_EQ(Tokens(*v), 0);
    // The sequence still ends, so whatever waits on it goes on.
    Seconds(1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(ResultViewsTest, ButtonsScaleInAndAnswer) {
    struct Case {
        bool doubleShown;
        float doubleScale;
    };
    for (const Case& c : {Case{true, 1}, Case{false, 0}}) {
        WinResultView* v = Make(0, 0);
        int continues = 0, doubles = 0;
        // The lambdas capture this round's local counters by reference, so the view must not
        // outlive the round; it is destroyed at the end of the body.
        v->ContinueButtonCallback.Add(store, [&] { ++continues; });
        v->DoubleButtonCallback.Add(store, [&] { ++doubles; });
        v->SetDoubleButtonActive(c.doubleShown);
        // An empty reward list is accepted: the show runs and the buttons can follow.
        v->AnimateShow({});
        Seconds(1);
        v->AnimateShowButtons();
        Seconds(1);
        // A double button switched off stays at scale 0 while the continue button still grows to
        // 1.
        EXPECT_FLOAT_EQ(Scale(v->_doubleButton.Get()), c.doubleScale);
        EXPECT_FLOAT_EQ(Scale(v->_continueButton.Get()), 1);
        // Invoke raises the event directly, with no touch or visibility involved, so `doubles`
        // reaches 1 even in the round where that button is hidden.
        v->_continueButton->onClick.Invoke();
        v->_doubleButton->onClick.Invoke();
        EXPECT_EQ(continues, 1);
        EXPECT_EQ(doubles, 1);
        v->SetButtonInteractable(false);
        EXPECT_FALSE(v->_continueButton->interactable());
        EXPECT_FALSE(v->_doubleButton->interactable());
        DestroyImmediate(&v->gameObject());
        DestroyImmediate(&store->gameObject());
    }
}

TEST_F(ResultViewsTest, FailViewShowsAndHides) {
    FailResultView* v = ResultViewTemplates::BuildFailResultView(canvas);
    Frames(1);
    int homes = 0, retries = 0;
    v->HomeButtonCallback.Add(canvas, [&] { ++homes; });
    v->RetryButtonCallback.Add(canvas, [&] { ++retries; });
    EXPECT_FLOAT_EQ(v->_canvasGroup->alpha(), 0);
    v->SetRetryButtonActive(false);
    // Switched off before the show on purpose: the home button is expected to be interactable
    // afterwards, so AnimateShow has to turn it back on. The retry button's inactive state, in
    // contrast, must survive the show.
    v->SetButtonInteractable(false);
    v->AnimateShow();
    Seconds(0.5);
    EXPECT_FLOAT_EQ(v->_canvasGroup->alpha(), 1);
    EXPECT_TRUE(v->_homeButton->interactable());
    EXPECT_FALSE(v->_retryButton->gameObject().activeSelf());
    v->_homeButton->onClick.Invoke();
    v->_retryButton->onClick.Invoke();
    EXPECT_EQ(homes, 1);
    EXPECT_EQ(retries, 1);
    v->AnimateHide();
    Seconds(0.5);
    EXPECT_FLOAT_EQ(v->_canvasGroup->alpha(), 0);
    // Alpha alone would leave an invisible view catching touches, so hiding must also stop it
    // blocking raycasts.
    EXPECT_FALSE(v->_canvasGroup->blocksRaycasts());
}

} // namespace
