// The level add-ons of play: the rule notice of level 4, the add-ons that
// hide a display element, the witness tutorial card and the card tutorials.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "GameplayFixture.h"
#include "core/ABTestManager.h"
#include "engine/core/Assets.h"
#include "gameplay/GameplayViewManager.h"
#include "gameplay/HealthManager.h"
#include "gameplay/HideLevelAddons.h"
#include "gameplay/HintButton.h"
#include "gameplay/TutorialCardLevelAddons.h"
#include "gameplay/TutorialLevel4.h"
#include "gameplay/WitnessCheckLevelAddon.h"
#include "ui_kit/CurrencyView.h"
#include "gameplay/GameplayHudViews.h"
#include "gameplay/GameplayInputManager.h"

using namespace eng;
using gameplaytest::kSmallGrid;

namespace {

// Shared base for the add-on tests. A test picks its group first if it needs one, then plays the
// small grid with the wanted add-ons merged into its template, and reads the result from the
// display.
class LevelAddonsTest : public gameplaytest::GameplayTest {
protected:
    // Has to run before the content is built, so that the manager with the letter is there when
    // the level chooses between health and chances.
    void Group(const std::string& letter) {
        Engine::BuildScope scope(*engine);
        GameObject::Create("ABTestManager")->AddComponent<ABTestManager>()->testName = letter;
    }
    // Builds the template override for add-ons that need no settings. Addons({"X"}) gives an
    // object whose _levelAddons list holds one entry with the type X, in the order the names were
    // passed.
    static Json Addons(std::initializer_list<const char*> types) {
        Json list = Json::array();
        for (const char* t : types) list.push_back({{"type", t}});
        return {{"_levelAddons", list}};
    }
    GameplayViewManager* Views() const { return gm->ViewManager.Get(); }
    // The full-screen button that dismisses a notice. Inactive objects are included in the search,
    // so it can be fetched while the blocker is hidden.
    Button* Mask() const { return Views()->tutorialBlocker->GetComponentInChildren<Button>(true); }
};

TEST_F(LevelAddonsTest, LevelFourNoticeHoldsTheHealthUntilDismissed) {
    // Sanity: the add-on types are known to level templates.
    ASSERT_NE(LevelAddonTypes::Find(TutorialLevel4::TypeName), nullptr);
    Group("B");
    Play(4, Template("Grid", kSmallGrid, Addons({TutorialLevel4::TypeName})));
    HealthManager* health = gm->healthManager.Get();
    EXPECT_FLOAT_EQ(health->CurrentHP(), 50);
    EXPECT_FALSE(health->isStart);
    EXPECT_TRUE(Views()->tutorialBlocker->activeSelf());
    EXPECT_EQ(Views()->tutorialBlockerText->text(), TutorialLevel4::HealthNotice);
    EXPECT_FALSE(gm->_inputManager->IsInputEnabled());
    // Five seconds without any loss show that the health is really held by the notice, and not
    // just slow to start falling.
    Seconds(5);
    EXPECT_FLOAT_EQ(health->CurrentHP(), 50);
    // The click is raised on the event itself and does not pass through the button's input
    // handling, so whether a player could press it is asserted separately.
    ASSERT_TRUE(Mask()->interactable());
    Mask()->onClick.Invoke();
    EXPECT_TRUE(health->isStart);
    EXPECT_FALSE(Views()->tutorialBlocker->activeSelf());
    EXPECT_TRUE(gm->_inputManager->IsInputEnabled());
    // Once released, the health loses its first points within 2.2 s.
    Seconds(2.2);
    EXPECT_LT(health->CurrentHP(), 50);
}

TEST_F(LevelAddonsTest, TheShippedLevelFourCarriesTheNoticeAndNoOtherLevelDoes) {
    auto hasNotice = [](const LevelTemplate& t) {
        // One matching entry is enough, wherever it stands in the level's list of add-ons.
        for (const auto& addon : t.Values()._levelAddons)
            if (addon.type == TutorialLevel4::TypeName) return true;
        return false;
    };
    // Main level 4 of a first run is the fourth of the first-time list.
    auto order = Assets::ReadText("levels/order/MainFTUE.txt");
    ASSERT_TRUE(order.has_value());
    std::istringstream lines(*order);
    std::string fourth;
    // Each read overwrites the last, so the string ends up holding line four of the list.
    for (int i = 0; i < 4; ++i) std::getline(lines, fourth);
    EXPECT_EQ(fourth, "Level_04");
    // The walk does not descend into subfolders, so the order lists beneath this one are not
    // visited, and the extension check skips whatever else is not a level.
    for (const auto& entry : std::filesystem::directory_iterator(Assets::Root() / "levels")) {
        if (entry.path().extension() != ".json") continue;
        const std::string name = entry.path().stem().string();
        auto t = LevelTemplate::Load(name);
        ASSERT_NE(t, nullptr) << name;
        // The equality works both ways: it fails if the fourth level lacks the notice, and also if
        // any other level carries it.
        EXPECT_EQ(hasNotice(*t), name == fourth) << name;
    }

    // Played as main level 4, the shipped level holds the health of group B until the notice is tapped.
    Group("B");
    Play(4, LevelTemplate::Load(fourth));
    HealthManager* health = gm->healthManager.Get();
    EXPECT_FALSE(health->isStart);
    ASSERT_TRUE(Views()->tutorialBlocker->activeSelf());
    EXPECT_EQ(Views()->tutorialBlockerText->text(), TutorialLevel4::HealthNotice);
    EXPECT_FALSE(gm->_inputManager->IsInputEnabled());
    Seconds(2);
    Mask()->onClick.Invoke();
    EXPECT_TRUE(health->isStart);
    EXPECT_TRUE(gm->_inputManager->IsInputEnabled());
}

TEST_F(LevelAddonsTest, TheNoticeNamesTheRuleOfTheGroupAndWaitsTwoSeconds) {
    struct Case {
        const char* group;
        const char* text;
    };
    // Groups A and D play with three chances, and C, E and F with two. B is absent because it
    // plays with health and has a notice of its own.
    const Case cases[] = {{"A", TutorialLevel4::ThreeChancesNotice}, {"C", TutorialLevel4::TwoChancesNotice},
                          {"D", TutorialLevel4::ThreeChancesNotice}, {"E", TutorialLevel4::TwoChancesNotice},
                          {"F", TutorialLevel4::TwoChancesNotice}};
    for (const Case& c : cases) {
        Group(c.group);
        main->SetLevelNumber(4);
        gm = GameplayContent::BuildMainMode(GameObject::Create("MainGameplay"));
        // The content is built by hand here to control the time from the very start. The template
        // must be handed over before the first frames run, since the level start picks it up.
        gm->GetLevelManager()->SetDebugLevelPrefab(Template("Grid", kSmallGrid, Addons({TutorialLevel4::TypeName})));
        Frames(2);
        Seconds(1.9);  // the intro's end shows the notice
        ASSERT_TRUE(Views()->tutorialBlocker->activeSelf()) << c.group;
        EXPECT_EQ(Views()->tutorialBlockerText->text(), c.text) << c.group;
        // The notice is up but its button is still locked, so a hasty tap cannot dismiss it
        // unread. Three more seconds then take it past the two-second wait.
        EXPECT_FALSE(Mask()->interactable()) << c.group;
        Seconds(3);
        EXPECT_TRUE(Mask()->interactable()) << c.group;
        DestroyImmediate(&gm->gameObject());
        // The next pass creates a manager with another letter, so the old one is removed at once.
        // Two of them together would leave it open which group applies.
        DestroyImmediate(FindObjectOfType<ABTestManager>(true) ? &FindObjectOfType<ABTestManager>(true)->gameObject()
                                                               : nullptr);
    }
}

TEST_F(LevelAddonsTest, HideAddonsSwitchTheirElementOff) {
    Play(6, Template("Grid", kSmallGrid,
                     Addons({"HideChancesLevelAddon", "HideCoinLevelAddon", "HideMenuLevelAddon"})));
    EXPECT_FALSE(Views()->ChancesView->gameObject().activeSelf());
    EXPECT_FALSE(Views()->CoinView->gameObject().activeSelf());
    EXPECT_FALSE(Views()->SettingButton->gameObject().activeSelf());
    // The hide add-ons are requested by plain name. The cast shows that the name was resolved to
    // the real class, and that the list keeps the template's order.
    ASSERT_NE(dynamic_cast<HideChancesLevelAddon*>(CurrentLevel()->LevelAddons().front()), nullptr);
}

TEST_F(LevelAddonsTest, WitnessTutorialCardTellsWhereToAsk) {
    struct Case {
        bool witnessOn;
        WitnessViewType type;
        std::string key;
    };
    // With the witness on, the text depends on where the player asks, in the interface or on a
    // card. With it off, the add-on leaves the card alone and its own clue stays.
    const Case cases[] = {{true, WitnessViewType::UI, "UI/witness.tutorial_ui"},
                          {true, WitnessViewType::Card, "UI/witness.tutorial_card"},
                          {false, WitnessViewType::UI, "Levels/grid.s0_1"}};  // its own clue
    for (const Case& c : cases) {
        // Both settings are written on every pass and before Play, because they live in the main
        // object, which outlasts the content destroyed at the end of a pass.
        main->SetWitnessActive(c.witnessOn);
        main->SetWitnessViewType(c.type);
        Play(6, Template("Grid", kSmallGrid, Addons({WitnessCheckLevelAddon::TypeName})));
        SlotMono* card = Slot("S0-1");
        EXPECT_EQ(card->RawL10NString().Key, c.key) << c.key;
        if (c.witnessOn) {
            // The witness card's answer takes in as many slots as the level has, so it highlights
            // the whole grid and not a part of it.
            EXPECT_EQ(card->AnswerSlots().size(), CurrentLevel()->Slots().size());
        }
        DestroyImmediate(&gm->gameObject());
    }
}

// The card tutorials, on the small grid: S0-0 and S1-1 innocent, S0-1 the
// criminal, S1-0 open.
Json Tutorial(const char* type, bool switchTutorial, std::initializer_list<std::vector<std::string>> steps) {
    Json list = Json::array();
    int i = 0;
    // Steps are named from 1 in the order given. Passing {{"S0-0"}, {}} yields "step 1" with one
    // card and "step 2" with an empty target list, which is still a step of its own.
    for (const auto& targets : steps) list.push_back({{"_stepName", "step " + std::to_string(++i)}, {"_targetSlots", targets}});
    return {{"_levelAddons", Json::array({{{"type", type}, {"_hasSwitchTutorial", switchTutorial}, {"_steps", list}}})}};
}

// Adds short readers for the tutorial's layer, pointers and toggle. The tests drive the level by
// taps and mode switches and compare the add-on's step index with what is visible.
class CardTutorialTest : public LevelAddonsTest {
protected:
    template <class T>
    T* Addon() const {
        // Looks at the first add-on only, so the level must have at least one. The result is null
        // when that add-on is of another type, which is why callers assert on it before use.
        return dynamic_cast<T*>(CurrentLevel()->LevelAddons().front());
    }
    CanvasGroup* Layer(CardTutorialLevelAddon* a) const { return a->_tutorialBlockerCanvasGroup.Get(); }
    // Asks whether the object is really visible, parents included. An empty reference counts as
    // not shown.
    static bool On(const Ref<GameObject>& go) { return go && go->activeInHierarchy(); }
    GameObject* Toggle() const { return &Views()->ToggleView->gameObject(); }
    bool InputOn() const { return gm->_inputManager->IsInputEnabled(); }
};

TEST_F(CardTutorialTest, FirstTutorialLeadsStepByStepAndTeachesTheToggle) {
    ASSERT_NE(LevelAddonTypes::Find(TutorialCardLevelAddon1::TypeName), nullptr);
    Play(1, Template("Grid", kSmallGrid,
                     Tutorial(TutorialCardLevelAddon1::TypeName, true, {{"S0-0"}, {"S0-1"}, {"S1-1"}})));
    auto* a = Addon<TutorialCardLevelAddon1>();
    ASSERT_NE(a, nullptr);
    auto& steps = a->_steps;
    ASSERT_EQ(steps.size(), 3u);
    ASSERT_EQ(steps[1]._fingerGOs.size(), 3u);  // a criminal step points at the toggle too
    // Step 1: the innocent card, framed under the dim; toggle and hint kept away.
    EXPECT_EQ(a->_activeStepIndex, 0);
    EXPECT_TRUE(Layer(a)->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Layer(a)->alpha(), 1);
    EXPECT_TRUE(On(steps[0]._focusGO));
    EXPECT_TRUE(On(steps[0]._fingerGOs[0]));
    EXPECT_FALSE(Toggle()->activeSelf());
    EXPECT_FALSE(Views()->HintButton->gameObject().activeSelf());
    Tap("S1-1");  // not the step's card
    EXPECT_TRUE(Slot("S1-1")->IsClosed());
    // Opening the step's own card is what moves the tutorial on; the refused tap before it left
    // the step unchanged.
    Tap("S0-0");
    ASSERT_TRUE(Slot("S0-0")->IsOpened());

    // Step 2: the criminal; the toggle grows in with its pointer, innocent taps are refused.
    EXPECT_EQ(a->_activeStepIndex, 1);
    EXPECT_TRUE(Toggle()->activeSelf());
    EXPECT_FLOAT_EQ(Toggle()->transform().localScale().x, 1);
    EXPECT_TRUE(On(Views()->TutorialToggleGO));
    EXPECT_TRUE(On(steps[1]._fingerGOs[1]));
    EXPECT_FALSE(On(steps[1]._focusGO));
    Tap("S0-1");
    EXPECT_TRUE(Slot("S0-1")->IsClosed());
    // The criminal step allows the switch to the capture mode but not the other way, so the player
    // cannot be led away from its card.
    EXPECT_FALSE(CurrentLevel()->CanSwitchToggle(true));
    ToCaptureMode();
    Frames(2);
    // The lesson has two phases. Finger 1 belongs to the toggle and disappears with the switch,
    // and after a pause the frame returns with fingers 0 and 2 for the card itself.
    EXPECT_FALSE(On(steps[1]._fingerGOs[1]));
    EXPECT_FALSE(On(Views()->TutorialToggleGO));
    EXPECT_FALSE(On(steps[1]._focusGO));
    Seconds(1.1);
    EXPECT_TRUE(On(steps[1]._focusGO));
    EXPECT_TRUE(On(steps[1]._fingerGOs[0]));
    EXPECT_TRUE(On(steps[1]._fingerGOs[2]));

    // Step 3, a later innocent one: the notice on the criminal count holds input
    // until it is tapped, which it can be 2 s after it shows.
    Input().Tap(ScreenOf("S0-1"));
    // Steps frame by frame so that the waits below count from the moment the notice appears. The
    // limit of 600 frames turns a notice that never comes into a failed assertion instead of an
    // endless loop.
    for (int i = 0; i < 600 && !On(Views()->tutorialBlocker); ++i) Frames(1);
    ASSERT_TRUE(On(Views()->tutorialBlocker));
    EXPECT_EQ(a->_activeStepIndex, 2);
    EXPECT_EQ(Views()->tutorialBlockerText->text(), TutorialCardLevelAddon1::CriminalCountNotice);
    EXPECT_TRUE(On(Views()->tutorialFoucusLv2));
    EXPECT_FALSE(InputOn());
    EXPECT_FALSE(On(steps[2]._fingerGOs[0]));
    Seconds(1.6);
    EXPECT_TRUE(On(steps[2]._fingerGOs[0]));
    // At 1.6 s the finger is already shown but the notice cannot be dismissed yet. Another half
    // second brings the total to 2.1 s, just past the two-second lock.
    EXPECT_FALSE(Mask()->interactable());
    Seconds(0.5);
    ASSERT_TRUE(Mask()->interactable());
    Mask()->onClick.Invoke();
    EXPECT_TRUE(InputOn());
    EXPECT_FALSE(On(Views()->tutorialBlocker));
    EXPECT_FALSE(On(Views()->tutorialFoucusLv2));
    Tap("S1-1");  // still in the criminal mode, which the innocent button's pointer points out
    EXPECT_TRUE(Slot("S1-1")->IsClosed());
    EXPECT_TRUE(On(a->_modePointer));
    // The current step wants an innocent card while the capture mode is still on, so the switch
    // back has to be allowed here, unlike in step 2.
    EXPECT_TRUE(CurrentLevel()->CanSwitchToggle(true));
    gm->OnToggleClickedCallback(true);
    Frames(1);
    EXPECT_FALSE(On(a->_modePointer));
    Tap("S1-1");
    EXPECT_TRUE(a->IsOver());
    // The level is won along with the tutorial: its three steps opened the three closed cards, and
    // S1-0 was open from the start.
    EXPECT_TRUE(CurrentLevel()->IsWin());
    EXPECT_FALSE(Layer(a)->gameObject().activeSelf());
}

TEST_F(CardTutorialTest, SecondTutorialPassesAnEmptyStepAndClosesWithItsTip) {
    Play(2, Template("Grid", kSmallGrid, Tutorial(TutorialCardLevelAddon2::TypeName, false, {{"S0-0"}, {}, {"S0-1"}})));
    auto* a = Addon<TutorialCardLevelAddon2>();
    ASSERT_NE(a, nullptr);
    auto& steps = a->_steps;
    EXPECT_EQ(a->_activeStepIndex, 0);
    EXPECT_TRUE(Toggle()->activeSelf());  // no toggle lesson: the toggle stays
    EXPECT_TRUE(On(steps[0]._focusGO));
    Tap("S0-0");
    EXPECT_EQ(a->_activeStepIndex, 1);
    // A step without cards: any fitting tap is allowed and moves on.
    EXPECT_FALSE(CurrentLevel()->CanSwitchToggle(false));
    // This card appears in no step. It opens because the empty step names none, and opening it
    // counts as completing that step.
    Tap("S1-1");
    EXPECT_TRUE(Slot("S1-1")->IsOpened());
    EXPECT_EQ(a->_activeStepIndex, 2);
    EXPECT_TRUE(On(Views()->TutorialToggleGO));
    EXPECT_FALSE(CurrentLevel()->CanSwitchToggle(true));
    ToCaptureMode();
    Seconds(0.5);
    // The dim fades out completely while the level is between the mode switch and the card, and
    // the fingers stay away with it until 1.5 s after the switch.
    EXPECT_FLOAT_EQ(Layer(a)->alpha(), 0);
    EXPECT_FALSE(On(Views()->TutorialToggleGO));
    EXPECT_FALSE(On(steps[2]._fingerGOs[0]));
    Seconds(1);
    for (const auto& f : steps[2]._fingerGOs) EXPECT_TRUE(On(f));

    // The last card: the tip shows for 2 s under the layer, then the layer goes.
    Tap("S0-1", 0.5);
    for (int i = 0; i < 600 && !On(Views()->tutorialTip); ++i) Frames(1);
    ASSERT_TRUE(On(Views()->tutorialTip));
    EXPECT_TRUE(a->IsOver());
    // The tip is moved under the tutorial's layer while it shows, so it is no longer a child of
    // the display. That is why it has to be handed back later.
    EXPECT_EQ(Views()->tutorialTip->transform().parent(), &Layer(a)->transform());
    Seconds(1.5);
    EXPECT_TRUE(Layer(a)->gameObject().activeSelf());
    // 2.5 s have passed in total, beyond the tip's 2 s, so the layer has closed by itself.
    Seconds(1);
    EXPECT_FALSE(Layer(a)->gameObject().activeSelf());
    // The tip belongs to the display: the next level start gives it back.
    Transform* canvas = Views()->tutorialBlocker->transform().parent();
    gm->RestartLevelAtOnce();
    Frames(2);
    // The tip is checked to be alive before its parent is read. Had it stayed under the old
    // level's layer, it could have gone away together with that level.
    ASSERT_TRUE(Views()->tutorialTip);
    EXPECT_EQ(Views()->tutorialTip->transform().parent(), canvas);
    EXPECT_FALSE(Views()->tutorialTip->activeSelf());
}

TEST_F(CardTutorialTest, ASwitchDuringTheToggleLessonLeavesTheToggleWhole) {
    Play(1, Template("Grid", kSmallGrid, Tutorial(TutorialCardLevelAddon1::TypeName, true, {{"S0-1"}})));
    auto* a = Addon<TutorialCardLevelAddon1>();
    ASSERT_NE(a, nullptr);
    // Replay the lesson and switch while the toggle is still growing.
    a->ActivateSteps(0);
    Seconds(0.4);
    // Guards the premise of the test: 0.4 s into the lesson the toggle must still be growing, or
    // the switch below would interrupt nothing.
    ASSERT_LT(Toggle()->transform().localScale().x, 1);
    ToCaptureMode();
    Seconds(1.2);
    // Cutting the growth short has to finish it, not freeze it, or the toggle would stay at a
    // fraction of its size for the rest of the level.
    EXPECT_FLOAT_EQ(Toggle()->transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(Layer(a)->alpha(), 1);
    EXPECT_TRUE(On(a->_steps[0]._focusGO));
}

TEST_F(CardTutorialTest, ALevelLeftMidTutorialGivesBackWhatTheTutorialHid) {
    // Skipped with the debug next-level cheat: at the first step (toggle and
    // hint hidden), and while the notice on the criminal count holds input.
    struct Case {
        const char* when;
        bool atNotice;
    };
    for (const Case c : {Case{"first step", false}, Case{"notice", true}}) {
        SCOPED_TRACE(c.when);
        Play(1, Template("Grid", kSmallGrid, Tutorial(TutorialCardLevelAddon1::TypeName, true, {{"S0-0"}, {"S1-1"}})));
        ASSERT_FALSE(Toggle()->activeSelf());
        if (c.atNotice) {
            Tap("S0-0");
            // The second step is a later innocent one, so opening the first card brings up the
            // notice on the criminal count, with input held.
            for (int i = 0; i < 600 && !On(Views()->tutorialBlocker); ++i) Frames(1);
            ASSERT_TRUE(On(Views()->tutorialBlocker));
        }
        // The next level has no add-ons, so whatever is visible again afterwards was given back by
        // the tutorial that was cut off.
        gm->GetLevelManager()->SetDebugLevelPrefab(Template("Plain", kSmallGrid));
        gm->IncrementLevelNumberThenRestartLevel(1);
        Frames(2);
        // Long enough for delayed steps of the abandoned tutorial to show themselves, such as a
        // late finger or a notice that locks input again.
        Seconds(4);
        EXPECT_EQ(main->LevelNumber(), 2);
        EXPECT_TRUE(Toggle()->activeSelf());
        EXPECT_TRUE(Views()->HintButton->gameObject().activeSelf());
        EXPECT_FALSE(On(Views()->tutorialBlocker));
        EXPECT_FALSE(On(Views()->tutorialFoucusLv2));
        EXPECT_FALSE(On(Views()->TutorialToggleGO));
        EXPECT_TRUE(InputOn());
        DestroyImmediate(&gm->gameObject());
        Frames(1);
    }
}

TEST_F(CardTutorialTest, ATutorialWhoseCardsAreOpenAtTheStartShowsNothing) {
    // S1-0 starts open.
    Play(2, Template("Grid", kSmallGrid, Tutorial(TutorialCardLevelAddon2::TypeName, false, {{"S1-0"}})));
    auto* a = Addon<TutorialCardLevelAddon2>();
    ASSERT_NE(a, nullptr);
    // A step whose card is already open counts as done, so the tutorial is over before it begins.
    // The layer stays hidden and cards can be chosen freely.
    EXPECT_TRUE(a->IsOver());
    EXPECT_FALSE(Layer(a)->gameObject().activeSelf());
    // The closing tip never came: it never left the display for the layer.
    EXPECT_NE(Views()->tutorialTip->transform().parent(), &Layer(a)->transform());
    EXPECT_FALSE(On(Views()->tutorialTip));
    EXPECT_TRUE(CurrentLevel()->CanSelectSlot(Slot("S0-0")));
}

TEST_F(CardTutorialTest, StepsRestrictCardsAndModesUntilTheTutorialIsOver) {
    struct Case {
        const char* type;
        bool switchTutorial;
        bool innocentSwitchDuringCriminalStep;
    };
    // The first tutorial leaves the toggle free without its lesson; the second never does.
    const Case cases[] = {{TutorialCardLevelAddon1::TypeName, false, true},
                          {TutorialCardLevelAddon1::TypeName, true, false},
                          {TutorialCardLevelAddon2::TypeName, true, false}};
    for (const Case& c : cases) {
        Play(1, Template("Grid", kSmallGrid, Tutorial(c.type, c.switchTutorial, {{"S0-1"}})));
        Level* level = CurrentLevel();
        EXPECT_EQ(level->CanSwitchToggle(true), c.innocentSwitchDuringCriminalStep) << c.type << c.switchTutorial;
        // Switching to the capture mode is what the criminal step asks for, so it is allowed in
        // each of the three cases.
        EXPECT_TRUE(level->CanSwitchToggle(false)) << c.type;
        EXPECT_FALSE(level->CanSelectSlot(Slot("S0-0"))) << c.type;  // not the step's card
        EXPECT_FALSE(level->CanSelectSlot(Slot("S0-1"))) << c.type;  // the wrong mode
        ToCaptureMode();
        // The same card was refused a moment ago. Both conditions must hold while a step is
        // active: the card belongs to the step, and the mode fits the card.
        EXPECT_TRUE(level->CanSelectSlot(Slot("S0-1"))) << c.type;
        Tap("S0-1");
        // S0-0 is innocent and the capture mode is still on, yet it may now be chosen. The
        // restriction came from the tutorial and not from the level, so it ends with the last
        // step.
        EXPECT_TRUE(level->CanSelectSlot(Slot("S0-0"))) << c.type;
        EXPECT_TRUE(level->CanSwitchToggle(true)) << c.type;
        DestroyImmediate(&gm->gameObject());
    }
}

} // namespace
