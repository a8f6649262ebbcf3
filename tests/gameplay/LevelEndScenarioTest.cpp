// A main level played to its end through taps on the main mode's content, in
// each A/B group: the win with its reward and the next level, the double
// reward, the revives, the decline and its retry record, quitting, energy,
// and that a level ends once.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "GameplayFixture.h"
#include "LevelEndFixture.h"
#include "core/ABTestManager.h"
#include "core/GameConstants.h"
#include "core/GameItemExtension.h"
#include "engine/core/Screen.h"
#include "engine/core/StateBoard.h"
#include "features/energy/EnergyUsePrompt.h"
#include "gameplay/CountDownManager.h"
#include "gameplay/GameplayHudViews.h"
#include "gameplay/GameplayInputManager.h"
#include "gameplay/GameplayLinks.h"
#include "gameplay/GameplayViewManager.h"
#include "gameplay/HealthManager.h"
#include "gameplay/HintButton.h"
#include "gameplay/RetryLevelData.h"
#include "gameplay/RevivePopupCountDown.h"
#include "gameplay/ReviveView.h"
#include "gameplay/WinResultView.h"
#include "level/LevelTemplate.h"
#include "platform_sdk/HNUnionSDKListener.h"
#include "platform_sdk/IAA.h"
#include "platform_sdk/RemoteConfig.h"
#include "sdk/adnetwork/AdNetwork.h"
#include "services/TavixRVAdManager.h"
#include "ui_kit/CurrencyView.h"

using namespace eng;

namespace {

// Two rows of three: S0-1 and S1-2 are the criminals, S1-0 starts open.
const std::vector<std::string> kGrid = {
    "id: S0-0\ntext: {S0-1} is a criminal.\nanswer: 0-1",
    "id: S0-1\nisCriminal: True\ntext: Nothing to say.",
    "id: S0-2\ntext: Nothing to say.",
    "id: S1-0\nisOpened: True\ntext: {S0-0} is innocent.\nanswer: 0-0",
    "id: S1-1\ntext: Nothing to say.",
    "id: S1-2\nisCriminal: True\ntext: Nothing to say.",
};

// Runs the whole gameplay scene from the base fixture, with the recording manager on the level-end
// link. Tests act through taps and button clicks, let time pass with Seconds, then compare the
// scene, the inventory, the preferences and the fake's records.
class LevelEndScenarioTest : public gameplaytest::GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        Brelith::RemoteConfig::Reset();
        GameConstants::ChanceCount = 3;
        fake = GameObject::Create("FakeGameManager")->AddComponent<gptest::FakeGameManager>();
        LevelEndLinks::SetGameManager(fake);
        // A known revive price for the tests: 100 coins or one video, one chance either way. A
        // test that revives by coins therefore starts with at least 100.
        CoinRVPayOption pay;
        pay.SetIsCoinActive(true);
        pay.SetCoinCost(100);
        pay.SetCoinRewardQty(1);
        pay.SetIsRVActive(true);
        pay.SetRVRewardQty(1);
        main->RevivePayOption = pay;
    }
    void TearDown() override {
        LevelEndLinks::SetGameManager(nullptr);
        GameConstants::ChanceCount = 3;
        Brelith::RemoteConfig::Reset();
        GameplayTest::TearDown();
    }
    void Group(const std::string& letter) {
        Engine::BuildScope scope(*engine);
        // Each test picks its group before it starts a level, so the level is set up under that
        // group's rules.
        GameObject::Create("ABTestManager")->AddComponent<ABTestManager>()->testName = letter;
    }
    void Start(int levelNumber, int coins = 0) {
        // Set, not added, so the balance at the start is exact and the default leaves the purse
        // empty.
        inventory->SetItem(GameItemType::Coin, coins);
        // The cards are the same at any level number, so a difference between levels comes from
        // the rules tied to the number and not from the layout.
        Play(levelNumber, Template("Grid", kGrid));
    }
    GameplayViewManager* Views() const { return gm->ViewManager.Get(); }
    WinResultView* Win() const { return Views()->WinResultView.Get(); }
    ReviveView* Revive() const { return Views()->ReviveView.Get(); }
    // Opens the three innocents first, then switches mode to name the two criminals. With S1-0
    // open from the start that accounts for all six cards.
    void WinByTaps() {
        Tap("S0-0");
        Tap("S0-2");
        Tap("S1-1");
        ToCaptureMode();
        Tap("S0-1");
        Tap("S1-2");
    }
    // Wrong calls (innocents taken for criminals); the last one waits
    // `lastWait` seconds for its opening.
    void LoseByTaps(int wrongCalls = 3, double lastWait = 3) {
        ToCaptureMode();
        const char* innocents[] = {"S0-0", "S0-2", "S1-1"};
        // Only the last tap takes the special wait: LoseByTaps(2, 0.9) waits 3 s after S0-0 and
        // 0.9 s after S0-2. A short last wait returns while the loss is still playing out. There
        // are three innocents to tap, so wrongCalls must not go above 3. The scene is left in
        // capture mode.
        for (int i = 0; i < wrongCalls; ++i) Tap(innocents[i], i + 1 == wrongCalls ? lastWait : 3);
    }
    // The buttons grow into place, so a scale near 1 means that the win sequence has reached its
    // end.
    bool WinButtonsUp() const { return Win()->_continueButton->transform().localScale().x > 0.99f; }

    gptest::FakeGameManager* fake = nullptr;
};

TEST_F(LevelEndScenarioTest, WinGrantsTheRewardFliesItAndStartsTheNextLevelInPlace) {
    Group("A");
    Start(2, 40);
    WinByTaps();
    ASSERT_TRUE(CurrentLevel()->IsWin());
    const int32_t reward = GameItemExtension::GetQuantity(CurrentLevel()->WinReward, GameItemType::Coin);
    // At least the reward, not exactly: the level may pay other coins on the way. The balance is
    // checked before the sequence plays, so the grant does not wait for the flying coins.
    EXPECT_EQ(inventory->GetItemQuantity(GameItemType::Coin) - 40 >= reward, true);
    Seconds(12);
    EXPECT_TRUE(WinButtonsUp());
    // The counter shown in the win view has caught up with the balance once the coins have landed.
    EXPECT_EQ(Win()->CoinView()->CurrentValue(), inventory->GetItemQuantity(GameItemType::Coin));
    // The progress moves on with the win itself, before Continue is tapped.
    EXPECT_EQ(main->LevelNumber(), 3);
    Win()->_continueButton->onClick.Invoke();
    Win()->_continueButton->onClick.Invoke();  // a second tap ends nothing more
    EXPECT_EQ(fake->pending, (std::vector<LevelCompleteStatus>{LevelCompleteStatus::Win}));
    Seconds(3);
    // Level 3 is below the menu level: the next level starts in place.
    EXPECT_FALSE(CurrentLevel()->IsCompleted());
    EXPECT_EQ(gm->LevelNumber(), 3);
    EXPECT_EQ(fake->energyUsed, 0);
}

TEST_F(LevelEndScenarioTest, TheWonLevelStaysUnderTheWinTitleOnTallScreens) {
    // Level_03's solution: its criminals are S1-0, S1-2 and S3-1.
    const char* innocents[] = {"S0-0", "S0-1", "S0-2", "S1-1", "S2-0", "S2-1", "S2-2", "S3-0"};
    const char* criminals[] = {"S1-0", "S1-2", "S3-1"};
    struct Case {
        int width, height;
    };
    Group("A");
    for (const Case& c : {Case{1080, 1920}, Case{1170, 2532}, Case{1080, 2400}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Screen::SetSize(c.width, c.height);
        // The shipped level is used here instead of the small grid, because the check is about how
        // a real layout fits the screen.
        Play(3, LevelTemplate::Load("Level_03"));
        for (const char* id : innocents) Tap(id, 1.5);
        ToCaptureMode();
        for (const char* id : criminals) Tap(id, 1.5);
        ASSERT_TRUE(CurrentLevel()->IsWin());
        Seconds(12);
        auto* title = Win()->gameObject().FindChild("Content/Title")->transformAs<RectTransform>();
        // Corner 0 is a bottom corner, so its y is the lower edge of the title.
        const float titleBottom = title->GetWorldCorners()[0].y;  // screen pixels from the bottom
        float levelTop = 0;
        for (SlotMono* s : CurrentLevel()->Slots()) {
            // Half the card's height above its centre, in world units: dividing by 200 halves the
            // size and turns hundredths into units. A card 300 high reaches 1.5 units up.
            Vec3 top = s->transform().position() + Vec3{0, s->GetSlotSize().y / 200, 0};
            // Brought into screen pixels, the same measure as titleBottom, so the two can be
            // compared whatever the camera does to fit the level.
            levelTop = std::max(levelTop, Cam()->WorldToScreenPoint(top).y);
        }
        EXPECT_LE(levelTop, titleBottom);
        // The scene goes before the next round, which builds a new one at its own screen size.
        DestroyImmediate(&gm->gameObject());
    }
    // Back to the size of the first case, so later tests do not inherit a tall screen.
    Screen::SetSize(1080, 1920);
}

TEST_F(LevelEndScenarioTest, EnergyOnlyAboveLevelFourForWinsLossesAndQuits) {
    struct Case {
        const char* name;
        int level;
        int way;  // 0 win, 1 decline, 2 quit
        int energy;
    };
    // A win is charged by the level it reaches, a loss or a quit by the level played. So winning
    // at 4 costs one energy because it reaches 5, while declining at 4 costs none.
    const Case cases[] = {{"win at 3 reaches 4", 3, 0, 0}, {"win at 4 reaches 5", 4, 0, 1}, {"decline at 4", 4, 1, 0},
                          {"decline at 5", 5, 1, 1},      {"quit at 7", 7, 2, 1}};
    Group("A");
    for (const Case& c : cases) {
        // Each case starts without saved progress or a retry record; either one left from the case
        // before could change how the level opens.
        Prefs::DeleteAll();
        fake->energyActive = true;
        fake->energyUsed = 0;
        fake->pending.clear();
        Start(c.level, 1000);
        if (c.way == 0) {
            WinByTaps();
            Seconds(12);
            Win()->_continueButton->onClick.Invoke();
        } else if (c.way == 1) {
            LoseByTaps();
            Seconds(3);
            Revive()->_cancelButton->onClick.Invoke();
        } else {
            // One card is opened first, so the level is under way when it is quit.
            Tap("S0-0");
            Views()->SettingPopup->QuitLevelCallback.Invoke();
        }
        EXPECT_EQ(fake->energyUsed, c.energy) << c.name;
        // The result is reported once in every case, also in those that use no energy.
        EXPECT_EQ(fake->pending.size(), 1u) << c.name;
        Seconds(3);
        DestroyImmediate(&gm->gameObject());
    }
}

TEST_F(LevelEndScenarioTest, QuitAtLevelSevenSavesTheProgressAndFails) {
    Group("A");
    fake->energyActive = true;
    Start(7);
    Tap("S0-0");
    Views()->SettingPopup->QuitLevelCallback.Invoke();
    EXPECT_TRUE(Prefs::HasKey("PrefKey_MainProgress"));
    // A quit keeps the progress, so it writes no retry record; declining a revive does write one.
    EXPECT_FALSE(Prefs::HasKey("PrefKey_RetryLevelData"));
    EXPECT_EQ(fake->pending, (std::vector<LevelCompleteStatus>{LevelCompleteStatus::Fail}));
    EXPECT_EQ(fake->energyUsed, 1);
    // Quitting again while the loading view shows ends nothing more.
    Views()->SettingPopup->QuitLevelCallback.Invoke();
    EXPECT_EQ(fake->energyUsed, 1);
    EXPECT_EQ(fake->pending.size(), 1u);
}

TEST_F(LevelEndScenarioTest, AQuitDuringTheWinOrTheReviveDelayEndsTheLevelOnce) {
    struct Case {
        const char* name;
        int level;
        bool win;
        LevelCompleteStatus status;
        int energy;
    };
    // A quit does not change a result already decided: a won level still reports Win, a lost one
    // Fail. The energy follows the usual rule, so the win at 2 that reaches 3 is free and the
    // other two cost one each.
    const Case cases[] = {{"during the win sequence", 6, true, LevelCompleteStatus::Win, 1},
                          {"during the win sequence, next level in place", 2, true, LevelCompleteStatus::Win, 0},
                          {"during the revive delay", 6, false, LevelCompleteStatus::Fail, 1}};
    Group("A");
    for (const Case& c : cases) {
        fake->energyActive = true;
        fake->energyUsed = 0;
        fake->pending.clear();
        Start(c.level, 1000);
        if (c.win)
            WinByTaps();
        else
            LoseByTaps(3, 0.6);
        // The level counts as completed as soon as its last card is settled, while the sequence or
        // the delay after it is still running. The quit has to land in that gap.
        ASSERT_TRUE(CurrentLevel()->IsCompleted()) << c.name;
        // For the loss this makes 0.9 s since the last wrong call (0.6 + 0.3), before the revive
        // view is offered.
        Seconds(0.3);
        Views()->SettingPopup->QuitLevelCallback.Invoke();
        // Long enough for the interrupted sequence or the revive offer to have come up, had the
        // quit not stopped it. A check made at once would miss a late second end.
        Seconds(12);
        EXPECT_EQ(fake->pending, (std::vector<LevelCompleteStatus>{c.status})) << c.name;
        EXPECT_EQ(fake->energyUsed, c.energy) << c.name;
        EXPECT_FALSE(Revive()->IsShow()) << c.name;  // no revive offered after the quit
        if (c.level < 4) {
            // Below the menu level the next level plays, with nothing of the last one's end over it.
            EXPECT_EQ(gm->LevelNumber(), c.level + 1) << c.name;
            EXPECT_FALSE(CurrentLevel()->IsCompleted()) << c.name;
            // Alpha is checked as well as the level number, since a win view left visible would
            // cover the new level.
            EXPECT_FLOAT_EQ(Win()->_canvasGroup->alpha(), 0) << c.name;
        } else {
            // Its buttons end nothing more.
            Win()->_continueButton->onClick.Invoke();
            Revive()->_cancelButton->onClick.Invoke();
            EXPECT_EQ(fake->pending.size(), 1u) << c.name;
            EXPECT_EQ(fake->energyUsed, c.energy) << c.name;
        }
        DestroyImmediate(&gm->gameObject());
    }
}

TEST_F(LevelEndScenarioTest, DoubleRewardForAVideoIsGrantedOnce) {
    Group("A");
    // The level played equals the minimum, so this also shows that the bound is inclusive.
    main->SetDoubleWinMinLevel(5);
    Start(5, 0);
    WinByTaps();
    Seconds(12);
    ASSERT_TRUE(Win()->_doubleButton->gameObject().activeSelf());
    // Taken after the win's own reward is in, so the difference later is what the video added.
    const int32_t afterWin = inventory->GetItemQuantity(GameItemType::Coin);
    Win()->_doubleButton->onClick.Invoke();
    ASSERT_EQ(fake->videos.size(), 1u);
    EXPECT_EQ(fake->videos[0].placement, "double_reward");
    // The video's items leave out the piggy bank's coins, although the win reward may hold some.
    for (const GameItemPtr& item : fake->videos[0].items) EXPECT_NE(item->ItemType, GameItemType::PiggyBankCoin);
    fake->Watch();
    fake->Watch();  // a second report of the same video grants nothing more
    const int32_t reward = GameItemExtension::GetQuantity(CurrentLevel()->WinReward, GameItemType::Coin);
    // Exactly one more reward after two reports; paying on each report would give afterWin + 2 *
    // reward.
    EXPECT_EQ(inventory->GetItemQuantity(GameItemType::Coin), afterWin + reward);
    Seconds(6);
    EXPECT_EQ(fake->pending.size(), 1u);
    // Continue after the double ends nothing more either.
    Win()->_continueButton->onClick.Invoke();
    EXPECT_EQ(fake->pending.size(), 1u);
}

// The game manager's videos played by the rewarded-video manager over the
// simulated advert network.
class NetworkGameManager : public gptest::FakeGameManager {
public:
    Ref<TavixRVAdManager> rv;
    bool TryShowRV(const std::string& placement, Delegate<void()> rewardAction, const GameItemList& rewardItems,
                   const AddiData& extraData) override {
        // The list holds pointers while Show takes the items by value, so they are copied and null
        // entries are skipped.
        std::vector<GameItem> items;
        for (const GameItemPtr& item : rewardItems)
            if (item) items.push_back(*item);
        // The lambda keeps its own copy of the reward, because the video ends long after this call
        // has returned. Without a linked manager the answer is false, as for a video that is not
        // ready.
        return rv && rv->Show(placement, items, RVAdManager::Callback(this, [rewardAction] { rewardAction(); }), {}, {},
                              extraData);
    }
};

TEST_F(LevelEndScenarioTest, DoubleRewardThroughTheSimulatedNetworkIsGrantedOnce) {
    using sdk::adnetwork::AdNetwork;
    // Both services hold static state that outlives the engine, so they are reset here and again
    // at the end of the test.
    Brelith::IAA::Reset();
    Brelith::HNUnionSDKListener::Reset();
    Brelith::IAA::Init();
    AdNetwork& network = engine->GetService<AdNetwork>();
    auto* net = GameObject::Create("NetworkGame")->AddComponent<NetworkGameManager>();
    net->rv = GameObject::Create("RVAdManager")->AddComponent<TavixRVAdManager>();
    net->rv->Initialize();
    // Replaces the plain fake set up by the fixture, so results have to be read from net and not
    // from fake.
    LevelEndLinks::SetGameManager(net);
    Group("A");
    main->SetDoubleWinMinLevel(5);
    Start(5, 0);
    WinByTaps();
    Seconds(12);
    const int32_t afterWin = inventory->GetItemQuantity(GameItemType::Coin);
    const int32_t reward = GameItemExtension::GetQuantity(CurrentLevel()->WinReward, GameItemType::Coin);
    // With a reward of 0 the balance checks below would hold even if nothing was granted.
    ASSERT_GT(reward, 0);
    // A video closed before its end gives nothing and leaves the buttons usable.
    network.QueueOutcome(AdNetwork::Kind::Reward, AdNetwork::Outcome::DismissEarly);
    Win()->_doubleButton->onClick.Invoke();
    Seconds(40);
    EXPECT_EQ(inventory->GetItemQuantity(GameItemType::Coin), afterWin);
    // A video closed early must not end the level either, or the player would lose the choice
    // between trying again and continuing.
    EXPECT_TRUE(net->pending.empty());
    EXPECT_TRUE(Win()->_doubleButton->interactable());
    // Watched to its end: the reward once more, then the level ends, once.
    network.QueueOutcome(AdNetwork::Kind::Reward, AdNetwork::Outcome::Complete);
    Win()->_doubleButton->onClick.Invoke();
    Seconds(40);
    EXPECT_EQ(inventory->GetItemQuantity(GameItemType::Coin), afterWin + reward);
    EXPECT_EQ(net->pending, (std::vector<LevelCompleteStatus>{LevelCompleteStatus::Win}));
    Win()->_doubleButton->onClick.Invoke();
    Win()->_continueButton->onClick.Invoke();
    // Another full wait: if one of the late taps had started a video, its reward would have come
    // in by now.
    Seconds(40);
    EXPECT_EQ(inventory->GetItemQuantity(GameItemType::Coin), afterWin + reward);
    EXPECT_EQ(net->pending.size(), 1u);
    Brelith::IAA::Reset();
    Brelith::HNUnionSDKListener::Reset();
}

TEST_F(LevelEndScenarioTest, ReviveByCoinsOrVideoReturnsToPlay) {
    struct Case {
        const char* name;
        int coins;
        bool video;
        int32_t qty;
        bool revived;
        int lifeAfter;
    };
    // The price is 100, so 150 coins buy a chance and 50 open the shop instead. The quantity is
    // what the revive gives: 2 through the video leaves two chances, and 0 is raised to 1 so that
    // the revived level can be played.
    const Case cases[] = {{"coins", 150, false, 1, true, 1},
                          {"too few coins opens the shop", 50, false, 1, false, 0},
                          {"video", 0, true, 2, true, 2},
                          {"a quantity of 0 gives one chance", 500, false, 0, true, 1}};
    Group("A");
    for (const Case& c : cases) {
        fake->shops.clear();
        fake->videos.clear();
        // The option is copied, changed and assigned back; the cost and the two switches stay as
        // SetUp made them.
        CoinRVPayOption pay = main->RevivePayOption;
        pay.SetCoinRewardQty(c.qty);
        pay.SetRVRewardQty(c.qty);
        main->RevivePayOption = pay;
        Start(6, c.coins);
        LoseByTaps();
        ASSERT_TRUE(CurrentLevel()->IsCompleted()) << c.name;
        ASSERT_TRUE(Revive()->IsShow()) << c.name;
        if (c.video) {
            Revive()->_actionAdButton->onClick.Invoke();
            ASSERT_EQ(fake->videos.size(), 1u);
            EXPECT_EQ(fake->videos[0].placement, "revive");
            fake->Watch();
        } else {
            Revive()->_actionCoinButton->onClick.Invoke();
        }
        Seconds(3);
        EXPECT_EQ(!CurrentLevel()->IsCompleted(), c.revived) << c.name;
        EXPECT_EQ(CurrentLevel()->Life(), c.lifeAfter) << c.name;
        if (!c.revived) {
            EXPECT_EQ(fake->shops, (std::vector<std::string>{"main_shop/gameplay_scene"})) << c.name;
            // The offer stays up behind the shop and the 50 coins are untouched, so the player can
            // still choose after visiting it.
            EXPECT_TRUE(Revive()->IsShow()) << c.name;
            EXPECT_EQ(inventory->GetItemQuantity(GameItemType::Coin), c.coins) << c.name;
        } else {
            EXPECT_FALSE(Revive()->IsShow()) << c.name;
            // Input is off while the offer shows; a revive that forgot to turn it back on would
            // leave a running level that takes no taps.
            EXPECT_TRUE(gm->_inputManager->IsInputEnabled()) << c.name;
        }
        DestroyImmediate(&gm->gameObject());
    }
}

TEST_F(LevelEndScenarioTest, OnANotchedPhoneTheChanceMarksFlyBackToTheBarsRow) {
    Screen::SetSize(1170, 2532);
    // The size and the insets are set before the level starts, so the bars are laid out for them
    // from the beginning.
    Screen::SetSafeAreaInsets(0, 141, 0, 102);
    Group("A");
    Start(6, 150);
    // Read before the loss, while the marks rest in the bar: this is the place they have to return
    // to.
    const Vec3 hud = Views()->ChancesView->transform().position();
    LoseByTaps();
    ASSERT_TRUE(Revive()->IsShow());
    Revive()->_actionCoinButton->onClick.Invoke();
    Seconds(3);
    ASSERT_FALSE(CurrentLevel()->IsCompleted());
    // The row that flies belongs to the revive view, not to the bar, so the two positions agree
    // only if the flight's target allows for the safe area.
    const Vec3 row = Revive()->_lifeCanvasGroup->transform().position();
    EXPECT_NEAR(row.x, hud.x, 1);
    EXPECT_NEAR(row.y, hud.y, 1);
}

TEST_F(LevelEndScenarioTest, TheChanceMarksComeBackWhenTheLevelStartsAgainAfterTheReviveOffer) {
    Group("A");
    Start(6);
    LoseByTaps();
    ASSERT_TRUE(Revive()->IsShow());
    ASSERT_LT(Views()->ChancesView->_canvasGroup->alpha(), 0.01f) << "the offer flies its own row";
    // Restarting skips the revive and with it the flight back, so the level start itself must make
    // the bar's marks visible again.
    gm->OnFailRetryClicked();
    Seconds(4);
    ASSERT_FALSE(CurrentLevel()->IsCompleted());
    EXPECT_FLOAT_EQ(Views()->ChancesView->_canvasGroup->alpha(), 1.f);
}

TEST_F(LevelEndScenarioTest, EachLevelStartRefreshesThePiggyBankThenTheSpin) {
    Group("A");
    Start(6);
    EXPECT_EQ(fake->refreshes, (std::vector<std::string>{"piggy", "spin"}));
    gm->OnFailRetryClicked();
    Seconds(4);
    // A restart refreshes both again in the same order; the list keeps the entries of the first
    // start.
    EXPECT_EQ(fake->refreshes, (std::vector<std::string>{"piggy", "spin", "piggy", "spin"}));
}

TEST_F(LevelEndScenarioTest, TheCoinCounterOpensTheShopWhenItHasAWindow) {
    Group("A");
    Start(6);
    // Closed first, then open, over one list: the single entry at the end belongs to the second
    // click. The fake records a shop whether or not it is available, so the button's own check is
    // what holds back the first.
    for (bool available : {false, true}) {
        fake->shopAvailable = available;
        Views()->CoinView->_button->onClick.Invoke();
    }
    EXPECT_EQ(fake->shops, (std::vector<std::string>{"main_shop/gameplay_scene"}));
}

TEST_F(LevelEndScenarioTest, DeclineWritesTheRetryRecordAndTheNextAttemptOpensMore) {
    Group("A");
    // Switches on the extra openings for a retried level, which the second half of the test
    // counts.
    main->IsOpenMoreOnRetry = true;
    Start(6);
    LoseByTaps();
    Seconds(3);
    Revive()->_cancelButton->onClick.Invoke();
    ASSERT_TRUE(Prefs::HasKey("PrefKey_RetryLevelData"));
    EXPECT_EQ(fake->pending, (std::vector<LevelCompleteStatus>{LevelCompleteStatus::Fail}));
    RetryLevelData data = RetryLevelData::NewFromPref();
    EXPECT_EQ(data.AttemptCount(), 1);
    // The scene is dropped, so what the next start knows of this attempt comes from the saved
    // record.
    DestroyImmediate(&gm->gameObject());

    auto openedCount = [this] {
        int n = 0;
        // IsOpened adds 1 for an open card and 0 for a closed one.
        for (SlotMono* slot : CurrentLevel()->Slots()) n += slot->IsOpened();
        return n;
    };
    Start(6, 0);
    // The record holds one finished attempt, so this start is the second.
    EXPECT_EQ(gm->LevelAttemptCount, 2);
    EXPECT_EQ(openedCount(), 2);  // the authored open card and one from the record
    // An attempt far beyond the closed cards: one closed card always stays,
    // and the intro's openings neither win the level nor pay slot coins.
    DestroyImmediate(&gm->gameObject());
    // The earlier record is removed so that this start is a first attempt, with all five closed
    // cards there to be listed.
    Prefs::DeleteKey("PrefKey_RetryLevelData");
    Start(6, 0);
    RetryLevelData(CurrentLevel(), 20).SaveToPref();  // every closed card listed
    DestroyImmediate(&gm->gameObject());
    // Coins for opened cards are turned on from level 1, so the empty purse checked below means
    // that the intro's openings do not count and not that the feature is off.
    main->SlotRewardWeight = 1;
    main->SlotRewardMinLevel = 1;
    Start(6, 0);
    // Five of the six cards are open: the authored one and four of the five that were closed,
    // however high the attempt number is.
    EXPECT_EQ(openedCount(), 5);
    EXPECT_FALSE(CurrentLevel()->IsCompleted());
    EXPECT_EQ(inventory->GetItemQuantity(GameItemType::Coin), 0);
    EXPECT_EQ(CurrentLevel()->GetClosedSlots().size(), 1u);
}

TEST_F(LevelEndScenarioTest, EnergyPromptClosesBackToPlayOrGivesTheLevelUp) {
    Group("A");
    // A second double on a different link: it counts the feedback of the buttons, while fake still
    // records how the level ends.
    auto* game = GameObject::Create("Game")->AddComponent<gameplaytest::FakeGame>();
    GameplayLinks::SetGameManager(game);
    fake->energyActive = true;
    Start(6);
    EnergyUsePrompt* prompt = Views()->EnergyUsePrompt.Get();
    ASSERT_NE(prompt, nullptr);
    EXPECT_FALSE(prompt->IsShow());
    Tap("S0-0");
    // Closed: back to the level, nothing given up.
    prompt->AnimateShow();
    Seconds(0.5);
    int feedback = game->feedback;
    // Closing must not touch the attempt: no result, no energy and no retry record, and input
    // comes back on.
    prompt->_closeButton->onClick.Invoke();
    Seconds(0.5);
    EXPECT_EQ(game->feedback, feedback + 1);
    EXPECT_FALSE(prompt->IsShow());
    EXPECT_FALSE(CurrentLevel()->IsCompleted());
    EXPECT_TRUE(gm->_inputManager->IsInputEnabled());
    EXPECT_TRUE(fake->pending.empty());
    EXPECT_EQ(fake->energyUsed, 0);
    EXPECT_FALSE(Prefs::HasKey("PrefKey_RetryLevelData"));
    // Its action gives the level up as a declined revive does: the retry
    // record, a fail for the menu and one energy, once however often it is tapped.
    prompt->AnimateShow();
    Seconds(0.5);
    feedback = game->feedback;
    prompt->_actionButton->onClick.Invoke();
    prompt->_actionButton->onClick.Invoke();
    // Both taps give their feedback, but only the first one ends the level, as the single result
    // and the single energy below show.
    EXPECT_EQ(game->feedback, feedback + 2);
    ASSERT_TRUE(Prefs::HasKey("PrefKey_RetryLevelData"));
    EXPECT_EQ(RetryLevelData::NewFromPref().AttemptCount(), 1);
    // Giving up leaves no saved progress, unlike a quit, so the next attempt starts from the retry
    // record.
    EXPECT_FALSE(Prefs::HasKey("PrefKey_MainProgress"));
    EXPECT_EQ(fake->pending, (std::vector<LevelCompleteStatus>{LevelCompleteStatus::Fail}));
    EXPECT_EQ(fake->energyUsed, 1);
    // The next level start hides it.
    gm->RestartLevelAtOnce();
    EXPECT_FALSE(prompt->IsShow());
}

TEST_F(LevelEndScenarioTest, DeclineShowsTheInterstitialFromItsLevelAndEndsWhenItCloses) {
    struct Case {
        int level;
        bool asked;
    };
    Group("A");
    // Level 4 is below this minimum and level 5 exactly at it, so the two cases sit on either side
    // of an inclusive bound.
    main->IntAdMinLevel = 5;
    // The fake reports the advert as showing and holds its close action, so the test can look at
    // the level while the advert is up.
    fake->interstitialShows = true;
    for (const Case& c : {Case{4, false}, Case{5, true}}) {
        fake->interstitials.clear();
        fake->pending.clear();
        Start(c.level);
        LoseByTaps();
        Revive()->_cancelButton->onClick.Invoke();
        ASSERT_EQ(fake->interstitials.size(), c.asked ? 1u : 0u) << c.level;
        if (c.asked) {
            EXPECT_EQ(fake->interstitials[0].placement, "revive_decline");
            EXPECT_TRUE(fake->interstitials[0].checkCooldown);
            // If the level ended when the advert was asked for, the scene could change underneath
            // it; the result has to wait for the close action.
            EXPECT_TRUE(fake->pending.empty()) << "the level ends when the advert closes";
            fake->CloseInterstitial();
        }
        // Both levels end with a single Fail: level 4 straight from the decline, level 5 through
        // the close action.
        EXPECT_EQ(fake->pending, (std::vector<LevelCompleteStatus>{LevelCompleteStatus::Fail})) << c.level;
        Seconds(2);
        DestroyImmediate(&gm->gameObject());
    }
}

TEST_F(LevelEndScenarioTest, CountdownGroupsReviveByTimeOrByChances) {
    Group("D");
    // Enough coins for the revive and for both purchases of time further down.
    Start(6, 1000);
    CountDownManager* countdown = gm->countDownManager.Get();
    ASSERT_TRUE(countdown->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(countdown->countDownTime, 120);
    // Lost by chances with time left: the revive view, and the clock stands still.
    LoseByTaps();
    Seconds(3);
    ASSERT_TRUE(Revive()->IsShow());
    const float left = countdown->currentTime;
    Seconds(2);
    // No change over two seconds: the clock is held while the offer is up, so thinking about it
    // costs no time.
    EXPECT_FLOAT_EQ(countdown->currentTime, left);
    Revive()->_actionCoinButton->onClick.Invoke();
    Seconds(3);
    EXPECT_TRUE(countdown->isStart);
    // A revive for lost chances gives no time back. The clock goes on from where it stood, so
    // after 3 s it is below the value noted.
    EXPECT_LT(countdown->currentTime, left);

    // Lost by time: the countdown's popup, twice 30 s for coins, then 60 s for a video.
    RevivePopupCountDown* popup = countdown->RevivePopup.Get();
    // The number in brackets is the purchases left of two: 1 after the first, 0 after the second.
    for (const char* text : {"+30秒 (1/2)", "+30秒 (0/2)"}) {
        // Set close to zero instead of waiting out the clock; the 2 s that follow let it run out
        // and the popup come up.
        countdown->currentTime = 0.05f;
        Seconds(2);
        ASSERT_TRUE(CurrentLevel()->IsCompleted());
        ASSERT_TRUE(popup->gameObject().activeSelf());
        popup->coinButton->onClick.Invoke();
        // Exact, since no time passes between the click and the check: the clock stood at 0 and
        // gets 30.
        EXPECT_FLOAT_EQ(countdown->currentTime, 30);
        EXPECT_EQ(popup->coinText->text(), text);
        EXPECT_FALSE(CurrentLevel()->IsCompleted());
        EXPECT_FALSE(popup->gameObject().activeSelf());
    }
    // With both purchases used the coin button is off whatever the balance, and only the video is
    // left.
    EXPECT_FALSE(popup->coinButton->interactable());
    countdown->currentTime = 0.05f;
    Seconds(2);
    popup->rvButton->onClick.Invoke();
    fake->Watch();
    // The video gives twice the time of a coin purchase, and it still works after those are used
    // up.
    EXPECT_FLOAT_EQ(countdown->currentTime, 60);
    EXPECT_FALSE(CurrentLevel()->IsCompleted());
}

TEST_F(LevelEndScenarioTest, LossByChancesOvertakenByTheClockGivesBothBack) {
    Group("E");
    Start(6, 1000);
    CountDownManager* countdown = gm->countDownManager.Get();
    LoseByTaps(2, 0.9);  // two chances in group E
    ASSERT_TRUE(CurrentLevel()->IsCompleted());
    EXPECT_EQ(CurrentLevel()->Life(), 0);
    // At 0.9 s after the last wrong call the revive delay is still running, which leaves room for
    // the clock to run out first.
    EXPECT_FALSE(Revive()->IsShow());
    countdown->currentTime = 0.1f;  // runs out during the revive delay
    Seconds(3);
    // Only one offer may come up. The clock is at 0 when the delay ends, so the countdown's popup
    // takes the place of the revive view.
    EXPECT_FALSE(Revive()->IsShow());
    RevivePopupCountDown* popup = countdown->RevivePopup.Get();
    ASSERT_TRUE(popup->gameObject().activeSelf());
    popup->coinButton->onClick.Invoke();
    EXPECT_FLOAT_EQ(countdown->currentTime, 30);
    // The popup sells time, but the level was lost with no chances left; time alone would bring
    // the player back with Life at 0.
    EXPECT_GE(CurrentLevel()->Life(), 1);
    // The player can play on: a right call opens a card.
    ToCaptureMode();
    Tap("S0-1");
    EXPECT_EQ(Slot("S0-1")->SlotState(), SlotState::Opened);
}

TEST_F(LevelEndScenarioTest, HealthDrainsItsPopupRevivesByVideo) {
    Group("B");
    Start(6);
    HealthManager* health = gm->healthManager.Get();
    ASSERT_TRUE(health->gameObject().activeSelf());
    // It drains from the level start, through the intro.
    EXPECT_GT(health->CurrentHP(), 48);
    EXPECT_LT(health->CurrentHP(), 50);
    // Waiting costs health too, so the wrong calls below start from less than the full 50.
    Seconds(10);
    EXPECT_LT(health->CurrentHP(), 50);
    LoseByTaps(3);  // 3 x 20 from under 50
    ASSERT_TRUE(CurrentLevel()->IsCompleted());
    Seconds(2);
    ASSERT_TRUE(health->RevivePopup->activeSelf());
    // Group B has its own popup, and the common revive view must stay away or two offers would lie
    // over each other.
    EXPECT_FALSE(Revive()->IsShow());
    health->ShowAdReward();
    ASSERT_EQ(fake->videos.size(), 1u);
    EXPECT_EQ(fake->videos[0].placement, "满血复活");
    fake->Watch();
    // Back to the full 50, not to what was left before the last wrong call.
    EXPECT_FLOAT_EQ(health->CurrentHP(), 50);
    EXPECT_FALSE(health->RevivePopup->activeSelf());
    EXPECT_FALSE(CurrentLevel()->IsCompleted());
    EXPECT_EQ(fake->reviveVideos, 1);
}

TEST_F(LevelEndScenarioTest, HealthDisplayCatchesUpWithoutAWrongCallEffect) {
    Group("B");
    Start(6);
    // With no effect to spawn, nothing can report that it has arrived; the display has to catch up
    // and the drain has to go on without it.
    Views()->WrongSpawnPrefab = {};
    HealthManager* health = gm->healthManager.Get();
    ToCaptureMode();
    Tap("S0-0", 2.5);
    EXPECT_FALSE(health->isPause);
    char shown[16];
    // The same one-decimal form as the label, so the comparison fails if the text lags behind the
    // value by a tenth.
    std::snprintf(shown, sizeof shown, "%.1f", static_cast<double>(health->CurrentHP()));
    EXPECT_EQ(health->value->text(), shown);
}

// The board carries the meters of the groups that play with them, as their
// displays show them, and follows them as they run down.
TEST_F(LevelEndScenarioTest, TheBoardFollowsTheHealthAndTheCountdownOfTheirGroups) {
    struct Case {
        const char* group;
        bool health, countdown;
    };
    for (const Case& c : {Case{"A", false, false}, Case{"B", true, false}, Case{"D", false, true}}) {
        SCOPED_TRACE(c.group);
        // The fixture is taken down and set up by hand so that each group gets a fresh engine. The
        // framework's own SetUp and TearDown still enclose the loop, so the calls stay paired.
        TearDown();
        SetUp();
        Group(c.group);
        Start(6);
        // Kept as a copy, so it holds the old values when the board is read again five seconds
        // later.
        const Json before = StateBoard::All()["gameplay"];
        EXPECT_EQ(before.contains("health"), c.health);
        EXPECT_EQ(before.contains("countdown"), c.countdown);
        Seconds(5);
        const Json after = StateBoard::All()["gameplay"];
        if (c.health) {
            HealthManager* health = gm->healthManager.Get();
            EXPECT_EQ(after["health"]["max"], 50.0);
            EXPECT_LT(after["health"]["current"].get<double>(), before["health"]["current"].get<double>());
            // The board gives the number shown on the label, which is rounded, and not the exact
            // health behind it.
            EXPECT_DOUBLE_EQ(after["health"]["current"].get<double>(), std::stod(health->value->text()));
        }
        if (c.countdown) {
            CountDownManager* countdown = gm->countDownManager.Get();
            EXPECT_EQ(after["countdown"]["seconds"], 120);
            EXPECT_LT(after["countdown"]["secondsLeft"].get<int>(), before["countdown"]["secondsLeft"].get<int>());
            // Whole seconds, cut and not rounded: 114.7 s left reads as 114.
            EXPECT_EQ(after["countdown"]["secondsLeft"], static_cast<int>(countdown->currentTime));
        }
    }
}

TEST_F(LevelEndScenarioTest, GroupBLevelFourWithoutTheNoticeStillStartsItsHealth) {
    Group("B");
    Start(4);
    HealthManager* health = gm->healthManager.Get();
    // Level 4 can leave the start of the drain to the rule notice. This grid brings no notice, so
    // the level start has to do it, or the health would stand still for the whole level.
    EXPECT_TRUE(health->isStart);
    EXPECT_GT(health->CurrentHP(), 48);
}

TEST_F(LevelEndScenarioTest, BoosterPriceIsTheVideoOnlyWhenCoinsAreOff) {
    struct Case {
        const char* name;
        bool coinOn, videoOn;
        size_t videos;
        int32_t coinsAfter, hintsAfter;  // once a video asked for is watched
    };
    // The video is used only when it is the one way switched on. Coins take 50 of the 500 and give
    // one hint, so 450 and 1; the video leaves 500 and gives 3. With both off, coins still work.
    const Case cases[] = {
        {"both on (shipped): coins", true, true, 0, 450, 1},
        {"coins only: coins", true, false, 0, 450, 1},
        {"video only: the video", false, true, 1, 500, 3},
        {"neither: still coins", false, false, 0, 450, 1},
    };
    Group("A");
    for (const Case& c : cases) {
        fake->videos.clear();
        CoinRVPayOption pay;
        pay.SetIsCoinActive(c.coinOn);
        pay.SetCoinCost(50);
        pay.SetCoinRewardQty(1);
        pay.SetIsRVActive(c.videoOn);
        pay.SetRVRewardQty(3);
        main->HintPayOption = pay;
        Start(6, 500);
        // Emptied after the start, so the count at the end is what this purchase gave.
        inventory->SetItem(GameItemType::Hint, 0);
        gm->TryBuyBooster(GameItemType::Hint);
        ASSERT_EQ(fake->videos.size(), c.videos) << c.name;
        if (c.videos) {
            EXPECT_EQ(fake->videos[0].placement, "buy_booster") << c.name;
            fake->Watch();
        }
        EXPECT_EQ(inventory->GetItemQuantity(GameItemType::Coin), c.coinsAfter) << c.name;
        EXPECT_EQ(inventory->GetItemQuantity(GameItemType::Hint), c.hintsAfter) << c.name;
        DestroyImmediate(&gm->gameObject());
    }
}

TEST_F(LevelEndScenarioTest, HintsBoughtArmedAndHighlightedWhenIdle) {
    Group("A");
    main->HintUnlockLevel = 1;
    // Unlocks hints well below the level played; the 50 coins are exactly the price of one, so the
    // next request finds the purse empty.
    Start(6, 50);
    HintButton* hint = Views()->HintButton.Get();
    ASSERT_EQ(hint->ButtonState(), BoosterButtonState::Idle);
    hint->_idleButton->onClick.Invoke();
    EXPECT_EQ(inventory->GetItemQuantity(GameItemType::Coin), 0);
    EXPECT_EQ(inventory->GetItemQuantity(GameItemType::Hint), 1);
    // Buying also arms the hint: the next tap on a card uses it, with no second press of the
    // button.
    EXPECT_EQ(hint->ButtonState(), BoosterButtonState::Active);
    // The armed hint opens the criminal as a right call in open mode.
    Tap("S0-1");
    EXPECT_EQ(Slot("S0-1")->SlotState(), SlotState::Opened);
    // The card was a criminal tapped in open mode, yet no chance is lost, because the armed hint
    // settles it as a right call.
    EXPECT_EQ(CurrentLevel()->Life(), 3);
    EXPECT_EQ(inventory->GetItemQuantity(GameItemType::Hint), 0);
    EXPECT_EQ(hint->ButtonState(), BoosterButtonState::Idle);
    // No coins now: three for a video.
    hint->_idleButton->onClick.Invoke();
    ASSERT_EQ(fake->videos.size(), 1u);
    EXPECT_EQ(fake->videos[0].placement, "提示");
    fake->Watch();
    EXPECT_EQ(inventory->GetItemQuantity(GameItemType::Hint), 3);
    // Disarming does not use up a hint; the next state is Idle with the three still in stock.
    hint->_activeButton->onClick.Invoke();  // disarm
    EXPECT_EQ(hint->ButtonState(), BoosterButtonState::Idle);
    // Just over the idle time after which the button draws attention to itself.
    Seconds(10.5);
    EXPECT_EQ(hint->ButtonState(), BoosterButtonState::IdleHighlight);
    // A tap on the mode toggle ends it and starts the wait again.
    Views()->ToggleView->_captureButton->onClick.Invoke();
    EXPECT_EQ(hint->ButtonState(), BoosterButtonState::Idle);
    // Nearly 20 s since the disarm but only 9 since the toggle: still Idle, so the wait is counted
    // anew from the tap and not from the first idle moment.
    Seconds(9);
    EXPECT_EQ(hint->ButtonState(), BoosterButtonState::Idle);
}

} // namespace
