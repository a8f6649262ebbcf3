// The debug tools over the real gameplay scene: the gameplay manager installs
// itself as the cheats' target while it lives and each key reaches it; the
// console's corner button sits inside the safe area, clear of everything a
// player taps, and a tap reaches it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/StateBoard.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLocator.h"
#include "game/debug/DebugConsole.h"
#include "game/debug/GameplayCheat.h"
#include "gameplay/GameplayHudViews.h"
#include "gameplay/GameplayViewManager.h"
#include "services/debug/DebugTools.h"
#include "tests/gameplay/GameplayFixture.h"

using namespace eng;

namespace {

class DebugToolsInPlayTest : public gameplaytest::GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        DebugTools::SetDebugBuildOverride([] { return true; });
    }
    void TearDown() override {
        DebugTools::SetDebugBuildOverride(nullptr);
        GameplayTest::TearDown();
    }
    void Press(Key key) {
        Input().KeyDown(key);
        Frames(1);
        Input().KeyUp(key);
        Frames(1);
    }
};

TEST_F(DebugToolsInPlayTest, GameplayKeysReachTheManagerWhileItLives) {
    EXPECT_EQ(DebugTools::Gameplay().Get(), nullptr);
    Play(2, Template("Level_Test", gameplaytest::kSmallGrid));
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(DebugTools::Gameplay().Get(), static_cast<DebugTools::GameplayTarget*>(gm));
    GameObject::Create("GameplayCheat")->AddComponent<GameplayCheat>();
    Frames(1);

    struct Case {
        Key key;
        int32_t levelNumber;  // the main level afterwards
        bool newLevel;        // the level was started again
        bool progressKept;    // the mode's saved progress is still there
    };
    const std::vector<Case> cases = {
        {Key::N, 3, true, true},
        {Key::P, 2, true, true},
        {Key::R, 2, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(KeyName(c.key)));
        Prefs::SetString(std::string(GameplayManager::MainProgressPrefKey), "{}");
        Ref<Level> before(CurrentLevel());
        Press(c.key);
        Seconds(4);
        EXPECT_EQ(main->LevelNumber(), c.levelNumber);
        ASSERT_NE(CurrentLevel(), nullptr);
        EXPECT_EQ(!before, c.newLevel) << "the old level is gone once the new one starts";
        EXPECT_EQ(Prefs::HasKey(std::string(GameplayManager::MainProgressPrefKey)), c.progressKept);
    }

    Press(Key::O);
    EXPECT_TRUE(CurrentLevel()->GetClosedSlots().empty());
    Press(Key::W);
    EXPECT_EQ(CurrentLevel()->CompleteStatus, LevelCompleteStatus::Win);

    // Once the manager is gone the link reads as absent and the keys do nothing.
    Seconds(4);
    DestroyImmediate(&gm->gameObject());
    gm = nullptr;
    EXPECT_EQ(DebugTools::Gameplay().Get(), nullptr);
    const int32_t number = main->LevelNumber();
    Press(Key::N);
    Seconds(4);
    EXPECT_EQ(main->LevelNumber(), number);
}

// "Open all" opens the cards as taps do: the board, the criminal counter and
// the win check all see them open.
TEST_F(DebugToolsInPlayTest, OpenAllOpensTheCardsAsTapsDoAndTheLevelIsWon) {
    Play(2, Template("Level_Test", gameplaytest::kSmallGrid, {{"_isShowCriminalCount", true}}));
    GameObject::Create("GameplayCheat")->AddComponent<GameplayCheat>();
    Frames(1);
    Text* counter = gm->ViewManager->CriminalBarView->_text.Get();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->text(), "1");
    Press(Key::O);
    const Json board = StateBoard::All();
    for (const Json& slot : board["gameplay"]["slots"]) EXPECT_NE(slot["state"], "Closed") << slot["id"];
    Seconds(4);
    EXPECT_EQ(counter->text(), "0");
    EXPECT_TRUE(CurrentLevel()->IsWin());
    EXPECT_EQ(StateBoard::All()["gameplay"]["completed"], "win");
}

TEST_F(DebugToolsInPlayTest, CornerButtonIsInsideTheSafeAreaAndCoversNothingAPlayerTaps) {
    struct Case {
        int width, height;
        int left, top, right, bottom;  // safe-area insets in pixels
    };
    const std::vector<Case> cases = {
        {1080, 1920, 0, 0, 0, 0},
        {1170, 2532, 0, 141, 0, 102},  // a notched phone
        {1080, 2400, 60, 0, 60, 40},   // rounded corners on the sides
        {720, 1280, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Screen::SetSize(c.width, c.height);
        Screen::SetSafeAreaInsets(c.left, c.top, c.right, c.bottom);
        Play(2, Template("Level_Test", gameplaytest::kSmallGrid));
        DebugConsole* console = DebugConsole::Install();
        ASSERT_NE(console, nullptr);
        Frames(2);
        GameObject& corner = console->_cornerButton->gameObject();
        const auto rect = UiLocator::ScreenRect(corner);
        ASSERT_TRUE(rect.has_value());
        const Rect safe = Screen::safeArea();
        EXPECT_GE(rect->x, safe.x);
        EXPECT_GE(rect->y, safe.y);
        EXPECT_LE(rect->xMax(), safe.xMax());
        EXPECT_LE(rect->yMax(), safe.yMax());

        auto overlaps = [&](const Rect& o) {
            return o.x < rect->xMax() && rect->x < o.xMax() && o.y < rect->yMax() && rect->y < o.yMax();
        };
        int checked = 0;
        for (Selectable* s : gm->gameObject().GetComponentsInChildren<Selectable>()) {
            if (!s->gameObject().activeInHierarchy()) continue;
            auto other = UiLocator::ScreenRect(s->gameObject());
            if (!other) continue;
            ++checked;
            EXPECT_FALSE(overlaps(*other)) << s->gameObject().name();
        }
        for (SlotMono* slot : CurrentLevel()->Slots()) {
            ++checked;
            const Vec2 at = ScreenOf(slot->SlotId());
            EXPECT_FALSE(rect->Contains(at)) << slot->SlotId();
        }
        EXPECT_GT(checked, 4);

        // A tap on it reaches it, over the scene, and opens the console.
        UiElementReport report = UiLocator::Inspect(corner);
        EXPECT_TRUE(report.tappable()) << report.problem;
        Input().Tap(report.center());
        Frames(3);
        EXPECT_TRUE(console->IsShown());
        console->Hide();
        DestroyImmediate(&console->gameObject());
        DestroyImmediate(&gm->gameObject());
        gm = nullptr;
    }
}

} // namespace
