/*
 * Checks how loading and unloading scenes affects the objects, state entries and callbacks tied to
 * them. Each registered scene has a builder that creates one root object with a name of its own,
 * so GameObject::Find tells which scenes are present. A load asked for outside a frame has taken
 * effect when the call returns, while one asked for inside a frame waits until that frame's
 * updates are over. Background loads advance with Frames and report through an AsyncOperation.
 * Objects passed to DontDestroyOnLoad survive a scene change.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/StateBoard.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

class SceneTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Registering only stores the builder; the root object appears once the scene is loaded.
        SceneManager::RegisterScene("MainMenu", [](Scene&) { GameObject::Create("MenuRoot"); });
        SceneManager::RegisterScene("GameplayScene", [](Scene&) { GameObject::Create("GameplayRoot"); });
    }
};

TEST_F(SceneTest, SingleLoadReplacesScenesButKeepsDontDestroyOnLoad) {
    ASSERT_TRUE(SceneManager::LoadScene("MainMenu"));
    GameObject* keeper = GameObject::Create("Keeper");
    DontDestroyOnLoad(keeper);
    // The Ref is kept across the load because it turns false when its object is destroyed, where a
    // raw pointer would dangle.
    Ref<GameObject> menuRoot = GameObject::Find("MenuRoot");
    ASSERT_TRUE(menuRoot);
    SceneManager::LoadScene("GameplayScene");
    EXPECT_FALSE(menuRoot);
    EXPECT_NE(GameObject::Find("Keeper"), nullptr);
    EXPECT_NE(GameObject::Find("GameplayRoot"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "GameplayScene");
}

// The board shows only what is there: a scene's entries go when it unloads,
// the keep-alive scene's and unbound ones stay, and a new publisher of a key
// takes the entry over.
TEST_F(SceneTest, StateBoardEntriesGoWithTheSceneOfTheirPublisher) {
    SceneManager::LoadScene("MainMenu");
    GameObject* keeper = GameObject::Create("Keeper");
    DontDestroyOnLoad(keeper);
    // An entry belongs to the scene its publisher is in. These two leave with MainMenu, the
    // keeper's stays with the keep-alive scene, and the unbound one is tied to no scene.
    StateBoard::Set(GameObject::Find("MenuRoot"), "menu", "open");
    StateBoard::Set(GameObject::Find("MenuRoot"), "shared", "menu");
    StateBoard::Set(keeper, "keeper", 1);
    StateBoard::Set(Unbound, "run", "first");
    EXPECT_EQ(StateBoard::All(), Json::parse(R"({"menu":"open","shared":"menu","keeper":1,"run":"first"})"));

    SceneManager::LoadScene("GameplayScene");
    EXPECT_EQ(StateBoard::All(), Json::parse(R"({"keeper":1,"run":"first"})"));

    StateBoard::Set(GameObject::Find("GameplayRoot"), "shared", "gameplay");
    // The keeper publishes first, so the key would survive the next load if the entry stayed with
    // its first publisher. The second Set moves it to GameplayScene, and it goes when that scene
    // unloads.
    StateBoard::Set(keeper, "gameplay", 2);
    StateBoard::Set(GameObject::Find("GameplayRoot"), "gameplay", 3);  // taken over by the scene's object
    SceneManager::LoadScene("MainMenu");
    EXPECT_FALSE(StateBoard::All().contains("shared"));
    EXPECT_FALSE(StateBoard::All().contains("gameplay"));
    // No scene change clears an unbound entry, so it has to be removed by hand.
    StateBoard::Remove("run");
    EXPECT_EQ(StateBoard::All(), Json::parse(R"({"keeper":1})"));
}

TEST_F(SceneTest, AdditiveLoadKeepsActiveSceneAndUnloads) {
    SceneManager::LoadScene("MainMenu");
    SceneManager::LoadScene("GameplayScene", LoadSceneMode::Additive);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "MainMenu");
    // New objects go into the scene being built, even though MainMenu is still the active one.
    EXPECT_EQ(GameObject::Find("GameplayRoot")->scene()->name(), "GameplayScene");
    AsyncOperation op = SceneManager::UnloadSceneAsync("GameplayScene");
    // Outside a frame the unload is finished on return, so the operation is already done without a
    // frame being run.
    EXPECT_TRUE(op.IsDone());
    EXPECT_EQ(GameObject::Find("GameplayRoot"), nullptr);
    EXPECT_NE(GameObject::Find("MenuRoot"), nullptr);
}

TEST_F(SceneTest, LoadDuringFrameHappensBetweenFrames) {
    SceneManager::LoadScene("MainMenu");
    struct Loader : Component {
        bool sawMenuAfterLoadCall = false;
        void Update() override {
            // Switching scenes right here would destroy this component in the middle of its own
            // Update, so the request is only noted and carried out after the updates.
            SceneManager::LoadScene("GameplayScene");
            sawMenuAfterLoadCall = GameObject::Find("MenuRoot") != nullptr;
        }
    };
    Ref<Loader> loader = GameObject::Find("MenuRoot")->AddComponent<Loader>();
    Frames(1);
    EXPECT_FALSE(loader);  // its scene is gone now
    EXPECT_NE(GameObject::Find("GameplayRoot"), nullptr);
}

TEST_F(SceneTest, AsyncLoadHoldsAtNinetyPercentUntilActivationAllowed) {
    SceneManager::LoadScene("MainMenu");
    // With three loading frames, the third of the five below reaches 0.9, and the last two show
    // that it stays there while activation is held back.
    engine->asyncLoadFrames = 3;
    AsyncOperation op = SceneManager::LoadSceneAsync("GameplayScene");
    op.SetAllowSceneActivation(false);
    bool completed = false;
    op.OnCompleted(Unbound, [&] { completed = true; });
    std::vector<float> progress;
    for (int i = 0; i < 5; ++i) {
        Frames(1);
        progress.push_back(op.progress());
    }
    EXPECT_FLOAT_EQ(progress[2], 0.9f);
    EXPECT_FLOAT_EQ(progress[4], 0.9f);
    EXPECT_LT(progress[0], progress[1]);
    EXPECT_FALSE(op.IsDone());
    EXPECT_FALSE(completed);
    // The old scene has to stay whole during the hold; it is replaced only on activation.
    EXPECT_NE(GameObject::Find("MenuRoot"), nullptr);

    op.SetAllowSceneActivation(true);
    // The loading is already finished, so one frame is enough to activate the scene, run the
    // callback and move progress from 0.9 to 1.
    Frames(1);
    EXPECT_TRUE(op.IsDone());
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(op.progress(), 1.f);
    EXPECT_EQ(GameObject::Find("MenuRoot"), nullptr);
    EXPECT_NE(GameObject::Find("GameplayRoot"), nullptr);
}

TEST_F(SceneTest, RoutineWaitsForABackgroundLoad) {
    struct Host : Component {};
    SceneManager::LoadScene("MainMenu");
    GameObject* keeper = GameObject::Create("Keeper");
    DontDestroyOnLoad(keeper);
    bool loaded = false;
    // The routine runs on the keeper because the load destroys the objects of MainMenu, and a
    // routine ends with its owner. On MenuRoot it would be stopped before it could see the new
    // scene.
    keeper->AddComponent<Host>()->StartRoutine([](bool* done) -> Routine {
        AsyncOperation op = SceneManager::LoadSceneAsync("GameplayScene");
        co_await op;
        *done = GameObject::Find("GameplayRoot") != nullptr;
    }(&loaded));
    Frames(2);
    EXPECT_FALSE(loaded);
    Frames(3);
    EXPECT_TRUE(loaded);
}

TEST_F(SceneTest, UnknownSceneIsLoggedNotCrashed) {
    LogCapture logs;
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
    // A failed background load returns an operation that is already done, so waiting on it cannot
    // hang. The two calls log one line each, which gives the count of 2.
    EXPECT_TRUE(SceneManager::LoadSceneAsync("Nowhere").IsDone());
    EXPECT_EQ(logs.Count("scene \"Nowhere\" is not registered"), 2);
}

TEST_F(SceneTest, SceneLoadedEventSeesAwakeObjects) {
    std::vector<std::string> seen;
    SceneManager::sceneLoaded().Add(Unbound, [&](Scene* s, LoadSceneMode) {
        // The root count is taken inside the callback, so a 1 proves that the builder has already
        // run. It counts the one scene only: the additive load reports 1, not 2.
        seen.push_back(s->name() + ":" + std::to_string(s->GetRootGameObjects().size()));
    });
    SceneManager::LoadScene("MainMenu");
    SceneManager::LoadScene("GameplayScene", LoadSceneMode::Additive);
    EXPECT_THAT(seen, ::testing::ElementsAre("MainMenu:1", "GameplayScene:1"));
}

// A hook of the old scene that asks for another load: whichever way the first
// load was asked for, the last one asked wins and leaves one scene.
TEST_F(SceneTest, LoadAskedForByAnOldScenesHookLeavesOneScene) {
    // Unloading the scene that holds this component starts another load, so the second request
    // arrives while the first is still being carried out.
    struct Redirect : Component {
        void OnDestroy() override { SceneManager::LoadScene("GameplayScene"); }
    };
    struct Asker : Component {
        void Update() override {
            // exchange returns the old value: false on the first update, which goes on to ask, and
            // true afterwards. The keeper survives the switch, so without this it would ask for
            // MainMenu again on the next frame and undo the redirect.
            if (std::exchange(asked, true)) return;
            SceneManager::LoadScene("MainMenu");
        }
        bool asked = false;
    };
    for (bool inFrame : {false, true}) {
        SCOPED_TRACE(inFrame ? "asked inside a frame" : "asked outside a frame");
        // A fresh engine for each pass has no scenes registered, so the fixture's registrations
        // are repeated here.
        engine = std::make_unique<Engine>();
        SceneManager::RegisterScene("MainMenu", [](Scene&) { GameObject::Create("MenuRoot"); });
        SceneManager::RegisterScene("GameplayScene", [](Scene&) { GameObject::Create("GameplayRoot"); });
        SceneManager::RegisterScene("Start", [](Scene&) { GameObject::Create("StartRoot")->AddComponent<Redirect>(); });
        SceneManager::LoadScene("Start");
        if (inFrame) {
            GameObject* keeper = GameObject::Create("Keeper");
            DontDestroyOnLoad(keeper);
            keeper->AddComponent<Asker>();
            Frames(1);
        } else {
            SceneManager::LoadScene("MainMenu");
        }
        // Gives a load that is still pending from the hook a frame to take place before the scenes
        // are listed.
        Frames(1);
        std::vector<std::string> names;
        for (Scene* sc : engine->LoadedScenes()) names.push_back(sc->name());
        // LoadedScenes includes the keep-alive scene even in the pass that puts nothing in it,
        // while sceneCount leaves it out. That is why two names go with a count of 1.
        EXPECT_THAT(names, ::testing::ElementsAre("GameplayScene", "DontDestroyOnLoad"));
        EXPECT_EQ(SceneManager::sceneCount(), 1);
    }
}

} // namespace
