#pragma once
// The menu as it ships, reached the way a player reaches it: the boot of a
// later run for a player past the first levels, then the "MainMenu" scene
// with its game manager ready. Taps go through the input path at the
// object's centre, as the automation driver's do.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiLocator.h"
#include "game/BootScript.h"
#include "game/GameIniter.h"
#include "game/GameManager.h"
#include "game/GameScenes.h"
#include "liveops/LiveOpsSystem.h"
#include "main_menu/MainMenuContentManager.h"
#include "main_menu/MainMenuManager.h"
#include "main_menu/MainMenuPopupManager.h"
#include "platform_sdk/AbTestClient.h"
#include "platform_sdk/AbTestClientConfig.h"
#include "platform_sdk/CloudStorage.h"
#include "services/ManagerLinks.h"
#include "services/PersonalData.h"
#include "services/PersonalDataManager.h"
#include "tests/platform_sdk/LayerFixture.h"

namespace menutest {

class MenuTest : public layertest::LayerTest {
protected:
    using PersonalData = Vessant::PersonalDataManagement::PersonalData;
    using PersonalDataManager = Vessant::PersonalDataManagement::PersonalDataManager;

    void SetUp() override {
        LayerTest::SetUp();
        PersonalDataManager::Reset();
        ManagerLinks::Reset();
        Brelith::AbTestClientConfig::UseForTests(Brelith::AbTestClientConfig{.enabled = false});
        Brelith::AbTestClient::Reset();
        Brelith::CloudStorage::loadTimeoutSeconds = 1;
        LiveOpsSystem::Shutdown();
        LiveOpsSystem::Initialize();
        MainMenuManager::IsFirstTime = true;
    }
    void TearDown() override {
        engine.reset();
        LiveOpsSystem::Shutdown();
        PersonalDataManager::Reset();
        ManagerLinks::Reset();
        MainMenuManager::SetUrlOpener(nullptr);
        Brelith::AbTestClientConfig::Reset();
        Brelith::AbTestClient::Reset();
        Brelith::CloudStorage::loadTimeoutSeconds = Brelith::CloudStorage::LoadTimeoutSeconds;
        LayerTest::TearDown();
    }
    bool Until(const std::function<bool()>& done, double realSeconds = 10) {
        return testsupport::StepUntil(*engine, done, realSeconds * CASETOWN_SLOWDOWN);
    }
    PersonalData& Record() { return PersonalDataManager::Instance().GetPersonalData<PersonalData>(); }

    // A later run of a player on `level`: the boot opens the menu, and the
    // menu has been revealed.
    GameManager* BootToMenu(int level = 6) {
        BootScript::SetIsShownDisclaimer(true);
        Record().LevelNumber = level;
        PersonalDataManager::Instance().SavePersonalData<PersonalData>();
        GameScenes::Register({});
        eng::SceneManager::LoadScene(GameScenes::BootSceneName);
        EXPECT_TRUE(Until([] {
            eng::GameObject* initer = eng::GameObject::Find("GameIniter");
            GameIniter* i = initer ? initer->GetComponent<GameIniter>() : nullptr;
            eng::Scene* menu = eng::SceneManager::GetSceneByName("MainMenu");
            return menu && menu->isLoaded() && i && i->IsInitialized();
        }));
        Seconds(2);
        return GameManager::Instance();
    }

    template <class T>
    T* Find(const std::string& path) const {
        eng::GameObject* go = eng::GameObject::Find(path, true);
        return go ? go->GetComponent<T>() : nullptr;
    }
    MainMenuManager* Manager() const { return Find<MainMenuManager>("MainMenuManager"); }
    MainMenuContentManager* Content() const { return Find<MainMenuContentManager>("MainMenuManager"); }
    MainMenuPopupManager* Popups() const { return Find<MainMenuPopupManager>("MainMenuManager"); }

    // A finger's tap at the object's centre, then `wait` seconds; fails the
    // test (and says why) when a player could not tap it.
    void Tap(const std::string& path, double wait = 1) {
        eng::UiElementReport report = eng::UiLocator::Tap(path);
        EXPECT_TRUE(report.tappable()) << path << ": " << report.problem;
        Frames(3);
        Seconds(wait);
    }
    bool Visible(const std::string& path) const {
        eng::GameObject* go = eng::GameObject::Find(path);
        return go && eng::UiLocator::Inspect(*go).visible;
    }
};

} // namespace menutest
