// The level add-ons of play: the rule notice of level 4, the add-ons that
// hide a display element, and the witness tutorial card.
#include <gtest/gtest.h>

#include "GameplayFixture.h"
#include "core/ABTestManager.h"
#include "gameplay/GameplayViewManager.h"
#include "gameplay/HealthManager.h"
#include "gameplay/HideLevelAddons.h"
#include "gameplay/TutorialLevel4.h"
#include "gameplay/WitnessCheckLevelAddon.h"
#include "ui_kit/CurrencyView.h"

using namespace eng;
using gameplaytest::kSmallGrid;

namespace {

class LevelAddonsTest : public gameplaytest::GameplayTest {
protected:
    void Group(const std::string& letter) {
        Engine::BuildScope scope(*engine);
        GameObject::Create("ABTestManager")->AddComponent<ABTestManager>()->testName = letter;
    }
    static Json Addons(std::initializer_list<const char*> types) {
        Json list = Json::array();
        for (const char* t : types) list.push_back({{"type", t}});
        return {{"_levelAddons", list}};
    }
    GameplayViewManager* Views() const { return gm->ViewManager.Get(); }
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
    Seconds(5);
    EXPECT_FLOAT_EQ(health->CurrentHP(), 50);
    ASSERT_TRUE(Mask()->interactable());
    Mask()->onClick.Invoke();
    EXPECT_TRUE(health->isStart);
    EXPECT_FALSE(Views()->tutorialBlocker->activeSelf());
    EXPECT_TRUE(gm->_inputManager->IsInputEnabled());
    Seconds(2.2);
    EXPECT_LT(health->CurrentHP(), 50);
}

TEST_F(LevelAddonsTest, TheNoticeNamesTheRuleOfTheGroupAndWaitsTwoSeconds) {
    struct Case {
        const char* group;
        const char* text;
    };
    const Case cases[] = {{"A", TutorialLevel4::ThreeChancesNotice}, {"C", TutorialLevel4::TwoChancesNotice},
                          {"D", TutorialLevel4::ThreeChancesNotice}, {"E", TutorialLevel4::TwoChancesNotice},
                          {"F", TutorialLevel4::TwoChancesNotice}};
    for (const Case& c : cases) {
        Group(c.group);
        main->SetLevelNumber(4);
        gm = GameplayContent::BuildMainMode(GameObject::Create("MainGameplay"));
        gm->GetLevelManager()->SetDebugLevelPrefab(Template("Grid", kSmallGrid, Addons({TutorialLevel4::TypeName})));
        Frames(2);
        Seconds(1.9);  // the intro's end shows the notice
        ASSERT_TRUE(Views()->tutorialBlocker->activeSelf()) << c.group;
        EXPECT_EQ(Views()->tutorialBlockerText->text(), c.text) << c.group;
        EXPECT_FALSE(Mask()->interactable()) << c.group;
        Seconds(3);
        EXPECT_TRUE(Mask()->interactable()) << c.group;
        DestroyImmediate(&gm->gameObject());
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
    ASSERT_NE(dynamic_cast<HideChancesLevelAddon*>(CurrentLevel()->LevelAddons().front()), nullptr);
}

TEST_F(LevelAddonsTest, WitnessTutorialCardTellsWhereToAsk) {
    struct Case {
        bool witnessOn;
        WitnessViewType type;
        std::string key;
    };
    const Case cases[] = {{true, WitnessViewType::UI, "UI/witness.tutorial_ui"},
                          {true, WitnessViewType::Card, "UI/witness.tutorial_card"},
                          {false, WitnessViewType::UI, "Levels/grid.s0_1"}};  // its own clue
    for (const Case& c : cases) {
        main->SetWitnessActive(c.witnessOn);
        main->SetWitnessViewType(c.type);
        Play(6, Template("Grid", kSmallGrid, Addons({WitnessCheckLevelAddon::TypeName})));
        SlotMono* card = Slot("S0-1");
        EXPECT_EQ(card->RawL10NString().Key, c.key) << c.key;
        if (c.witnessOn) {
            EXPECT_EQ(card->AnswerSlots().size(), CurrentLevel()->Slots().size());
        }
        DestroyImmediate(&gm->gameObject());
    }
}

} // namespace
