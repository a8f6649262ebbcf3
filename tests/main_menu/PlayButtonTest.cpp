// The menu's stand-in play button, in the menu the boot opens for a player
// past level 3: without energy it says why instead of doing nothing.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/energy/GameEnergyManager.h"
#include "game/BootScript.h"
#include "game/GameIniter.h"
#include "game/GameManager.h"
#include "game/GameScenes.h"
#include "liveops/LiveOpsSystem.h"
#include "main_menu/MainMenuManager.h"
#include "platform_sdk/AbTestClient.h"
#include "platform_sdk/AbTestClientConfig.h"
#include "platform_sdk/CloudStorage.h"
#include "services/ManagerLinks.h"
#include "services/PersonalData.h"
#include "services/PersonalDataManager.h"
#include "tests/platform_sdk/LayerFixture.h"
#include "ui_kit/TipPopup.h"

namespace {

using eng::GameObject;
using Vessant::PersonalDataManagement::PersonalData;
using Vessant::PersonalDataManagement::PersonalDataManager;
using eng::SceneManager;

// Boots the game on a level 6 record, uses up the energy and presses the play button; the answer
// is the game manager's tip popup and a log line, with no gameplay scene loaded. The services
// involved keep their state in statics, so SetUp brings them to a known start and TearDown resets
// them once the engine is gone. BootToMenu has to run first in a test, since it writes the record
// and creates the game manager that the rest relies on.
class PlayButtonTest : public layertest::LayerTest {
protected:
    void SetUp() override {
        LayerTest::SetUp();
        PersonalDataManager::Reset();
        ManagerLinks::Reset();
        Brelith::AbTestClientConfig::UseForTests(Brelith::AbTestClientConfig{.enabled = false});
        Brelith::AbTestClient::Reset();
        // Shortens the wait for a stored copy in the cloud, so a boot that gets no answer goes on
        // after about a second.
        Brelith::CloudStorage::loadTimeoutSeconds = 1;
        // Shutdown comes first so that Initialize does not start on top of what an earlier test
        // left behind.
        LiveOpsSystem::Shutdown();
        LiveOpsSystem::Initialize();
        MainMenuManager::IsFirstTime = true;
    }
    void TearDown() override {
        // The engine goes first, so that its scene objects are destroyed before the services they
        // use are reset.
        engine.reset();
        LiveOpsSystem::Shutdown();
        PersonalDataManager::Reset();
        ManagerLinks::Reset();
        Brelith::AbTestClientConfig::Reset();
        Brelith::AbTestClient::Reset();
        // The two names differ in the first letter only: the lower-case one is the setting, the
        // upper-case one the constant with its normal value.
        Brelith::CloudStorage::loadTimeoutSeconds = Brelith::CloudStorage::LoadTimeoutSeconds;
        LayerTest::TearDown();
    }
    // Steps the engine until the condition holds and gives false if the time runs out. The limit
    // is in real seconds and grows with the build's slowdown factor.
    bool Until(const std::function<bool()>& done, double realSeconds = 10) {
        return testsupport::StepUntil(*engine, done, realSeconds * CASETOWN_SLOWDOWN);
    }
    // A later run of a player on level 6: the boot opens the menu.
    GameManager* BootToMenu() {
        BootScript::SetIsShownDisclaimer(true);
        auto& record = PersonalDataManager::Instance().GetPersonalData<PersonalData>();
        record.LevelNumber = 6;
        // The level is saved before the boot scene loads, so that the boot finds a player on level
        // 6.
        PersonalDataManager::Instance().SavePersonalData<PersonalData>();
        GameScenes::Register({});
        SceneManager::LoadScene(GameScenes::BootSceneName);
        // The condition is asked from the first step on, when none of these objects need exist
        // yet, hence the null checks before each use.
        EXPECT_TRUE(Until([] {
            GameObject* initer = GameObject::Find("GameIniter");
            GameIniter* i = initer ? initer->GetComponent<GameIniter>() : nullptr;
            eng::Scene* menu = SceneManager::GetSceneByName("MainMenu");
            return menu && menu->isLoaded() && i && GameObject::Find("Canvas/Home/PlayButton");
        }));
        Seconds(2);
        return GameManager::Instance();
    }
};

TEST_F(PlayButtonTest, WithoutEnergyThePlayButtonSaysWhyAndTheMenuStays) {
    GameManager* game = BootToMenu();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(game->EnergyManager.Get(), nullptr);
    game->EnergyManager->UseEnergy(5);  // from full: the refill interval starts now
    TipPopup* tip = game->_tipPopup.Get();
    ASSERT_NE(tip, nullptr);
    ASSERT_FALSE(tip->IsShow());

    // Starts after the boot, so the line found below comes from the press.
    eng::LogCapture log;
    GameObject::Find("Canvas/Home/PlayButton")->GetComponent<eng::Button>()->onClick.Invoke();
    Seconds(1);
    EXPECT_TRUE(tip->IsShow());
    EXPECT_EQ(tip->_titleText->text(), "体力不足");
    EXPECT_EQ(tip->_descText->text(), "体力已用完，会随时间慢慢恢复，请稍后再来。");
    EXPECT_EQ(tip->_buttonText->text(), "知道了");
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "[MainMenuManager] no energy to play"));
    EXPECT_EQ(SceneManager::GetSceneByName("GameplayScene"), nullptr) << "nothing starts";

    // Its button closes it; a later press says it again.
    tip->_button->onClick.Invoke();
    Seconds(1);
    EXPECT_FALSE(tip->IsShow());
    // The energy has not come back in these few seconds, so the same popup must be able to open a
    // second time.
    GameObject::Find("Canvas/Home/PlayButton")->GetComponent<eng::Button>()->onClick.Invoke();
    Seconds(1);
    EXPECT_TRUE(tip->IsShow());
}

} // namespace
