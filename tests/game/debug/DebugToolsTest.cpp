// The debug tools: the skip panel's clamps and whole-text reading, the
// cheat keys (the first key of a frame wins), the day cheat, the console's
// options and their errors, and their absence outside debug builds.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/debug/DebugConsole.h"
#include "game/debug/DebugConsoleOptions.h"
#include "game/debug/FingerCursor.h"
#include "game/debug/GameCheat.h"
#include "game/debug/GameplayCheat.h"
#include "game/debug/SkipLevel.h"
#include "level/GameMainLevelManager.h"
#include "services/GameInventoryManager.h"
#include "tests/game/debug/DebugFixture.h"

using namespace eng;

namespace {

// The gameplay manager as the cheats see it: a level and a note of what was asked.
class FakeGameplay : public Component, public DebugTools::GameplayTarget {
public:
    Ref<Level> level;
    std::vector<std::string> asked;
    Level* CurrentLevel() const override { return level.Get(); }
    void ClearSaveLevelProgress() override { asked.push_back("clear"); }
    Sequence ResetThenStartLevel() override {
        asked.push_back("restart");
        return {};
    }
    Sequence IncrementLevelNumberThenRestartLevel(int32_t delta) override {
        asked.push_back("level" + std::to_string(delta));
        return {};
    }
    void OpenAllSlots() override {
        asked.push_back("open all");
        if (Level* l = level.Get()) l->DebugOpenAllSlots();
    }
};

class DebugToolsTest : public debugtest::DebugTest {
protected:
    SkipLevel* MakeSkipPanel() {
        GameObject* go = GameObject::Create<RectTransform>("SkipLevel");
        GameObject* field = GameObject::Create<RectTransform>("Input", go);
        Engine::BuildScope scope(Engine::Current());
        auto* panel = go->AddComponent<SkipLevel>();
        panel->_input = field->AddComponent<InputField>();
        return panel;
    }
    FakeGameplay* InstallGameplay(Level* level) {
        auto* g = GameObject::Create("GameplayManager")->AddComponent<FakeGameplay>();
        g->level = level;
        DebugTools::Gameplay().Set(g);
        return g;
    }
};

TEST_F(DebugToolsTest, SkipPanelReadsTheWholeTextWhenConfirmed) {
    GameManager* gm = MakeGameManager();
    ASSERT_NE(gm, nullptr);
    ASSERT_TRUE(gm->MainLevelManager);
    struct Case {
        std::vector<std::string> typed;  // the field's text after each keystroke
        int32_t level;                   // the main level afterwards (starts at 3)
        std::string name;                // the level name afterwards (starts "Level_02")
    };
    const std::vector<Case> cases = {
        {{"1", "12"}, 12, "Level_02"},
        {{"0"}, 1, "Level_02"},
        {{"-", "-5"}, 1, "Level_02"},
        {{"2", "20", "200", "2000", "20000"}, 9999, "Level_02"},
        {{"99999999999999999999"}, 9999, "Level_02"},
        {{" 7 "}, 7, "Level_02"},
        {{"a", "ab", "abc"}, 3, "abc"},
        {{"5", "5a", "5ab", "abc"}, 3, "abc"},  // an earlier number never wins
        {{"1", "1a"}, 3, "1a"},
        {{"x", ""}, 3, "Level_02"},  // nothing typed: nothing skipped, the name kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.back());
        gm->MainLevelManager->SetLevelNumber(3);
        gm->MainLevelManager->LevelName = "Level_02";
        SkipLevel* panel = MakeSkipPanel();
        for (const auto& t : c.typed) panel->_input->SetText(t);
        panel->OnSkipButtonClick();
        EXPECT_EQ(gm->MainLevelManager->LevelNumber(), c.level);
        EXPECT_EQ(gm->MainLevelManager->LevelName, c.name);
        EXPECT_EQ(panel->_levelNumber, 0);
        DestroyImmediate(&panel->gameObject());
    }
}

TEST_F(DebugToolsTest, FirstCheatKeyOfAFrameWins) {
    struct Case {
        std::vector<Key> keys;
        LevelCompleteStatus status;
        std::vector<std::string> asked;
        bool allOpened;
    };
    const std::vector<Case> cases = {
        {{Key::W, Key::L}, LevelCompleteStatus::Win, {}, false},
        {{Key::L, Key::W}, LevelCompleteStatus::Win, {}, false},  // the order of the list, not of the presses
        {{Key::L, Key::R}, LevelCompleteStatus::Fail, {}, false},
        {{Key::R, Key::N, Key::O}, LevelCompleteStatus::None, {"clear", "restart"}, false},
        {{Key::N, Key::P}, LevelCompleteStatus::None, {"level1"}, false},
        {{Key::P, Key::O}, LevelCompleteStatus::None, {"level-1"}, false},
        {{Key::O, Key::D}, LevelCompleteStatus::None, {"open all"}, true},
        {{Key::D}, LevelCompleteStatus::None, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(KeyName(c.keys.front())));
        Level* level = MakeLevel();
        ASSERT_NE(level, nullptr);
        FakeGameplay* gameplay = InstallGameplay(level);
        auto* cheat = GameObject::Create("GameplayCheat")->AddComponent<GameplayCheat>();
        Frames(1);
        for (Key k : c.keys) Input().KeyDown(k);
        Frames(1);
        for (Key k : c.keys) Input().KeyUp(k);
        Frames(1);
        EXPECT_EQ(level->CompleteStatus, c.status);
        EXPECT_EQ(gameplay->asked, c.asked);
        EXPECT_EQ(level->GetClosedSlots().empty(), c.allOpened);
        DestroyImmediate(&cheat->gameObject());
        DestroyImmediate(&gameplay->gameObject());
        DestroyImmediate(&level->gameObject());
    }
}

TEST_F(DebugToolsTest, DayCheatMovesTheGameClockByADay) {
    GameManager* gm = MakeGameManager();
    ASSERT_NE(gm, nullptr);
    GameObject::Create("GameCheat")->AddComponent<GameCheat>();
    Frames(1);
    const int32_t start = gm->DebugDayAdd();
    Input().PressKey(Key::D);
    Frames(3);
    EXPECT_EQ(gm->DebugDayAdd(), start + 1);
    Input().KeyDown(Key::LeftAlt);
    Input().PressKey(Key::D);
    Frames(3);
    Input().KeyUp(Key::LeftAlt);
    Input().KeyDown(Key::RightAlt);
    Input().PressKey(Key::D);
    Frames(3);
    EXPECT_EQ(gm->DebugDayAdd(), start - 1);
}

TEST_F(DebugToolsTest, CheatsRemoveThemselvesOutsideADebugBuild) {
    DebugTools::SetDebugBuildOverride([] { return false; });
    Ref<GameObject> menu = GameObject::Create("GameCheat");
    menu->AddComponent<GameCheat>();
    Ref<GameObject> play = GameObject::Create("GameplayCheat");
    play->AddComponent<GameplayCheat>();
    Frames(2);
    EXPECT_EQ(menu, nullptr);
    EXPECT_EQ(play, nullptr);
    EXPECT_EQ(DebugConsole::Install(), nullptr);
}

TEST_F(DebugToolsTest, ConsoleListsCategoriesWithDisplayNamesAndWritesValues) {
    GameManager* gm = MakeGameManager();
    ASSERT_NE(gm, nullptr);
    ASSERT_TRUE(gm->InventoryManager);
    DebugConsole* console = DebugConsole::Install();
    ASSERT_NE(console, nullptr);
    EXPECT_EQ(DebugConsole::Install(), console);
    EXPECT_FALSE(console->IsShown());
    Input().PressKey(DebugConsole::kToggleKey);
    Frames(3);
    ASSERT_TRUE(console->IsShown());

    // Categories in name order; display names where given.
    std::vector<std::string> categories;
    for (GameObject* c : console->_content->gameObject().children())
        if (c->name().rfind("Category ", 0) == 0) categories.push_back(c->name().substr(9));
    EXPECT_EQ(categories, (std::vector<std::string>{"Balancy", "DailyChallenge", "Energy", "Gameplay", "Inventory",
                                                    "Main Levels", "Scenes", "Town (ONLY WORKS IN MENU)", "Witness",
                                                    "ZZZ-Dummy"}));
    ASSERT_NE(console->ButtonOf("LogBalancyUserID"), nullptr);
    EXPECT_EQ(console->ButtonOf("LogBalancyUserID")->GetComponentInChildren<Text>()->text(), "LogUserID");

    // A number written through its field.
    InputField* coin = console->FieldOf("Coin");
    ASSERT_NE(coin, nullptr);
    coin->ActivateInputField();
    coin->SetText("500");
    coin->DeactivateInputField();
    EXPECT_EQ(gm->InventoryManager->GetItemQuantity(GameItemType::Coin), 500);
    EXPECT_EQ(coin->text(), "500");
    {
        LogCapture log;
        coin->ActivateInputField();
        coin->SetText("lots");
        coin->DeactivateInputField();
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "[DebugConsole] Coin: \"lots\" is not a number; value kept"));
        EXPECT_EQ(gm->InventoryManager->GetItemQuantity(GameItemType::Coin), 500);
        EXPECT_EQ(coin->text(), "500");
    }

    // A switch and a choice turn over on a press.
    const bool before = gm->IsWinWhenCriminalsFound;
    console->ButtonOf("IsWinWhenCriminalsFound")->onClick.Invoke();
    EXPECT_EQ(gm->IsWinWhenCriminalsFound, !before);
    EXPECT_EQ(console->ValueTextOf("IsWinWhenCriminalsFound"), before ? "OFF" : "ON");
    gm->MainLevelManager->SetWitnessViewType(WitnessViewType::UI);
    console->ButtonOf("WitnessViewType")->onClick.Invoke();
    EXPECT_EQ(gm->MainLevelManager->WitnessViewType, WitnessViewType::Card);
    EXPECT_EQ(console->ValueTextOf("WitnessViewType"), "Card");

    // The corner button closes it again.
    console->_cornerButton->onClick.Invoke();
    EXPECT_FALSE(console->IsShown());

    // An option that loads a scene closes it, and it stays for the new scene.
    SceneManager::RegisterScene("Next", [](Scene&) {});
    console->Show();
    SceneManager::LoadScene("Next");
    Frames(2);
    ASSERT_EQ(DebugConsole::Find(), console);
    EXPECT_FALSE(console->IsShown());
    console->_cornerButton->onClick.Invoke();
    EXPECT_TRUE(console->IsShown());
}

TEST_F(DebugToolsTest, OptionsNeedingAMissingSceneManagerLogAndChangeNothing) {
    struct Case {
        void (*option)();
        const char* line;
    };
    const std::vector<Case> cases = {
        {&DebugConsoleOptions::WinCurrentLevel, "GameplayManager not found! ensure you are in gameplay"},
        {&DebugConsoleOptions::LoseCurrentLevel, "GameplayManager not found! ensure you are in gameplay"},
        {&DebugConsoleOptions::UnlockAllTowns, "TownManager not found! ensure you are in main menu"},
    };
    Level* level = MakeLevel();
    for (const Case& c : cases) {
        LogCapture log;
        c.option();
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.line));
        EXPECT_EQ(level->CompleteStatus, LevelCompleteStatus::None);
    }
    // With the gameplay manager there, the level completes.
    InstallGameplay(level);
    DebugConsoleOptions::WinCurrentLevel();
    EXPECT_EQ(level->CompleteStatus, LevelCompleteStatus::Win);
}

TEST_F(DebugToolsTest, FingerCursorFollowsThePointerAndShowsItsPress) {
    Screen::SetSize(1080, 1920);
    auto* camGo = GameObject::Create("Main Camera");
    auto* camera = camGo->AddComponent<Camera>();
    camera->orthographic = true;
    camGo->transform().SetPosition({0, 0, -10});
    GameObject* go = GameObject::Create<RectTransform>("FingerCursor");
    FingerCursor* cursor;
    {
        Engine::BuildScope scope(Engine::Current());
        cursor = go->AddComponent<FingerCursor>();
        cursor->_camera = camera;
        cursor->_rectTransform = go->transformAs<RectTransform>();
        cursor->_image = go->AddComponent<Image>();
        cursor->_image->SetEnabled(false);
        cursor->_fingerUpSprite = Sprite{"sprites/items/coin.png", {64, 64}, {}, 100};
        cursor->_fingerDownSprite = Sprite{"sprites/items/hint.png", {64, 64}, {}, 100};
        cursor->_isCursorEnabled = true;
    }
    Frames(1);
    EXPECT_TRUE(cursor->_image->enabled());
    Input().PointerDown(0, {540, 960});
    Frames(1);
    EXPECT_EQ(cursor->_image->sprite()->path, "sprites/items/hint.png");
    EXPECT_NEAR(go->transform().position().x, 0, 0.01f);
    EXPECT_EQ(go->transform().localPosition().z, 0);
    Input().PointerUp(0);
    Frames(1);
    EXPECT_EQ(cursor->_image->sprite()->path, "sprites/items/coin.png");
    Input().PressKey(Key::Space);
    Frames(3);
    EXPECT_FALSE(cursor->_isCursorEnabled);
    EXPECT_FALSE(cursor->_image->enabled());
}

// docs/automation.md gives every keyboard cheat a row of its own.
TEST(CheatKeysDocTest, TheDocsListEveryCheatKey) {
    std::ifstream in(std::string(CASETOWN_SOURCE_DIR) + "/docs/automation.md");
    std::set<std::string> rows;
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("| `")) rows.insert(line.substr(3, line.find('`', 3) - 3));
    std::vector<std::string> keys;
    for (Key k : GameplayCheat::CheatKeys()) keys.emplace_back(KeyName(k));
    keys.insert(keys.end(), {"D", "Alt+D"});  // the menu's day cheat
    for (const std::string& key : keys) EXPECT_TRUE(rows.count(key)) << key << " is not in docs/automation.md";
}

} // namespace
