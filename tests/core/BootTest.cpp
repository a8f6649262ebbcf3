// The start of the game, headless on virtual time: the boot scene's routine,
// the game manager's start and the scene initialisers, against the porting
// layer on a loopback server and the shipped game data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/BalancyManager.h"
#include "core/BootScript.h"
#include "core/GameIniter.h"
#include "core/GameManager.h"
#include "core/GameManagerTemplate.h"
#include "core/GameScenes.h"
#include "core/GameplayModeGroups.h"
#include "core/IntAdManager.h"
#include "core/ManagerLinks.h"
#include "core/PersonalData.h"
#include "core/PersonalDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/StateBoard.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "level/GameMainLevelManager.h"
#include "liveops/LiveOpsSystem.h"
#include "main_menu/MainMenuManager.h"
#include "platform_sdk/AbTestClientConfig.h"
#include "tests/core/RecordsFixture.h"

namespace {

using Vessant::PersonalDataManagement::PersonalData;
using Vessant::PersonalDataManagement::PersonalDataManager;
using eng::GameObject;
using eng::SceneManager;

// The standard template with the live-operations wrapper taken out: the
// bridge never reports initialised, so the game manager never gets ready.
void BuildNeverReady(GameObject& root) {
    // The whole template has to be built first, as the component to remove exists only after that;
    // DestroyImmediate takes it away within the build, before the manager's first frame.
    GameManagerTemplate::Prefab().build(root);
    eng::DestroyImmediate(root.GetComponent<BalancyManager>());
}
eng::Prefab NeverReadyPrefab() { return {"GameManager", &BuildNeverReady}; }

// What a mode's group builder leaves behind, to see which group was revealed.
class GroupProbe : public eng::Component {
public:
    // Static, so the record outlives the scenes and objects that wrote it; SetUp has to clear it
    // or one test would see another's names.
    static inline std::vector<std::string> woken;
    // A component under a sleeping group does not wake, so a name in the list means that the group
    // above the probe was switched on.
    void Awake() override { woken.push_back(gameObject().name()); }
};
void BuildProbeGroup(GameObject& group) { GameObject::Create("Probe", &group)->AddComponent<GroupProbe>(); }

// Gives each test a fresh set of the process-wide managers on top of the layer's engine and
// loopback server. SetUp and TearDown are also called by hand inside tests that loop over cases,
// so they must work as a repeatable pair.
class BootTest : public layertest::LayerTest {
protected:
    void SetUp() override {
        LayerTest::SetUp();
        PersonalDataManager::Reset();
        ManagerLinks::Reset();
        Brelith::AbTestClientConfig::UseForTests(Brelith::AbTestClientConfig{.enabled = false});
        // Shortens a process-wide timeout so that an unanswered cloud load ends soon; TearDown
        // puts the constant back.
        Brelith::CloudStorage::loadTimeoutSeconds = 1;
        LiveOpsSystem::Shutdown();
        LiveOpsSystem::Initialize();
        // Starts from true, so a test can tell whether the chosen route cleared it.
        MainMenuManager::IsFirstTime = true;
        GroupProbe::woken.clear();
        // Replaces the real content of every mode with a probe, which keeps the gameplay scene
        // small and shows which group was revealed.
        for (GameplayMode mode : GameplayModeGroups::Modes()) GameplayModeGroups::Register(mode, &BuildProbeGroup);
    }
    void TearDown() override {
        for (GameplayMode mode : GameplayModeGroups::Modes()) GameplayModeGroups::Register(mode, nullptr);
        // The engine goes before the shared managers are shut down and reset, so that no scene
        // object is left running on top of them.
        engine.reset();
        LiveOpsSystem::Shutdown();
        PersonalDataManager::Reset();
        ManagerLinks::Reset();
        Brelith::AbTestClientConfig::Reset();
        Brelith::CloudStorage::loadTimeoutSeconds = Brelith::CloudStorage::LoadTimeoutSeconds;
        LayerTest::TearDown();
    }

    void Boot(eng::Prefab gameManager = {}) {
        // The scenes have to be registered before one can be loaded by name. A prefab passed here
        // stands in for the game manager that the scenes build; the empty default leaves the usual
        // one.
        GameScenes::Register(std::move(gameManager));
        SceneManager::LoadScene(GameScenes::BootSceneName);
    }
    // Changes the record and saves it, so the boot that follows reads the level as the progress of
    // an earlier run. Call it after SetUp, which resets the records.
    static void SetStoredLevel(int level) {
        auto& record = PersonalDataManager::Instance().GetPersonalData<PersonalData>();
        record.LevelNumber = level;
        PersonalDataManager::Instance().SavePersonalData<PersonalData>();
    }
    // Reads the step the boot routine publishes on the state board, or an empty string while
    // nothing has been published, so it can be polled from the first frame.
    static std::string BootStep() {
        eng::Json all = eng::StateBoard::All();
        return all.contains("Boot") ? all["Boot"]["name"].get<std::string>() : "";
    }
    // Steps until `done` (wall-clock bound: the layer's loopback answers come in real time).
    bool Until(const std::function<bool()>& done, double realSeconds = 10) {
        // The limit is in real seconds and is stretched by the build's slowdown factor, while the
        // game's own time stays virtual.
        return testsupport::StepUntil(*engine, done, realSeconds * CASETOWN_SLOWDOWN);
    }
    static bool SceneLoaded(const char* name) {
        eng::Scene* s = SceneManager::GetSceneByName(name);
        return s && s->isLoaded();
    }
    // Gives null until the scene's object exists, so polling conditions test the pointer before
    // they ask for its state.
    static GameIniter* Initer() {
        GameObject* go = GameObject::Find("GameIniter");
        return go ? go->GetComponent<GameIniter>() : nullptr;
    }
};

TEST_F(BootTest, FirstRunShowsTheDisclaimerAndHandsOverOnlyAfterOk) {
    Boot();
    ASSERT_TRUE(Until([] { return BootStep() == "Disclaimer"; }));
    // Checked before OK is pressed: the flag is set on showing, so a player who quits at this
    // point does not see the disclaimer again.
    EXPECT_TRUE(BootScript::IsShownDisclaimer()) << "marked shown as soon as it is shown";
    GameObject* disclaimer = GameObject::Find("BootCanvas/Disclaimer");
    ASSERT_NE(disclaimer, nullptr);
    // Five virtual seconds exceed the roughly four the boot grants an unready game manager, so it
    // is the disclaimer that holds the hand-over here.
    Seconds(5);
    EXPECT_FALSE(SceneLoaded("GameplayScene")) << "no hand-over while the disclaimer waits";
    EXPECT_TRUE(SceneLoaded(GameScenes::BootSceneName));

    GameObject::Find("BootCanvas/Disclaimer/Panel/OkButton")->GetComponent<eng::Button>()->onClick.Invoke();
    EXPECT_FALSE(disclaimer->activeSelf());
    // The panel is inactive at once, yet the hand-over comes later; 0.2 seconds falls inside that
    // gap.
    Seconds(0.2);
    EXPECT_FALSE(SceneLoaded("GameplayScene")) << "the closing animation plays first";
    ASSERT_TRUE(Until([] { return SceneLoaded("GameplayScene"); }));
    EXPECT_FALSE(SceneLoaded(GameScenes::BootSceneName));
    ASSERT_TRUE(Until([] { return Initer() && Initer()->IsInitialized(); }));
    // Exactly one probe woke, so one mode's group was revealed and the rest stayed asleep.
    EXPECT_EQ(GroupProbe::woken, std::vector<std::string>{"Probe"});
}

TEST_F(BootTest, LaterRunsNeverShowTheDisclaimer) {
    BootScript::SetIsShownDisclaimer(true);
    Boot();
    ASSERT_TRUE(Until([] { return SceneLoaded("GameplayScene"); }));
    GameObject* disclaimer = GameObject::Find("BootCanvas/Disclaimer", true);
    EXPECT_EQ(disclaimer, nullptr) << "the boot scene is gone";
    EXPECT_EQ(BootStep(), "HandOver");
}

TEST_F(BootTest, TheLevelNumberPicksTheFirstScene) {
    struct Case {
        int level;
        const char* scene;
        bool firstTimeAfter;
    };
    // Levels 3 and 4 sit on either side of the switch from the gameplay scene to the main menu.
    // The gameplay route also clears IsFirstTime, while the menu route leaves it as SetUp made it.
    for (const Case& c : {Case{1, "GameplayScene", false}, Case{3, "GameplayScene", false},
                          Case{4, "MainMenu", true}, Case{12, "MainMenu", true}}) {
        SCOPED_TRACE(c.level);
        // Runs the fixture's own hooks again so that each level boots from empty records and a new
        // engine; the framework's final TearDown closes the last case.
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
    // Taken on the step where the wait is first seen, in virtual time, so the measured span does
    // not depend on the speed of the machine.
    double waitStart = eng::Time::time();
    ASSERT_TRUE(Until([] { return BootStep() == "HandOver"; }));
    EXPECT_NEAR(eng::Time::time() - waitStart, 4.0, 0.1);
    EXPECT_FALSE(GameManager::Instance()->IsReady());

    ASSERT_TRUE(Until([] { return SceneLoaded("GameplayScene") && Initer(); }));
    double sceneStart = eng::Time::time();
    ASSERT_TRUE(Until([] { return Initer()->IsInitialized(); }));
    EXPECT_NEAR(eng::Time::time() - sceneStart, 1.5, 0.05);
    // Fifteen polls over 1.5 seconds is one every 0.1 seconds. After a boot that has already
    // waited, the scene gets this short limit instead of the six seconds it allows when opened
    // directly.
    EXPECT_EQ(Initer()->Polls(), 15);
    EXPECT_EQ(GroupProbe::woken.size(), 1u) << "the scene starts, ready or not";
}

TEST_F(BootTest, ASceneOpenedDirectlyBuildsTheGameManagerAndWaitsUpToSixSeconds) {
    GameScenes::Register(NeverReadyPrefab());
    SceneManager::LoadScene("GameplayScene");
    Frames(1);
    ASSERT_NE(GameManager::Instance(), nullptr);
    ASSERT_NE(Initer(), nullptr);
    // 5.9 seconds is just short of the limit and the 0.2 added below makes 6.1, so the two checks
    // enclose the six seconds; at 0.1 seconds a poll that gives the 60 polls expected.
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
    // The manager must be ready before the scene loads, otherwise the initialiser would begin
    // polling and the count of 0 below could not hold.
    ASSERT_TRUE(Until([] { return GameManager::Instance()->IsReady(); }));
    // Chooses a mode other than the Main fallback, so the revealed group proves that the manager's
    // mode was used.
    GameManager::Instance()->SwitchGameplayToHotCase("case-1");
    SceneManager::LoadScene("GameplayScene");
    Frames(1);
    EXPECT_TRUE(Initer()->IsInitialized());
    EXPECT_EQ(Initer()->Polls(), 0);
    // The initialiser is done in the first frame, but the probe is looked for after one more.
    Frames(1);
    ASSERT_EQ(GroupProbe::woken.size(), 1u);
    EXPECT_TRUE(GameObject::Find("GameplayModes/HotCase/Probe") != nullptr);
    EXPECT_EQ(GameObject::Find("GameplayModes/Main/Probe"), nullptr);
    // The scene finds the existing manager and does not build a second one beside it.
    EXPECT_EQ(eng::FindObjectsOfType<GameManager>(true).size(), 1u);
}

TEST_F(BootTest, TheGameManagerWiresItsManagersInOrderAndASecondStaysInert) {
    GameObject* go = eng::Instantiate(GameManagerTemplate::Prefab());
    GameManager* game = go->GetComponent<GameManager>();
    Frames(1);
    // Compared as a whole list, so adding, dropping or moving a start step fails here. All the
    // steps have run after a single frame, before the manager is ready.
    EXPECT_EQ(game->StartSteps(),
              (std::vector<std::string>{"FrameRate", "SoundAndHaptics", "Inventory", "MainLevel", "DailyChallenge",
                                        "Energy", "RewardedVideo", "PerfectStreak", "Balancy", "BalancyEvents",
                                        "Localisation", "NoAdsAndShop", "InventoryService", "PurchaseService",
                                        "RewardService", "RemoteConfig", "StoreReview", "SharedPopups", "TavixCore"}));
    // Created while the first is alive: the instance must stay with the first, and the newcomer
    // must not take over the links.
    GameObject* second = eng::Instantiate(GameManagerTemplate::Prefab());
    Frames(1);
    EXPECT_EQ(GameManager::Instance(), game);
    EXPECT_EQ(second->GetComponent<GameManager>(), nullptr) << "the duplicate removes its own component";
    ASSERT_TRUE(Until([&] { return game->IsReady(); }));
    EXPECT_TRUE(ManagerLinks::GetNoAdsService() != nullptr);
    // The link holds the manager through its ManagerLinks base, so the pointer is converted to
    // that type before the comparison.
    EXPECT_EQ(ManagerLinks::GetGameManager(), static_cast<ManagerLinks::GameManager*>(game));
}

// The shop's no-ads time and the missions' ad-free time as the gates read them.
class FakeNoAds : public eng::Object, public ManagerLinks::NoAdsService {
public:
    // Flipped between cases; the gate must read it afresh on each call, as no change event is
    // raised here.
    bool active = false;
    // Reports itself initialised, so a refusal can come only from the status flag and not from a
    // service that is still starting.
    bool IsInitialized() const override { return true; }
    bool IsNoAdsActive() const override { return active; }
    eng::Multicast<bool>& OnNoAdsStatusChanged() override { return changed; }
    TimeSpan GetNoAdsTimeLeft() const override { return TimeSpan(); }
    eng::Multicast<bool> changed;
};
class FakeAdFree : public eng::Object, public ManagerLinks::RemoveIntAdManager {
public:
    // Stands for the ad-free time the gate asks about through IsCooldown; it is separate from the
    // interstitial's own cooldown.
    bool running = false;
    void OnRewardedAdSuccess() override {}
    bool IsCooldown() const override { return running; }
};

TEST_F(BootTest, InterstitialGates) {
    struct Case {
        bool noAds, cooldown, adFree, check;
        bool shown;
    };
    // With check true, any one of the three conditions refuses the ad. With check false the
    // cooldown and the ad-free time are ignored, even together as in the last row, but active
    // no-ads still refuses.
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
    // Installed after the start frame, so that the manager's own wiring is already done and the
    // fakes are what the gates see.
    ManagerLinks::SetNoAdsService(&noAds);
    ManagerLinks::SetRemoveIntAdManager(&adFree);
    IntAdManager* interstitial = game->IntAdManagerRef.Get();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.noAds << c.cooldown << c.adFree << c.check);
        noAds.active = c.noAds;
        adFree.running = c.adFree;
        // Resetting starts a full interval, and one second later most of it is left. The other
        // branch waits a whole interval plus one second, which also uses up the cooldown left by
        // an earlier case that showed an ad.
        if (c.cooldown) {
            interstitial->ResetCooldown();
            Seconds(1);
        } else {
            Seconds(interstitial->CooldownInterval() + 1);
        }
        // No frame runs between this reading and the one after the call, so on a refusal the two
        // can be compared for exact equality.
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
    recordstest::FakeCloud cloud;
    // The layer has to be started first, since the storage path built next contains the open id it
    // provides.
    ASSERT_TRUE(Start());
    cloud.Install(server, "/storage/newstorage/" + std::string(layertest::kAppId) + "/" + Brelith::BR::OpenId() +
                              "/CloudSaveData");
    GameObject* go = eng::Instantiate(GameManagerTemplate::Prefab());
    GameManager* game = go->GetComponent<GameManager>();
    Frames(1);
    // Goes through the level manager, and the next check shows that the change reached the record,
    // so there is real progress to delete.
    game->MainLevelManager->SetLevelNumber(9);
    ASSERT_EQ(PersonalDataManager::Instance().GetPersonalData<PersonalData>().LevelNumber, 9);

    game->DeleteAllPlayerProgress();
    EXPECT_TRUE(engine->QuitRequested());
    EXPECT_EQ(PersonalDataManager::Instance().GetPersonalData<PersonalData>().LevelNumber, 1)
        << "the record in memory is reset, so no later save writes the old progress";
    EXPECT_FALSE(eng::Prefs::HasKey("PersonalData"));
    // The clearing reaches the cloud as an upload of an empty string over the loopback server, in
    // real time, so it has to be waited for.
    ASSERT_TRUE(Until([&] { return cloud.UploadCount() >= 1; }));
    EXPECT_EQ(cloud.Uploads().back(), "") << "the cloud copy is cleared too";
    // Quitting is a point where progress could be saved again. The upload count must stay at one,
    // or the deleted progress could return on the next start.
    engine->SendApplicationQuit();
    Frames(2);
    EXPECT_EQ(cloud.UploadCount(), 1u) << "the quit uploads nothing after the clearing";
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
        // Far longer than the test is willing to wait, so the storage's own timeout cannot end the
        // wait and the boot's limit has to.
        Brelith::CloudStorage::loadTimeoutSeconds = 60;
        if (c.hangConfig)
            server.Handle(layertest::kConfigPath, [](const testsupport::LoopbackRequest&) {
                return testsupport::LoopbackReply{.hang = true};
            });
        if (c.hangCloud)  // only the cloud copy's load hangs
            server.HandleAll([](const testsupport::LoopbackRequest& req) {
                // Holds back the reply to the cloud copy's path alone; other requests get a prompt
                // 404, so a stuck boot can be put down to the cloud check.
                bool cloud = req.path.ends_with("/CloudSaveData");
                return testsupport::LoopbackReply{.status = cloud ? 200 : 404, .hang = cloud};
            });
        BootScript::SetIsShownDisclaimer(true);
        Boot();
        auto* boot = GameObject::Find("BootScript")->GetComponent<BootScript>();
        // Set right after the load and before any frame has run, so the boot routine meets the
        // short limits when it gets to its waits.
        boot->_portingLayerWaitLimit = 0.3;
        boot->_cloudCheckWaitLimit = 0.3;
        // Four real seconds, scaled by the slowdown, leave room for both 0.3 second limits; on
        // failure the message names the step that held the boot.
        EXPECT_TRUE(Until([] { return SceneLoaded("GameplayScene"); }, 4)) << "stuck at " << BootStep();
    }
}

} // namespace
