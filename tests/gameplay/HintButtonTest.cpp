// The hint button: looks per state, prices by stock, buying, the idle
// highlight, and the purchase guard of locked buttons and finished levels.
#include <gtest/gtest.h>

#include "LevelEndFixture.h"
#include "engine/ui/Image.h"
#include "gameplay/HintButton.h"

using namespace eng;

namespace {

class HintButtonTest : public gptest::GameplayTest {
protected:
    // The base setup runs first because the fake manager is created in the engine that it
    // provides. The tests then reach the videos through this manager.
    void SetUp() override {
        GameplayTest::SetUp();
        gm = GameObject::Create("FakeGameManager")->AddComponent<gptest::FakeGameManager>();
        LevelEndLinks::SetGameManager(gm);
    }
    Button* MakeButton(const std::string& name, GameObject* parent) {
        GameObject* go = gptest::Element(name, parent, {}, {200, 200});
        go->AddComponent<Image>();
        return go->AddComponent<Button>();
    }
    // Builds a hint button by hand with a new store of the given stock. A test that calls it in a
    // loop destroys both the button and the store after each case.
    HintButton* Make(int32_t coins, int32_t hints) {
        store = gptest::MakeStore(coins, 0, hints);
        // The store is linked before the button is created, so the button finds its stock from the
        // start.
        KitLinks::SetInventoryManager(store);
        GameObject* root = gptest::Element("HintButton", canvas, {}, {200, 200});
        // The scope stays open until Make returns, which spans all the assignments below. The
        // button's parts are therefore all set when it closes.
        Engine::BuildScope scope(*engine);
        auto* b = root->AddComponent<HintButton>();
        b->_lockedButton = MakeButton("Locked", root);
        b->_lockLevelText = gptest::Element("Level", &b->_lockedButton->gameObject())->AddComponent<Text>();
        b->_idleButton = MakeButton("Idle", root);
        b->_currencyText = gptest::Element("Count", &b->_idleButton->gameObject())->AddComponent<Text>();
        b->_paymentCurrencyGO = gptest::Element("Stock", &b->_idleButton->gameObject());
        b->_paymentCoinGO = gptest::Element("Price", &b->_idleButton->gameObject());
        b->coinObject = gptest::Element("Coin", &b->_idleButton->gameObject());
        b->adObject = gptest::Element("Ad", &b->_idleButton->gameObject());
        b->x2TextObject = gptest::Element("X3", &b->_idleButton->gameObject());
        b->_activeGO = gptest::Element("Active", root);
        b->_activeButton = MakeButton("ActiveButton", b->_activeGO.Get());
        b->_activeBannerRectTransform = gptest::Element("Banner", b->_activeGO.Get(), {}, {0, 80})
                                            ->transformAs<RectTransform>();
        GameObject* shine = gptest::Element("Shine", &b->_idleButton->gameObject());
        b->_highlightShiner = shine->AddComponent<ButtonShine>();
        // The shine and the twitch do not start by themselves, so if they run later it is the
        // highlight state that started them.
        b->_highlightShiner->_tweenOnStart = false;
        b->_highlightShiner->_moveSpeed = 500;
        b->_highlightTwitcher = b->_idleButton->gameObject().AddComponent<Twitcher>();
        b->_highlightTwitcher->_tweenOnStart = false;
        // Keeps each change as a pair of old and new state, so a test can check where a change
        // came from as well as where it led.
        b->ButtonStateChangedCallback.Add(gm, [this](BoosterButtonState o, BoosterButtonState n) {
            changes.emplace_back(o, n);
        });
        return b;
    }
    struct Looks {
        bool locked, idle, active, coin, ad, x2;
        bool operator==(const Looks&) const = default;
    };
    // Takes all six visibilities at once, so one comparison also catches a part that should have
    // been hidden.
    static Looks LooksOf(HintButton& b) {
        return {b._lockedButton->gameObject().activeSelf(), b._idleButton->gameObject().activeSelf(),
                b._activeGO->activeSelf(),                  b.coinObject->activeSelf(),
                b.adObject->activeSelf(),                   b.x2TextObject->activeSelf()};
    }

    gptest::FakeGameManager* gm = nullptr;
    GameInventoryManager* store = nullptr;
    std::vector<std::pair<BoosterButtonState, BoosterButtonState>> changes;
};

// A price appears only while the button is idle and no hint is held. With 50 coins it is the coin
// price; with 49 it is the video, together with its quantity text. A hint in stock hides both, and
// the locked and active looks show no price whatever the stock.
TEST_F(HintButtonTest, LooksAndPricesFollowStateAndStock) {
    struct Case {
        BoosterButtonState state;
        int32_t coins, hints;
        Looks looks;
    };
    using S = BoosterButtonState;
    const Case cases[] = {
        {S::Locked, 500, 0, {true, false, false, false, false, false}},
        {S::Idle, 50, 0, {false, true, false, true, false, false}},
        {S::Idle, 49, 0, {false, true, false, false, true, true}},
        {S::IdleHighlight, 10, 0, {false, true, false, false, true, true}},
        {S::Idle, 0, 2, {false, true, false, false, false, false}},
        {S::Active, 500, 1, {false, false, true, false, false, false}},
        {S::Active, 500, 0, {false, false, true, false, false, false}},
    };
    for (const Case& c : cases) {
        HintButton* b = Make(c.coins, c.hints);
        Frames(1);
        b->SetButtonState(c.state, false);
        EXPECT_EQ(LooksOf(*b), c.looks) << static_cast<int>(c.state) << " " << c.coins << " " << c.hints;
        // The button goes before the store it reads from, and both go at once so that the next
        // case starts with its own pair.
        DestroyImmediate(&b->gameObject());
        DestroyImmediate(&store->gameObject());
    }
}

// With false as the second argument the width jumps to its end value, with true it grows over
// time. Both ways must end at the same 380 and going idle brings it back to 0.
TEST_F(HintButtonTest, BannerWidensWhileArmed) {
    HintButton* b = Make(0, 1);
    Frames(1);
    b->SetButtonState(BoosterButtonState::Active, false);
    EXPECT_FLOAT_EQ(b->_activeBannerRectTransform->sizeDelta().x, 380);
    b->SetButtonState(BoosterButtonState::Idle, false);
    EXPECT_FLOAT_EQ(b->_activeBannerRectTransform->sizeDelta().x, 0);
    Tween t = b->AnimateButtonState(BoosterButtonState::Active, true);
    EXPECT_TRUE(t.IsActive());
    Seconds(0.15);
    // After 0.15 s the width has to be strictly between the ends, which shows that it moves
    // gradually. At 0.45 s in all it has arrived.
    const float mid = b->_activeBannerRectTransform->sizeDelta().x;
    EXPECT_GT(mid, 0);
    EXPECT_LT(mid, 380);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(b->_activeBannerRectTransform->sizeDelta().x, 380);
    EXPECT_EQ(changes.back(), std::make_pair(BoosterButtonState::Idle, BoosterButtonState::Active));
    // The highlighted idle state has no button of its own to return, so a caller that asks for one
    // must expect null.
    EXPECT_EQ(b->GetButton(BoosterButtonState::IdleHighlight), nullptr);
    EXPECT_EQ(b->GetButton(BoosterButtonState::Active), b->_activeButton.Get());
}

// Fifty coins are the price of one hint and come first; below that a video gives three and leaves
// the coins alone. Both arm the button at once. With a hint already held the tap buys nothing and
// does not arm the button by itself.
TEST_F(HintButtonTest, TapBuysWhenNoHintIsHeld) {
    struct Case {
        const char* name;
        int32_t coins, hints;
        // Whether the fake manager has a video to offer. If not, a tap with too few coins must
        // change nothing at all.
        bool videoReady;
        int32_t coinsAfter, hintsAfter;
        BoosterButtonState stateAfter;
        size_t videos;
    };
    using S = BoosterButtonState;
    const Case cases[] = {
        {"fifty coins buy one", 50, 0, true, 0, 1, S::Active, 0},
        {"49 coins watch a video for three", 49, 0, true, 49, 3, S::Active, 1},
        {"no video: nothing changes", 49, 0, false, 49, 0, S::Idle, 0},
        {"a hint held buys nothing", 500, 1, true, 500, 1, S::Idle, 0},
    };
    for (const Case& c : cases) {
        gm->videos.clear();
        gm->videoReady = c.videoReady;
        HintButton* b = Make(c.coins, c.hints);
        Frames(1);
        b->SetButtonState(S::Idle, false);
        b->_idleButton->onClick.Invoke();
        // Finishes the video that the tap asked for, since the reward comes at its end. It runs in
        // the coin cases too, where there must be nothing left to pay out.
        gm->Watch();
        EXPECT_EQ(store->GetItemQuantity(GameItemType::Coin), c.coinsAfter) << c.name;
        EXPECT_EQ(store->GetItemQuantity(GameItemType::Hint), c.hintsAfter) << c.name;
        EXPECT_EQ(b->ButtonState(), c.stateAfter) << c.name;
        ASSERT_EQ(gm->videos.size(), c.videos) << c.name;
        if (c.videos) {
            EXPECT_EQ(gm->videos[0].placement, "提示");
        }
        DestroyImmediate(&b->gameObject());
        DestroyImmediate(&store->gameObject());
    }
}

// Each guard is tried with 500 coins and with none, so that both ways to pay, coins and video, are
// covered.
TEST_F(HintButtonTest, LockedButtonsAndFinishedLevelsNeverBuy) {
    struct Case {
        const char* name;
        BoosterButtonState state;
        bool levelRunning;
        int32_t coins;
    };
    const Case cases[] = {{"locked, coins", BoosterButtonState::Locked, true, 500},
                          {"locked, video", BoosterButtonState::Locked, true, 0},
                          {"level complete, coins", BoosterButtonState::Idle, false, 500},
                          {"level complete, video", BoosterButtonState::Idle, false, 0}};
    for (const Case& c : cases) {
        gm->videos.clear();
        HintButton* b = Make(c.coins, 0);
        Frames(1);
        b->SetButtonState(c.state, false);
        // Set after the state, as its own switch: the idle button keeps its look and its click,
        // but a click no longer buys.
        b->SetPurchaseAllowed(c.levelRunning);
        // Clicks the button that belongs to the state, so the locked cases go through the locked
        // button and not the idle one.
        b->GetButton(c.state)->onClick.Invoke();
        EXPECT_EQ(store->GetItemQuantity(GameItemType::Coin), c.coins) << c.name;
        EXPECT_EQ(store->GetItemQuantity(GameItemType::Hint), 0) << c.name;
        EXPECT_TRUE(gm->videos.empty()) << c.name;
        EXPECT_EQ(b->ButtonState(), c.state) << c.name;
        DestroyImmediate(&b->gameObject());
        DestroyImmediate(&store->gameObject());
    }
}

// The level ends between the request for the video and its end. The player has watched it, so the
// three hints are still credited, but the button is not armed on a level that is over.
TEST_F(HintButtonTest, VideoThatEndsAfterTheLevelGivesHintsWithoutArming) {
    HintButton* b = Make(0, 0);
    Frames(1);
    b->SetButtonState(BoosterButtonState::Idle, false);
    b->_idleButton->onClick.Invoke();
    // Has to come after the click: set earlier, it would stop the request itself, which is the
    // case of the test above.
    b->SetPurchaseAllowed(false);
    gm->Watch();
    EXPECT_EQ(store->GetItemQuantity(GameItemType::Hint), 3);
    EXPECT_EQ(b->ButtonState(), BoosterButtonState::Idle);
}

TEST_F(HintButtonTest, IdleHighlightAfterTenSecondsAndItsResets) {
    HintButton* b = Make(0, 1);
    Frames(1);
    b->SetButtonState(BoosterButtonState::Idle, false);
    // The checks stand on both sides of the ten seconds: still idle at 9.9 s, highlighted at 10.1
    // s.
    Seconds(9.9);
    EXPECT_EQ(b->ButtonState(), BoosterButtonState::Idle);
    Seconds(0.2);
    EXPECT_EQ(b->ButtonState(), BoosterButtonState::IdleHighlight);
    EXPECT_TRUE(b->_highlightShiner->IsPlaying());
    EXPECT_TRUE(b->_highlightTwitcher->IsTwitching());
    EXPECT_EQ(changes.back(), std::make_pair(BoosterButtonState::Idle, BoosterButtonState::IdleHighlight));

    // Besides stopping both effects, the reset starts the wait from zero. If the old time still
    // counted, the button would light up again during the next 9.5 s.
    b->ResetHighlight();
    EXPECT_EQ(b->ButtonState(), BoosterButtonState::Idle);
    EXPECT_FALSE(b->_highlightShiner->IsPlaying());
    EXPECT_FALSE(b->_highlightTwitcher->IsTwitching());
    Seconds(9.5);
    EXPECT_EQ(b->ButtonState(), BoosterButtonState::Idle);

    // A wrong call brings it within 0.3 s.
    b->ImmediateHighlight();
    // The ordinary wait has reached 9.75 s here and 9.85 s at the last check, both short of ten.
    // The highlight that appears can therefore come only from the immediate request.
    Seconds(0.25);
    EXPECT_EQ(b->ButtonState(), BoosterButtonState::Idle);
    Seconds(0.1);
    EXPECT_EQ(b->ButtonState(), BoosterButtonState::IdleHighlight);
}

// The texts are set directly, without running a frame first. Stock from a thousand up is grouped
// with a comma.
TEST_F(HintButtonTest, TextsOfLockAndStock) {
    HintButton* b = Make(0, 0);
    b->SetLockLevelText(7);
    EXPECT_EQ(b->_lockLevelText->text(), "Lv. 7");
    b->SetCurrencyText(1234);
    EXPECT_EQ(b->_currencyText->text(), "1,234");
    b->SetPaymentViewToCurrency();
    EXPECT_TRUE(b->_paymentCurrencyGO->activeSelf());
    EXPECT_FALSE(b->_paymentCoinGO->activeSelf());
    b->SetPaymentViewToCoin();
    EXPECT_FALSE(b->_paymentCurrencyGO->activeSelf());
}

} // namespace

// ---- the booster popup and the hint intro panel ----

#include "gameplay/BoosterBuyPopup.h"
#include "gameplay/HintIntroView.h"
#include "gameplay/ResultViewTemplates.h"

namespace {

class BoosterViewsTest : public gptest::GameplayTest {};

// The popup is used for both costs in turn, so setting up the second must also undo the first: the
// coin button has to disappear when the video button shows.
TEST_F(BoosterViewsTest, BuyPopupShowsItsPriceAndAnswers) {
    struct Case {
        GameItem cost;
        bool coinShown;
        const char* costText;
    };
    const Case cases[] = {{GameItem(GameItemType::Coin, 1200), true, "1,200"}, {GameItem(GameItemType::Ads, 1), false, ""}};
    BoosterBuyPopup* popup = ResultViewTemplates::BuildBoosterBuyPopup(canvas);
    Frames(1);
    std::vector<GameItemType> bought;
    int closes = 0;
    // The callback carries the type of the item on offer, not the type of the payment.
    popup->BuyClickedCallback.Add(canvas, [&](GameItemType t) { bought.push_back(t); });
    popup->CloseClickedCallback.Add(canvas, [&] { ++closes; });
    for (const Case& c : cases) {
        popup->SetupView(GameItem(GameItemType::Hint, 3), c.cost);
        EXPECT_EQ(popup->_buyQtyText->text(), "x3");
        EXPECT_EQ(popup->_buyCoinButton->gameObject().activeSelf(), c.coinShown);
        EXPECT_EQ(popup->_buyAdButton->gameObject().activeSelf(), !c.coinShown);
        if (c.coinShown) {
            EXPECT_EQ(popup->_buyCoinCostText->text(), c.costText);
        }
    }
    // Invoking the event does not depend on the button being visible, so both can be clicked
    // although the last setup hides the coin button. Each must report Hint.
    popup->_buyAdButton->onClick.Invoke();
    popup->_buyCoinButton->onClick.Invoke();
    EXPECT_EQ(bought, (std::vector<GameItemType>{GameItemType::Hint, GameItemType::Hint}));
    // The popup is shown first, so that the final check proves that closing it hid it.
    popup->AnimateShow();
    Seconds(1);
    popup->_closeButton->onClick.Invoke();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(popup->IsShow());
}

TEST_F(BoosterViewsTest, HintIntroRevealsItsPartsInTurn) {
    GameObject* root = gptest::Element("HintIntro", canvas, {}, {800, 800});
    GameObject* desc = gptest::Element("Desc", root);
    GameObject* button = gptest::Element("Button", root);
    HintIntroView* view;
    {
        Engine::BuildScope scope(*engine);
        view = root->AddComponent<HintIntroView>();
        view->_canvasGroup = root->AddComponent<CanvasGroup>();
        view->_descText = desc->AddComponent<Text>();
        view->_button = button->AddComponent<Button>();
    }
    int clicks = 0;
    view->ButtonClickedCallback.Add(canvas, [&] { ++clicks; });
    Frames(1);
    // Gives the reveal a known hidden start, so the alpha of 1 seen later comes from AnimateShow.
    view->ImmediateHide();
    view->AnimateShow();
    // The waits run from the same start, not one after the other. At 0.45 s the panel is in and
    // the text waits; at 1.45 s the text is in and the button waits; at 3.65 s the button has its
    // full size.
    Seconds(0.45);
    EXPECT_FLOAT_EQ(view->_canvasGroup->alpha(), 1);
    EXPECT_FLOAT_EQ(view->_descText->color().a, 0);  // its 0.5 s wait
    Seconds(1);
    EXPECT_FLOAT_EQ(view->_descText->color().a, 1);
    EXPECT_FLOAT_EQ(view->_button->transform().localScale().x, 0);  // its 1.5 s wait
    Seconds(2.2);
    EXPECT_FLOAT_EQ(view->_button->transform().localScale().x, 1);
    view->_button->onClick.Invoke();
    EXPECT_EQ(clicks, 1);
    view->AnimateHide(0.3f);
    // A little longer than the 0.3 s fade, so that the end state is reached. The hidden panel must
    // also stop blocking raycasts, or it would go on catching taps meant for what lies below.
    Seconds(0.4);
    EXPECT_FLOAT_EQ(view->_canvasGroup->alpha(), 0);
    EXPECT_FALSE(view->_canvasGroup->blocksRaycasts());
}

} // namespace
