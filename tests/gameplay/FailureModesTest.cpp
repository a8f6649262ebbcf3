// The health bar of group B, the countdown of groups D, E and F and the
// countdown's revive popup.
#include <gtest/gtest.h>

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "gameplay/CountDownManager.h"
#include "gameplay/HealthManager.h"
#include "gameplay/RevivePopupCountDown.h"
#include "LevelEndFixture.h"

using namespace eng;

namespace {

// Checks the two ways to lose by running out, health and time, on objects put together by hand
// instead of the game's scene. A test sets the group, builds a manager with MakeHealth or
// MakeCountdown, runs one frame and calls InitValue, which starts the drain. From then on it moves
// time forward and reads the manager's public fields and texts. Both managers are given the same
// fake openings object, whose animating flag decides whether running out reports a loss. The
// tables build a new manager for nearly every row, but that object and the remote values are
// shared and have to be reset.
class FailureModesTest : public gptest::GameplayTest {
protected:
    // Builds the bar with its fill, the value text and the popup, then wires them to the manager.
    // The popup hangs under the canvas beside the manager, not below it. The manager is not
    // started: that takes a later InitValue.
    HealthManager* MakeHealth() {
        GameObject* root = gptest::Element("HealthManager", canvas, {}, {600, 60});
        GameObject* barGo = gptest::Element("HealthBar", root, {}, {600, 60});
        GameObject* fill = gptest::Element("Fill", barGo, {}, {600, 60});
        fill->AddComponent<Image>();
        GameObject* text = gptest::Element("Value", root, {}, {200, 60});
        GameObject* popup = gptest::Element("RevivePopup", canvas, {}, {800, 600});
        // The scope lasts until the return, so it spans both the adding of the components and the
        // wiring of their fields.
        Engine::BuildScope scope(*engine);
        auto* health = root->AddComponent<HealthManager>();
        auto* bar = barGo->AddComponent<Slider>();
        // BarSprite finds the band's picture through this rect, so the fill must carry the Image
        // added above.
        bar->SetFillRect(fill->transformAs<RectTransform>());
        health->hpBar = bar;
        health->value = text->AddComponent<Text>();
        // The order is the contract: full band first, lowest last. The names serve as paths, which
        // is what BarSprite returns for comparison.
        health->hpBarBgs = {Sprite{"high", {}, {}, 100}, Sprite{"mid", {}, {}, 100}, Sprite{"low", {}, {}, 100}};
        health->RevivePopup = popup;
        // Starts hidden, so that finding it active later proves that ShowPopup opened it.
        popup->SetActive(false);
        health->SetGamePlayManager(openings);
        return health;
    }
    // Same plan as MakeHealth, with a bar that changes its width and a popup with three buttons.
    // The popup component is filled in before the countdown is given to the openings object.
    CountDownManager* MakeCountdown() {
        GameObject* root = gptest::Element("CountDownManager", canvas, {}, {600, 60});
        GameObject* barGo = gptest::Element("TimeBar", root, {}, {600, 60});
        GameObject* fill = gptest::Element("Fill", barGo, {}, {600, 60});
        GameObject* label = gptest::Element("Label", barGo, {}, {300, 60});
        GameObject* popupGo = gptest::Element("RevivePopupCountDown", canvas, {}, {800, 600});
        GameObject* coin = gptest::Element("CoinButton", popupGo);
        GameObject* coinLabel = gptest::Element("Label", coin);
        GameObject* rv = gptest::Element("RvButton", popupGo);
        GameObject* close = gptest::Element("CloseButton", popupGo);
        Engine::BuildScope scope(*engine);
        auto* countdown = root->AddComponent<CountDownManager>();
        auto* bar = barGo->AddComponent<HorizontalSizeBarView>();
        bar->_barRectTransform = fill->transformAs<RectTransform>();
        bar->_barText = label->AddComponent<Text>();
        // Zero to 600 matches the width of the fill element, so an expired countdown must leave a
        // fill of width 0.
        bar->_emptyBarX = 0;
        bar->_fullBarX = 600;
        countdown->progressBar = bar;
        auto* popup = popupGo->AddComponent<RevivePopupCountDown>();
        popup->coinButton = coin->AddComponent<Button>();
        popup->coinText = coinLabel->AddComponent<Text>();
        popup->rvButton = rv->AddComponent<Button>();
        popup->closeButton = close->AddComponent<Button>();
        countdown->RevivePopup = popup;
        popupGo->SetActive(false);
        countdown->SetGamePlayManager(openings);
        return countdown;
    }
    // The openings object is made after the base set-up and anew for each test, so a flag left on
    // by one test does not reach the next.
    void SetUp() override {
        GameplayTest::SetUp();
        openings = GameObject::Create("GameplayManager")->AddComponent<gptest::FakeOpenings>();
    }
    // Gives an empty string when the fill has no sprite, so a missing band fails the comparison
    // instead of crashing on the sprite.
    static std::string BarSprite(HealthManager& h) {
        auto* image = h.hpBar->fillRect()->gameObject().GetComponent<Image>();
        return image->sprite() ? image->sprite()->path : "";
    }

    // Also serves as the owner of the callbacks and delayed calls that the tests register.
    gptest::FakeOpenings* openings = nullptr;
};

// Both managers are built in every group, and the one that doesn't belong has to switch its own
// object off within a frame. In A and C both go off, and no group keeps both.
TEST_F(FailureModesTest, EachTimerRunsOnlyInItsGroups) {
    struct Case {
        const char* group;
        bool health, countdown;
    };
    const Case cases[] = {{"A", false, false}, {"B", true, false}, {"C", false, false},
                          {"D", false, true},  {"E", false, true}, {"F", false, true}};
    for (const Case& c : cases) {
        SetGroup(c.group);
        HealthManager* health = MakeHealth();
        CountDownManager* countdown = MakeCountdown();
        Frames(1);
        EXPECT_EQ(health->gameObject().activeSelf(), c.health) << c.group;
        EXPECT_EQ(countdown->gameObject().activeSelf(), c.countdown) << c.group;
        DestroyImmediate(&health->gameObject());
        DestroyImmediate(&countdown->gameObject());
    }
}

TEST_F(FailureModesTest, HealthFullValueAndRemoteRates) {
    struct Case {
        LevelDifficulty difficulty;
        // The text is given as the remote service would deliver it: "1.5" is taken over, while
        // "fast" is no number and leaves the rate at 0.4.
        const char* perSecond;  // remote text, "" for none
        float full, expectedPerSecond;
    };
    const Case cases[] = {{LevelDifficulty::Normal, "", 50, 0.4f},
                          {LevelDifficulty::Hard, "", 50, 0.4f},
                          {LevelDifficulty::DailyChallenge, "", 100, 0.4f},
                          {LevelDifficulty::Normal, "1.5", 50, 1.5f},
                          {LevelDifficulty::Normal, "fast", 50, 0.4f}};
    SetGroup("B");
    for (const Case& c : cases) {
        // Without the reset, the 1.5 of one row would still be set for the rows after it.
        Brelith::RemoteConfig::Reset();
        if (*c.perSecond) SetRemote(HealthManager::RemoteKeyMinusPerSecond, c.perSecond);
        HealthManager* health = MakeHealth();
        Frames(1);
        health->InitValue(c.difficulty);
        EXPECT_FLOAT_EQ(health->CurrentHP(), c.full);
        EXPECT_FLOAT_EQ(health->minusPerSecond, c.expectedPerSecond) << c.perSecond;
        EXPECT_FLOAT_EQ(health->minusPerWrong, 20);
        // The text carries one decimal even for a whole number, while the slider holds the share
        // that is left, 1 when full.
        EXPECT_EQ(health->value->text(), c.full == 50 ? "50.0" : "100.0");
        EXPECT_FLOAT_EQ(health->hpBar->value(), 1);
        EXPECT_TRUE(health->isStart);
        DestroyImmediate(&health->gameObject());
    }
}

TEST_F(FailureModesTest, HealthDrainsOnTheFrameAfterEachWholeSecond) {
    SetGroup("B");
    HealthManager* health = MakeHealth();
    Frames(1);
    health->InitValue(LevelDifficulty::Normal);
    // Fifty-nine frames are just under a second, so nothing may be taken yet.
    Frames(59);
    EXPECT_FLOAT_EQ(health->CurrentHP(), 50);
    // The tick comes once a full second has gathered (sixty frame times
    // summed in single precision may fall a hair short of it).
    Frames(3);
    EXPECT_FLOAT_EQ(health->CurrentHP(), 49.6f);
    EXPECT_EQ(health->value->text(), "49.6");
    // Gives the bar time to reach 49.6 / 50 = 0.992, while the total of about 1.3 seconds stays
    // short of a second tick.
    Seconds(0.3);
    EXPECT_FLOAT_EQ(health->CurrentHP(), 49.6f);
    EXPECT_NEAR(health->hpBar->value(), 49.6f / 50, 1e-4);
    EXPECT_EQ(BarSprite(*health), "high");
}

TEST_F(FailureModesTest, BandSpriteFollowsTheHealthLeft) {
    struct Case {
        float hp;
        const char* sprite;
    };
    // The rows sit close to the band edges. Of 50, 30.4 is 60.8 percent and still high, while
    // exactly 60 percent is already mid; 15.4 is 30.8 percent and mid, 14 is 28 percent and low.
    const Case cases[] = {{40, "high"}, {30.4f, "high"}, {30, "mid"}, {15.4f, "mid"}, {14, "low"}, {0.2f, "low"}};
    SetGroup("B");
    HealthManager* health = MakeHealth();
    Frames(1);
    for (const Case& c : cases) {
        // Refills to 50 before each row, so that 50 - hp lands on the wanted value, for example 50
        // - 19.6 = 30.4.
        health->InitValue(LevelDifficulty::Normal);
        health->MinusHealth(50 - c.hp);
        EXPECT_EQ(BarSprite(*health), c.sprite) << c.hp;
    }
    // Nothing left keeps the last band.
    health->MinusHealth(10);
    EXPECT_EQ(BarSprite(*health), "low");
}

TEST_F(FailureModesTest, WrongCallHoldsTheDisplayUntilItsEffectEnds) {
    SetGroup("B");
    HealthManager* health = MakeHealth();
    Frames(1);
    health->InitValue(LevelDifficulty::Normal);
    // 50 - 29.5 leaves 20.5, enough to survive one wrong call of 20 with 0.5 to spare.
    health->MinusHealth(29.5f);
    ASSERT_EQ(health->value->text(), "20.5");
    Sequence effect = tween::DelayedCall(openings, 0.5f, [] {});
    // The health drops at once to 0.5, but the text stays at 20.5 for as long as the effect runs.
    health->MinusHealthOnWrongCall(effect);
    EXPECT_FLOAT_EQ(health->CurrentHP(), 0.5f);
    EXPECT_EQ(health->value->text(), "20.5");
    EXPECT_TRUE(health->isPause);
    Seconds(0.6);
    EXPECT_FALSE(health->isPause);
    EXPECT_EQ(health->value->text(), "20.5");  // caught up at the next tick
    // Now 1.2 seconds after the start, one tick has taken 0.4 from 0.5. Half a second of that was
    // spent on hold, so the hold stops the display but not the gathering of time.
    Seconds(0.6);
    EXPECT_NEAR(health->CurrentHP(), 0.1f, 1e-5);
    EXPECT_EQ(health->value->text(), "0.1");
}

TEST_F(FailureModesTest, WrongCallWithoutAnEffectNeverFreezesTheDisplay) {
    struct Case {
        const char* name;
        bool killEffect;
    };
    const Case cases[] = {{"no effect", false}, {"effect killed", true}};
    SetGroup("B");
    for (const Case& c : cases) {
        HealthManager* health = MakeHealth();
        Frames(1);
        health->InitValue(LevelDifficulty::Normal);
        Tween effect;
        Sequence s;
        if (c.killEffect) {
            // Five seconds is far longer than the test waits, so the hold can end in time only
            // through the kill.
            s = tween::DelayedCall(openings, 5, [] {});
            effect = s;
        }
        health->MinusHealthOnWrongCall(effect);
        if (c.killEffect) s.Kill();
        Seconds(1.1);
        EXPECT_FALSE(health->isPause) << c.name;
        // One wrong call and one tick: 50 - 20 - 0.4 = 29.6.
        EXPECT_EQ(health->value->text(), "29.6") << c.name;
        DestroyImmediate(&health->gameObject());
    }
}

TEST_F(FailureModesTest, RunningOutLosesOnlyOutsideAnOpening) {
    struct Case {
        bool animating;
        int losses;
    };
    const Case cases[] = {{false, 1}, {true, 0}};
    for (const Case& c : cases) {
        SetGroup("B");
        HealthManager* health = MakeHealth();
        int losses = 0;
        health->CheckLoseCallback.Add(openings, [&] { ++losses; });
        Frames(1);
        health->InitValue(LevelDifficulty::Normal);
        openings->animating = c.animating;
        // Three calls of 20 against 50 go 30, 10 and then below zero, where the health stops at 0.
        health->MinusHealthOnWrongCall({});
        health->MinusHealthOnWrongCall({});
        health->MinusHealthOnWrongCall({});
        EXPECT_TRUE(health->CheckLose());
        EXPECT_FALSE(health->isStart);
        // Waits well past the end, so that a late or repeated loss would be counted too.
        Seconds(3);
        EXPECT_EQ(losses, c.losses) << c.animating;
        EXPECT_FLOAT_EQ(health->CurrentHP(), 0);
        health->ShowPopup();
        // Empty health reads "0", without the decimal that other values have.
        EXPECT_EQ(health->value->text(), "0");
        EXPECT_TRUE(health->RevivePopup->activeSelf());
        DestroyImmediate(&health->gameObject());
        // The openings object outlives the row, so its flag is put back by hand.
        openings->animating = false;
    }
}

TEST_F(FailureModesTest, CountdownTimePerGroupAndDifficulty) {
    struct Case {
        const char* group;
        LevelDifficulty difficulty;
        const char* remoteKey;
        const char* remoteValue;
        float time;
    };
    // Without remote values, Hard and DailyChallenge get 300 seconds in D and E but 480 in F, and
    // the easier levels 120. The remote rows show that F listens to hardMaxTimeF and not to
    // hardMaxTime, that D ignores hardMaxTimeF, and that "two" is no number and leaves 300.
    const Case cases[] = {
        {"D", LevelDifficulty::Normal, "", "", 120},
        {"E", LevelDifficulty::Easy, "", "", 120},
        {"F", LevelDifficulty::SemiHard, "", "", 120},
        {"D", LevelDifficulty::Hard, "", "", 300},
        {"D", LevelDifficulty::DailyChallenge, "", "", 300},
        {"E", LevelDifficulty::DailyChallenge, "", "", 300},
        {"F", LevelDifficulty::DailyChallenge, "", "", 480},
        {"F", LevelDifficulty::Hard, "", "", 480},
        {"D", LevelDifficulty::Normal, "easyMaxTime", "90", 90},
        {"D", LevelDifficulty::Hard, "hardMaxTimeF", "999", 300},
        {"F", LevelDifficulty::Hard, "hardMaxTimeF", "600", 600},
        {"F", LevelDifficulty::Hard, "hardMaxTime", "200", 480},
        {"E", LevelDifficulty::Hard, "hardMaxTime", "two", 300},
    };
    for (const Case& c : cases) {
        Brelith::RemoteConfig::Reset();
        if (*c.remoteKey) SetRemote(c.remoteKey, c.remoteValue);
        SetGroup(c.group);
        CountDownManager* countdown = MakeCountdown();
        Frames(1);
        countdown->InitValue(c.difficulty);
        EXPECT_FLOAT_EQ(countdown->countDownTime, c.time) << c.group << " " << c.remoteKey;
        EXPECT_FLOAT_EQ(countdown->currentTime, c.time);
        EXPECT_TRUE(countdown->isStart);
        DestroyImmediate(&countdown->gameObject());
        DestroyImmediate(&countdown->RevivePopup->gameObject());
    }
}

// Fractions are cut, not rounded: 125.9 becomes 125 seconds, 2 minutes and 5. Minutes run on past
// an hour, so 3600 gives 60, and negative times show as zero.
TEST_F(FailureModesTest, TimeFormat) {
    struct Case {
        float seconds;
        const char* text;
    };
    const Case cases[] = {{125.9f, "02 : 05"}, {0, "00 : 00"},     {59.99f, "00 : 59"},
                          {3600, "60 : 00"},   {-0.02f, "00 : 00"}, {-75, "00 : 00"}};
    for (const Case& c : cases) EXPECT_EQ(CountDownManager::ToTimeFormat(c.seconds), c.text) << c.seconds;
}

TEST_F(FailureModesTest, CountdownRunsOutOnceAndNeverShowsNegativeTime) {
    SetGroup("D");
    CountDownManager* countdown = MakeCountdown();
    int losses = 0;
    countdown->CheckLoseCallback.Add(openings, [&] { ++losses; });
    Frames(1);
    countdown->InitValue(LevelDifficulty::Normal);
    // Skips most of the 120 seconds. After 0.45 there is about 0.05 left: the text already reads
    // zero because fractions are cut, but the loss has not come yet.
    countdown->currentTime = 0.5f;
    Seconds(0.45);
    EXPECT_EQ(countdown->progressBar->_barText->text(), "00 : 00");
    EXPECT_EQ(losses, 0);
    Seconds(0.1);
    EXPECT_EQ(losses, 1);
    EXPECT_FALSE(countdown->isStart);
    EXPECT_TRUE(countdown->CheckLose());
    EXPECT_EQ(countdown->progressBar->_barText->text(), "00 : 00");
    EXPECT_FLOAT_EQ(countdown->progressBar->_barRectTransform->sizeDelta().x, 0);
    // Another second with the count still at one shows that the end is reported once, not on every
    // frame after it.
    Seconds(1);
    EXPECT_EQ(losses, 1);
}

TEST_F(FailureModesTest, CountdownRunningOutDuringAnOpeningLeavesTheLossToIt) {
    SetGroup("E");
    CountDownManager* countdown = MakeCountdown();
    int losses = 0;
    countdown->CheckLoseCallback.Add(openings, [&] { ++losses; });
    Frames(1);
    countdown->InitValue(LevelDifficulty::Normal);
    countdown->currentTime = 0.1f;
    // With an opening in progress the countdown stops and CheckLose reports true, but the callback
    // stays silent.
    openings->animating = true;
    Seconds(0.5);
    EXPECT_EQ(losses, 0);
    EXPECT_FALSE(countdown->isStart);
    EXPECT_TRUE(countdown->CheckLose());
}

TEST_F(FailureModesTest, CountdownPopupButtonsAndCoinUses) {
    SetGroup("F");
    CountDownManager* countdown = MakeCountdown();
    // Both requests go into one list, which checks their order as well as their types.
    std::vector<GameItemType> asked;
    int closes = 0;
    countdown->OnCoinShow.Add(openings, [&](GameItemType t) { asked.push_back(t); });
    countdown->OnRVShow.Add(openings, [&](GameItemType t) { asked.push_back(t); });
    countdown->OnClose.Add(openings, [&] { ++closes; });
    Frames(1);
    RevivePopupCountDown* popup = countdown->RevivePopup.Get();
    // The label is already filled while the popup is still hidden.
    EXPECT_EQ(popup->coinText->text(), "+30秒 (2/2)");
    countdown->ShowPopup();
    EXPECT_TRUE(popup->gameObject().activeSelf());
    popup->coinButton->onClick.Invoke();
    popup->rvButton->onClick.Invoke();
    popup->closeButton->onClick.Invoke();
    EXPECT_EQ(asked, (std::vector<GameItemType>{GameItemType::Coin, GameItemType::Ads}));
    EXPECT_EQ(closes, 1);
    for (const char* text : {"+30秒 (1/2)", "+30秒 (0/2)"}) {
        // The click above only asked for the coin and left the count at 2; the test lowers it by
        // hand, and RefreshCoinUI then writes the label. At 0 the button is locked.
        --popup->coinCurCount;
        popup->RefreshCoinUI();
        EXPECT_EQ(popup->coinText->text(), text);
    }
    EXPECT_FALSE(popup->coinButton->interactable());
    popup->coinRecoverTime = 45.5f;
    // InitUI brings the uses back to 2 and unlocks the button. The seconds keep their decimal when
    // they have one, 45.5 against plain 30.
    popup->InitUI();
    EXPECT_EQ(popup->coinText->text(), "+45.5秒 (2/2)");
    EXPECT_TRUE(popup->coinButton->interactable());
}

} // namespace
