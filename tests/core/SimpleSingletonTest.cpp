/*
 * Follows the two singleton bases through their lives. The component version registers itself when
 * added, survives a scene load, removes later duplicates and frees the slot when destroyed. The
 * plain version is made by its first use.
 */
#include <gtest/gtest.h>

#include "core/SimpleSingleton.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "support/EngineFixture.h"

namespace {

class Keeper : public SimpleSingletonMB<Keeper> {
public:
    int awakeBodies = 0;

protected:
    void Awake() override {
        // The base call comes first because IsDuplicate is read right after it. The early return
        // keeps a duplicate from doing the set-up work, so its counter stays at 0.
        SimpleSingletonMB<Keeper>::Awake();
        if (IsDuplicate()) return;
        ++awakeBodies;
    }
};

class Counter : public SimpleSingleton<Counter> {
public:
    int value = 0;
};

using SimpleSingletonMBTest = testsupport::EngineTest;

TEST_F(SimpleSingletonMBTest, FirstInstanceSurvivesSceneLoadsAndLaterDuplicatesRemoveThemselves) {
    EXPECT_EQ(Keeper::Instance(), nullptr);  // reading never creates one

    auto* firstObject = eng::GameObject::Create("First");
    Keeper* first = firstObject->AddComponent<Keeper>();
    EXPECT_EQ(Keeper::Instance(), first);
    EXPECT_EQ(first->awakeBodies, 1);

    eng::SceneManager::LoadScene("Later");
    Frames(2);
    ASSERT_EQ(Keeper::Instance(), first);
    eng::Ref<eng::GameObject> firstRef(firstObject);
    EXPECT_TRUE(firstRef);

    // The duplicate's object is still alive right after AddComponent, so its counter can be read.
    // One frame later the whole object is gone.
    eng::Ref<eng::GameObject> dupRef(eng::GameObject::Create("Second"));
    Keeper* dup = dupRef->AddComponent<Keeper>();
    EXPECT_EQ(dup->awakeBodies, 0);
    Frames(1);
    EXPECT_FALSE(dupRef);
    EXPECT_EQ(Keeper::Instance(), first);

    eng::DestroyImmediate(firstObject);
    EXPECT_EQ(Keeper::Instance(), nullptr);
    // Destroying the first keeper emptied the slot, so this one registers instead of counting as a
    // duplicate.
    Keeper* next = eng::GameObject::Create("Third")->AddComponent<Keeper>();
    EXPECT_EQ(Keeper::Instance(), next);
}

TEST(SimpleSingletonTest, InstanceIsMadeOnceAndKept) {
    Counter::Instance().value = 7;
    EXPECT_EQ(&Counter::Instance(), &Counter::Instance());
    EXPECT_EQ(Counter::Instance().value, 7);
}

} // namespace
