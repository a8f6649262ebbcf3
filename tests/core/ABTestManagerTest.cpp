/*
 * Checks how two experiment letters become a version text, enum groups and analytics address
 * parameters, how GameConfig publishes its switch, and how the player id is chosen and stored. The
 * manager sees the address only through a static binding to a string and an event, so a test plays
 * a rebuild by setting the string and then invoking the event. The id tests walk down the cache,
 * the stored preference, the platform id and a generated GUID, and clear the cache to reach the
 * layers below it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <regex>

#include "core/ABTestManager.h"
#include "core/GameConfig.h"
#include "core/PlayerUniqueIdentifier.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "support/EngineFixture.h"

using eng::LogCapture;
using eng::LogLevel;

namespace {

// Lends the manager a string and an event owned by the fixture, so a test can trigger a rebuild
// and read the result without an analytics client.
class ABTestManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Both are bound by reference: the getter returns the member itself, which lets the
        // manager append to it in place.
        ABTestManager::BindAnalytics({[this]() -> std::string& { return baseUrl; }, &onBaseUrlChange});
    }
    void TearDown() override {
        EngineTest::TearDown();
        // Cleared before the fixture's members are destroyed, so the static binding does not keep
        // pointing at them.
        ABTestManager::BindAnalytics({});
    }
    // The values are applied while the build scope is still open; callers get the manager after it
    // has closed.
    ABTestManager* Make(const std::string& first, const std::string& second) {
        eng::Engine::BuildScope scope(*engine);
        auto* m = eng::GameObject::Create("ABTestManager")->AddComponent<ABTestManager>();
        ABTestManager::Values v;
        v.testName = first;
        v.testName1 = second;
        m->ApplyValues(v);
        return m;
    }

    std::string baseUrl = "https://log.example/track?v=1";
    eng::Multicast<> onBaseUrlChange;
};

TEST_F(ABTestManagerTest, VersionTextGroupsAndAnalyticsParameters) {
    struct Case {
        std::string first, second;
        std::string version, appended;
        AbGroup group, group1;
        // Log entries with the manager's tag, one for each letter that maps to no group.
        int warnings;
    };
    // A letter that is no known group falls back to A with a warning, but the raw text still goes
    // out: "c" gives group A and "&abTest=c". The two empties differ: an empty first name keeps a
    // bare "&abTest=", an empty second one drops its parameter.
    const std::vector<Case> cases = {
        {"A", "A", "A.A", "&abTest=A&abTest1=A", AbGroup::A, AbGroup::A, 0},
        {"B", "", "B.", "&abTest=B", AbGroup::B, AbGroup::A, 1},
        {"F", "B", "F.B", "&abTest=F&abTest1=B", AbGroup::F, AbGroup::B, 0},
        {"Z", "C", "Z.C", "&abTest=Z&abTest1=C", AbGroup::Z, AbGroup::C, 0},
        {"c", "D", "c.D", "&abTest=c&abTest1=D", AbGroup::A, AbGroup::D, 1},
        {"", "E", ".E", "&abTest=&abTest1=E", AbGroup::A, AbGroup::E, 1},
        {"AB", "7", "AB.7", "&abTest=AB&abTest1=7", AbGroup::A, AbGroup::A, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        auto* m = Make(c.first, c.second);
        EXPECT_EQ(ABTestManager::Instance(), m);
        LogCapture logs;
        EXPECT_EQ(m->GetAbTestVersion(), c.version);
        EXPECT_EQ(m->AbGroup(), c.group);
        EXPECT_EQ(m->AbGroup1(), c.group1);
        // A bad letter warns once, however often it is read.
        EXPECT_EQ(m->AbGroup(), c.group);
        EXPECT_EQ(logs.Count("[ABTestManager]"), c.warnings);

        baseUrl = "base";
        onBaseUrlChange.Invoke();
        EXPECT_EQ(baseUrl, "base" + c.appended);
        EXPECT_TRUE(logs.Contains(LogLevel::Info, "[ABTEST] 目前是实验 " + c.version));
        eng::DestroyImmediate(&m->gameObject());
        EXPECT_EQ(ABTestManager::Instance(), nullptr);
        // With the manager gone nothing may listen any more; a leftover listener would append the
        // parameters a second time.
        onBaseUrlChange.Invoke();
        EXPECT_EQ(baseUrl, "base" + c.appended);
    }
}

TEST_F(ABTestManagerTest, OneInstanceExtendsTheAddressOnEveryRebuild) {
    auto* first = Make("A", "A");
    // Held by Ref because this object is destroyed during the next frame; the Ref then compares
    // equal to null, where a raw pointer would dangle.
    eng::Ref<ABTestManager> second = Make("B", "B");
    Frames(1);
    EXPECT_EQ(ABTestManager::Instance(), first);
    EXPECT_EQ(second, nullptr);
    // The rejected duplicate left no listener, otherwise its parameters would be appended too.
    EXPECT_EQ(onBaseUrlChange.Count(), 1u);

    first->DebugInitAbTestData(AbGroup::D, AbGroup::B);
    EXPECT_EQ(first->GetAbTestVersion(), "D.B");
    baseUrl = "rebuilt";
    onBaseUrlChange.Invoke();
    EXPECT_EQ(baseUrl, "rebuilt&abTest=D&abTest1=B");
    // Initialising again keeps the forced groups and does not go back to the A and A the manager
    // was made with.
    first->InitAbTestData();
    EXPECT_EQ(first->GetAbTestVersion(), "D.B");
}

TEST_F(ABTestManagerTest, EventThatDiesFirstIsNotTouchedWhenTheManagerGoes) {
    auto event = std::make_unique<eng::Multicast<>>();
    // Replaces the binding from SetUp before the manager is made, so that it subscribes to this
    // event, which the test can free early.
    ABTestManager::BindAnalytics({[this]() -> std::string& { return baseUrl; }, event.get()});
    eng::Ref<ABTestManager> m = Make("A", "A");
    Frames(1);
    EXPECT_EQ(event->Count(), 1u);
    // The binding has to go before the event does: it is what tells the manager, when destroyed,
    // that there is no event left to leave.
    ABTestManager::BindAnalytics({});
    event.reset();
    eng::DestroyImmediate(&m->gameObject());  // must not reach the freed event (ASan)
    EXPECT_EQ(m, nullptr);
}

TEST_F(ABTestManagerTest, WithoutAnalyticsBindingNothingIsExtended) {
    ABTestManager::BindAnalytics({});
    auto* m = Make("A", "A");
    LogCapture logs;
    // Called directly, as there is no event to invoke. The log line still comes, only the address
    // stays as it was.
    m->OnBaseUrlChange();
    EXPECT_TRUE(logs.Contains("[ABTEST] 目前是实验 A.A"));
    EXPECT_EQ(baseUrl, "https://log.example/track?v=1");
}

TEST_F(ABTestManagerTest, ShippedTemplatesHoldTheDefaults) {
    auto ab = eng::LoadTemplate<ABTestManager::Values>("ABTestManager");
    EXPECT_EQ(ab.testName, "A");
    EXPECT_EQ(ab.testName1, "A");
    EXPECT_TRUE(eng::LoadTemplate<GameConfig::Values>("GameConfig").dailyChallengeEnable);
}

TEST_F(ABTestManagerTest, GameConfigPublishesItsSwitchWhenCreated) {
    for (bool value : {true, false, true}) {
        // Starts from the opposite value, so the check cannot pass on what an earlier round left
        // behind.
        GameConfig::DailyChallengeEnable = !value;
        {
            eng::Engine::BuildScope scope(*engine);
            eng::GameObject::Create("GameConfig")->AddComponent<GameConfig>()->ApplyValues({value});
        }
        EXPECT_EQ(GameConfig::DailyChallengeEnable, value);
    }
}

// Unlike the manager above, a second GameConfig does not remove itself, neither becomes the
// instance, and both go with their scene.
TEST_F(ABTestManagerTest, GameConfigIsNeitherSingleNorKept) {
    eng::Ref<GameConfig> first = eng::GameObject::Create("GameConfig")->AddComponent<GameConfig>();
    eng::Ref<GameConfig> second = eng::GameObject::Create("GameConfig")->AddComponent<GameConfig>();
    Frames(1);
    EXPECT_TRUE(first);
    EXPECT_TRUE(second);
    EXPECT_EQ(GameConfig::Instance(), nullptr);
    eng::SceneManager::RegisterScene("AfterGameConfig", [](eng::Scene&) {});
    ASSERT_TRUE(eng::SceneManager::LoadScene("AfterGameConfig"));
    Frames(2);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
}

class PlayerUniqueIdentifierTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PlayerUniqueIdentifier::ResetCache();
        PlayerUniqueIdentifier::SetPackageIdentifier("com.test.casetown");
    }
    void TearDown() override {
        PlayerUniqueIdentifier::ResetCache();
        // The hook may still refer to locals of the finished test, so it is dropped here.
        PlayerUniqueIdentifier::SetPlatformDeviceId(nullptr);
        EngineTest::TearDown();
    }
};

TEST_F(PlayerUniqueIdentifierTest, DeviceWithoutIdGetsOneStableGuid) {
    // The text "n/a" counts as having no device id, which forces a generated one.
    PlayerUniqueIdentifier::SetPlatformDeviceId([] { return std::string("n/a"); });
    EXPECT_EQ(PlayerUniqueIdentifier::PrefKey(), "com.test.casetown_id");
    std::string id = PlayerUniqueIdentifier::Get();
    // The version 4 GUID layout in lower case: the third group starts with 4, the fourth with 8,
    // 9, a or b.
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"))) << id;
    EXPECT_EQ(eng::Prefs::GetString("com.test.casetown_id"), id);
    EXPECT_EQ(PlayerUniqueIdentifier::Get(), id);
    PlayerUniqueIdentifier::ResetCache();  // a later run
    EXPECT_EQ(PlayerUniqueIdentifier::Get(), id);
    // Two fresh GUIDs differ, so the equal ids above come from storage and not from a generator
    // that repeats itself.
    EXPECT_NE(PlayerUniqueIdentifier::NewGuid(), PlayerUniqueIdentifier::NewGuid());
}

TEST_F(PlayerUniqueIdentifierTest, StoredPlatformSetAndDeletedIds) {
    struct Case {
        const char* name;
        // No value means the key is not written at all; an empty text means the key exists but
        // holds nothing, which must count as no id.
        std::optional<std::string> stored;
        std::string platform;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"platform id on first run", {}, "device-123", "device-123"},
        {"stored id wins", "stored id, any form", "device-123", "stored id, any form"},
        {"empty stored id is replaced", "", "device-9", "device-9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Prefs::DeleteAll();
        // Clearing the preferences alone is not enough: the cached id of the previous row would be
        // returned.
        PlayerUniqueIdentifier::ResetCache();
        if (c.stored) eng::Prefs::SetString(PlayerUniqueIdentifier::PrefKey(), *c.stored);
        PlayerUniqueIdentifier::SetPlatformDeviceId([&] { return c.platform; });
        EXPECT_EQ(PlayerUniqueIdentifier::Get(), c.expected);
        EXPECT_EQ(eng::Prefs::GetString(PlayerUniqueIdentifier::PrefKey()), c.expected);
    }

    PlayerUniqueIdentifier::Set("chosen");
    EXPECT_EQ(PlayerUniqueIdentifier::Get(), "chosen");
    EXPECT_EQ(eng::Prefs::GetString(PlayerUniqueIdentifier::PrefKey()), "chosen");
    PlayerUniqueIdentifier::Delete();
    EXPECT_FALSE(eng::Prefs::HasKey(PlayerUniqueIdentifier::PrefKey()));
    // Delete removes only the stored copy; the cached id answers until the cache is reset.
    EXPECT_EQ(PlayerUniqueIdentifier::Get(), "chosen");
}

} // namespace
