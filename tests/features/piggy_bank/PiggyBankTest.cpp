/*
 * Follows the piggy bank from main-level wins, which add coins, through the break, which starts a
 * video, to the grant once that video completes. The manager holds the bank's rules and its stored
 * record, and the fake game manager stands in for videos and grants and keeps the order of events.
 * The view tests put the button and the spawn receiver on a canvas and step frames to watch the
 * text, bar, slide and icon. Button and receiver find the bank through the game manager's link, so
 * cutting that link is itself a tested case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/GameItemExtension.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Template.h"
#include "engine/ui/UiLocator.h"
#include "features/piggy_bank/GamePiggyBankManager.h"
#include "features/piggy_bank/PiggyBankButton.h"
#include "features/piggy_bank/PiggyBankPersonalData.h"
#include "features/piggy_bank/PiggyBankSpawnReceiver.h"
#include "level/GameMainLevelManager.h"
#include "support/UiTestSupport.h"
#include "tests/features/FeatureFixture.h"

using namespace eng;
using featuretest::FakeGameManager;
using featuretest::FeatureTest;
using featuretest::Lines;

namespace {

// Builds the exact stored text, so comparing with it also fixes the order of the fields and the
// absence of others. An unclaimed bank has claim_epoch 0, and a stopped one has start_epoch 0 as
// well.
std::string BankText(int number, int current, int32_t start, int32_t claim) {
    return "{\"number\":" + std::to_string(number) + ",\"current\":" + std::to_string(current) +
           ",\"start_epoch\":" + std::to_string(start) + ",\"claim_epoch\":" + std::to_string(claim) + "}";
}

// Starts each test at level 5 with the template's values and no bank begun; a test calls
// RefreshPiggyBankData itself once it has set its target or minimum level.
class PiggyBankTest : public FeatureTest {
protected:
    void SetUp() override {
        FeatureTest::SetUp();
        piggy = Add<GamePiggyBankManager>("GameManager");
        piggy->ApplyValues(LoadTemplate<GamePiggyBankManager::Values>(GamePiggyBankManager::TemplateName));
        main = Add<GameMainLevelManager>("MainLevels");
        main->SetWinRewardHammers({1});
        main->SetLevelNumber(5);
        game = InstallGameManager();
        // The button and the receiver reach the bank through this link, not through the fixture's
        // own pointer.
        game->piggy = piggy;
    }
    // Asks the manager at each call, so after a break it reads the next bank and not the one just
    // paid.
    const PiggyBankData& Data() { return piggy->GetPiggyBankData(); }
    // A main-level win as level play grants it.
    void WinMainLevel() {
        // The reward is fetched for the level being won, before the number goes up. It goes
        // straight to the piggy manager, not through the game manager, so game->grants holds just
        // what breaks pay.
        GameItemList reward = main->GetLevelReward(nullptr, main->LevelNumber(), false);
        piggy->ProcessGameItems(reward);
        main->AddLevelNumber(1);
    }
    // True means that a video was started, not that anything was paid. The callback notes the
    // reward and adds "shown" to the event list the game manager also writes to, so a test can
    // check which came first.
    bool Break() {
        return piggy->TryBreak({piggy, [this](const GameItemList& reward) {
                                    shown.push_back(reward);
                                    game->events.push_back("shown");
                                }});
    }

    GamePiggyBankManager* piggy = nullptr;
    GameMainLevelManager* main = nullptr;
    FakeGameManager* game = nullptr;
    std::vector<GameItemList> shown;
};

TEST_F(PiggyBankTest, TenWinsFillTheFixedBankAndTheBreakPaysItsTarget) {
    piggy->ApplyFixedSettings();
    // Has to equal the time the fixture's clock starts at, since the bank's start is saved from
    // that clock.
    const int32_t started = Epoch(DateTime(2025, 3, 5, 12));
    EXPECT_TRUE(piggy->RefreshPiggyBankData());
    EXPECT_EQ(Data().Number(), 1);
    EXPECT_EQ(Data().TargetValue(), 600);
    // With the fixed settings a win adds 60, so the tenth reaches 10 x 60 = 600. The eleventh
    // shows that a full bank still counts on, to 660.
    for (int win = 1; win <= 11; ++win) {
        WinMainLevel();
        EXPECT_EQ(Data().IsFull(), win >= 10) << win;
    }
    EXPECT_EQ(Data().CurrentValue(), 660);
    EXPECT_EQ(Stored<PiggyBankPersonalData>(), BankText(1, 660, started, 0));

    // The clock moves on so that the next bank's start differs from the first one's in the stored
    // text.
    SetNow(DateTime(2025, 3, 6, 8));
    ASSERT_TRUE(Break());
    EXPECT_EQ(game->placements, std::vector<std::string>{"存钱罐"});
    EXPECT_TRUE(shown.empty());  // nothing before the video completes
    game->Complete();
    ASSERT_EQ(shown.size(), 1u);
    // The payment is the target of 600; the 60 coins above it are not paid and do not pass to the
    // next bank.
    EXPECT_EQ(*shown[0].at(0), GameItem(GameItemType::Coin, 600));
    ASSERT_EQ(game->grants.size(), 1u);
    EXPECT_EQ(game->grants[0].size(), 1u);
    EXPECT_EQ(*game->grants[0][0], GameItem(GameItemType::Coin, 600));
    // The reward is shown before it is granted, and this order is part of what is tested.
    EXPECT_EQ(game->events, (std::vector<std::string>{"shown", "grant"}));
    // The next bank starts at once, empty.
    EXPECT_EQ(Stored<PiggyBankPersonalData>(), BankText(2, 0, Epoch(DateTime(2025, 3, 6, 8)), 0));
}

TEST_F(PiggyBankTest, BeforeTheFixedSettingsABankHolds700AndAWinAdds15) {
    piggy->RefreshPiggyBankData();
    EXPECT_EQ(Data().TargetValue(), 700);
    WinMainLevel();
    EXPECT_EQ(Data().CurrentValue(), 15);
    // Rewards without piggy coins (daily challenge, story, hot case) add none.
    piggy->ProcessGameItems({std::make_shared<GameItem>(GameItemType::Coin, 20)});
    // An empty list is accepted and changes nothing.
    piggy->ProcessGameItems({});
    EXPECT_EQ(Data().CurrentValue(), 15);
    // The first piggy item of a list counts.
    std::vector<std::pair<int32_t, int32_t>> changes;
    // Added after the first win, so that change is not in the list. The callback gets the old
    // value as an argument, while the data already holds the new one.
    piggy->ValueChangedCallback.Add(piggy, [&](const PiggyBankData& d, int32_t old) {
        changes.emplace_back(old, d.CurrentValue());
    });
    piggy->ProcessGameItems({std::make_shared<GameItem>(GameItemType::PiggyBankCoin, 5),
                             std::make_shared<GameItem>(GameItemType::PiggyBankCoin, 50)});
    // One call, from 15 to 20: the item of 5 counted and the 50 after it did not. Adding both
    // would have given 70.
    EXPECT_EQ(changes, (std::vector<std::pair<int32_t, int32_t>>{{15, 20}}));
}

TEST_F(PiggyBankTest, ARefreshBelowTheLevelStopsTheBankAndKeepsItsCoins) {
    // The level is 5 at this point, so the bank still starts. It is the later drop to level 2 that
    // falls below the minimum.
    piggy->SetMinLevelReq(3);
    piggy->RefreshPiggyBankData();
    WinMainLevel();
    WinMainLevel();
    main->SetLevelNumber(2);
    // A refresh returns true when it changed something, here by stopping the bank. The two wins'
    // 30 coins and the number stay, and the start goes back to 0.
    EXPECT_TRUE(piggy->RefreshPiggyBankData());
    EXPECT_EQ(Stored<PiggyBankPersonalData>(), BankText(1, 30, 0, 0));
    // A stopped bank takes no piggy coins from main-level rewards.
    EXPECT_EQ(GameItemExtension::GetGameItem(main->GetLevelReward(nullptr, 2, false), GameItemType::PiggyBankCoin),
              nullptr);
    // Still below the level and already stopped, so there is nothing left to change.
    EXPECT_FALSE(piggy->RefreshPiggyBankData());
    main->SetLevelNumber(3);
    // Reaching the minimum exactly is enough. The stopped bank is not resumed: number 2 begins
    // with 0 coins, and the old 30 do not move over.
    EXPECT_TRUE(piggy->RefreshPiggyBankData());
    EXPECT_EQ(Data().Number(), 2);
    EXPECT_EQ(Data().CurrentValue(), 0);
}

TEST_F(PiggyBankTest, TheBreakPaysOnlyForACompletedVideoAndOnlyOnce) {
    // Two wins at the default 15 fill this bank, which leaves one point where it is half full and
    // one where it is full.
    piggy->SetTargetValue(30);
    piggy->RefreshPiggyBankData();
    WinMainLevel();
    LogCapture log;
    EXPECT_FALSE(Break());  // 15 of 30
    EXPECT_TRUE(game->placements.empty());
    WinMainLevel();

    // The bank is full now, so the missing video is the one thing that can refuse this break.
    game->videoReady = false;
    EXPECT_FALSE(Break());
    game->videoReady = true;
    // This is video 0. The refused attempts started none, so the next break gets index 1 and the
    // one after it index 2; Complete takes these indexes.
    ASSERT_TRUE(Break());  // this video is closed early: its reward never runs
    EXPECT_EQ(Data().CurrentValue(), 30);
    EXPECT_FALSE(Data().IsClaimed());

    ASSERT_TRUE(Break());
    game->Complete(1);
    // Video 0 was started for bank 1, which video 1 has already paid. Its completion has to notice
    // this, or the same bank would pay twice.
    game->Complete(0);  // a late second reward for the same bank
    EXPECT_EQ(game->grants.size(), 1u);
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(Lines(log, LogLevel::Warning, "this video pays nothing"), 1);
    EXPECT_EQ(Data().Number(), 2);

    // Without the game manager there is no video, and a video that completes
    // after it went grants nothing and leaves the bank full.
    piggy->SetTargetValue(15);
    piggy->RefreshPiggyBankData();
    WinMainLevel();
    ASSERT_TRUE(Break());
    // Cut between the start of the video and its end. The fake manager itself still exists, so the
    // test can go on to complete video 2.
    FeatureLinks::SetGameManager(nullptr);
    EXPECT_FALSE(Break());
    game->Complete(2);
    EXPECT_EQ(game->grants.size(), 1u);
    // The full bank stays claimable, so a completion that could not grant costs the player
    // nothing.
    EXPECT_TRUE(Data().IsClaimable());
}

TEST_F(PiggyBankTest, TheStoredBankHasNoVersion) {
    // The version and the negative count are the odd parts of this text; the number and the start
    // are good and have to survive.
    Prefs::SetString(PiggyBankPersonalData::Key, R"({"version":5,"number":2,"current":-40,"start_epoch":9,"claim_epoch":0})");
    Reload();
    LogCapture log;
    // The stored 5 is not taken over. The save below writes a text without a version field.
    EXPECT_EQ(Record<PiggyBankPersonalData>().Version, 1);
    EXPECT_EQ(Data().Number(), 2);
    EXPECT_EQ(Data().CurrentValue(), 0);  // a negative count is ignored
    EXPECT_EQ(Data().TargetValue(), 700);
    piggy->SavePiggyBank();
    EXPECT_EQ(Stored<PiggyBankPersonalData>(), BankText(2, 0, 9, 0));

    // A target of 0 would make an empty bank full at once, so the setter logs an error and keeps
    // 700.
    piggy->SetTargetValue(0);
    EXPECT_EQ(piggy->TargetValue(), 700);
    EXPECT_EQ(Lines(log, LogLevel::Error, "a target of 0 is refused"), 1);
}

// Adds a canvas, the button and its receiver to the bank fixture. The screen size is set before
// the canvas is built, and one frame runs before a test looks at the result.
class PiggyBankViewTest : public PiggyBankTest {
protected:
    void SetUp() override {
        PiggyBankTest::SetUp();
        Screen::SetSize(1080, 1920);
        canvas = uitest::MakeCanvas("Canvas");
        button = PiggyBankButton::Build(canvas);
        receiver = PiggyBankSpawnReceiver::AddTo(*button);
        Frames(1);
    }
    // These helpers read the widgets themselves, so the tests compare what is drawn and not what
    // the bank holds.
    std::string BarText() const { return button->_barText->text(); }
    float Bar() const { return button->_barSlider->normalizedValue(); }
    bool Notice() const { return button->_notificationIcon->activeSelf(); }
    float X() const { return button->rectTransform().anchoredPosition().x; }

    GameObject* canvas = nullptr;
    PiggyBankButton* button = nullptr;
    PiggyBankSpawnReceiver* receiver = nullptr;
};

TEST_F(PiggyBankViewTest, TheButtonShowsTheBank) {
    piggy->ApplyFixedSettings();
    piggy->RefreshPiggyBankData();
    struct Case {
        int coins;
        std::string text;
        float bar;
        bool notice;
    };
    // The edges are at the target: 599 still shows the count and no notice, and 600 switches to
    // the full text. At 660 the bar stays at 1 instead of going past its end.
    const std::vector<Case> cases = {
        {0, "<color=#FFFF00>0</color>/600", 0, false},
        {599, "<color=#FFFF00>599</color>/600", 599 / 600.f, false},
        {600, "已满", 1, true},
        {660, "已满", 1, true},
    };
    for (const auto& c : cases) {
        piggy->SetPiggyBankValue(c.coins);
        button->UpdateViewByCurrentData();
        EXPECT_EQ(BarText(), c.text) << c.coins;
        EXPECT_FLOAT_EQ(Bar(), c.bar) << c.coins;
        EXPECT_EQ(Notice(), c.notice) << c.coins;
    }
    // Nothing to show without the game manager's piggy bank.
    piggy->SetPiggyBankValue(10);
    // Setting 10 did not redraw the button, so it still shows the text for 660. With the link gone
    // the update leaves that text alone instead of clearing it.
    game->piggy = nullptr;
    button->UpdateViewByCurrentData();
    EXPECT_EQ(BarText(), "已满");
}

TEST_F(PiggyBankViewTest, TheButtonSlidesInAndTakesTaps) {
    // -110 is the hidden place and 70 the shown one. After 0.3 s the button is on its way between
    // them, and by 0.7 s it has arrived.
    EXPECT_EQ(X(), -110);
    button->AnimateShow();
    Seconds(0.3);
    EXPECT_GT(X(), -110);
    EXPECT_LT(X(), 70);
    Seconds(0.4);
    EXPECT_FLOAT_EQ(X(), 70);
    EXPECT_FLOAT_EQ(button->rectTransform().localScale().x, 1);
    int taps = 0;
    button->ButtonClickedCallback.Add(button, [&] { ++taps; });
    UiElementReport report = UiLocator::Tap("Canvas/PiggyBankButton");
    ASSERT_TRUE(report.tappable()) << report.problem;
    // The tap needs some frames to go through before the callback count is read.
    Frames(3);
    EXPECT_EQ(taps, 1);
    button->AnimateHide();
    Seconds(0.5);
    EXPECT_FLOAT_EQ(X(), -110);
    button->ImmediateShow();
    EXPECT_FLOAT_EQ(X(), 70);
    // The button stood at 70, so being back at -110 with no frame run shows that the entrance
    // places it at its start at once.
    button->AnimateEntrance();
    EXPECT_FLOAT_EQ(X(), -110);
}

TEST_F(PiggyBankViewTest, TheBarRunsToTheCoinsWon) {
    piggy->ApplyFixedSettings();
    piggy->RefreshPiggyBankData();
    // The bank already holds the final amount. The receiver is told the values to show step by
    // step, so the bar can lag behind the real count.
    piggy->SetPiggyBankValue(600);
    EXPECT_EQ(receiver->SpawnFlyTargetTransform(), button->_iconTransform.Get());
    receiver->SetFromValue(540);
    receiver->OnSpawnFlyUpdateValue(570);
    // No frame has run since the update, so the text is still at the value given to SetFromValue.
    EXPECT_EQ(BarText(), "<color=#FFFF00>540</color>/600");
    Seconds(0.025);  // a twentieth of a bar a second: 0.05 s in all
    EXPECT_GT(Bar(), 540 / 600.f);
    EXPECT_LT(Bar(), 570 / 600.f);
    // A second update goes on from where the first one ends, never back.
    receiver->OnSpawnFlyUpdateValue(600);
    float last = Bar();
    EXPECT_GE(last, 570 / 600.f);
    for (int i = 0; i < 10; ++i) {
        Frames(1);
        EXPECT_GE(Bar(), last);
        last = Bar();
    }
    EXPECT_FLOAT_EQ(Bar(), 1);
    EXPECT_EQ(BarText(), "已满");
    EXPECT_TRUE(Notice());

    // Each token that lands bumps the icon.
    receiver->OnSpawnFlyReachedTarget();
    Seconds(0.1);
    EXPECT_GT(button->_iconTransform->localScale().x, 1.1f);
    Seconds(0.2);
    // The tolerance leaves room for the idle sway, which on its own stretches the icon by up to
    // 0.02.
    EXPECT_NEAR(button->_iconTransform->localScale().x, 1, 0.03);

    // A bank of no target, or no speed, shows the end at once.
    EXPECT_FALSE(button->AnimateBarFromTo(0, 10, 0, 1));
    EXPECT_EQ(BarText(), "已满");
    EXPECT_FALSE(button->AnimateBarFromTo(0, 10, 600, 0));
    EXPECT_EQ(BarText(), "<color=#FFFF00>10</color>/600");
    FeatureLinks::SetGameManager(nullptr);
    // Without the game manager the receiver has no bank to measure against, so the button keeps
    // its last text.
    receiver->OnSpawnFlyUpdateValue(300);
    EXPECT_EQ(BarText(), "<color=#FFFF00>10</color>/600");
}

TEST_F(PiggyBankViewTest, TheIconSwaysAboutItsRestTheSameAtEveryFrameRate) {
    // Where the button's template puts the icon.
    const Vec3 rest{0, 20, 0};
    struct Sway {
        // Starting values far outside the swing, so the first frame replaces both.
        float most = -1e9f, least = 1e9f, mean = 0;
    };
    // Two whole swings at `fps` frames a second: how far it goes to each
    // side of its rest, and where it is on average.
    auto sway = [&](int fps) {
        Sway s;
        // One swing of sin(5t) lasts 2π / 5, about 1.257 s, so two last about 2.513 s: 50 frames
        // at 20 a second, 151 at 60 and 603 at 240. Whole swings make the average meaningful; half
        // a swing more would pull it to one side.
        const int frames = static_cast<int>(std::lround(4 * 3.14159265 / 5 * fps));
        for (int i = 0; i < frames; ++i) {
            engine->RunFrames(1, 1.0 / fps);
            const float dx = button->_iconTransform->localPosition().x - rest.x;
            s.most = std::max(s.most, dx);
            s.least = std::min(s.least, dx);
            s.mean += dx / static_cast<float>(frames);
        }
        return s;
    };
    for (int fps : {20, 60, 240}) {
        SCOPED_TRACE(fps);
        // The rates run one after another on the same button, so each starts wherever the last one
        // left the swing. Measuring whole swings keeps that from mattering.
        const Sway s = sway(fps);
        // The speed of adding 0.1 sin(5t) a frame at 60 frames a second,
        // swinging evenly about the rest instead of drifting to one side.
        EXPECT_NEAR(s.most, 1.2f, 0.05f);
        EXPECT_NEAR(s.least, -1.2f, 0.05f);
        EXPECT_NEAR(s.mean, 0, 0.15f);
        EXPECT_FLOAT_EQ(button->_iconTransform->localPosition().y, rest.y);
    }
    const Vec3 scale = button->_iconTransform->localScale();
    EXPECT_NEAR(scale.x + scale.y, 2.f, 1e-4f);  // squashes one way as it stretches the other
    EXPECT_LE(std::fabs(scale.x - 1), 0.0201f);
}

} // namespace
