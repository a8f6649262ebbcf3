// The daily challenge's page and its views as they ship: the month calendar
// laid out for each first weekday, the cells' states, the bar's widths, the
// play button's price and text, what a tap on a cell may choose, the play
// requests with their payments, the win's crown, bar and chest in order,
// and the reminder's countdown.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ViewsFixture.h"
#include "core/GameItemExtension.h"
#include "core/GameItemGen.h"
#include "engine/core/Log.h"
#include "features/daily_challenge/DailyChallengeBar.h"
#include "features/daily_challenge/DailyChallengeCalendar.h"
#include "features/daily_challenge/DailyChallengePersonalData.h"
#include "features/daily_challenge/DailyChallengeReminderPopup.h"
#include "features/daily_challenge/DailyChallengeViewTemplates.h"
#include "features/daily_challenge/GameDailyChallengeManager.h"
#include "features/daily_challenge/MenuDailyChallengeManager.h"
#include "features/daily_challenge/TOSPassOfferContentUpdater.h"
#include "services/GameItemsBalloonView.h"
#include "ui_kit/KitTemplates.h"
#include "ui_kit/RewardPopup.h"

using namespace eng;
using D = DateTime;
using State = DailyChallengeCalItemState;
namespace DV = DailyChallengeViewTemplates;

namespace {

// The game manager as the page sees it: the rules, the switch into the
// mode and the paid-play counter noted.
class DailyGame : public featuretest::FakeGameManager {
public:
    // Handed over by the fixture. While it is empty a switch is just noted.
    Ref<GameDailyChallengeManager> rules;
    // Keeps each requested date in order, so a test can tell one switch from a repeated one.
    std::vector<D> switches;
    int paidPlays = 0;
    GameDailyChallengeManager* GetDailyChallengeManager() override { return rules.Get(); }
    // Records the date first, then moves the rules to it. Clearing the win date keeps an earlier
    // win from being taken for a win of the new game.
    void SwitchGameplayToDailyChallenge(const D& date) override {
        switches.push_back(date);
        if (auto* r = rules.Get()) {
            r->SetPlayDate(date);
            r->SetWinDate(std::nullopt);
        }
    }
    void IncrementDailyChallengeRV() override { ++paidPlays; }
};

// Sets up the challenge rules and a noting game manager before each test, but leaves the page to
// Build, so tests can prepare records or open other views first.
class DailyChallengeViewsTest : public viewtest::ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        // Clears the link while the rules are created and configured. The noting manager is linked
        // once it holds them.
        FeatureLinks::SetGameManager(nullptr);
        daily = Add<GameDailyChallengeManager>("Rules");
        GameDailyChallengeManager::Values values;
        // The ranges have equal ends, so each roll is fixed and the chest test can expect exactly
        // 100 coins.
        values._chest1RewardGens = {GameItemGen(GameItemType::Coin, RandomRangeInt(100, 100))};
        values._chest2RewardGens = {GameItemGen(GameItemType::Coin, RandomRangeInt(200, 200))};
        values._chest3RewardGens = {GameItemGen(GameItemType::Hammer, RandomRangeInt(5, 5))};
        daily->ApplyValues(values);
        // The pool size matters to the mission data test, which takes the day modulo 12.
        daily->SetLevelPrefabs(TinyLevels(12));
        dailyGame = Add<DailyGame>("DailyGame");
        dailyGame->rules = daily;
        FeatureLinks::SetGameManager(dailyGame);
        SetMainLevel(20);
    }
    // Opens a canvas and builds the page under it. The reward popup is attached before Initialize,
    // so the page already has it when it sets itself up. The two callbacks just count, which lets
    // a test see whether a request led to play or to the shop.
    void Build(bool draw = false, int width = 1080, int height = 1920, int top = 0, int bottom = 0) {
        Open(width, height, top, bottom, draw);
        page = DV::BuildPage(canvas, 160, 210);
        page->_rewardPopup = KitTemplates::BuildRewardPopup(canvas, "DailyChallengeRewardPopup");
        page->Initialize();
        page->RequestPlayCallback.Add(page, [this] { ++playRequests; });
        page->ShopPopupRequestedCallback.Add(page, [this] { ++shopRequests; });
    }
    DailyChallengeCalendar* Calendar() const { return page->_calendar.Get(); }
    DailyChallengeBar* Bar() const { return page->_bar.Get(); }
    // Hands out the stored month itself, so adding a won day through it changes what the page
    // reads.
    DailyChallengeMonthProgress& Month(const D& d) {
        return Record<DailyChallengePersonalData>().SafeGetProgress(d);
    }
    // A missing button counts as not shown. The check covers the button's own switch, not its
    // parents'.
    bool Shown(const Ref<Button>& b) const { return b && b->gameObject().activeSelf(); }
    std::string PlayText() const { return page->_playButtonTexts.front()->text(); }

    GameDailyChallengeManager* daily = nullptr;
    DailyGame* dailyGame = nullptr;
    MenuDailyChallengeManager* page = nullptr;
    int playRequests = 0, shopRequests = 0;
};

// The lead is the weekday of the first, counted from Sunday as 0. For March 2025, a Saturday
// start, cells 0 to 5 are blank, cell 6 is day 1 and cell 36 is day 31. Blank cells in front stay
// active because they hold their place in the grid, while those after the last day are switched
// off.
TEST_F(DailyChallengeViewsTest, MonthsStartingOnEachWeekdayLeadWithBlanksAndHideTheRest) {
    Build();
    struct Case {
        int month, year, lead, days;
    };
    // The first seven rows cover the seven possible starting weekdays. The rest add a February of
    // 28 and of 29 days and a 30-day month starting on a Saturday.
    const std::vector<Case> cases = {
        {6, 2025, 0, 30},  {9, 2025, 1, 30}, {4, 2025, 2, 30}, {1, 2025, 3, 31}, {5, 2025, 4, 31},
        {8, 2025, 5, 31},  {3, 2025, 6, 31}, {2, 2025, 6, 28}, {2, 2024, 4, 29}, {11, 2025, 6, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month));
        // The same calendar is set up again for each month, so a cell hidden by a short month must
        // come back for a longer one, and no day number may be left over.
        Calendar()->Setup(c.month, c.year, {}, false);
        const auto& cells = Calendar()->DateItems;
        ASSERT_EQ(cells.size(), static_cast<size_t>(DV::kCellCount));
        for (int i = 0; i < DV::kCellCount; ++i) {
            DailyChallengeCalItem* cell = cells[static_cast<size_t>(i)].Get();
            if (i < c.lead) {
                EXPECT_TRUE(cell->gameObject().activeSelf()) << i;
                EXPECT_EQ(cell->Day(), 0) << i;
                EXPECT_EQ(cell->State(), State::None) << i;
            } else if (i < c.lead + c.days) {
                EXPECT_TRUE(cell->gameObject().activeSelf()) << i;
                EXPECT_EQ(cell->Day(), i - c.lead + 1) << i;
            } else {
                EXPECT_FALSE(cell->gameObject().activeSelf()) << i;
                EXPECT_EQ(cell->State(), State::None) << i;
            }
        }
        EXPECT_EQ(Calendar()->CalDate(), D(c.year, c.month, 1));
    }
}

// Today is 5 March. Without a pass the days up to today are open and 6 March is locked; with one
// the whole month is open, up to the 31st. A won day shows as won in both cases.
TEST_F(DailyChallengeViewsTest, CellsShowWonLockedAndUnlockedDaysAndOneSelection) {
    Build();
    struct Case {
        const char* name;
        bool pass;
        std::vector<std::pair<int, State>> days;
    };
    const std::vector<Case> cases = {
        {"no pass", false, {{1, State::Unlocked}, {2, State::Won}, {5, State::Unlocked}, {6, State::Locked}, {31, State::Locked}}},
        {"pass", true, {{2, State::Won}, {6, State::Unlocked}, {31, State::Unlocked}, {20, State::Won}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Calendar()->Setup(3, 2025, {2, 20}, c.pass);
        for (auto [day, state] : c.days) {
            if (!c.pass && day == 20) continue;
            EXPECT_EQ(Calendar()->GetItem(day)->State(), state) << day;
        }
    }
    // One selection at a time; a cell turned Won after its selection stays Won.
    Calendar()->Setup(3, 2025, {}, false);
    Calendar()->SelectDateItem(3);
    // Choosing another day gives the previous one back its unlocked look.
    Calendar()->SelectDateItem(4);
    EXPECT_EQ(Calendar()->GetItem(3)->State(), State::Unlocked);
    EXPECT_EQ(Calendar()->GetItem(4)->State(), State::Selected);
    // Day 4 is turned to Won while it is still the selected cell. Moving the selection on must not
    // put it back to Unlocked.
    Calendar()->GetItem(4)->SetViewState(State::Won);
    Calendar()->SelectDateItem(5);
    EXPECT_EQ(Calendar()->GetItem(4)->State(), State::Won);
    // A calendar never set up stands on 1 January of year 1.
    EXPECT_EQ(Add<DailyChallengeCalendar>("Bare")->CalDate(), D(1, 1, 1));
}

// The width is the milestone's start width plus its width per win for the wins beyond its start.
// Seven wins fall in the second milestone: 100 + 2 * 20 = 140. Wins past the last end stop there,
// so 20 gives the same 300 as 15, and a negative count gives 0.
TEST_F(DailyChallengeViewsTest, BarWidthFollowsTheMilestoneHoldingTheWins) {
    auto* bar = Add<DailyChallengeBar>("Bar");
    const int ends[] = {5, 10, 15};
    for (int i = 0; i < 3; ++i) {
        auto* m = Add<DailyChallengeBarMilestone>("M" + std::to_string(i));
        // Each milestone starts where the one before ends, in wins and in width, so the bar does
        // not jump at 5 or 10.
        m->_startValue = i * 5;
        m->_endValue = ends[i];
        m->_startWidth = 100.f * i;
        m->_addWidth = 20;
        bar->_milestones.emplace_back(m);
    }
    const std::vector<std::pair<int, float>> cases = {{0, 0}, {3, 60}, {5, 100}, {7, 140}, {15, 300}, {20, 300}, {-2, 0}};
    for (auto [wins, width] : cases) EXPECT_FLOAT_EQ(bar->GetBarWidth(wins), width) << wins;
    // An index outside the list gives null, on either side.
    EXPECT_EQ(bar->GetBarMilestone(3), nullptr);
    EXPECT_EQ(bar->GetBarMilestone(-1), nullptr);
    // The shipped bar: a stub of 56, then 37 a win, chests at 7, 14 and 21.
    Build();
    EXPECT_FLOAT_EQ(Bar()->GetBarWidth(0), 56);
    // 56 + 7 * 37 = 315, and 21 wins give 56 + 777 = 833.
    EXPECT_FLOAT_EQ(Bar()->GetBarWidth(7), 315);
    EXPECT_FLOAT_EQ(Bar()->GetBarWidth(21), 833);
}

// One of three buttons carries the price: free, a video or coins. The test moves through them by
// changing the attempts, the cost type and the chosen day.
TEST_F(DailyChallengeViewsTest, ThePlayButtonShowsThePriceAndTheDay) {
    Build();
    page->SetContentActive(true);
    Frames(60);
    // An empty play date has to stop the test, because the next line reads the value.
    ASSERT_TRUE(page->PlayDate().has_value());
    EXPECT_EQ(*page->PlayDate(), D(2025, 3, 5));
    EXPECT_TRUE(Shown(page->_playButton));
    EXPECT_FALSE(Shown(page->_playAdsButton));
    EXPECT_EQ(PlayText(), "PLAY Mar 5");
    EXPECT_EQ(Calendar()->GetItem(5)->State(), State::Selected);
    // Once today was started, or for another day, a video; coins when the economy says so.
    daily->AddPlayAttempt(D(2025, 3, 5));
    // The attempt was added to the rules behind the page's back, so the buttons are refreshed by
    // hand.
    page->RefreshPlayButtons();
    EXPECT_TRUE(Shown(page->_playAdsButton));
    EXPECT_FALSE(Shown(page->_playButton));
    daily->SetReplayCostType(GameItemType::Coin);
    // Choosing a day also works out the price again, so the new cost type shows without a separate
    // refresh.
    page->SelectCalendarItem(Calendar()->GetItem(3));
    EXPECT_TRUE(Shown(page->_playCoinButton));
    EXPECT_EQ(PlayText(), "PLAY Mar 3");
}

// A refused cell leaves the play date as it was. The date carries over from case to case, so the
// open day must come last: after it the others would find 4 March instead of 5 March.
TEST_F(DailyChallengeViewsTest, OnlyAPlayableCellCanBeChosen) {
    Build();
    // The win is stored before the page opens, so the calendar draws day 2 as won from the start.
    Month(D(2025, 3, 1)).AddWonDay(2);
    page->SetContentActive(true);
    Frames(60);
    struct Case {
        const char* name;
        std::function<DailyChallengeCalItem*()> cell;
        D expected;
    };
    const std::vector<Case> cases = {
        {"a locked day", [this] { return Calendar()->GetItem(6); }, D(2025, 3, 5)},
        {"a won day", [this] { return Calendar()->GetItem(2); }, D(2025, 3, 5)},
        {"a blank cell", [this] { return Calendar()->DateItems[0].Get(); }, D(2025, 3, 5)},
        {"an open day", [this] { return Calendar()->GetItem(4); }, D(2025, 3, 4)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        page->SelectCalendarItem(c.cell());
        EXPECT_EQ(*page->PlayDate(), c.expected);
    }
    // The refused taps must not have turned these cells into selected ones either.
    EXPECT_EQ(Calendar()->GetItem(2)->State(), State::Won);
    EXPECT_EQ(Calendar()->GetItem(6)->State(), State::Locked);
}

// Each case asks for a day and then checks what was charged and what followed. Today's first play
// is free; a repeat and an earlier day name different ad placements. A coin play costs 50, so 1250
// becomes 1200, while 40 coins are too few: the shop is requested, nothing is taken and no play
// starts. The paid-play count goes up for coins as well as for videos.
TEST_F(DailyChallengeViewsTest, PlayRequestsPayTheirPriceThenSwitchToTheDay) {
    struct Case {
        const char* name;
        D day;
        int attemptsToday;
        GameItemType costType;
        int coins;
        std::vector<std::string> placements;
        int plays, shops, paid, coinsAfter;
    };
    const std::vector<Case> cases = {
        {"today, free", D(2025, 3, 5), 0, GameItemType::Ads, 1250, {}, 1, 0, 0, 1250},
        {"today again, a video", D(2025, 3, 5), 1, GameItemType::Ads, 1250, {"retry_daily_challenge"}, 1, 0, 1, 1250},
        {"an earlier day, a video", D(2025, 3, 3), 0, GameItemType::Ads, 1250, {"play_prev_daily_challenge"}, 1, 0, 1, 1250},
        {"coins", D(2025, 3, 3), 0, GameItemType::Coin, 1250, {}, 1, 0, 1, 1200},
        {"too few coins", D(2025, 3, 3), 0, GameItemType::Coin, 40, {}, 0, 1, 0, 40},
    };
    Build();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The records are reset before the attempts are added, so that each case counts only its
        // own.
        featuretest::PersonalDataManager::Reset();
        daily->SetReplayCostType(c.costType);
        for (int i = 0; i < c.attemptsToday; ++i) daily->AddPlayAttempt(D(2025, 3, 5));
        store->SetItem(GameItemType::Coin, c.coins);
        game->placements.clear();
        dailyGame->placements.clear();
        dailyGame->pendingRewards.clear();
        dailyGame->switches.clear();
        dailyGame->paidPlays = 0;
        playRequests = shopRequests = 0;
        page->CheckRequestPlay(c.day);
        // Checked before any video is completed, so this shows what the request alone asked for.
        EXPECT_EQ(dailyGame->placements, c.placements);
        // Reports each waiting video as watched. The play request and the paid count of a video
        // case are checked after this step.
        for (size_t i = 0; i < dailyGame->pendingRewards.size(); ++i) dailyGame->Complete(i);
        EXPECT_EQ(playRequests, c.plays);
        EXPECT_EQ(shopRequests, c.shops);
        EXPECT_EQ(dailyGame->paidPlays, c.paid);
        EXPECT_EQ(store->GetItemQuantity(GameItemType::Coin), c.coinsAfter);
        if (c.plays) {
            // Exactly one switch is required, and the check also guards the index on the next
            // line.
            ASSERT_EQ(dailyGame->switches.size(), 1u);
            EXPECT_EQ(dailyGame->switches[0], c.day);
            EXPECT_EQ(*daily->PlayDate(), c.day);
        }
    }
}

// The page is built but not opened, so the day reaches it through the extra data.
TEST_F(DailyChallengeViewsTest, TheMissionDataNamesTheDaysLevelAndItsAttempts) {
    Build();
    daily->AddPlayAttempt(D(2025, 3, 5));
    daily->AddPlayAttempt(D(2025, 3, 5));
    AddiData extra;
    // The value is stored as a DateTime under the page's own key.
    extra[MenuDailyChallengeManager::KeyPlayDate] = D(2025, 3, 5);
    AddiData data;
    page->FillAddiMissionData(data, extra);
    // 5 March is day 63 of 2025: entry 63 % 12 = 3 of the pool, mission 4.
    auto m = std::any_cast<AddiData>(data["mission_data"]);
    // A cast from std::any needs the exact stored type and throws otherwise, so these lines check
    // the types as well as the values. Sixty-three days come before 5 March (31 + 28 + 4), which
    // is the number the mission is worked out from.
    EXPECT_EQ(std::any_cast<std::string>(m["mission_type"]), "daily_challenge");
    EXPECT_EQ(std::any_cast<std::string>(m["mission_name"]), "daily_challenge_4");
    EXPECT_EQ(std::any_cast<int>(m["mission_id"]), 4);
    EXPECT_EQ(std::any_cast<int32_t>(m["mission_attempt"]), 2);
}

// Opens the page on a fresh win and notes when each stage of the celebration is first seen, then
// compares the times. The order is what counts, not the exact durations.
TEST_F(DailyChallengeViewsTest, AWinFliesTheCrownThenGrowsTheBarThenOpensTheChest) {
    Build();
    // Six wins leave the month one short of the first chest at 7.
    for (int d = 1; d <= 6; ++d) Month(D(2025, 3, 1)).AddWonDay(d);
    daily->SetPlayDate(D(2025, 3, 7));
    // The clock moves to the 7th before the win is set, because SetWinDate is called without a
    // date.
    SetNow(D(2025, 3, 7, 12));
    daily->SetWinDate();  // the seventh win: the first chest
    page->SetContentActive(true);
    RewardPopup* popup = page->_rewardPopup.Get();
    DailyChallengeCalItem* winCell = Calendar()->GetItem(7);
    const float before = Bar()->BarWidth();
    // The bar must still stand at six wins, 56 + 6 * 37 = 278, although the seventh is already
    // recorded. Otherwise there would be nothing left to grow.
    EXPECT_FLOAT_EQ(before, Bar()->GetBarWidth(6));
    // -1 means not seen yet. Each time is written once, at the first frame that meets its
    // condition.
    double wonAt = -1, crownAt = -1, barAt = -1, chestAt = -1;
    // Samples up to six seconds at 60 frames a second. The checks come before the frame is run, so
    // time 0 is the state right after opening.
    for (int f = 0; f < 60 * 6; ++f) {
        const double t = f / 60.0;
        if (wonAt < 0 && winCell->State() == State::Won) wonAt = t;
        if (crownAt < 0 && Bar()->CrownRectTransform()->localScale().x > 1.01f) crownAt = t;
        // The small margin allows for rounding in the animated width.
        if (barAt < 0 && Bar()->BarWidth() >= Bar()->GetBarWidth(7) - 0.01f) barAt = t;
        if (chestAt < 0 && popup->IsShow()) chestAt = t;
        Frames(1);
    }
    // A stage that never happened would still hold -1 and could pass the order checks below, so
    // each one must have been seen first.
    ASSERT_GE(wonAt, 0);
    ASSERT_GE(crownAt, 0);
    ASSERT_GE(barAt, 0);
    ASSERT_GE(chestAt, 0);
    // The cell has to turn won strictly before the crown swells on the bar. The later stages may
    // begin in the same frame.
    EXPECT_LT(wonAt, crownAt);
    EXPECT_LE(crownAt, barAt);
    EXPECT_LE(barAt, chestAt);
    EXPECT_EQ(winCell->State(), State::Won);
    ASSERT_NE(winCell->_dateWonGO.Get(), nullptr);
    EXPECT_TRUE(winCell->_dateWonGO.Get()->activeSelf());
    EXPECT_FLOAT_EQ(winCell->transform().localScale().x, 1);
    // The chest is claimed, and granted, as its popup starts hiding.
    EXPECT_FALSE(Month(D(2025, 3, 1)).IsChestClaimed(0));
    // Hiding the popup is the step that claims the chest, which was still unclaimed while the
    // popup was showing.
    popup->AnimateHide();
    Frames(30);
    EXPECT_TRUE(Month(D(2025, 3, 1)).IsChestClaimed(0));
    ASSERT_FALSE(dailyGame->grants.empty());
    EXPECT_EQ(GameItemExtension::GetQuantity(dailyGame->grants.back(), GameItemType::Coin), 100);
}

// A calendar never set up stands on 1 January of year 1. Redrawing it for a pass would ask the
// record for that month, so the loops look for a stored month of year 1.
TEST_F(DailyChallengeViewsTest, APassFromTheShopRedrawsOnlyACalendarThatWasSetUp) {
    Build();
    daily->SetPass(D(2025, 3, 5), true);  // before the page was ever opened
    for (const auto& m : Record<DailyChallengePersonalData>().MonthProgresses) EXPECT_GT(m.Year(), 1);
    page->SetContentActive(true);
    Frames(60);
    // The pass makes the month's last day the latest playable one.
    EXPECT_EQ(Calendar()->GetItem(30)->State(), State::Unlocked);
    // Opening the page selects the latest playable day, which with the pass is the 31st and no
    // longer today.
    EXPECT_EQ(Calendar()->GetItem(31)->State(), State::Selected);
    page->SetContentActive(false);
    // This pass is for February while the calendar stands on March and the page is closed.
    daily->SetPass(D(2025, 2, 5), true);
    for (const auto& m : Record<DailyChallengePersonalData>().MonthProgresses) EXPECT_GT(m.Year(), 1);
}

// Breaks one part of the page before Initialize, which must report it with a single error line and
// leave the page unusable. Opening it afterwards shows no content and sets no play date.
TEST_F(DailyChallengeViewsTest, TooFewCellsOrMilestonesHideTheFeature) {
    struct Case {
        const char* name;
        std::function<void(MenuDailyChallengeManager&)> breakIt;
        const char* line;
    };
    const std::vector<Case> cases = {
        {"cells", [](auto& p) { p._calendar->DateItems.resize(30); }, "day cells"},
        {"milestones", [](auto& p) { p._bar->_milestones.resize(2); }, "milestones"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        auto* broken = DV::BuildPage(canvas, 160, 210, std::string("Broken") + c.name);
        c.breakIt(*broken);
        // Capturing starts after the page is built, so the count covers the lines Initialize
        // writes.
        LogCapture log;
        broken->Initialize();
        EXPECT_EQ(featuretest::Lines(log, LogLevel::Error, c.line), 1);
        broken->SetContentActive(true);
        Frames(30);
        EXPECT_FALSE(broken->IsContentValid());
        EXPECT_FALSE(broken->_unlockedContentGO->activeSelf());
        EXPECT_FALSE(broken->PlayDate().has_value());
    }
}

// The countdown runs to 23:59:59. At 10:00:00 that leaves 13 hours, 59 minutes and 59 seconds,
// shown as "13h 59m", and at 23:59:58 it leaves "1s".
TEST_F(DailyChallengeViewsTest, TheRemindersCountdownReadsTheClockAndTheNewDaysPrice) {
    Open();
    auto* reminder = DV::BuildReminderPopup(canvas);
    struct Case {
        D now;
        std::string first;
    };
    const std::vector<Case> cases = {{D(2025, 3, 5, 10), "13h 59m"}, {D(2025, 3, 5, 23, 59, 58), "1s"}};
    for (const auto& c : cases) {
        SetNow(c.now);
        reminder->ImmediateShow();
        EXPECT_EQ(reminder->_timeLeftText->text(), c.first);
        // Hidden again so that the next case opens the popup anew and reads the clock it has just
        // set.
        reminder->ImmediateHide();
    }
    // Opened before midnight after today's attempt: a video; past midnight the new day plays free.
    daily->AddPlayAttempt(D(2025, 3, 5));
    SetNow(D(2025, 3, 5, 23, 59, 58));
    reminder->ImmediateShow();
    EXPECT_TRUE(reminder->_buttonAd->gameObject().activeSelf());
    EXPECT_EQ(reminder->_dayText->text(), "5");
    SetNow(D(2025, 3, 6, 0, 0, 1));
    // Seventy frames are a little over a second, enough for the countdown to tick once and notice
    // the new day.
    Frames(70);
    EXPECT_EQ(reminder->_dayText->text(), "6");
    EXPECT_TRUE(reminder->_button->gameObject().activeSelf());
    EXPECT_FALSE(reminder->_buttonAd->gameObject().activeSelf());
    // A phone asleep for an hour shows the true time left, not a second less per tick.
    SetNow(D(2025, 3, 6, 10));
    Frames(70);
    EXPECT_EQ(reminder->_timeLeftText->text(), "13h 59m");
}

// The highlight needs a canvas on the cell to draw it on top. It may add one for the time being,
// but a canvas that was there before has to survive.
TEST_F(DailyChallengeViewsTest, TheHighlightRemovesOnlyACanvasItAddedItself) {
    Build();
    Calendar()->Setup(3, 2025, {}, false);
    struct Case {
        const char* name;
        int day;
        bool ownCanvas;
    };
    const std::vector<Case> cases = {{"a cell without a canvas", 3, false}, {"a cell with its own canvas", 4, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DailyChallengeCalItem* cell = Calendar()->GetItem(c.day);
        if (c.ownCanvas) cell->gameObject().AddComponent<Canvas>();
        cell->AnimateHighlight();
        // Ten frames are still within the animation and the sixty after them take it past its end,
        // so the two checks see the cell during and after the highlight.
        Frames(10);
        EXPECT_NE(cell->gameObject().GetComponent<Canvas>(), nullptr);  // drawn above its neighbours meanwhile
        Frames(60);
        // The canvas is still there exactly when the cell brought its own.
        EXPECT_EQ(cell->gameObject().GetComponent<Canvas>() != nullptr, c.ownCanvas);
        EXPECT_FLOAT_EQ(cell->transform().localScale().x, 1);
    }
}

// The offset turns 5 March into 8 March. Selection, locking and the free play must all follow that
// shifted day; one that used the unshifted clock would lock the 7th or ask a price for the 8th.
TEST_F(DailyChallengeViewsTest, UnderTheDebugDayOffsetTheSelectedDayIsTheUnlockedToday) {
    Build();
    DateTimeExtension::SetDebugDayAddSource([] { return 3; });  // the game clock reads 8 March
    page->SetContentActive(true);
    Frames(60);
    ASSERT_TRUE(page->PlayDate().has_value());
    EXPECT_EQ(*page->PlayDate(), D(2025, 3, 8));
    EXPECT_EQ(Calendar()->GetItem(8)->State(), State::Selected);
    EXPECT_EQ(Calendar()->GetItem(7)->State(), State::Unlocked);  // past on the game clock, not locked
    EXPECT_EQ(Calendar()->GetItem(9)->State(), State::Locked);
    EXPECT_TRUE(Shown(page->_playButton));  // the game clock's today plays free
}

// A first tap on a milestone shows its chest in the balloon and a second tap on the same one hides
// it.
TEST_F(DailyChallengeViewsTest, AMilestoneTapShowsThenHidesItsChestAndAClaimedOneTakesNoTap) {
    Build();
    page->SetContentActive(true);
    Frames(60);
    DailyChallengeBarMilestone* first = Bar()->GetBarMilestone(0);
    // Calls the button's handler directly, so no pointer position is involved.
    first->_nodeButton->onClick.Invoke();
    // Gives the balloon time to finish its animation before the state is read.
    Frames(40);
    EXPECT_EQ(page->BalloonShowIndex(), 0);
    EXPECT_TRUE(page->_rewardBalloon->IsShow());
    first->_nodeButton->onClick.Invoke();
    Frames(40);
    EXPECT_FALSE(page->_rewardBalloon->IsShow());
    // Another milestone while one shows: the balloon moves to it.
    Bar()->GetBarMilestone(1)->_nodeButton->onClick.Invoke();
    Frames(40);
    EXPECT_EQ(page->BalloonShowIndex(), 1);
    // Draws seven wins with the first chest claimed straight onto the bar, without changing the
    // record. The first milestone then takes no taps and hides its chest.
    Bar()->UpdateViewImmediate(7, {true});
    EXPECT_FALSE(first->_nodeButton->interactable());
    EXPECT_FALSE(first->ChestImage()->gameObject().activeSelf());
}

// The title comes from the month on the clock, here March.
TEST_F(DailyChallengeViewsTest, ThePassOfferNamesTheAdminMonth) {
    Open();
    auto* go = GameObject::Create<RectTransform>("PassOffer", canvas);
    auto* title = KitTemplates::Label(KitTemplates::Element("Title", go, {0, 0}, {600, 80}), "", 40, KitArt::kInk);
    // The object is switched off while the updater is added, so its title can be assigned first.
    // Switching it on again is what fills in the text.
    go->SetActive(false);
    auto* updater = go->AddComponent<TOSPassOfferContentUpdater>();
    updater->_titleText = title;
    go->SetActive(true);
    EXPECT_EQ(title->text(), "March Pass");
}

} // namespace
