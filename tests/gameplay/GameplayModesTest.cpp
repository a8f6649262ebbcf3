// The daily-challenge and story modes in play: each mode's group in the
// gameplay scene plays its own level with its own reward, records its
// attempts, wins and failures where its feature keeps them, and answers the
// policy questions of the level's end its own way.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameplayFixture.h"
#include "LevelEndFixture.h"
#include "core/ABTestManager.h"
#include "core/DateTimeExtension.h"
#include "core/GameItemExtension.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "features/daily_challenge/DailyChallengePersonalData.h"
#include "features/daily_challenge/GameDailyChallengeManager.h"
#include "features/story/GameStoryManager.h"
#include "gameplay/GameplayDailyChallengeManager.h"
#include "gameplay/GameplayStoryManager.h"
#include "gameplay/LevelDailyChallengeManager.h"
#include "gameplay/LevelStoryManager.h"
#include "gameplay/ReviveView.h"
#include "gameplay/WinResultView.h"
#include "gameplay/GameplayViewManager.h"
#include "services/PersonalDataManager.h"

using namespace eng;
using Vessant::PersonalDataManagement::PersonalDataManager;

namespace {

using D = DateTime;

// Two rows of three: S0-1 and S1-2 are the criminals, S1-0 starts open.
const std::vector<std::string> kGrid = {
    "id: S0-0\ntext: {S0-1} is a criminal.\nanswer: 0-1",
    "id: S0-1\nisCriminal: True\ntext: Nothing to say.",
    "id: S0-2\ntext: Nothing to say.",
    "id: S1-0\nisOpened: True\ntext: {S0-0} is innocent.\nanswer: 0-0",
    "id: S1-1\ntext: Nothing to say.",
    "id: S1-2\nisCriminal: True\ntext: Nothing to say.",
};

// A mode with its policy readable, to set the modes side by side.
template <class Mode>
class Probe : public Mode {
public:
    using Mode::CanGoToMenu;
    using Mode::CanRetry;
    using Mode::CanShowAd;
    using Mode::CanShowNoAdsOffer;
    using Mode::CanShowStoreReview;
    using Mode::GetAnalyticLevelName;
    using Mode::GetBuyBoosterBannerOfferPlacement;
    using Mode::GetLevelText;
    using Mode::GetReviveBannerOfferPlacement;
    using Mode::GetSaveLevelProgressPrefKey;
    using Mode::IsLevelProgressSavable;
};
using MainProbe = Probe<GameplayManager>;
using DailyProbe = Probe<GameplayDailyChallengeManager>;
using StoryProbe = Probe<GameplayStoryManager>;

// Counts losses per mode. The finished levels' statuses are collected by the base class in
// `pending`, which the daily win test reads.
class FailCounters : public gptest::FakeGameManager {
public:
    int dailyFails = 0, storyFails = 0;
    void IncrementDailyChallengeFail() override { ++dailyFails; }
    void IncrementStoryFail() override { ++storyFails; }
};

// Plays the real mode classes against feature managers filled with small known levels. A test
// first picks a day or story on the feature, then calls StartMode, which builds the mode and waits
// out its intro.
class GameplayModesTest : public gameplaytest::GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        // Personal data lives in a singleton that outlasts a test, so wins and attempts from an
        // earlier one must be dropped here.
        PersonalDataManager::Reset();
        // With the offset fixed at zero, noon on 5 March is the same calendar day on any machine,
        // whatever its time zone.
        DateTime::SetUtcOffsetOverride(0);
        const int64_t now = DateTimeExtension::ToEpoch64(D(2025, 3, 5, 12));
        // The clock stands still at this moment: Seconds() advances play but never the date, so
        // "today" remains 5 March 2025 throughout a test.
        WallClock::Override([now] { return std::chrono::system_clock::time_point(std::chrono::seconds(now)); });
        {
            Engine::BuildScope scope(*engine);
            GameObject::Create("ABTestManager")->AddComponent<ABTestManager>()->testName = "A";
        }
        game = GameObject::Create("FakeGame")->AddComponent<gameplaytest::FakeGame>();
        // Two separate fakes are linked: this one counts returns to the menu, while the one below
        // takes the level-end calls, meaning failures and completion statuses.
        GameplayLinks::SetGameManager(game);
        fake = GameObject::Create("FakeLevelEnd")->AddComponent<FailCounters>();
        LevelEndLinks::SetGameManager(fake);
        GameObject* holder = GameObject::Create("Features");
        daily = holder->AddComponent<GameDailyChallengeManager>();
        GameDailyChallengeManager::Values values;
        // A range of 30 to 30 leaves no chance in the roll, so tests can expect exactly 30 coins.
        // The story reward below is fixed at 2 hammers in the same way.
        values._winRewardGens = {GameItemGen(GameItemType::Coin, RandomRangeInt(30, 30))};
        daily->ApplyValues(values);
        // Day 63 of 2025 (5 March) takes the pool's entry 63 % 3 = 0, 4 March entry 2.
        daily->SetLevelPrefabs({Template("Daily0", kGrid), Template("Daily1", kGrid), Template("Daily2", kGrid)});
        stories = holder->AddComponent<GameStoryManager>();
        GameStoryManager::Values storyValues;
        storyValues._winRewardGens = {GameItemGen(GameItemType::Hammer, RandomRangeInt(2, 2))};
        stories->ApplyValues(storyValues);
        // The title travels through the template's extra JSON. Only the second story has one, so
        // the title checks play that story.
        stories->SetStoriesData({{"first", 0, Template("StoryOne", kGrid)},
                                 {"second", 5, Template("StoryTwo", kGrid, {{"LevelTitleL10N", {{"Value", "河边的案子"}}}})}});
    }
    // The clock, the offset, the personal data and the level-end link are static and would carry
    // over into other tests. The base class then clears the gameplay link and stops the engine.
    void TearDown() override {
        LevelEndLinks::SetGameManager(nullptr);
        PersonalDataManager::Reset();
        WallClock::Override(nullptr);
        DateTime::SetUtcOffsetOverride(std::nullopt);
        GameplayTest::TearDown();
    }

    // Stands in for Play when the mode is not the main one: the two types choose the gameplay and
    // level manager components. The main level defaults to 20, and tests check that it is still 20
    // after a daily or story win.
    template <class Gameplay, class Levels>
    Gameplay* StartMode(int mainLevel = 20, std::shared_ptr<const LevelTemplate> debugLevel = nullptr) {
        main->SetLevelNumber(mainLevel);
        GameplayManager* built = GameplayContent::BuildMode(
            GameObject::Create("ModeGameplay"),
            {[](GameObject& g) -> GameplayManager* { return g.AddComponent<Gameplay>(); },
             [](GameObject& g) -> LevelManager* { return g.AddComponent<Levels>(); }});
        // The inherited helpers Tap, Slot and CurrentLevel work through gm, so it must be set
        // before any frame runs or slot is looked up.
        gm = built;
        // Without a debug level the mode's own level manager picks the level, which is what the
        // daily and story tests want to observe.
        if (debugLevel) built->GetLevelManager()->SetDebugLevelPrefab(std::move(debugLevel));
        Frames(2);
        Seconds(4);
        return dynamic_cast<Gameplay*>(built);
    }
    // S1-0 is open from the start, so three innocents remain to be opened. The switch to capture
    // mode must come between them and the two criminals, since the mode decides what a tap means.
    void WinByTaps() {
        Tap("S0-0");
        Tap("S0-2");
        Tap("S1-1");
        ToCaptureMode();
        Tap("S0-1");
        Tap("S1-2");
    }
    // Tapping three innocents in capture mode makes three mistakes, which brings up the revive
    // view. The waits let that view appear before its cancel button is used, and let the loss play
    // out after it.
    void LoseAndDecline() {
        ToCaptureMode();
        for (const char* id : {"S0-0", "S0-2", "S1-1"}) Tap(id);
        Seconds(3);
        gm->ViewManager->ReviveView->_cancelButton->onClick.Invoke();
        Seconds(2);
    }
    // Fetched from the manager at each call, so a check reads the record as it stands after the
    // play, not a copy taken earlier.
    DailyChallengePersonalData& DailyRecord() {
        return PersonalDataManager::Instance().GetPersonalData<DailyChallengePersonalData>();
    }

    gameplaytest::FakeGame* game = nullptr;
    FailCounters* fake = nullptr;
    GameDailyChallengeManager* daily = nullptr;
    GameStoryManager* stories = nullptr;
};

TEST_F(GameplayModesTest, EachModeAnswersThePolicyQuestionsItsOwnWay) {
    // One row holds the builder of a mode and its expected answers. The builder is a function, not
    // a ready object, so that a mode comes to life only when its row is reached.
    struct Row {
        const char* mode;
        std::function<GameplayManager*()> start;
        bool goToMenu, retry, showAd, storeReview, noAdsOffer, savable;
        std::string reviveBanner, boosterBanner, progressKey;
    };
    // At main level 2: below the menu, interstitial and review levels of the main mode.
    const std::vector<Row> rows = {
        {"main", [this] { return StartMode<MainProbe, LevelManager>(2, Template("Main", kGrid)); }, false, true, false, false, false, false,
         "level_fail", "level_buy_hint", "PrefKey_MainProgress"},
        {"daily challenge", [this] { return StartMode<DailyProbe, LevelDailyChallengeManager>(2); },
         true, false, true, false, false, false, "dc_fail", "dc_buy_hint", "PrefKey_DChallengeProgress"},
        {"story", [this] { return StartMode<StoryProbe, LevelStoryManager>(2); }, true, false, true, false,
         false, false, "story_fail", "story_buy_hint", "PrefKey_StoryProgress"},
    };
    // Both choices are made before the loop because a mode looks for its day or story while it
    // starts. Each affects its own feature, so setting them together does no harm to the other
    // rows.
    daily->SetPlayDate(D(2025, 3, 5));
    stories->SetPlayStoryId("first");
    for (const auto& r : rows) {
        SCOPED_TRACE(r.mode);
        GameplayManager* g = r.start();
        ASSERT_NE(g, nullptr);
        ASSERT_NE(CurrentLevel(), nullptr);
        // The questions are opened up by Probe, so they cannot be asked through a plain
        // GameplayManager pointer. A generic lambda lets one set of checks serve the three probe
        // types.
        auto ask = [&](auto* p) {
            EXPECT_EQ(p->CanGoToMenu(), r.goToMenu);
            EXPECT_EQ(p->CanRetry(), r.retry);
            EXPECT_EQ(p->CanShowAd(), r.showAd);
            EXPECT_EQ(p->CanShowStoreReview(), r.storeReview);
            EXPECT_EQ(p->CanShowNoAdsOffer(), r.noAdsOffer);
            EXPECT_EQ(p->IsLevelProgressSavable(), r.savable);
            EXPECT_EQ(p->GetReviveBannerOfferPlacement(), r.reviveBanner);
            EXPECT_EQ(p->GetBuyBoosterBannerOfferPlacement(), r.boosterBanner);
            EXPECT_EQ(p->GetSaveLevelProgressPrefKey(), r.progressKey);
        };
        // The two specific modes are tried first, and what is left is taken to be the main probe
        // without a check. A new row with another mode needs its own branch here.
        if (auto* p = dynamic_cast<DailyProbe*>(g)) ask(p);
        else if (auto* p = dynamic_cast<StoryProbe*>(g)) ask(p);
        else ask(static_cast<MainProbe*>(g));
        // The mode is removed at once, so that the next row does not start beside a live one.
        DestroyImmediate(&g->gameObject());
    }
}

// The chosen day is the day before the fixed clock's date, so the test can tell the play day from
// today: 4 March gives Daily2, while today would give Daily0. The analytic name counts from one,
// so entry 2 is reported as "3".
TEST_F(GameplayModesTest, ADailyLevelIsThePlayDaysWithTheDailyRewardAndAWinRecordsTheDay) {
    daily->SetPlayDate(D(2025, 3, 4));
    auto* g = StartMode<DailyProbe, LevelDailyChallengeManager>();
    ASSERT_NE(CurrentLevel(), nullptr);
    EXPECT_EQ(CurrentLevel()->gameObject().name(), "Daily2");
    EXPECT_EQ(g->GetLevelText(), "Daily Challenge");
    EXPECT_EQ(g->GetAnalyticLevelName(), "3");
    EXPECT_EQ(g->LevelAttemptCount, 1);
    EXPECT_EQ(daily->GetPlayAttempt(D(2025, 3, 4)), 1);
    EXPECT_EQ(GameItemExtension::GetQuantity(CurrentLevel()->WinReward, GameItemType::Coin), 30);
    // Hammers are the story reward in this fixture, so zero here shows that the two features'
    // rewards are not mixed.
    EXPECT_EQ(GameItemExtension::GetQuantity(CurrentLevel()->WinReward, GameItemType::Hammer), 0);
    WinByTaps();
    ASSERT_TRUE(CurrentLevel()->IsWin());
    // The argument is the day of the month, looked up in the progress found for that date.
    EXPECT_TRUE(DailyRecord().SafeGetProgress(D(2025, 3, 4)).IsWin(4));
    ASSERT_TRUE(daily->WinDate().has_value());
    EXPECT_EQ(*daily->WinDate(), D(2025, 3, 4));
    EXPECT_EQ(main->LevelNumber(), 20);  // a daily win is no main level
    // The win result plays out before its continue button is pressed, and the menu is requested
    // after that press.
    Seconds(12);
    gm->ViewManager->WinResultView->_continueButton->onClick.Invoke();
    Seconds(3);
    EXPECT_EQ(game->menus, 1);  // always back to the menu
    EXPECT_EQ(fake->pending, (std::vector<LevelCompleteStatus>{LevelCompleteStatus::Win}));
}

// The count is kept by the daily feature, not by the gameplay object, so destroying the first mode
// does not reset it. The second start finds one attempt stored and becomes number two.
TEST_F(GameplayModesTest, StartingTheSameDayTwiceCountsTwoAttempts) {
    daily->SetPlayDate(D(2025, 3, 5));
    StartMode<DailyProbe, LevelDailyChallengeManager>();
    EXPECT_EQ(CurrentLevel()->gameObject().name(), "Daily0");
    DestroyImmediate(&gm->gameObject());
    auto* g = StartMode<DailyProbe, LevelDailyChallengeManager>();
    EXPECT_EQ(g->LevelAttemptCount, 2);
    EXPECT_EQ(daily->GetPlayAttempt(D(2025, 3, 5)), 2);
    // Once started, today's play costs.
    EXPECT_EQ(daily->GetPlayReq(D(2025, 3, 5)).ItemType, GameItemType::Ads);
}

TEST_F(GameplayModesTest, WithoutAPlayDayTodaysLevelPlaysAndTheAttemptIsOneWithAnError) {
    // Capturing has to begin before the start, because the error is logged while the mode starts.
    LogCapture log;
    auto* g = StartMode<DailyProbe, LevelDailyChallengeManager>();
    ASSERT_NE(CurrentLevel(), nullptr);
    // With no play day set, the level falls back to the clock's 5 March and so to pool entry 0.
    // The attempt cannot be looked up without a date, so it falls back to 1.
    EXPECT_EQ(CurrentLevel()->gameObject().name(), "Daily0");
    EXPECT_EQ(g->LevelAttemptCount, 1);
    EXPECT_EQ(log.Count("Play attempt not found because play date is null!"), 1);
    EXPECT_EQ(g->GetAnalyticLevelName(), "1");
}

// Each case names both counters, so a loss reported to the wrong mode fails as well as one not
// reported at all.
TEST_F(GameplayModesTest, LosingAndDecliningRaisesTheModesFailCounterAndWritesNoRetryRecord) {
    struct Case {
        const char* mode;
        std::function<void()> start;
        int dailyFails, storyFails;
    };
    const std::vector<Case> cases = {
        {"daily challenge", [this] { StartMode<DailyProbe, LevelDailyChallengeManager>(); }, 1, 0},
        {"story", [this] { StartMode<StoryProbe, LevelStoryManager>(); }, 0, 1},
    };
    daily->SetPlayDate(D(2025, 3, 5));
    stories->SetPlayStoryId("first");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // The fakes outlive each round, so without this reset the story case would still see the
        // daily loss and the first return to the menu.
        fake->dailyFails = fake->storyFails = 0;
        game->menus = 0;
        c.start();
        LoseAndDecline();
        EXPECT_EQ(fake->dailyFails, c.dailyFails);
        EXPECT_EQ(fake->storyFails, c.storyFails);
        EXPECT_FALSE(Prefs::HasKey("PrefKey_RetryLevelData"));
        EXPECT_EQ(game->menus, 1);
        DestroyImmediate(&gm->gameObject());
    }
    // The loss must leave the day open: the record for 5 March exists after the attempt but may
    // not count as won.
    EXPECT_FALSE(DailyRecord().SafeGetProgress(D(2025, 3, 5)).IsWin(5));
}

// Playing the second story rather than the first proves that the chosen id is used. Its analytic
// name is its place in the list counted from one, so "second" gives "2".
TEST_F(GameplayModesTest, AStoryLevelIsThePlayedStorysAndAWinCompletesIt) {
    stories->SetPlayStoryId("second");
    auto* g = StartMode<StoryProbe, LevelStoryManager>();
    ASSERT_NE(CurrentLevel(), nullptr);
    EXPECT_EQ(CurrentLevel()->gameObject().name(), "StoryTwo");
    EXPECT_EQ(g->LevelAttemptCount, 1);
    EXPECT_EQ(stories->GetAttemptCount("second"), 1);
    EXPECT_EQ(g->GetAnalyticLevelName(), "2");
    EXPECT_EQ(g->GetLevelText(), "河边的案子");
    // The title reaches the player through this label, so the text on screen is checked as well as
    // the value the mode returns.
    EXPECT_EQ(gm->ViewManager->LevelText->text(), "河边的案子");
    EXPECT_EQ(GameItemExtension::GetQuantity(CurrentLevel()->WinReward, GameItemType::Hammer), 2);
    WinByTaps();
    ASSERT_TRUE(CurrentLevel()->IsWin());
    EXPECT_TRUE(stories->IsStoryCompleted("second"));
    // Completion is kept per story id: winning the second story must leave the first one
    // unfinished, even though it comes earlier in the list.
    EXPECT_FALSE(stories->IsStoryCompleted("first"));
    EXPECT_EQ(main->LevelNumber(), 20);
}

// No story id is set, so there is no level to build. The analytic name is then "0", which no real
// story can have because their places start at one, and the title is empty.
TEST_F(GameplayModesTest, AStoryModeWithoutAStoryPlaysNothingAndGoesBackToTheMenu) {
    auto* g = StartMode<StoryProbe, LevelStoryManager>();
    EXPECT_EQ(CurrentLevel(), nullptr);
    EXPECT_EQ(g->GetAnalyticLevelName(), "0");
    EXPECT_EQ(g->GetLevelText(), "");
    Seconds(2);
    // The count also covers the four seconds inside StartMode, so one means the return was asked
    // for exactly once, not again on later frames.
    EXPECT_EQ(game->menus, 1);
}

} // namespace
