// One level played in the main mode's content: openings, their sounds and
// life changes, the outcome, the display's counters and the state board.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameplayFixture.h"
#include "core/ABTestManager.h"
#include "core/GameItemExtension.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/AssetLoads.h"
#include "engine/core/Log.h"
#include "engine/core/StateBoard.h"
#include "game/GameManagerLevelEndLink.h"
#include "gameplay/GameplayRecordPlayer.h"
#include "gameplay/GameplayViewManager.h"
#include "gameplay/HealthManager.h"
#include "gameplay/LevelEndLinks.h"
#include "gameplay/LevelEndSeams.h"
#include "liveops/LiveOpsSystem.h"
#include "ui_kit/CurrencyView.h"
#include "level/SlotPrefabs.h"
#include "ui_kit/HorizontalSizeBarView.h"

using namespace eng;
using gameplaytest::GameplayTest;
using gameplaytest::kSmallGrid;

namespace {

// A slot view that counts the highlights it is asked for.
class CountingSlot : public SlotMono {
public:
    // Counts requests, not finished animations: the number goes up as soon as the tween is asked
    // for, so a test can check it right after a tap.
    int highlights = 0;
    eng::Tween AnimateHighlightAnswer() override {
        ++highlights;
        return SlotMono::AnimateHighlightAnswer();
    }
};

// Registers the prefab under the name that a template gives in its "_slotPrefab" field. It has to
// run before the level is built, since the level finds its slot prefab by that name.
void RegisterCountingSlot() {
    eng::Prefab p;
    p.name = "CountingSlot";
    p.create = &GameObject::Create<RectTransform>;
    p.build = [](GameObject& root) {
        root.transformAs<RectTransform>()->SetSizeDelta({140, 140});
        root.AddComponent<CountingSlot>();
    };
    SlotPrefabs::Register(std::move(p));
}

class GameplayPlayTest : public GameplayTest {
protected:
    // Counts exact matches in the audio system's list of played names. The list grows from the
    // start of the test, so the callers clear it just before the tap they measure.
    int Played(const std::string& clip) const {
        int n = 0;
        // The comparison is a bool that adds 0 or 1, so a clip played twice counts as 2.
        for (const auto& name : engine->GetService<AudioSystem>().PlayedNames()) n += name == clip;
        return n;
    }
    // Puts the test in an A/B group through a manager object named "ABTest". Call it before Play,
    // so that the level starts with the group in place. The object does not belong to the play
    // content: destroying gm leaves the group set.
    void SetGroup(const char* group) {
        GameObject::Create("ABTest")->AddComponent<ABTestManager>()->testName = group;
    }
    // Opens every innocent but `keep` in open mode.
    void OpenInnocentsBut(const std::string& keep) {
        for (SlotMono* s : CurrentLevel()->GetClosedSlots())
            if (!s->IsCriminal() && s->SlotId() != keep) Tap(s->SlotId());
    }
};

// S0-0 is an innocent and play starts in open mode, so the tap is a right call and the life stays
// at its starting 3.
TEST_F(GameplayPlayTest, ARightCallOpensWithTheCorrectSound) {
    Play(1, Template("Grid", kSmallGrid));
    // Drops the sounds of the level's start, so that the counts below belong to the tap alone.
    engine->GetService<AudioSystem>().ClearPlayed();
    Tap("S0-0");
    EXPECT_EQ(Slot("S0-0")->SlotState(), SlotState::Opened);
    EXPECT_EQ(CurrentLevel()->Life(), 3);
    EXPECT_EQ(Played("flip"), 1);
    EXPECT_EQ(Played("correct"), 1);
    EXPECT_EQ(Played("wrong"), 0);
}

// Capture mode turns the meaning of a tap round: the same innocent S0-0 that is right to open is
// wrong to capture. The life goes from 3 to 2, and with closed slots left the level goes on.
TEST_F(GameplayPlayTest, AWrongCallCostsAChanceAndStillOpensTheSlot) {
    Play(1, Template("Grid", kSmallGrid));
    engine->GetService<AudioSystem>().ClearPlayed();
    ToCaptureMode();
    Tap("S0-0");
    EXPECT_EQ(Slot("S0-0")->SlotState(), SlotState::Opened);
    EXPECT_EQ(CurrentLevel()->Life(), 2);
    EXPECT_EQ(Played("wrong"), 1);
    // The view counts used chances, not remaining ones: a life of 2 out of 3 shows as 1.
    EXPECT_EQ(gm->ViewManager->ChancesView->Value(), 1) << "one mark lit: one chance used";
    EXPECT_FALSE(CurrentLevel()->IsCompleted());
}

// When the last closed slot is resolved the level is won, even if that call was wrong and took the
// last chance. The same wrong call loses while other slots are still closed. The order of these
// two checks is what the first and third cases tell apart.
TEST_F(GameplayPlayTest, TheLastCallDecidesTheLevel) {
    struct Case {
        const char* name;
        // Life set after the level has started, in place of its usual 3. With 1, a single wrong
        // call uses it up.
        int life;
        bool captureLast;  // the last closed slot is an innocent
        bool lastClosed;   // the tapped slot is the last closed one
        LevelCompleteStatus expected;
    };
    const std::vector<Case> cases = {
        {"wrong call on the last closed card at one chance", 1, true, true, LevelCompleteStatus::Win},
        {"right call on the last closed card", 3, false, true, LevelCompleteStatus::Win},
        {"wrong call using the last chance elsewhere", 1, true, false, LevelCompleteStatus::Fail},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Play(1, Template("Grid", kSmallGrid));
        CurrentLevel()->SetLife(c.life);
        if (c.lastClosed) {
            // The grid starts with three closed slots. Opening the innocent S0-0 and capturing the
            // criminal S0-1 are both right calls, so the life is still c.life when S1-1 is tapped.
            Tap("S0-0");
            ToCaptureMode();
            Tap("S0-1");
            // Passing true switches back to open mode, which makes the last tap on the innocent
            // S1-1 a right call. Without it the tap is a wrong capture.
            if (!c.captureLast) gm->OnToggleClickedCallback(true);
            // Stops the case here if the setup left more than S1-1 closed, because the tap below
            // would then not be the last call.
            ASSERT_EQ(CurrentLevel()->GetClosedSlots().size(), 1u);
            Tap("S1-1");
        } else {
            ToCaptureMode();
            Tap("S0-0");
        }
        EXPECT_EQ(CurrentLevel()->CompleteStatus, c.expected);
        EXPECT_FALSE(gm->_inputManager->IsInputEnabled()) << "a finished level takes no more taps";
        // The next pass builds new play content. The frame lets the old content go first, so that
        // two managers do not run side by side.
        Destroy(&gm->gameObject());
        Frames(1);
    }
}

// The win is decided when the last card starts to turn, but the level completes only after the
// opening has played. A failure that arrives between these two moments must not replace the win.
TEST_F(GameplayPlayTest, AWonLevelStaysWonWhenAFailureModeRunsOutDuringTheLastOpening) {
    SetGroup("B");
    Play(1, Template("Grid", kSmallGrid));
    HealthManager* health = gm->healthManager.Get();
    Tap("S0-0");
    Tap("S1-1");
    ToCaptureMode();
    // Uses the raw input and three frames in place of the Tap helper, because the test has to act
    // while the card is still turning.
    Input().Tap(ScreenOf("S0-1"));
    Frames(3);
    // Shows that the decision is already made at this point. If it were not, the callback below
    // would be tested against an undecided level, which is the second half's case.
    ASSERT_TRUE(gm->IsWinDecided());
    health->CheckLoseCallback.Invoke();  // the drain reaches zero while the card turns
    Seconds(3);
    EXPECT_EQ(CurrentLevel()->CompleteStatus, LevelCompleteStatus::Win);

    // With nothing decided, the same timer does end the level.
    Destroy(&gm->gameObject());
    // The group object is still there, so the second level also runs in group B.
    Frames(1);
    Play(1, Template("Grid", kSmallGrid));
    gm->healthManager->CheckLoseCallback.Invoke();
    EXPECT_EQ(CurrentLevel()->CompleteStatus, LevelCompleteStatus::Fail);
}

// A finished level disables the input, which alone would stop the tap. Enabling it again by hand
// lets the tap through to the level's own check, and the slot must still stay closed.
TEST_F(GameplayPlayTest, ATapOnAFinishedLevelOnlyEndsThePress) {
    Play(1, Template("Grid", kSmallGrid));
    CurrentLevel()->CompleteLevel(false);
    gm->_inputManager->SetInputEnabled(true);
    Tap("S0-0");
    EXPECT_EQ(Slot("S0-0")->SlotState(), SlotState::Closed);
}

// Levels 4 and 5 are the two sides of the limit: the weight is 0 at 4 and 9.5 at 5. Level 12 shows
// that it does not grow with the level number.
TEST_F(GameplayPlayTest, SlotCoinRewardsStartAtLevelFive) {
    struct Case {
        int level;
        float weight;
    };
    for (const Case& c : std::vector<Case>{{4, 0.f}, {5, 9.5f}, {12, 9.5f}}) {
        SCOPED_TRACE(c.level);
        Play(c.level, Template("Grid", kSmallGrid));
        EXPECT_FLOAT_EQ(CurrentLevel()->SlotRewardWeight, c.weight);
        Destroy(&gm->gameObject());
        Frames(1);
    }
    // A reward slot pays the progression's coins, even as the last closed one.
    Play(5, Template("Grid", kSmallGrid));
    // Read before the first tap, so the sum below covers the whole level: one slot reward plus the
    // coins in the win reward.
    int before = inventory->GetItemQuantity(GameItemType::Coin);
    Tap("S0-0");
    ToCaptureMode();
    Tap("S0-1");
    gm->OnToggleClickedCallback(true);
    // Marks the slot by hand, so the payment does not depend on which slots the level would mark
    // itself.
    Slot("S1-1")->SetIsGiveReward(true);
    Tap("S1-1");
    // The win grants its reward on top.
    EXPECT_EQ(inventory->GetItemQuantity(GameItemType::Coin),
              before + main->SlotCoinReward + GameItemExtension::GetQuantity(CurrentLevel()->WinReward, GameItemType::Coin));
    EXPECT_EQ(CurrentLevel()->CompleteStatus, LevelCompleteStatus::Win);
}

// Level 5 has slot rewards and the tapped slot is marked, so the lost level is what withholds the
// coins. With a life of 1 the wrong capture fails the level at once.
TEST_F(GameplayPlayTest, AWrongCallThatEndsTheLevelPaysNoSlotReward) {
    Play(5, Template("Grid", kSmallGrid));
    CurrentLevel()->SetLife(1);
    Slot("S0-0")->SetIsGiveReward(true);
    int before = inventory->GetItemQuantity(GameItemType::Coin);
    ToCaptureMode();
    Tap("S0-0");
    EXPECT_EQ(inventory->GetItemQuantity(GameItemType::Coin), before);
    EXPECT_EQ(CurrentLevel()->CompleteStatus, LevelCompleteStatus::Fail);
}

TEST_F(GameplayPlayTest, TheProgressLabelShowsCurrentOverTotal) {
    Play(1, Template("Grid", kSmallGrid));
    auto* bar = gm->ViewManager->LevelBarView.Get();
    // Reads the text anew at each call, so the same lambda serves before and after the tap.
    auto label = [&] { return bar->_barText->text(); };
    Level* level = CurrentLevel();
    EXPECT_EQ(label(), " " + std::to_string(level->GetCurrProgressCount()) + " / " +
                           std::to_string(level->GetMaxProgressCount()));
    // The expected text is built from the level's counts after the tap. The check is that the
    // label was refreshed, whatever the tap added to the progress.
    Tap("S0-0");
    EXPECT_EQ(label(), " " + std::to_string(level->GetCurrProgressCount()) + " / " +
                           std::to_string(level->GetMaxProgressCount()));
    EXPECT_EQ(GameplayViewManager::FormatLevelBar(" {0} / {1}", 3, 12), " 3 / 12");
}

// Groups D, E and F leave the bar's text alone, while A, B and C write the progress into it. The
// views are built without a level, so UpdateLevelBarText is the one call that can change the text.
TEST_F(GameplayPlayTest, TheCountdownGroupsLeaveTheProgressLabelAlone) {
    for (const char* g : {"A", "B", "C", "D", "E", "F"}) {
        SCOPED_TRACE(g);
        auto* ab = GameObject::Create("ABTest")->AddComponent<ABTestManager>();
        ab->testName = g;
        // Runs the group manager for a frame before the views that depend on the group are
        // created.
        Frames(1);
        auto* views = GameObject::Create("Views")->AddComponent<GameplayViewManager>();
        auto* bar = GameObject::Create<RectTransform>("Bar")->AddComponent<HorizontalSizeBarView>();
        bar->_barText = GameObject::Create<RectTransform>("Text")->AddComponent<Text>();
        // A text that no progress format can give, so an unwanted write shows up even if it writes
        // an empty string.
        bar->_barText->SetText("untouched");
        views->LevelBarView = bar;
        views->UpdateLevelBarText(3, 12);
        // The group letter is looked up in "DEF": "E" is found at 1 and counts as a countdown
        // group, while "B" is not found and does not.
        bool countdown = std::string("DEF").find(g) != std::string::npos;
        EXPECT_EQ(bar->_barText->text(), countdown ? "untouched" : " 3 / 12");
        // Removes this group's manager at once, so the next pass does not find two managers with
        // different groups.
        DestroyImmediate(&ab->gameObject());
    }
}

TEST_F(GameplayPlayTest, AnOpenedSlotHighlightsTheSlotsItsClueNames) {
    RegisterCountingSlot();
    Play(1, Template("Grid", kSmallGrid, {{"_slotPrefab", "CountingSlot"}}));
    // The cast holds because the template makes every slot of this level from the counting prefab.
    auto count = [&](const char* id) { return static_cast<CountingSlot*>(Slot(id))->highlights; };
    Tap("S1-0");  // open from the start: "{S0-0} and {S1-1} are innocent."
    EXPECT_EQ(count("S0-0"), 1);
    EXPECT_EQ(count("S1-1"), 1);
    EXPECT_EQ(count("S0-1"), 0);
    EXPECT_EQ(count("S1-0"), 0) << "the tapped slot is left out";
    // An id ends at a colon and the blanks around it are ignored, so "{S0-1:LABEL}" and "{S0-1}"
    // name the same slot. S0-1 goes from 0 to 1 despite two mentions, and "{ S1-1 }" takes S1-1
    // from 1 to 2.
    gm->HighlightAnswerSlots("{S0-1:LABEL} {S0-1} {S9-9} { S1-1 }", {});
    EXPECT_EQ(count("S0-1"), 1) << "each slot once; unknown ids skipped";
    EXPECT_EQ(count("S1-1"), 2);
}

TEST_F(GameplayPlayTest, TheStateBoardFollowsTheLevelWithoutNamingCriminals) {
    Play(1, Template("Grid", kSmallGrid));
    Tap("S0-0");
    // Taken after the tap, so the board must show the opened slot. The mode check at the end reads
    // the board again, since this value was taken in open mode.
    Json state = StateBoard::All()["gameplay"];
    EXPECT_EQ(state["level"], "Grid");
    EXPECT_EQ(state["openMode"], true);
    EXPECT_EQ(state["life"], 3);
    ASSERT_EQ(state["slots"].size(), 4u);
    for (const auto& s : state["slots"]) {
        // The key must be absent for opened and closed slots alike: whoever reads the board must
        // not learn the answer from it.
        EXPECT_FALSE(s.contains("isCriminal"));
        if (s["id"] == "S0-0") {
            EXPECT_EQ(s["state"], "Opened");
        }
        if (s["id"] == "S0-1") {
            EXPECT_EQ(s["state"], "Closed");
        }
    }
    ToCaptureMode();
    EXPECT_EQ(StateBoard::All()["gameplay"]["openMode"], false);
}

// Three seconds into a level the missing labels are fetched in a fixed order, not in the order
// their sizes were set: the second case sets Sprite before Mesh, yet Mesh is fetched first.
TEST_F(GameplayPlayTest, ThreeSecondsInTheRemoteLabelsThatLackContentAreFetchedInOrder) {
    struct Case {
        const char* name;
        // Bytes still missing per label. 0 means that the content is there, and -1 stands for a
        // size query that fails.
        std::vector<std::pair<std::string, int64_t>> sizes;
        std::vector<std::string> fetched;
    };
    const Case cases[] = {
        {"nothing to fetch", {}, {}},
        {"two labels lack content",
         {{"AssetLoader(Sprite)", 20}, {"AssetLoader(Mesh)", 500}},
         {"AssetLoader(Mesh)", "AssetLoader(Sprite)"}},
        {"a failed query ends it",
         {{"Towns", -1}, {"AssetLoader(Material)", 7}, {"AssetLoader(Sprite)", 20}},
         {"AssetLoader(Material)"}},
    };
    AssetLoads& loads = AssetLoads::Of(*engine);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The loads object is shared by the cases, so the sizes of the case before must be
        // cleared. Otherwise Mesh would still lack content in the third case.
        for (const char* label : {"AssetLoader(Material)", "AssetLoader(Mesh)", "Towns", "AssetLoader(Sprite)"})
            loads.SetRemoteLabelSize(label, 0);
        for (const auto& [label, bytes] : c.sizes) loads.SetRemoteLabelSize(label, bytes);
        // The list of downloads keeps growing over the cases. Its length here marks where this
        // case's own entries begin.
        const size_t before = loads.DownloadedLabels().size();
        Play(1, Template("Grid", kSmallGrid), false);
        Seconds(2.5);
        EXPECT_EQ(loads.DownloadedLabels().size(), before) << "nothing before three seconds";
        // Brings the time to 3.5 s, past the limit. In the third case Material is fetched, the
        // failed query for Towns then ends the run, and Sprite is left out although it lacks 20
        // bytes.
        Seconds(1);
        const std::vector<std::string> fetched(loads.DownloadedLabels().begin() + static_cast<std::ptrdiff_t>(before),
                                               loads.DownloadedLabels().end());
        EXPECT_EQ(fetched, c.fetched);
        DestroyImmediate(&gm->gameObject());
    }
}

TEST_F(GameplayPlayTest, ALevelNumberWithoutATemplateIsANoticeNotACrash) {
    main->SetLevelNumber(7);
    // Has to exist before the content is built, because the line it counts is written while the
    // level is being looked up.
    LogCapture log;
    // Builds the content directly instead of through Play, which would be given a template to
    // play.
    gm = GameplayContent::BuildMainMode(GameObject::Create("MainGameplay"));
    Frames(3);
    EXPECT_EQ(CurrentLevel(), nullptr);
    EXPECT_EQ(log.Count("main level 7 has no playable template"), 1);
    EXPECT_TRUE(gm->ViewManager->NoticeText->gameObject().activeSelf());
    Seconds(3);
    EXPECT_FALSE(gm->ViewManager->NoticeText->gameObject().activeSelf());
}

} // namespace

namespace {

// The list is filtered before it is timed: an empty line, a slot that is already open and an
// unknown id take no interval. That leaves S1-1 and S0-0, at one second each.
TEST_F(GameplayPlayTest, TheRecordPlayerOpensTheListedClosedSlotsInOrder) {
    Play(1, Template("Grid", kSmallGrid));
    auto* player = gm->gameObject().AddComponent<GameplayRecordPlayer>();
    player->_gameplayManager = gm;
    // Mixes both kinds of line ending. A carriage return left on "S1-1" would make it an unknown
    // id, and the slot would stay closed.
    player->_textAsset = "S1-1\r\n\r\nS1-0\nS9-9\nS0-0";  // S1-0 is open already, S9-9 is no slot
    player->_perSlotInterval = 1;
    // Two intervals, and 0.1 s before S1-0 clears once both slots its clue names are open.
    EXPECT_NEAR(player->AnimatePlay().Duration(), 2.1f, 1e-4f);
    EXPECT_TRUE(Slot("S1-1")->IsOpened()) << "an opening's state is set when its sequence is built";
    EXPECT_TRUE(Slot("S0-0")->IsOpened());
    EXPECT_FALSE(Slot("S0-1")->IsOpened());
    // S0-1 was not in the list and is still closed, so the level must not count as completed after
    // the time has passed either.
    player->Stop();
    Seconds(3);
    EXPECT_FALSE(CurrentLevel()->IsCompleted());
}

} // namespace

namespace {

// Levels 2 and 5 both name a prefab that does not exist. From 2, play moves on to level 3, the
// next one with a prefab; from 5 it goes to the menu instead.
TEST_F(GameplayPlayTest, AMissingLevelBelowTheMenuLevelGoesOnToTheNextLevelThatExists) {
    struct Case {
        int level;
        int expectedLevel;  // 0: back to the menu
    };
    for (const Case& c : std::vector<Case>{{2, 3}, {5, 0}}) {
        SCOPED_TRACE(c.level);
        auto* game = GameObject::Create("Game")->AddComponent<gameplaytest::FakeGame>();
        GameplayLinks::SetGameManager(game);
        GameMainLevelManager::Values v;
        v._levelPrefabs = {"Level_01", "Level_03", "Level_06"};
        // The position in this list is the level number: 1 is Level_01, 3 is Level_03, and 2, 4
        // and 5 have no matching prefab.
        v._localLevelOrder.SetFTUELevelOrder("Level_01 Missing Level_03 Missing Missing");
        main->ApplyValues(v);
        main->SetLevelNumber(c.level);
        gm = GameplayContent::BuildMainMode(GameObject::Create("MainGameplay"));
        Frames(3);
        // No level is there after three frames, and the move has not happened yet. It comes within
        // the two seconds that follow.
        EXPECT_EQ(CurrentLevel(), nullptr);
        Seconds(2);
        if (c.expectedLevel) {
            EXPECT_EQ(main->LevelNumber(), c.expectedLevel);
            ASSERT_NE(CurrentLevel(), nullptr);
            EXPECT_EQ(CurrentLevel()->gameObject().name(), "Level_03");
            EXPECT_EQ(game->menus, 0);
        } else {
            EXPECT_EQ(CurrentLevel(), nullptr);
            EXPECT_EQ(game->menus, 1);
        }
        Destroy(&gm->gameObject());
        Destroy(&game->gameObject());
        Frames(1);
    }
}

} // namespace

namespace {

// A health mode that records what play asks of it.
class RecordingHealth : public HealthManager {
public:
    // One entry per charge, including charges of 0, so its size also tells how often play asked.
    std::vector<float> taken;
    int inits = 0;
    // Notes the amount without subtracting it, so the health stays at 50 and a charge cannot end
    // the level.
    void MinusHealth(float amount) override { taken.push_back(amount); }
    void InitValue(LevelDifficulty) override {
        ++inits;
        currentHp = maxHp = 50;  // a tap needs health left
    }
};

// In group B a wrong call is charged to the health and the life stays at 3. Level 2 still makes
// the call but with an amount of 0, and its bar is hidden; levels 4 and 6 charge the full 25 and
// show the bar.
TEST_F(GameplayPlayTest, InGroupBAWrongCallCostsHealthNotLife) {
    struct Case {
        int level;
        float perWrong;  // what play leaves for a wrong call
        int inits;
        bool barShown;
    };
    // Level 4 leaves the start to its rule notice only when it carries one.
    for (const Case& c : std::vector<Case>{{2, 0.f, 1, false}, {4, 25.f, 1, true}, {6, 25.f, 1, true}}) {
        SCOPED_TRACE(c.level);
        SetGroup("B");
        RecordingHealth* health = nullptr;
        // The callback runs when gm exists but before the health is initialised. The one call to
        // InitValue counted below shows that the replacement was in place in time.
        Play(c.level, Template("Grid", kSmallGrid), true, [&] {
            health = gm->gameObject().AddComponent<RecordingHealth>();
            health->minusPerWrong = 25;
            health->minusPerSecond = 1;
            gm->healthManager = health;
        });
        EXPECT_EQ(health->inits, c.inits);
        EXPECT_EQ(gm->ViewManager->HealthBarView->activeSelf(), c.barShown);
        ToCaptureMode();
        Tap("S0-0");
        // The braces make a list with one element, the amount itself, not a list of that length. A
        // second charge for the same call would fail here as well.
        EXPECT_EQ(health->taken, std::vector<float>{c.perWrong});
        EXPECT_FALSE(health->isPause) << "the wrong effect's end gives the display back";
        EXPECT_EQ(CurrentLevel()->Life(), 3);
        Destroy(&gm->gameObject());
        // SetGroup makes a new object in each pass, so the old one has to be gone before the next
        // pass starts.
        DestroyImmediate(GameObject::Find("ABTest"));
        Frames(1);
    }
}

TEST_F(GameplayPlayTest, QuittingFromTheSettingsSavesTheProgressThenLeaves) {
    auto* game = GameObject::Create("Game")->AddComponent<gameplaytest::FakeGame>();
    GameplayLinks::SetGameManager(game);
    Play(6, Template("Grid", kSmallGrid));
    // Opens a slot so that there is progress to save: a level with nothing opened since its start
    // is not recorded.
    Tap("S0-0");
    GameplaySettingPopup* popup = gm->ViewManager->SettingPopup.Get();
    EXPECT_TRUE(popup->_quitLevelButton->interactable()) << "level 6 may go to the menu";
    // The count so far is kept because play may already have given feedback. The check below asks
    // for one more, not for a total.
    int feedback = game->feedback;
    popup->_quitLevelButton->onClick.Invoke();
    EXPECT_EQ(game->feedback, feedback + 1);
    // Checked before any time passes: the progress is stored at the click itself, ahead of the
    // move to the menu.
    EXPECT_TRUE(Prefs::HasKey("PrefKey_MainProgress"));
    Seconds(1);  // the loading view covers the screen first
    EXPECT_EQ(game->menus, 1);
}

TEST_F(GameplayPlayTest, WithoutTheLiveOpsRegistryAShopTapIsALogLineNotAThrow) {
    // The test has meaning only without the registry. If an earlier setup had initialised it, the
    // calls below would take another path.
    ASSERT_FALSE(LiveOpsSystem::IsInitialized());
    // The gameplay scene's link to the game manager, as the game's scenes carry it.
    GameObject::Create("GameplayModes")->AddComponent<GameManagerLevelEndLink>();
    Play(6, Template("Grid", kSmallGrid));
    // The link component must have registered itself by now, since both shop requests go through
    // it.
    ASSERT_NE(LevelEndLinks::GameManager(), nullptr);
    LogCapture log;
    // The coin counter and a booster bought with too few coins both ask for the shop.
    EXPECT_NO_THROW(gm->ViewManager->CoinView->_button->onClick.Invoke());
    CoinRVPayOption coins;
    coins.SetIsCoinActive(true);
    coins.SetCoinCost(50);
    coins.SetCoinRewardQty(1);
    main->HintPayOption = coins;
    // With no coins the price of 50 cannot be paid, so the purchase turns into a request for the
    // shop.
    inventory->SetItem(GameItemType::Coin, 0);
    EXPECT_NO_THROW(gm->TryBuyBooster(GameItemType::Hint));
    // The registry's own complaint must not appear. The link's line below says "is registered", so
    // it does not match this text.
    EXPECT_EQ(log.Count("not registered"), 0);
    // One line for the coin counter and one for the booster.
    EXPECT_EQ(log.Count("[GameManagerLevelEndLink] no RemoteShopService is registered: no shop is shown"), 2);
}

} // namespace
