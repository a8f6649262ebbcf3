// The start of the game, headless on virtual time: the boot scene's routine,
// the game manager's start and the scene initialisers, against the porting
// layer on a loopback server and the shipped game data.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "core/BaseRemoteConfigManager.h"
#include "core/QORL10NManager.h"
#include "core/SystemLanguage.h"
#include "core/VaviInventoryItem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Haptics.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/StateBoard.h"
#include "engine/core/Time.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Button.h"
#include "features/daily_challenge/GameDailyChallengeManager.h"
#include "features/energy/GameEnergyManager.h"
#include "features/piggy_bank/GamePiggyBankManager.h"
#include "features/platform_rewards/PlatformFeaturesScreen.h"
#include "features/spin/GameSpinManager.h"
#include "features/story/GameStoryManager.h"
#include "features/streak/GamePerfectStreakManager.h"
#include "game/BalancyManager.h"
#include "game/BootScript.h"
#include "game/GameIniter.h"
#include "game/GameManager.h"
#include "game/GameManagerTemplate.h"
#include "game/GameScenes.h"
#include "game/GameplayGameInitHandler.h"
#include "gameplay/GameplayModeGroups.h"
#include "level/GameMainLevelManager.h"
#include "level/MainLevelLinks.h"
#include "liveops/BalancyService.h"
#include "liveops/BalancySpriteConfigs.h"
#include "liveops/LiveOpsSystem.h"
#include "liveops/RewardInfo.h"
#include "main_menu/MainMenuManager.h"
#include "platform_sdk/AbTestClient.h"
#include "platform_sdk/AbTestClientConfig.h"
#include "platform_sdk/CloudStorage.h"
#include "platform_sdk/DebugCanvas.h"
#include "platform_sdk/IAA.h"
#include "platform_sdk/IAAImpl.h"
#include "platform_sdk/Impl/AbstractImplementation.h"
#if CASETOWN_DEBUG_TOOLS
#include "platform_sdk/debug/AdDebugDisplays.h"
#endif
#include "sdk/adnetwork/AdNetwork.h"
#include "services/GameInventoryManager.h"
#include "services/GameItemView.h"
#include "services/IntAdManager.h"
#include "services/ManagerLinks.h"
#include "services/PersonalData.h"
#include "services/PersonalDataManager.h"
#include "services/RVAdManager.h"
#include "tests/platform_sdk/LayerFixture.h"
#include "tests/services/RecordsFixture.h"
#include "town/GameTownManager.h"
#include "ui_kit/FullLoadingView.h"
#include "ui_kit/PurchaseSuccessPopup.h"
#include "ui_kit/TipPopup.h"

namespace {

using Vessant::PersonalDataManagement::PersonalData;
using Vessant::PersonalDataManagement::PersonalDataManager;
using eng::GameObject;
using eng::SceneManager;

// The standard template with the live-operations wrapper taken out: the
// bridge never reports initialised, so the game manager never gets ready.
void BuildNeverReady(GameObject& root) {
    GameManagerTemplate::Prefab().build(root);
    // Destroyed at once rather than at the end of a frame, so the wrapper is already gone when the
    // builder returns and the rest of the template starts without it.
    eng::DestroyImmediate(root.GetComponent<BalancyManager>());
}
eng::Prefab NeverReadyPrefab() { return {"GameManager", &BuildNeverReady}; }

// What a mode's group builder leaves behind, to see which group was revealed.
class GroupProbe : public eng::Component {
public:
    // Shared by the probes of every group and outliving each test, so SetUp clears it. The builder
    // below names each probe object "Probe", so the list tells how many groups woke. Which group
    // it was has to be read from the probe's path, such as GameplayModes/HotCase/Probe.
    static inline std::vector<std::string> woken;
    void Awake() override { woken.push_back(gameObject().name()); }
};
// The probe sits on a child of the group, so its Awake runs when the group itself comes to life,
// and the child can be looked up by path under the mode's name.
void BuildProbeGroup(GameObject& group) { GameObject::Create("Probe", &group)->AddComponent<GroupProbe>(); }

// Fixture that gives each test the process-wide state of a fresh start. Several tests play more
// than one start and call TearDown and SetUp in the middle of their body. Those calls must stay
// paired and end on SetUp, because the framework runs TearDown once more after the test.
class BootTest : public layertest::LayerTest {
protected:
    void SetUp() override {
        LayerTest::SetUp();
        PersonalDataManager::Reset();
        ManagerLinks::Reset();
        // The A/B client is off unless a test asks for it, so the boot has no client to wait for.
        // A test that wants it must put its own configuration in after SetUp and before Boot.
        Brelith::AbTestClientConfig::UseForTests(Brelith::AbTestClientConfig{.enabled = false});
        Brelith::AbTestClient::Reset();
        Brelith::CloudStorage::loadTimeoutSeconds = 1;
        // Shut down before being initialised, so services left by an earlier start are dropped and
        // the bridge begins unstarted.
        LiveOpsSystem::Shutdown();
        LiveOpsSystem::Initialize();
        // A start that goes straight to gameplay turns this false, and the flag is static. Without
        // the reset, a later case that opens the menu would inherit the false.
        MainMenuManager::IsFirstTime = true;
        GroupProbe::woken.clear();
        // Probe builders take the place of the modes' real content, so revealing a group costs one
        // object and leaves a countable trace. TearDown registers null for the same modes to take
        // them out again.
        for (GameplayMode mode : GameplayModeGroups::Modes()) GameplayModeGroups::Register(mode, &BuildProbeGroup);
    }
    void TearDown() override {
        for (GameplayMode mode : GameplayModeGroups::Modes()) GameplayModeGroups::Register(mode, nullptr);
        // The engine goes first, and the scenes and components it runs with it, so none of them is
        // still being stepped when the live-operations system, the records and the links are reset
        // below.
        engine.reset();
        LiveOpsSystem::Shutdown();
        PersonalDataManager::Reset();
        ManagerLinks::Reset();
        Brelith::AbTestClientConfig::Reset();
        Brelith::AbTestClient::Reset();
        Brelith::CloudStorage::loadTimeoutSeconds = Brelith::CloudStorage::LoadTimeoutSeconds;
        Brelith::CloudStorage::saveTimeoutSeconds = Brelith::CloudStorage::SaveTimeoutSeconds;
        LayerTest::TearDown();
    }

    // A start of the game on the device whose data folder is `dir`: a new
    // engine on it and every process-wide piece as a new process has it.
    void StartOn(const std::filesystem::path& dir) {
        // The whole fixture is rebuilt, so memory holds nothing from the run before and what
        // survives is what lies in the folder. Calling this twice with the same folder therefore
        // plays two runs on one device.
        TearDown();
        SetUp();
        // Replaces the store SetUp left on the engine. The previous engine held the folder open
        // and was dropped in TearDown, so the folder can be opened for writing again. The check
        // below guards that, since a store that could not write would lose what the next start has
        // to read. A failed assertion here leaves this helper, not the calling test.
        engine->SetPrefs(std::make_unique<eng::PrefsStore>(dir));
        ASSERT_EQ(engine->GetPrefs().GetMode(), eng::PrefsStore::Mode::ReadWrite);
    }

    void Boot(eng::Prefab gameManager = {}) {
        // The scenes must be registered before the boot scene is loaded by name. With the default
        // empty prefab the boot still ends up with a full game manager. A test passes its own
        // prefab to change what gets built.
        GameScenes::Register(std::move(gameManager));
        SceneManager::LoadScene(GameScenes::BootSceneName);
    }
    static void SetStoredLevel(int level) {
        // The level is changed in the live record through a reference and then saved, so memory
        // and storage agree. Call it after SetUp, which resets the manager, and before Boot when
        // the level is to choose the first scene.
        auto& record = PersonalDataManager::Instance().GetPersonalData<PersonalData>();
        record.LevelNumber = level;
        PersonalDataManager::Instance().SavePersonalData<PersonalData>();
    }
    static std::string BootStep() {
        eng::Json all = eng::StateBoard::All();
        // Empty both before the boot scene has posted its entry and after the scene has gone, so
        // an empty answer alone does not say which of the two it is.
        return all.contains("Boot") ? all["Boot"]["name"].get<std::string>() : "";
    }
    // Steps until `done` (wall-clock bound: the layer's loopback answers come in real time).
    bool Until(const std::function<bool()>& done, double realSeconds = 10) {
        // The engine's clock is virtual while this limit is real time, so the condition may take
        // many game seconds and still be met at once. The limit is stretched by the slowdown
        // factor, and running out of it makes the result false, which callers assert on.
        return testsupport::StepUntil(*engine, done, realSeconds * CASETOWN_SLOWDOWN);
    }
    static bool SceneLoaded(const char* name) {
        eng::Scene* s = SceneManager::GetSceneByName(name);
        return s && s->isLoaded();
    }
    static GameIniter* Initer() {
        GameObject* go = GameObject::Find("GameIniter");
        // Null until the gameplay scene has built the object, which is why conditions test the
        // pointer before asking for its state.
        return go ? go->GetComponent<GameIniter>() : nullptr;
    }
};

TEST_F(BootTest, FirstRunShowsTheDisclaimerAndHandsOverOnlyAfterOk) {
    // The shown flag is not set here, unlike in most of the other boots, and that is what brings
    // the disclaimer up.
    Boot();
    ASSERT_TRUE(Until([] { return BootStep() == "Disclaimer"; }));
    EXPECT_TRUE(BootScript::IsShownDisclaimer()) << "marked shown as soon as it is shown";
    GameObject* disclaimer = GameObject::Find("BootCanvas/Disclaimer");
    ASSERT_NE(disclaimer, nullptr);
    // Five virtual seconds outlast the roughly four the boot grants a game manager that is not
    // ready, so that wait alone cannot explain the boot scene still being there.
    Seconds(5);
    EXPECT_FALSE(SceneLoaded("GameplayScene")) << "no hand-over while the disclaimer waits";
    EXPECT_TRUE(SceneLoaded(GameScenes::BootSceneName));

    // The click handler is invoked directly, without pointer input or hit testing, so this covers
    // what the button does and not whether it can be reached.
    GameObject::Find("BootCanvas/Disclaimer/Panel/OkButton")->GetComponent<eng::Button>()->onClick.Invoke();
    EXPECT_FALSE(disclaimer->activeSelf());
    Seconds(0.2);
    EXPECT_FALSE(SceneLoaded("GameplayScene")) << "the closing animation plays first";
    ASSERT_TRUE(Until([] { return SceneLoaded("GameplayScene"); }));
    EXPECT_FALSE(SceneLoaded(GameScenes::BootSceneName));
    ASSERT_TRUE(Until([] { return Initer() && Initer()->IsInitialized(); }));
    EXPECT_EQ(GroupProbe::woken, std::vector<std::string>{"Probe"});
}

TEST_F(BootTest, LaterRunsNeverShowTheDisclaimer) {
    BootScript::SetIsShownDisclaimer(true);
    Boot();
    std::vector<std::string> steps;
    ASSERT_TRUE(Until([&] {
        // The condition doubles as a recorder: it runs as the engine steps and notes a step when
        // it differs from the last one noted. WaitReady seen twice and then HandOver gives two
        // entries. The empty name is skipped, so the list holds real steps.
        if (std::string step = BootStep(); !step.empty() && (steps.empty() || steps.back() != step))
            steps.push_back(step);
        return SceneLoaded("GameplayScene");
    }));
    EXPECT_EQ(std::find(steps.begin(), steps.end(), "Disclaimer"), steps.end());
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back(), "HandOver");
    GameObject* disclaimer = GameObject::Find("BootCanvas/Disclaimer", true);
    EXPECT_EQ(disclaimer, nullptr) << "the boot scene is gone";
    EXPECT_EQ(BootStep(), "") << "and its entry on the state board with it";
}

// The host stand-ins answer in play: the debug canvas made with the first
// scene stays through the hand-over, the features screen takes the host's
// entry events, the debugging host's share succeeds and, in debug builds, a
// fake video has its display with buttons.
TEST_F(BootTest, TheScenesCarryTheHostsStandInsSoTheyAnswerInPlay) {
    BootScript::SetIsShownDisclaimer(true);
    Boot();
    ASSERT_NE(Brelith::DebugCanvas::Instance(), nullptr);
    // Held through a reference that reads null once its object is destroyed. If the hand-over
    // destroyed the canvas and made another, the comparison below would set null against the new
    // instance and fail, even if the new one took the old address.
    eng::Ref<Brelith::DebugCanvas> first(Brelith::DebugCanvas::Instance());
    ASSERT_TRUE(Until([] { return SceneLoaded("GameplayScene") && Initer() && Initer()->IsInitialized(); }));
    EXPECT_EQ(Brelith::DebugCanvas::Instance(), first.Get());
    // The features screen, made with the first scene, answers the host's entry events.
    PlatformFeaturesScreen* features = PlatformFeaturesScreen::Instance();
    ASSERT_NE(features, nullptr);
    // Raised on the implementation's own event, the way the host would report it, so the screen's
    // subscription is exercised along with its state.
    Brelith::BR::Implementation()->onEnterFromSidebar.Invoke();
    EXPECT_TRUE(features->Entered(PlatformFeaturesType::SideBar));
    EXPECT_EQ(features->CurrentType(), PlatformFeaturesType::SideBar);
    int shared = 0;
    auto* owner = GameObject::Create("ShareOwner");
    Brelith::BR::Share("", "", "", "", Brelith::BR::Callback(owner, [&] { ++shared; }), {});
    // No frame is stepped in between, so the callback must have run before Share returned.
    EXPECT_EQ(shared, 1);
#if CASETOWN_DEBUG_TOOLS
    Brelith::IAA::EnableDebugging();
    std::vector<bool> closes;
    Brelith::IAA::ShowRewardedVideoAd(Brelith::IAA::CloseCallback(owner, [&](bool v) { closes.push_back(v); }), "test");
    ASSERT_NE(Brelith::IAA::FakeRewardedVideoAd(), nullptr);
    auto* display = Brelith::IAA::FakeRewardedVideoAd()->Display();
    ASSERT_NE(display, nullptr);
    EXPECT_TRUE(display->gameObject().activeInHierarchy());
    // Stands for a video watched to its end. The close callback runs within this call and receives
    // true, which is what the list checks next.
    display->Complete();
    EXPECT_EQ(closes, std::vector<bool>{true});
    Brelith::IAA::DisableDebugging();
#endif
}

TEST_F(BootTest, TheLevelNumberPicksTheFirstScene) {
    struct Case {
        int level;
        const char* scene;
        bool firstTimeAfter;
    };
    // Levels 3 and 4 are the two sides of the boundary: up to 3 the player goes straight into
    // gameplay, from 4 on to the menu. Direct gameplay also clears the first-time flag, while the
    // menu route leaves it true.
    for (const Case& c : {Case{1, "GameplayScene", false}, Case{3, "GameplayScene", false},
                          Case{4, "MainMenu", true}, Case{12, "MainMenu", true}}) {
        SCOPED_TRACE(c.level);
        // Each level needs a start of its own, since the stored level, the scenes and the
        // first-time flag carry over otherwise. The disclaimer flag and the level are set after
        // this, because the reset would wipe them.
        TearDown();
        SetUp();
        BootScript::SetIsShownDisclaimer(true);
        SetStoredLevel(c.level);
        Boot();
        ASSERT_TRUE(Until([&] { return SceneLoaded(c.scene); }));
        EXPECT_EQ(MainMenuManager::IsFirstTime, c.firstTimeAfter);
        ASSERT_NE(GameManager::Instance(), nullptr);
        EXPECT_EQ(GameManager::Instance()->MainLevelManager->LevelNumber(), c.level);
    }
}

TEST_F(BootTest, AGameManagerThatNeverGetsReadyHoldsTheBootAboutFourSecondsAndTheSceneItsOwnLimit) {
    BootScript::SetIsShownDisclaimer(true);
    Boot(NeverReadyPrefab());
    ASSERT_TRUE(Until([] { return BootStep() == "WaitReady"; }));
    // Measured from the moment the step is first seen, so the time spent in earlier steps does not
    // count towards the four seconds.
    double waitStart = eng::Time::time();
    ASSERT_TRUE(Until([] { return BootStep() == "HandOver"; }));
    EXPECT_NEAR(eng::Time::time() - waitStart, 4.0, 0.1);
    EXPECT_FALSE(GameManager::Instance()->IsReady());

    ASSERT_TRUE(Until([] { return SceneLoaded("GameplayScene") && Initer(); }));
    double sceneStart = eng::Time::time();
    ASSERT_TRUE(Until([] { return Initer()->IsInitialized(); }));
    // After a boot the scene polls the manager for a shorter time than when it is opened directly:
    // 15 polls, one each 0.1 s, make 1.5 s. The clock starts when the initialiser is first seen,
    // hence the small tolerance.
    EXPECT_NEAR(eng::Time::time() - sceneStart, 1.5, 0.05);
    EXPECT_EQ(Initer()->Polls(), 15);
    EXPECT_EQ(GroupProbe::woken.size(), 1u) << "the scene starts, ready or not";
}

TEST_F(BootTest, ASceneOpenedDirectlyBuildsTheGameManagerAndWaitsUpToSixSeconds) {
    // Boot is left out on purpose: the scene is loaded directly, and the game manager comes from
    // the registered prefab.
    GameScenes::Register(NeverReadyPrefab());
    SceneManager::LoadScene("GameplayScene");
    Frames(1);
    ASSERT_NE(GameManager::Instance(), nullptr);
    ASSERT_NE(Initer(), nullptr);
    // The two waits bracket the limit: at 5.9 s the initialiser is still waiting, at 6.1 s it has
    // given up. That is 60 polls of 0.1 s, against 15 when the boot scene has already waited.
    Seconds(5.9);
    EXPECT_FALSE(Initer()->IsInitialized());
    EXPECT_TRUE(GroupProbe::woken.empty()) << "the groups sleep until the initialiser reveals them";
    Seconds(0.2);
    EXPECT_TRUE(Initer()->IsInitialized());
    EXPECT_EQ(Initer()->Polls(), 60);
    EXPECT_EQ(GameManager::Instance()->GameplayMode(), GameplayMode::Main) << "an undefined mode becomes Main";
}

TEST_F(BootTest, AReadyGameManagerLetsTheSceneInitialiseInItsStartFrame) {
    GameScenes::Register();
    eng::Instantiate(GameManagerTemplate::Prefab());
    ASSERT_TRUE(Until([] { return GameManager::Instance()->IsReady(); }));
    // The mode is chosen before the scene loads, because the initialiser reveals the group of
    // whatever mode the manager holds at that moment.
    GameManager::Instance()->SwitchGameplayToHotCase("case-1");
    SceneManager::LoadScene("GameplayScene");
    Frames(1);
    EXPECT_TRUE(Initer()->IsInitialized());
    // Zero polls show that readiness is tested before the first wait, so a ready manager costs the
    // scene no delay.
    EXPECT_EQ(Initer()->Polls(), 0);
    // The probe is looked at one frame after the initialisation, when the revealed group has had
    // its chance to wake.
    Frames(1);
    ASSERT_EQ(GroupProbe::woken.size(), 1u);
    EXPECT_TRUE(GameObject::Find("GameplayModes/HotCase/Probe") != nullptr);
    EXPECT_EQ(GameObject::Find("GameplayModes/Main/Probe"), nullptr);
    // The scene found the manager made above and built no second one.
    EXPECT_EQ(eng::FindObjectsOfType<GameManager>(true).size(), 1u);
}

TEST_F(BootTest, TheGameManagerWiresItsManagersInOrderAndASecondStaysInert) {
    GameObject* go = eng::Instantiate(GameManagerTemplate::Prefab());
    GameManager* game = go->GetComponent<GameManager>();
    Frames(1);
    // The order is part of the contract: this compares the whole sequence, so a step added,
    // dropped or moved in the manager's start has to be changed here too.
    EXPECT_EQ(game->StartSteps(),
              (std::vector<std::string>{"FrameRate", "SoundAndHaptics", "Inventory", "MainLevel", "DailyChallenge",
                                        "Energy", "RewardedVideo", "PerfectStreak", "Balancy", "BalancyEvents",
                                        "Localisation", "NoAdsAndShop", "InventoryService", "PurchaseService",
                                        "RewardService", "RemoteConfig", "StoreReview", "SharedPopups", "TavixCore"}));
    // The raw pointer would dangle once the duplicate destroys itself. The reference turns null
    // instead, and that is how the check below can see it gone.
    eng::Ref<GameObject> second(eng::Instantiate(GameManagerTemplate::Prefab()));
    Frames(1);
    EXPECT_EQ(GameManager::Instance(), game);
    EXPECT_EQ(second.Get(), nullptr) << "the duplicate goes, with the managers of its template";
    // The link holds an interface pointer, and a class with several bases may keep that base at
    // another address. The manager is therefore cast to the same interface before the two are
    // compared.
    EXPECT_EQ(MainLevelLinks::PiggyBank(), static_cast<IPiggyBankReward*>(game->PiggyBankManager()))
        << "the duplicate's piggy bank never took the link over";
    EXPECT_EQ(MainLevelLinks::DailyChallenge(), static_cast<IDailyChallengeLevels*>(game->DailyChallengeManager.Get()));
    ASSERT_TRUE(Until([&] { return game->IsReady(); }));
    EXPECT_TRUE(ManagerLinks::GetNoAdsService() != nullptr);
    EXPECT_EQ(ManagerLinks::GetGameManager(), static_cast<ManagerLinks::GameManager*>(game));
}

// The shop's no-ads time and the missions' ad-free time as the gates read them.
class FakeNoAds : public eng::Object, public ManagerLinks::NoAdsService {
public:
    // Flipped by the test for each case. The time left stays zero throughout, so a refusal for
    // no-ads has to come from this flag.
    bool active = false;
    bool IsInitialized() const override { return true; }
    bool IsNoAdsActive() const override { return active; }
    eng::Multicast<bool>& OnNoAdsStatusChanged() override { return changed; }
    TimeSpan GetNoAdsTimeLeft() const override { return TimeSpan(); }
    eng::Multicast<bool> changed;
};
class FakeAdFree : public eng::Object, public ManagerLinks::RemoveIntAdManager {
public:
    // Answers IsCooldown, which for this manager means that the ad-free time is still running, not
    // that an advertisement is being held back.
    bool running = false;
    void OnRewardedAdSuccess() override {}
    bool IsCooldown() const override { return running; }
};

TEST_F(BootTest, InterstitialGates) {
    struct Case {
        bool noAds, cooldown, adFree, check;
        bool shown;
    };
    // Read the rows as two rules. Bought no-ads refuses whatever the check flag says, as the
    // second and third rows show. The cooldown and the ad-free time refuse when check is true and
    // are passed over when it is false, so the last row has both running and still shows.
    const Case cases[] = {
        {false, false, false, true, true},   {true, false, false, true, false}, {true, false, false, false, false},
        {false, true, false, true, false},   {false, true, false, false, true}, {false, false, true, true, false},
        {false, false, true, false, true},   {false, true, true, false, true},
    };
    GameObject* go = eng::Instantiate(GameManagerTemplate::Prefab());
    GameManager* game = go->GetComponent<GameManager>();
    Frames(1);
    FakeNoAds noAds;
    FakeAdFree adFree;
    // The fakes go in after the frame that runs the manager's start steps, so what the start
    // linked cannot replace them.
    ManagerLinks::SetNoAdsService(&noAds);
    ManagerLinks::SetRemoveIntAdManager(&adFree);
    IntAdManager* interstitial = game->IntAdManagerRef.Get();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.noAds << c.cooldown << c.adFree << c.check);
        noAds.active = c.noAds;
        adFree.running = c.adFree;
        if (c.cooldown) {
            interstitial->ResetCooldown();
            // One second off a full cooldown makes the outcomes tell apart. With an interval of 45
            // the tick reads 44 beforehand: a refusal must leave it at 44, while a showing must
            // put it back to 45.
            Seconds(1);
        } else {
            // One second more than the interval, so the cooldown has surely run out whatever the
            // previous case left on it.
            Seconds(interstitial->CooldownInterval() + 1);
        }
        float before = interstitial->CooldownTick();
        int closed = 0;
        bool shown = game->TryShowInterstitial("win_result", c.check, {go, [&] { ++closed; }});
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(closed, c.shown ? 1 : 0) << "the close action runs at once when shown, never when refused";
        if (c.shown)
            EXPECT_NEAR(interstitial->CooldownTick(), interstitial->CooldownInterval(), 0.01f) << "the cooldown restarts";
        else
            EXPECT_EQ(interstitial->CooldownTick(), before);
    }
}

TEST_F(BootTest, DeletingAllProgressLeavesNothingToComeBack) {
    // The storage service's copy: what each upload sends.
    std::mutex mutex;
    std::vector<std::string> uploads;
    // The layer has to be started first, because the path handled below contains the open id it
    // supplies.
    ASSERT_TRUE(Start());
    server.Handle("/storage/newstorage/" + std::string(layertest::kAppId) + "/" + Brelith::BR::OpenId() + "/CloudSaveData",
                  [&](const testsupport::LoopbackRequest& req) {
                      // The server's handler and the test both touch the list, so each takes the
                      // lock before reading or changing it.
                      std::lock_guard lock(mutex);
                      if (req.method == "POST") uploads.push_back(req.body);
                      // Loads get the same answer as uploads, a success with empty data, so the
                      // cloud never offers progress that could be mixed up with the local one.
                      return testsupport::LoopbackReply{.body = R"({"errCode":0,"errMsg":"","data":""})"};
                  });
    auto uploadCount = [&] {
        std::lock_guard lock(mutex);
        return uploads.size();
    };
    GameObject* go = eng::Instantiate(GameManagerTemplate::Prefab());
    GameManager* game = go->GetComponent<GameManager>();
    Frames(1);
    game->MainLevelManager->SetLevelNumber(9);
    ASSERT_EQ(PersonalDataManager::Instance().GetPersonalData<PersonalData>().LevelNumber, 9);

    // One call has four effects checked here: a quit is requested, the record in memory returns to
    // level 1, the stored key disappears and an empty upload is sent. The upload is the one that
    // needs waiting for, as it travels through the loopback server.
    game->DeleteAllPlayerProgress();
    EXPECT_TRUE(engine->QuitRequested());
    EXPECT_EQ(PersonalDataManager::Instance().GetPersonalData<PersonalData>().LevelNumber, 1)
        << "the record in memory is reset, so no later save writes the old progress";
    EXPECT_FALSE(eng::Prefs::HasKey("PersonalData"));
    ASSERT_TRUE(Until([&] { return uploadCount() >= 1; }));
    {
        // The block ends the lock before uploadCount is called further down. That helper locks the
        // same non-recursive mutex, so holding it longer would deadlock.
        std::lock_guard lock(mutex);
        EXPECT_EQ(uploads.back(), "") << "the cloud copy is cleared too";
    }
    // The quit is a moment at which a save could go out. The count must stay at the single
    // clearing upload, otherwise old or default progress would be written over the cleared copy.
    engine->SendApplicationQuit();
    Frames(2);
    EXPECT_EQ(uploadCount(), 1u) << "the quit uploads nothing after the clearing";
}

// In play, uploads follow the save interval ("SaveInterval", 1200 s of game
// time): a save before it uploads nothing; the first save after it uploads
// the set 2 s later, and the next upload waits a whole interval again.
TEST_F(BootTest, InPlayTheFirstSavePastTheSaveIntervalUploadsTwoSecondsLater) {
    recordstest::FakeCloud cloud;
    server.HandleAll([&cloud](const testsupport::LoopbackRequest& req) {
        if (req.path.ends_with("/CloudSaveData")) return cloud.Serve(req);
        return testsupport::LoopbackReply{.status = 404};
    });
    BootScript::SetIsShownDisclaimer(true);
    Boot();
    ASSERT_TRUE(Until([] { return BootStep() == "HandOver"; }));
    // The boot's entry leaves the board with its scene.
    ASSERT_TRUE(Until([] { return SceneLoaded("GameplayScene"); }));
    ASSERT_EQ(PersonalDataManager::Instance().CloudCheckState(), PersonalDataManager::CloudCheck::Succeeded);
    auto uploadedLevel = [&] {
        // The upload is JSON whose values are themselves JSON texts, so the core record has to be
        // parsed a second time. The result is -1 when there is no upload yet or it cannot be read,
        // a value no real level has.
        auto set = eng::ParseJson(cloud.Stored(), "upload");
        if (!set || !set->contains(recordstest::kCoreCloudKey)) return -1;
        auto core = eng::ParseJson((*set)[recordstest::kCoreCloudKey].get<std::string>(), "core");
        return core ? (*core)["LevelNumber"].get<int>() : -1;
    };
    // Seconds of game time until `at`, with a save at each of `saves`.
    auto playUntil = [&](double at) { Seconds(std::max(0.0, at - eng::Time::time())); };

    // The argument is an absolute game time, not a duration: the helper steps the difference from
    // now, and steps nothing if that time has passed. The save at 600 s lies inside the first
    // interval and must not cause an upload, not even when the interval ends at 1200 s.
    playUntil(600);
    SetStoredLevel(2);
    playUntil(1195);
    EXPECT_EQ(cloud.UploadCount(), 0u) << "no save past the interval yet";
    playUntil(1201);
    // This save at 1201 s is the first past the interval, so its upload is due at 1203 s. The
    // checks at 1202.9 and 1203.1 stand on either side of that moment.
    SetStoredLevel(3);
    playUntil(1202.9);
    EXPECT_EQ(cloud.UploadCount(), 0u) << "the upload waits 2 s after the save";
    playUntil(1203.1);
    ASSERT_TRUE(Until([&] { return cloud.UploadCount() == 1; }, 3));
    // The upload must be finished before the next save. Otherwise a missing second upload could be
    // put down to the first still being under way and not to the new interval.
    ASSERT_TRUE(Until([&] { return !PersonalDataManager::Instance().UploadInFlight(); }, 3));
    EXPECT_EQ(uploadedLevel(), 3);
    SetStoredLevel(4);
    // The next interval began with the upload at about 1203 s and runs to about 2403 s, so at 1300
    // s the save of level 4 must still be waiting.
    playUntil(1300);
    EXPECT_EQ(cloud.UploadCount(), 1u) << "one armed upload per interval";
}

// Deleted progress stays deleted, whatever the storage service makes of the
// clear: a mark stored with the deletion has the next start clear the cloud
// copy before any of it may be taken, until the service confirms.
TEST_F(BootTest, DeletedProgressStaysDeletedWhateverTheServiceAnswersToTheClear) {
    using recordstest::FakeCloud;
    struct Case {
        const char* name;
        FakeCloud::Mode clear;  // how the service answers a clear until it recovers
    };
    const std::vector<Case> cases = {
        {"the clear gets 500", FakeCloud::Mode::ServerError},
        {"the clear gets no answer", FakeCloud::Mode::Hang},
        {"the clear succeeds", FakeCloud::Mode::Ok},
    };
    // The process id keeps test processes running side by side from sharing, and then deleting,
    // one another's folders.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("casetown-delete-" + std::to_string(::getpid()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case's index names its folder. It comes from pointer arithmetic, which holds because
        // the loop binds c by reference to an element of a contiguous vector. A copy in the loop
        // would break it.
        const std::filesystem::path dir = root / std::to_string(&c - cases.data());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        FakeCloud cloud;
        // The progress of level 9, uploaded by this device in an earlier run.
        cloud.SetStored(recordstest::CloudSet({{recordstest::kCoreCloudKey, recordstest::CoreText(9, 30)}}));
        server.HandleAll([&cloud](const testsupport::LoopbackRequest& req) {
            if (req.path.ends_with("/CloudSaveData")) return cloud.Serve(req);
            return testsupport::LoopbackReply{.status = 404};
        });
        auto bootToHandOver = [&](bool quick) {
            BootScript::SetIsShownDisclaimer(true);
            Boot();
            // Set right after the scene is loaded and before the engine is stepped, so the shorter
            // limit applies to the whole wait. It is meant for the start at which the service may
            // still be failing or silent.
            if (quick) GameObject::Find("BootScript")->GetComponent<BootScript>()->_cloudCheckWaitLimit = 1;
            return Until([] { return BootStep() == "HandOver"; });
        };
        auto level = [] { return PersonalDataManager::Instance().GetPersonalData<PersonalData>().LevelNumber; };

        // A fresh install takes the cloud copy; the player then deletes it all.
        StartOn(dir);
        ASSERT_TRUE(bootToHandOver(false));
        ASSERT_EQ(level(), 9);
        // The upload count is taken as a base two lines below, so an upload still under way from
        // this first start has to end before it.
        ASSERT_TRUE(Until([] { return !PersonalDataManager::Instance().UploadInFlight(); }));
        // The service begins to misbehave here and not earlier, because the first start must work
        // normally to bring level 9 onto the device.
        cloud.SetSaveMode(c.clear);
        const size_t before = cloud.UploadCount();
        GameManager::Instance()->DeleteAllPlayerProgress();
        EXPECT_TRUE(engine->QuitRequested());
        const auto quitStart = std::chrono::steady_clock::now();
        engine->SendApplicationQuit();  // what the program does once the frame ends
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - quitStart).count(),
                  engine->exitWaitSeconds + 1.0 * CASETOWN_SLOWDOWN)
            << "the quit waits a few seconds at most";
        // The base plus one holds for the failing modes as well: it counts that the clear was
        // sent, not that it was accepted. Acceptance shows in the stored copy, which is empty in
        // the confirmed case alone.
        ASSERT_EQ(cloud.UploadCount(), before + 1) << "the clear was sent before the process ended";
        EXPECT_EQ(cloud.Uploads().back(), "");
        const bool confirmed = c.clear == FakeCloud::Mode::Ok;
        EXPECT_EQ(cloud.Stored().empty(), confirmed);

        // The next start, with the service as it was: level 1, nothing taken.
        Brelith::CloudStorage::saveTimeoutSeconds = 1;
        // Capturing begins before the restart, so a line about taking the cloud data would be
        // counted wherever in the boot it appeared.
        eng::LogCapture log;
        StartOn(dir);
        ASSERT_TRUE(bootToHandOver(true));
        EXPECT_EQ(level(), 1);
        EXPECT_EQ(log.Count("use cloud Data"), 0);
        EXPECT_EQ(cloud.UploadCount(), before + (confirmed ? 1 : 2))
            << "an unconfirmed clear is sent again before the cloud copy is looked at";
        EXPECT_EQ(cloud.Uploads().back(), "");

        // The service recovers: the clear still owed lands, and none is owed after it.
        cloud.SetSaveMode(FakeCloud::Mode::Ok);
        StartOn(dir);
        ASSERT_TRUE(bootToHandOver(false));
        EXPECT_EQ(level(), 1);
        // Counting from the base, an unconfirmed clear is sent three times: at the deletion, at
        // the start with the failing service and at the start after it recovered. A confirmed one
        // is sent once, and neither later start adds to it.
        EXPECT_EQ(cloud.UploadCount(), before + (confirmed ? 1 : 3));
        EXPECT_EQ(cloud.Stored(), "");
        // One more start on the same folder shows that the confirmation removed the stored mark.
        // If the mark stayed, the clear would go out again and the count would rise.
        StartOn(dir);
        ASSERT_TRUE(bootToHandOver(false));
        EXPECT_EQ(level(), 1);
        EXPECT_EQ(cloud.UploadCount(), before + (confirmed ? 1 : 3)) << "no clear is owed any more";

        TearDown();  // the data folder closes with the engine
        SetUp();
        // The handler refers to this pass's own cloud object, which dies at the end of the loop
        // body. It is taken off the server first, so no request can reach a dead object.
        server.HandleAll(nullptr);
        std::filesystem::remove_all(dir);
    }
    std::filesystem::remove_all(root);
}

} // namespace

namespace {

// A porting layer whose start never ends (its configuration download hangs)
// or a cloud check that never answers holds the boot for its own limit only.
TEST_F(BootTest, OutsideServicesThatNeverAnswerHoldTheBootOnlyForTheirLimits) {
    struct Case {
        const char* name;
        bool hangConfig, hangCloud;
    };
    // The server outlives the cases, so the one whose handler covers fewer paths goes first.
    for (const Case& c : {Case{"cloud check", false, true}, Case{"porting layer", true, false}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Far beyond the few real seconds the test allows, so the storage client's own timeout
        // cannot be what frees the boot. The boot's wait limit has to do it.
        Brelith::CloudStorage::loadTimeoutSeconds = 60;
        if (c.hangConfig)
            server.Handle(layertest::kConfigPath, [](const testsupport::LoopbackRequest&) {
                return testsupport::LoopbackReply{.hang = true};
            });
        if (c.hangCloud)  // only the cloud copy's load hangs
            server.HandleAll([](const testsupport::LoopbackRequest& req) {
                bool cloud = req.path.ends_with("/CloudSaveData");
                return testsupport::LoopbackReply{.status = cloud ? 200 : 404, .hang = cloud};
            });
        BootScript::SetIsShownDisclaimer(true);
        Boot();
        auto* boot = GameObject::Find("BootScript")->GetComponent<BootScript>();
        // Both limits are shortened before the first step. The service that is not hanging in a
        // case ends its wait by itself, so the same values serve for both cases.
        boot->_portingLayerWaitLimit = 0.3;
        boot->_cloudCheckWaitLimit = 0.3;
        EXPECT_TRUE(Until([] { return SceneLoaded("GameplayScene"); }, 4)) << "stuck at " << BootStep();
    }
}

} // namespace

namespace {

TEST_F(BootTest, AnEnabledAbClientStartsWithThePortingLayerAndTheBootWaitsForIt) {
    // Replaces the disabled configuration from SetUp, and must do so before the boot starts the
    // porting layer, since the client starts along with it.
    Brelith::AbTestClientConfig::UseForTests(Brelith::AbTestClientConfig{.enabled = true, .gameId = "g", .apiKey = "k"});
    BootScript::SetIsShownDisclaimer(true);
    Boot();
    ASSERT_TRUE(Until([] { return BootStep() == "HandOver"; }));
    EXPECT_TRUE(Brelith::AbTestClient::IsInitialized());
    EXPECT_LT(eng::Time::time(), 2.0) << "the client answered; the boot never sat out the client's time limit";
}

} // namespace

namespace {

// The game manager on its own, started against the shipped live-operations data.
class GameManagerTest : public BootTest {
protected:
    // Builds the manager without the boot scene and returns it once it reports ready. Readiness is
    // checked with EXPECT because the fatal assertions cannot be used in a function that returns a
    // value, so after a failure the test goes on with a manager that is not ready.
    GameManager* StartGame() {
        GameObject* go = eng::Instantiate(GameManagerTemplate::Prefab());
        GameManager* game = go->GetComponent<GameManager>();
        EXPECT_TRUE(Until([&] { return game->IsReady(); }));
        Frames(2);
        return game;
    }
    static std::vector<std::string> ShownLabels(GameManager* game) {
        std::vector<std::string> out;
        // Entries may be null, hidden or without a text, so each is tested in that order before
        // its text is read. What remains is what the player sees.
        for (const auto& view : game->_purchaseSuccessPopup->ItemViews())
            if (view && view->gameObject().activeInHierarchy() && view->TextElement())
                out.push_back(view->TextElement()->text());
        return out;
    }
};

TEST_F(GameManagerTest, TheEconomyTakesTheLiveOperationsRecordsAndTheFixedSpinAndPiggySettings) {
    GameManager* game = StartGame();
    EXPECT_EQ(game->TownManager->BirthCosts(), (std::vector<int32_t>{10, 15, 20, 25, 30, 40, 50}));
    EXPECT_TRUE(game->TownManager->PersonPayOption.IsRVActive());
    EXPECT_EQ(game->EnergyManager->RefillPayOption.CoinCost(), 200);
    EXPECT_EQ(game->MainLevelManager->WitnessAskPayOption.CoinCost(), 100);
    EXPECT_EQ(game->StoryManager->ReplayCoinCost(), 20);
    // The daily challenge keeps a coin price of 50 even though its replay is paid for by
    // advertisement, so the price and the type of payment are checked apart.
    EXPECT_EQ(game->DailyChallengeManager->ReplayCoinCost(), 50);
    EXPECT_EQ(game->DailyChallengeManager->ReplayCostType(), GameItemType::Ads);
    GamePiggyBankManager* piggy = game->PiggyBankManager();
    EXPECT_TRUE(piggy->IsFeatureActive());
    EXPECT_EQ(piggy->MinLevelReq(), 1);
    EXPECT_EQ(piggy->TargetValue(), 600);
    EXPECT_EQ(piggy->RewardValue(), 60);
    EXPECT_TRUE(game->SpinManager->IsFeatureActive());
    EXPECT_EQ(game->SpinManager->MinLevelReq(), 8);
    // Round brackets make 41 targets of 3 each. With braces this would be a list of two numbers,
    // 41 and 3.
    EXPECT_EQ(game->SpinManager->TargetValues(), std::vector<int32_t>(41, 3));
}

TEST_F(GameManagerTest, ALiveOperationsRewardIsLabelledShownAndGranted) {
    GameManager* game = StartGame();  // the fixture's clock: 10 March 2026
    // The starting balance is read rather than assumed, so the check at the end depends on the 50
    // coins granted and not on what a new player owns.
    int coins = game->InventoryManager->GetItemQuantity(GameItemType::Coin);
    RewardInfo reward;
    // Three known items and one the game has no entry for. Item 705 brings the month pass, 708
    // with quantity 30 is labelled "+30 days", and 701 with quantity 50 adds 50 coins. The unknown
    // one stands last and must not keep the others from being shown and granted.
    reward.Items = {std::make_shared<VaviInventoryItem>("705", 1, std::nullopt),
                    std::make_shared<VaviInventoryItem>("708", 30, std::nullopt),
                    std::make_shared<VaviInventoryItem>("701", 50, std::nullopt),
                    std::make_shared<VaviInventoryItem>("no-such-item", 5, std::nullopt)};
    game->GrantReward(reward);
    Frames(2);
    EXPECT_TRUE(game->_purchaseSuccessPopup->IsShow());
    std::vector<std::string> labels = ShownLabels(game);
    EXPECT_NE(std::find(labels.begin(), labels.end(), "MAR\n通行证"), labels.end()) << testing::PrintToString(labels);
    EXPECT_NE(std::find(labels.begin(), labels.end(), "+30 days"), labels.end()) << testing::PrintToString(labels);
    EXPECT_TRUE(game->DailyChallengeManager->GetMonthProgress(DateTime(2026, 3, 10)).HasPass());
    // The purchase is recorded as month and two-digit year, so March 2026 becomes 0326.
    EXPECT_EQ(game->BalancyManager->GetDailyChallengePassPurchases(), std::vector<std::string>{"0326"});
    EXPECT_EQ(game->InventoryManager->GetItemQuantity(GameItemType::Coin), coins + 50);
}

TEST_F(GameManagerTest, TheBannerGateFollowsTheInterstitialLevel) {
    GameManager* game = StartGame();
    game->MainLevelManager->SetIntAdMinLevelNumber(5);
    // The comparison is strict: with the minimum at 5, level 5 itself still has no banner and
    // level 6 is the first that does.
    for (auto [level, shown] : {std::pair{4, false}, {5, false}, {6, true}}) {
        game->MainLevelManager->SetLevelNumber(level);
        EXPECT_EQ(game->TryShowBanner(), shown) << level;
    }
}

TEST_F(GameManagerTest, SoundAndHapticSwitchesAreStoredAndReadAtStart) {
    // Written before the manager exists, because the switch is read during its start. The haptic
    // key is left unset, which shows that a missing value counts as on.
    eng::Prefs::SetInt(GameManager::PrefKeyAudioToggle, 0);
    GameManager* game = StartGame();
    EXPECT_FALSE(game->IsSoundEnabled());
    EXPECT_TRUE(game->IsHapticEnabled());
    game->SetSoundEnabled(true, true);
    game->SetHapticEnabled(false, true);
    EXPECT_TRUE(game->IsSoundEnabled());
    EXPECT_FALSE(game->IsHapticEnabled());
    // The fallback of -1 is neither on nor off, so a key that was never written cannot pass for a
    // stored switch.
    EXPECT_EQ(eng::Prefs::GetInt(GameManager::PrefKeyAudioToggle, -1), 1);
    EXPECT_EQ(eng::Prefs::GetInt(GameManager::PrefKeyHapticToggle, -1), 0);
}

TEST_F(GameManagerTest, TheLiveOperationsTextsFollowTheLanguageTheTablesShow) {
    // A device in English (or one the game does not know) reads the Chinese tables.
    for (SystemLanguage device : {SystemLanguage::English, SystemLanguage::Unknown, SystemLanguage::Chinese}) {
        SCOPED_TRACE(SystemLanguageName(device));
        TearDown();
        SetUp();
        // Overridden after the fixture is rebuilt and before the game starts, which is when the
        // language is picked.
        DeviceLanguage::Override(device);
        eng::LogCapture log;
        GameManager* game = StartGame();
        EXPECT_EQ(game->L10NManager->LanguageInUse(), SystemLanguage::Chinese);
        EXPECT_EQ(LiveOpsSystem::Get<BalancyService>()->Client().Language(), "zh-TW");
        EXPECT_EQ(log.Count("no localisation table"), 0);
        // The override is process-wide, so it is lifted in each pass. The checks above do not end
        // the test when they fail, so this line is reached even then.
        DeviceLanguage::Override(std::nullopt);
    }
}

TEST_F(GameManagerTest, NoVideoReadyShowsTheTipAndRefuses) {
    GameManager* game = StartGame();
    engine->GetService<sdk::adnetwork::AdNetwork>().SetVideoAvailable(false);
    int rewarded = 0;
    // A refusal must leave the reward callback unused, so the counter stays zero while the tip
    // tells the player why nothing happened.
    EXPECT_FALSE(game->TryShowRV("revive", {game, [&] { ++rewarded; }}));
    EXPECT_TRUE(game->_tipPopup->IsShow());
    EXPECT_EQ(rewarded, 0);
}

} // namespace

namespace {

// A remote configuration that holds a few keys and says when it has them.
class FakeRemoteConfig : public BaseRemoteConfigManager {
public:
    // Values are kept as text, as a downloaded configuration would have them, and each getter
    // converts on reading. A missing key gives the caller's default. Text that is not a number
    // makes the two number getters throw, so tests must put in well-formed numbers.
    std::map<std::string, std::string> values;
    bool IsInitialized() const override { return true; }
    std::string GetStringValue(const std::string& key, const std::string& def) override {
        auto it = values.find(key);
        return it == values.end() ? def : it->second;
    }
    int GetIntValue(const std::string& key, int def) override {
        auto it = values.find(key);
        return it == values.end() ? def : std::stoi(it->second);
    }
    float GetFloatValue(const std::string& key, float def) override {
        auto it = values.find(key);
        return it == values.end() ? def : std::stof(it->second);
    }
    bool GetBoolValue(const std::string& key, bool def) override {
        auto it = values.find(key);
        // The word "true" is the one text that counts as true, so "1" or "True" reads as false.
        // The default applies to a missing key, not to an odd value.
        return it == values.end() ? def : it->second == "true";
    }
};

void BuildWithFakeConfig(GameObject& root) {
    GameManagerTemplate::Prefab().build(root);
    // The template is built first and its link then pointed at the fake, before the manager's
    // start runs, so the start step for the remote configuration works with the fake.
    root.GetComponent<GameManager>()->RemoteConfigManager =
        eng::Ref<BaseRemoteConfigManager>(root.AddComponent<FakeRemoteConfig>());
}

TEST_F(GameManagerTest, AnUpdatedRemoteConfigurationReachesItsTargets) {
    GameObject* go = eng::Instantiate(eng::Prefab{"GameManager", &BuildWithFakeConfig});
    GameManager* game = go->GetComponent<GameManager>();
    // The manager starts while the fake still holds no values. Whatever arrives later must
    // therefore come through the update callback and not from the first reading.
    Frames(1);
    auto* config = go->GetComponent<FakeRemoteConfig>();
    config->values = {{"win_found_criminals", "true"},  {"return_menu_min_level", "6"}, {"int_ad_min_level", "9"},
                      {"witness_view_type", "77"},      {"int_ad_cooldown", "45"},      {"pfstreak_min_level", "12"},
                      {"energy_refill_interval", "240"}, {"town_build_using_step", "true"},
                      {"main_level_order", "LevelA\nLevelB"}};
    // Set to something other than UI first. The undefined value 77 has to turn Card into UI, so
    // the later check cannot pass merely because nothing was changed.
    game->MainLevelManager->SetWitnessViewType(WitnessViewType::Card);
    config->ConfigsUpdatedCallback.Invoke();
    EXPECT_TRUE(game->IsWinWhenCriminalsFound);
    EXPECT_EQ(game->MainLevelManager->ReturnMenuMinLevel(), 6);
    EXPECT_EQ(game->MainLevelManager->IntAdMinLevel, 9);
    EXPECT_EQ(game->MainLevelManager->WitnessViewType, WitnessViewType::UI) << "an undefined view type gives UI";
    EXPECT_FLOAT_EQ(game->IntAdManagerRef->CooldownInterval(), 45);
    EXPECT_EQ(game->PerfectStreakManager->MinLevel(), 12);
    EXPECT_EQ(game->EnergyManager->EnergyData.RefillInterval(), 240);
    EXPECT_TRUE(game->TownManager->IsBuildUsingStep());
    EXPECT_EQ(game->MainLevelManager->RemoteLevelOrder._levelOrder, (std::vector<std::string>{"LevelA", "LevelB"}));
    EXPECT_EQ(game->MainLevelManager->DoubleWinMinLevel, 5) << "a key the file lacks keeps its value";
}

// A gameplay handler whose groups hold no entry for the mode still uncovers the scene.
TEST_F(GameManagerTest, AModeWithoutAGroupRevealsNothingButUncoversTheScene) {
    GameManager* game = StartGame();
    game->SwitchGameplayToStory("story-1");
    FullLoadingView* view = GameScenes::BuildLoadingCanvas("LoadingCanvas", 800);
    GameObject* mainGroup = GameObject::Create("MainGroup");
    mainGroup->SetActive(false);
    auto* handler = GameObject::Create("Handler")->AddComponent<GameplayGameInitHandler>();
    handler->fullLoadingView = eng::Ref<FullLoadingView>(view);
    // The handler is given a group for Main alone while the manager is in Story, which makes the
    // lookup for the current mode come up empty.
    handler->_modeGOs = {{GameplayMode::Main, {eng::Ref<GameObject>(mainGroup)}}};
    handler->OnPreInit();
    EXPECT_TRUE(view->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(view->canvasGroup->alpha(), 1);
    handler->HandleInitialized();
    // Time for the loading view to fade out. It must also stop blocking input, or the scene would
    // be visible but could not be touched.
    Seconds(0.5);
    EXPECT_FALSE(mainGroup->activeSelf());
    EXPECT_FLOAT_EQ(view->canvasGroup->alpha(), 0);
    EXPECT_FALSE(view->canvasGroup->blocksRaycasts());
    EXPECT_EQ(game->GameplayMode(), GameplayMode::Story);
}

TEST_F(GameManagerTest, TheMinimalBootBuildsAGameManagerOnlyWhenThereIsNone) {
    // Both boot objects exist before a frame is stepped, so the second has to notice the manager
    // the first one built within the same start.
    for (int i = 0; i < 2; ++i) GameObject::Create("Boot")->AddComponent<TavixBootScript>();
    Frames(2);
    EXPECT_EQ(eng::FindObjectsOfType<GameManager>(true).size(), 1u);
}

} // namespace

namespace {

TEST_F(GameManagerTest, TheInterstitialCooldownStandsStillWhileARewardedVideoPlays) {
    GameManager* game = StartGame();
    IntAdManager* interstitial = game->IntAdManagerRef.Get();
    // A full cooldown leaves enough to count, so the ten seconds after the video can be seen in
    // the tick.
    interstitial->ResetCooldown();
    // The start and end of a video are announced through the global callbacks by hand, with no
    // video playing, so this tests the reaction of the interstitial manager and not the showing
    // itself.
    RVAdManager::GlobalShowCallback.Invoke(game->RVAdManagerRef.Get());
    float tick = interstitial->CooldownTick();
    Seconds(10);
    EXPECT_FALSE(interstitial->enabled());
    EXPECT_FLOAT_EQ(interstitial->CooldownTick(), tick);
    RVAdManager::GlobalEndCallback.Invoke(game->RVAdManagerRef.Get());
    Seconds(10);
    EXPECT_TRUE(interstitial->enabled());
    // Twenty seconds have passed, of which ten fell under the video, so the tick has dropped by
    // ten.
    EXPECT_NEAR(interstitial->CooldownTick(), tick - 10, 0.05);
}

} // namespace

namespace {

// The bridge may have started before the game manager (a scene of the menu
// layer, a restart of the manager): its records are taken all the same.
TEST_F(GameManagerTest, ABridgeThatStartedFirstStillGivesItsEconomyAndProfile) {
    auto* bridge = LiveOpsSystem::Get<BalancyService>();
    bridge->Initialize(std::make_shared<BalancySpriteConfigs>());
    // Both readiness reports have gone by before the manager exists. A manager that merely waited
    // for those events would never take the records, so it also has to ask for the present state
    // at its start.
    ASSERT_TRUE(Until([&] { return bridge->IsSmartObjectsReady() && bridge->IsProfileReady(); }));
    GameManager* game = StartGame();
    EXPECT_EQ(game->TownManager->BirthCosts(), (std::vector<int32_t>{10, 15, 20, 25, 30, 40, 50}));
    EXPECT_EQ(game->PiggyBankManager()->TargetValue(), 600);
    EXPECT_EQ(game->BalancyManager->GetLevel(), game->MainLevelManager->LevelNumber());
}

} // namespace

namespace {

TEST_F(GameManagerTest, ButtonFeedbackTapsAndClicksAsAsked) {
    struct Case {
        const char* name;
        void (GameManager::*feedback)();
        size_t taps, clicks;
    };
    // The two counts are what one call adds: the plain feedback gives a tap and a click, and each
    // variant leaves out the half it is named after.
    const Case cases[] = {{"both", &GameManager::TriggerButtonFeedback, 1, 1},
                          {"no audio", &GameManager::TriggerButtonFeedbackNoAudio, 1, 0},
                          {"no haptic", &GameManager::TriggerButtonFeedbackNoHaptic, 0, 1}};
    ASSERT_TRUE(Start());  // the porting layer's host notes the vibrations
    GameManager* game = StartGame();
    engine->GetService<eng::AudioSystem>().RegisterGeneratedClips();
    auto& haptics = engine->GetService<eng::Haptics>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        haptics.Clear();
        // The list of played sounds keeps growing through the cases, so clicks are counted as a
        // difference, while the haptic events are cleared and counted from zero.
        size_t played = engine->GetService<eng::AudioSystem>().Played().size();
        Seconds(1);  // past the sound's delay gate
        (game->*c.feedback)();
        EXPECT_EQ(haptics.Events().size(), c.taps);
        const auto& sounds = engine->GetService<eng::AudioSystem>().Played();
        // Fatal on purpose, since the lines below read the last sound and that must be the one
        // this case played.
        ASSERT_EQ(sounds.size() - played, c.clicks);
        if (c.clicks) {
            EXPECT_EQ(sounds.back().clip, "click");
        }
    }
}

} // namespace

namespace {

TEST_F(GameManagerTest, AnActivatedMonthPassIsRecordedInTheProfile) {
    GameManager* game = StartGame();  // the fixture's clock: 10 March 2026
    ASSERT_FALSE(game->BalancyManager->GetCurrentMonthChallengePurchasedFlag());
    // The pass is set on the challenge manager and read back from the live-operations wrapper, so
    // the link between the two is what is tested. The date lies in the month of the fixture's
    // clock because the flag read is the one for the current month.
    game->DailyChallengeManager->SetPass(DateTime(2026, 3, 10), true);
    EXPECT_TRUE(game->BalancyManager->GetCurrentMonthChallengePurchasedFlag());
}

} // namespace
