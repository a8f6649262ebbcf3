// The clue test scene: the mode handed over and deleted once read, the
// debug override, every card opened with its authored clue, navigation by
// buttons and number, the info text, the bottom controls kept above the
// banner, a tap that springs back, a held card read large, and a picture of
// a shipped level.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "core/GameConstants.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/TextMeasure.h"
#include "game/GameIniter.h"
#include "game/debug/TestCluesInitHandler.h"
#include "game/debug/TestCluesManager.h"
#include "game/debug/TestCluesScene.h"
#include "level/GameMainLevelManager.h"
#include "level/LevelCard.h"
#include "level/SlotMonoCard.h"
#include "services/BannerRectHandler.h"
#include "support/PictureCompare.h"
#include "tests/game/debug/DebugFixture.h"

using namespace eng;
using namespace QORTest;

namespace {

// Drives the clue test scene through its own entry points and checks what the player would see. A
// test hands over a mode, lets time run until the scene has shown a group, then reaches that
// group's manager and level through the helper chain Group, ActiveGroup, Manager, Shown. The
// helpers look the objects up afresh at every call, because the scene is reloaded and the level
// rebuilt during a test. They give null while nothing is active, so the tests assert on them
// before going further.
class TestCluesSceneTest : public debugtest::DebugTest {
protected:
    // The size is set after the base set-up, so it is the one that holds. It equals the 1080 by
    // 1920 of the headless renderer in the picture test.
    void SetUp() override {
        DebugTest::SetUp();
        Screen::SetSize(1080, 1920);
    }
    // Clears the installed text measurer before the base tears down, so that none is carried from
    // one test into the next.
    void TearDown() override {
        TextMeasure::Install(nullptr);
        DebugTest::TearDown();
    }
    // Frames until the scene has revealed its group (the game manager never
    // gets ready without the live-operations services, so the wait runs out).
    void Reveal() { Seconds(7.5); }
    // Searches the roots of the active scene for "GameplayModes" and returns its child of that
    // name. Without that root the result is null.
    GameObject* Group(const char* name) {
        GameObject* modes = nullptr;
        for (GameObject* go : SceneManager::GetActiveScene()->GetRootGameObjects())
            if (go->name() == "GameplayModes") modes = go;
        return modes ? modes->FindChild(name) : nullptr;
    }
    // Takes the first active group in the listed order, so were two active at once, the earlier
    // name would win. With no active group it gives "none".
    std::string ActiveGroup() {
        for (const char* g : {"Main", "DailyChallenge", "Story"})
            if (GameObject* go = Group(g); go && go->activeSelf()) return g;
        return "none";
    }
    TestCluesManager* Manager() {
        GameObject* g = Group(ActiveGroup().c_str());
        return g ? g->GetComponentInChildren<TestCluesManager>() : nullptr;
    }
    // The pointer is good until the next level change, which builds a new level. Call this again
    // after typing or pressing a button.
    Level* Shown() {
        TestCluesManager* m = Manager();
        return m ? m->_levelManager->CurrentLevel.Get() : nullptr;
    }
    // Goes through the whole edit of the field, from focus to leaving it. The manager must exist,
    // since it is not checked here.
    void Type(const std::string& text) {
        InputField* field = Manager()->_viewManager->_levelNumberInput.Get();
        field->ActivateInputField();
        field->SetText(text);
        field->DeactivateInputField();
    }
    // The expected name comes from the game's main level list, not from the scene under test. A
    // number without a template gives an empty name.
    static std::string MainName(int32_t number) {
        auto t = GameManager::Instance()->MainLevelManager->GetLevelPrefab(number);
        return t ? t->Name() : std::string();
    }
    // Projects the card's centre position with the main camera and drops the depth, which gives
    // the point where a finger has to press.
    Vec2 ScreenOf(SlotMono* slot) {
        Vec3 p = Camera::main()->WorldToScreenPoint(slot->transform().position());
        return {p.x, p.y};
    }
};

// The key is looked at twice: before any frame has run it holds Story, and once the group is up it
// is gone. The second load therefore finds no mode and falls back to Main.
TEST_F(TestCluesSceneTest, ModeHandedOverOnceThenMain) {
    TestCluesInitHandler::StartTest(GameplayMode::Story);
    EXPECT_EQ(Prefs::GetInt(TestCluesInitHandler::PrefKeyGameplayMode), static_cast<int>(GameplayMode::Story));
    Reveal();
    EXPECT_EQ(ActiveGroup(), "Story");
    EXPECT_FALSE(Prefs::HasKey(TestCluesInitHandler::PrefKeyGameplayMode));
    // Loaded again without a hand-over: the main group.
    SceneManager::LoadScene(std::string(GameConstants::SceneNameTestClues));
    Reveal();
    EXPECT_EQ(ActiveGroup(), "Main");
}

// Writes the key and loads the scene by hand instead of calling StartTest, then changes the
// handler before any frame runs. Story is handed over and DailyChallenge is set, so the group that
// shows tells which one won. The key has to be deleted even though its value lost.
TEST_F(TestCluesSceneTest, DebugModeOverridesTheHandOver) {
    Prefs::SetInt(TestCluesInitHandler::PrefKeyGameplayMode, static_cast<int>(GameplayMode::Story));
    TestCluesScene::Register();
    SceneManager::LoadScene(std::string(GameConstants::SceneNameTestClues));
    for (GameObject* go : SceneManager::GetActiveScene()->GetRootGameObjects())
        if (auto* h = go->GetComponent<TestCluesInitHandler>()) h->_debugGameplayMode = GameplayMode::DailyChallenge;
    Reveal();
    EXPECT_EQ(ActiveGroup(), "DailyChallenge");
    EXPECT_FALSE(Prefs::HasKey(TestCluesInitHandler::PrefKeyGameplayMode));
}

TEST_F(TestCluesSceneTest, NavigationByButtonsAndNumber) {
    TestCluesInitHandler::StartTest(GameplayMode::Main);
    Reveal();
    ASSERT_NE(Manager(), nullptr);
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->gameObject().name(), MainName(1));
    struct Step {
        const char* what;
        std::string typed;  // empty: a button
        // Matters when typed is empty: a negative value presses the previous button, anything else
        // the next one.
        int nav;
        int32_t number;
    };
    // Each row starts from the number the row before it left, so the order matters: 12, back to
    // 11, on to 12. Then 0 and -4 are both raised to 1, previous at 1 stays at 1, and "+3" is read
    // as 3.
    const std::vector<Step> steps = {
        {"type 12", "12", 0, 12}, {"previous", "", -1, 11}, {"next", "", 1, 12}, {"type 0", "0", 0, 1},
        {"type -4", "-4", 0, 1},  {"previous at 1", "", -1, 1}, {"type 3", "+3", 0, 3},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // The id tells a rebuilt level from one left in place, which the name can't do when the
        // number stays at 1.
        const uint64_t before = Shown() ? Shown()->InstanceId() : 0;
        if (!s.typed.empty())
            Type(s.typed);
        else
            (s.nav < 0 ? Manager()->_viewManager->_prevButton : Manager()->_viewManager->_nextButton)->onClick.Invoke();
        Frames(1);
        EXPECT_EQ(Manager()->_levelNumber, s.number);
        ASSERT_NE(Shown(), nullptr);
        EXPECT_NE(Shown()->InstanceId(), before);  // built again, even at the same number
        EXPECT_EQ(Shown()->gameObject().name(), MainName(s.number));
        EXPECT_EQ(Manager()->_viewManager->_levelNameText->text(), MainName(s.number));
        // After a button the scene itself has to write the field, for example 11 after 12. In the
        // typed rows the test has put the text there, such as "+3".
        if (s.typed.empty()) {
            EXPECT_EQ(Manager()->_viewManager->_levelNumberInput->text(), std::to_string(s.number));
        }
    }
    // A text that is no number changes nothing.
    LogCapture log;
    // The last row left level 3 on show, so the same id and the number 3 prove that the bad text
    // neither rebuilt nor renumbered anything.
    const uint64_t before = Shown()->InstanceId();
    Type("abc");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ERROR: level number input not recognized!"));
    EXPECT_EQ(Shown()->InstanceId(), before);
    EXPECT_EQ(Manager()->_levelNumber, 3);
}

TEST_F(TestCluesSceneTest, EveryCardOpenWithItsAuthoredClueAndTheInfoText) {
    TestCluesInitHandler::StartTest(GameplayMode::Main);
    Reveal();
    Level* level = Shown();
    ASSERT_NE(level, nullptr);
    ASSERT_NE(dynamic_cast<LevelCard*>(level), nullptr);
    for (SlotMono* s : level->GetNonEmptySlots()) {
        SCOPED_TRACE(s->SlotId());
        EXPECT_TRUE(s->IsOpened());
        auto* card = dynamic_cast<SlotMonoCard*>(s);
        ASSERT_NE(card, nullptr);
        const std::string shown = card->ClueTextComponent()->text();
        // A slot without a raw clue may show an empty text. Where there is one, a leftover "{S"
        // would mean that a slot placeholder was not replaced.
        if (!s->RawL10NString().Value.empty()) {
            EXPECT_FALSE(shown.empty());
            EXPECT_EQ(shown.find("{S"), std::string::npos);
        }
    }
    EXPECT_EQ(Manager()->_viewManager->_levelInfoText->text(),
              "Intro: " + level->IntroL10NString().LocalizedValue() + "\nToggles: 无辜/罪犯");
    // Nothing is judged: life and completion untouched.
    EXPECT_EQ(level->CompleteStatus, LevelCompleteStatus::None);
}

TEST_F(TestCluesSceneTest, EveryShippedLevelShowsEveryClue) {
    for (GameplayMode mode : {GameplayMode::Main, GameplayMode::DailyChallenge}) {
        SCOPED_TRACE(static_cast<int>(mode));
        TestCluesInitHandler::StartTest(mode);
        Reveal();
        ASSERT_NE(Manager(), nullptr);
        std::set<std::string> seen;
        // Sixty is just a cap on the search; the round normally ends at the first repeated name.
        for (int number = 1; number <= 60; ++number) {
            // Calls the manager's callback directly, and the level is read right after it without
            // a frame in between.
            Manager()->OnLevelNumberChangedCallback(number);
            Level* level = Shown();
            ASSERT_NE(level, nullptr) << number;
            // The lists loop: the first name seen again ends the round.
            if (!seen.insert(level->gameObject().name()).second) break;
            for (SlotMono* s : level->GetNonEmptySlots()) {
                auto* card = dynamic_cast<SlotMonoCard*>(s);
                ASSERT_NE(card, nullptr);
                EXPECT_TRUE(s->IsOpened()) << level->gameObject().name() << " " << s->SlotId();
                const std::string shown = card->ClueTextComponent()->text();
                EXPECT_FALSE(shown.empty()) << level->gameObject().name() << " " << s->SlotId();
                // Stricter than the check on the first level: here no opening brace of any kind
                // may remain.
                EXPECT_EQ(shown.find('{'), std::string::npos) << level->gameObject().name() << " " << s->SlotId();
            }
        }
        // Counts distinct names, so the repeated one that ended the round is not included.
        EXPECT_GE(seen.size(), mode == GameplayMode::Main ? 24u : 12u);
    }
}

TEST_F(TestCluesSceneTest, BottomControlsStayAboveTheBanner) {
    TestCluesInitHandler::StartTest(GameplayMode::Main);
    Reveal();
    ASSERT_NE(Manager(), nullptr);
    BannerRectHandler* banner = Manager()->_bannerRectHandler.Get();
    ASSERT_NE(banner, nullptr);
    TestCluesViewManager* views = Manager()->_viewManager.Get();
    // It is the parent area of each control, not the control itself, that must be in the banner
    // handler's list.
    for (GameObject* control : {&views->_prevButton->gameObject(), &views->_nextButton->gameObject(),
                                &views->_levelNumberInput->gameObject()}) {
        SCOPED_TRACE(control->name());
        const auto* area = control->parent() ? control->parent()->transformAs<RectTransform>() : nullptr;
        ASSERT_NE(area, nullptr);
        const auto& listed = banner->RectTransforms();
        EXPECT_TRUE(std::any_of(listed.begin(), listed.end(), [&](const Ref<RectTransform>& r) { return r.Get() == area; }));
        // The banner is hidden in this scene: the area reaches the bottom.
        EXPECT_NEAR(area->offsetMin().y, 0, 0.01);
    }
}

TEST_F(TestCluesSceneTest, TappedCardSpringsBackAndHeldCardIsReadLarge) {
    TestCluesInitHandler::StartTest(GameplayMode::Main);
    Reveal();
    Level* level = Shown();
    ASSERT_NE(level, nullptr);
    SlotMono* slot = level->GetNonEmptySlots().front();
    auto* card = dynamic_cast<SlotMonoCard*>(slot);
    ASSERT_NE(card, nullptr);
    Transform& pressed = *card->CardRectTransform();
    // A short press, released before it counts as a hold.
    Input().Hold(ScreenOf(slot), 0.3);
    Seconds(0.2);
    EXPECT_LT(pressed.localScale().x, 1);  // pressed while the finger is down
    Seconds(0.4);
    EXPECT_FLOAT_EQ(pressed.localScale().x, 1);  // and released with it
    EXPECT_TRUE(slot->IsOpened());

    TestCluesFocusView* focus = Manager()->_viewManager->FocusSlotView.Get();
    ASSERT_NE(focus, nullptr);
    EXPECT_FALSE(focus->IsShown());
    // Held for 1.0 second and looked at after 0.8, so the large view has to open while the finger
    // is still down.
    Input().Hold(ScreenOf(slot), 1.0);
    Seconds(0.8);
    EXPECT_TRUE(focus->IsShown());
    EXPECT_FALSE(slot->gameObject().activeSelf());
    EXPECT_EQ(focus->_labelText->text(), level->GetSlotFocusedLabel(slot));
    // Brings the time to 1.3 seconds, past the end of the hold, so that the tap that follows is a
    // new touch and closes the view.
    Seconds(0.5);
    Input().Tap({540, 200});
    Frames(3);
    EXPECT_FALSE(focus->IsShown());
    EXPECT_TRUE(slot->gameObject().activeSelf());
}

TEST_F(TestCluesSceneTest, PictureOfAShippedLevel) {
    auto renderer = Renderer::Headless(1080, 1920);
    ASSERT_NE(renderer, nullptr);
    SceneRenderer scenes(*renderer);
    TestCluesInitHandler::StartTest(GameplayMode::Main);
    Reveal();
    Type("5");
    Seconds(0.5);
    scenes.DrawFrame(*renderer);
    PixelImage picture = renderer->ReadPixels();
    // Saved before the pixels are judged, so the picture is there to look at when the check fails.
    picture.SavePng(testsupport::BesideTestBinary("test_clues_scene.png"));
    int magenta = 0;
    // Steps by two both ways, which samples a quarter of the pixels, 540 by 960. A magenta area
    // one pixel wide can slip through.
    for (int y = 0; y < picture.height(); y += 2)
        for (int x = 0; x < picture.width(); x += 2) {
            Rgba8 p = picture.At(x, y);
            magenta += p.r > 240 && p.g < 16 && p.b > 240;
        }
    EXPECT_EQ(magenta, 0);
}

} // namespace
