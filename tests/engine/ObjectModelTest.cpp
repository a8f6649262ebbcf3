/*
 * Drives game objects and components through frames and checks the order of their hooks, when
 * destruction takes effect, lookups, transforms and how exceptions are contained. Recorder
 * components append "id.Hook" strings to one global list, which the tests compare with the
 * expected sequence, often clearing it first so that only the latest step counts. Some hooks run
 * inside the call that causes them, such as AddComponent or SetActive, while others wait for
 * Frames(). Destroyed objects are watched through Ref handles, since raw pointers cannot tell that
 * their target is gone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "engine/core/Template.h"
#include "support/EngineFixture.h"

using namespace eng;
using ::testing::ElementsAre;

namespace {

// Global because hooks have no other way to reach the running test. It outlives the engine, so it
// may still hold entries from the test before.
std::vector<std::string> g_events;

class Recorder : public Component {
public:
    // On an active object, Awake and OnEnable run inside AddComponent, before the caller can set
    // the id. Those two entries therefore read "r." even in tests that rename the component
    // straight afterwards.
    std::string id = "r";
    std::function<void()> onUpdate;

protected:
    void Awake() override { g_events.push_back(id + ".Awake"); }
    void OnEnable() override { g_events.push_back(id + ".OnEnable"); }
    void Start() override { g_events.push_back(id + ".Start"); }
    void Update() override {
        g_events.push_back(id + ".Update");
        // Called after the entry is recorded, so "Update" is in the list even when the callback
        // destroys this component.
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { g_events.push_back(id + ".LateUpdate"); }
    void OnDisable() override { g_events.push_back(id + ".OnDisable"); }
    void OnDestroy() override { g_events.push_back(id + ".OnDestroy"); }
    void OnApplicationPause(bool p) override { g_events.push_back(id + (p ? ".Pause" : ".Resume")); }
    void OnApplicationQuit() override { g_events.push_back(id + ".Quit"); }
};

class Other : public Component {};

class ObjectModelTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Drops whatever earlier tests recorded, including hooks that ran while their engine was
        // going away.
        g_events.clear();
    }
};

TEST_F(ObjectModelTest, LifecycleRunsInEngineOrder) {
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Recorder>();
    EXPECT_THAT(g_events, ElementsAre("r.Awake", "r.OnEnable"));
    g_events.clear();
    Frames(2);
    // Start runs once, right before the first Update, and not inside AddComponent as Awake does.
    EXPECT_THAT(g_events, ElementsAre("r.Start", "r.Update", "r.LateUpdate", "r.Update", "r.LateUpdate"));
    g_events.clear();
    engine->SendApplicationPause(true);
    engine->SendApplicationPause(false);
    // Sending the quit only notifies the components. The engine keeps working, which is why a full
    // frame can follow.
    engine->SendApplicationQuit();
    Destroy(go);
    Frames(1);
    // Destroy takes effect at the end of the frame, so the object still gets its Update and
    // LateUpdate before OnDisable and OnDestroy.
    EXPECT_THAT(g_events, ElementsAre("r.Pause", "r.Resume", "r.Quit", "r.Update", "r.LateUpdate", "r.OnDisable",
                                      "r.OnDestroy"));
}

TEST_F(ObjectModelTest, InactiveObjectDefersAwakeAndStart) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", parent);
    parent->SetActive(false);
    auto* r = child->AddComponent<Recorder>();
    Frames(1);
    EXPECT_TRUE(g_events.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own flag stays true; it is inactive only through its parent. That is why
    // switching the parent back on is enough to wake it.
    EXPECT_TRUE(child->activeSelf());

    parent->SetActive(true);
    // The postponed Awake and OnEnable run inside SetActive, without waiting for a frame.
    EXPECT_THAT(g_events, ElementsAre("r.Awake", "r.OnEnable"));
    g_events.clear();
    r->SetEnabled(false);
    Frames(1);
    EXPECT_THAT(g_events, ElementsAre("r.OnDisable"));  // no Start while disabled
    g_events.clear();
    r->SetEnabled(true);
    Frames(1);
    // Start was held back, not lost. It runs on the first frame after the component is enabled
    // again, while Awake does not repeat.
    EXPECT_THAT(g_events, ElementsAre("r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"));
}

TEST_F(ObjectModelTest, TemplateBuilderSetsValuesBeforeAwake) {
    std::string seenInAwake;
    struct Valued : Component {
        std::string value = "default";
        std::string* seen = nullptr;
        void Awake() override { *seen = value; }
    };
    // Plain AddComponent on an active object would run Awake before the next statement, where seen
    // is still null. Instantiate holds Awake back until the builder has returned, so the builder
    // can fill in the members one after another.
    Prefab prefab{"Thing", [&](GameObject& root) {
                      auto* v = root.AddComponent<Valued>();
                      v->seen = &seenInAwake;
                      v->value = "from template";
                  }};
    GameObject* parent = GameObject::Create("Parent");
    GameObject* made = Instantiate(prefab, parent, "Named");
    EXPECT_EQ(seenInAwake, "from template");
    EXPECT_EQ(made->name(), "Named");
    EXPECT_EQ(made->parent(), parent);
}

TEST_F(ObjectModelTest, DestroyIsDeferredAndHandlesReadNullAfter) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", parent);
    Ref<GameObject> parentRef = parent, childRef = child;
    Ref<Recorder> rec = child->AddComponent<Recorder>();

    Destroy(parent);
    EXPECT_TRUE(parentRef);  // still there until the end of the frame
    EXPECT_TRUE(rec);
    Frames(1);
    EXPECT_TRUE(parentRef == nullptr);
    EXPECT_TRUE(childRef == nullptr);
    // Destroying the parent takes the child and the child's components with it, so all three
    // handles turn null in the same frame.
    EXPECT_TRUE(rec == nullptr);
    EXPECT_EQ(rec.Get(), nullptr);
    // Going through a dead handle throws an exception that can be caught, instead of following a
    // stale pointer.
    EXPECT_THROW(rec->enabled(), NullReferenceError);
    // The freed memory is never touched through the handles (ASan proves it).
    Frames(1);
    EXPECT_FALSE(static_cast<bool>(childRef));
}

TEST_F(ObjectModelTest, DestroyImmediateInsideUpdateIsSafe) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    auto* ra = a->AddComponent<Recorder>();
    ra->id = "a";
    auto* rb = b->AddComponent<Recorder>();
    rb->id = "b";
    // The raw pointer b would tell nothing after the frame, so a handle is taken while the object
    // is alive.
    Ref<GameObject> bRef = b;
    // a destroys itself and b in its Update; b must not update afterwards.
    ra->onUpdate = [a, b] {
        DestroyImmediate(b);
        // This destroys the object whose callback is running. Its hooks run at once, but its
        // memory has to last until the callback and Update have returned.
        DestroyImmediate(a);
    };
    Frames(1);
    EXPECT_FALSE(bRef);
    // There is no "b.Update" and no LateUpdate for either object, although both had started in
    // this frame.
    EXPECT_THAT(g_events, ElementsAre("r.Awake", "r.OnEnable", "r.Awake", "r.OnEnable", "a.Start", "b.Start",
                                      "a.Update", "b.OnDisable", "b.OnDestroy", "a.OnDisable", "a.OnDestroy"));
}

TEST_F(ObjectModelTest, ObjectsMadeDuringDestroyAreSafe) {
    // An OnDestroy that builds under its dying object: the new objects go with
    // it and nothing runs on freed memory afterwards.
    struct Spawner : Component {
        void OnDestroy() override {
            // The new object hangs under a parent that is already being destroyed, the case in
            // which it could be left behind with a dangling parent.
            GameObject::Create("LateChild", &gameObject())->AddComponent<Recorder>()->id = "late";
        }
    };
    GameObject* go = GameObject::Create("Dying");
    go->AddComponent<Spawner>();
    Destroy(go);
    // More than one frame, so that a survivor would get the chance to run its Update and show up
    // in the list.
    Frames(3);
    EXPECT_EQ(GameObject::Find("LateChild"), nullptr);
    for (const auto& e : g_events) EXPECT_NE(e, "late.Update");
}

TEST_F(ObjectModelTest, ComponentQueries) {
    GameObject* root = GameObject::Create("Root");
    GameObject* mid = GameObject::Create("Mid", root);
    GameObject* leaf = GameObject::Create("Leaf", mid);
    root->AddComponent<Other>();
    leaf->AddComponent<Recorder>();

    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), leaf->GetComponent<Recorder>());
    EXPECT_EQ(leaf->GetComponentInParent<Other>(), root->GetComponent<Other>());
    // The last argument limits how many levels the search climbs. Mid is one level above leaf and
    // root is two, so a limit of 1 stops short and 2 is just enough.
    EXPECT_EQ(leaf->GetComponentInParent<Other>(false, 1), nullptr);  // root is two levels up
    EXPECT_EQ(leaf->GetComponentInParent<Other>(false, 2), root->GetComponent<Other>());
    EXPECT_EQ(leaf->GetOrAddComponent<Recorder>(), leaf->GetComponent<Recorder>());

    mid->SetActive(false);
    // The search skips the inactive branch although root itself is active. Passing true includes
    // it.
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_NE(root->GetComponentInChildren<Recorder>(true), nullptr);
    EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(FindObjectsOfType<Recorder>(true).size(), 1u);

    Destroy(leaf->GetComponent<Recorder>());
    // A destroyed component is hidden from lookups at once, before any frame has run, whereas a
    // Ref to a destroyed object stays valid until the end of the frame.
    EXPECT_EQ(leaf->GetComponent<Recorder>(), nullptr);
}

TEST_F(ObjectModelTest, FindByNamePathAndTag) {
    GameObject* root = GameObject::Create("Canvas");
    GameObject* panel = GameObject::Create("Panel", root);
    GameObject* button = GameObject::Create("Button", panel);
    button->SetTag("Player");
    EXPECT_EQ(GameObject::Find("Button"), button);
    EXPECT_EQ(GameObject::Find("Canvas/Panel/Button"), button);
    // A leading slash is accepted and starts the path at a root object.
    EXPECT_EQ(GameObject::Find("/Canvas/Panel"), panel);
    EXPECT_EQ(root->FindChild("Panel/Button"), button);
    EXPECT_EQ(button->Path(), "Canvas/Panel/Button");
    EXPECT_EQ(GameObject::FindWithTag("Player"), button);
    panel->SetActive(false);
    // The button's own flag is still set. Its inactive parent alone hides it from Find and from
    // FindWithTag.
    EXPECT_EQ(GameObject::Find("Button"), nullptr);
    EXPECT_EQ(GameObject::Find("Button", true), button);
    EXPECT_EQ(GameObject::Find("Canvas/Panel/Button", true), button);
    EXPECT_EQ(GameObject::FindWithTag("Player"), nullptr);
    EXPECT_EQ(root->FindChild("Panel/Button"), button);  // child lookup sees inactive ones
}

TEST_F(ObjectModelTest, ReparentKeepsWorldPosition) {
    GameObject* a = GameObject::Create("A");
    a->transform().SetLocalPosition({10, 0, 0});
    a->transform().SetLocalScale({2, 2, 2});
    GameObject* b = GameObject::Create("B");
    b->transform().SetLocalPosition({12, 4, 0});
    b->SetParent(a);
    EXPECT_NEAR(b->transform().position().x, 12, 1e-4);
    // The offset in the world is (2, 4), and the parent's scale of 2 halves it, so the local
    // position becomes (1, 2).
    EXPECT_NEAR(b->transform().localPosition().x, 1, 1e-4);
    EXPECT_NEAR(b->transform().localPosition().y, 2, 1e-4);
    a->transform().SetLocalEulerAngles({0, 0, 90});
    // The local (1, 2) is scaled to (2, 4), turned by 90 degrees to (-4, 2) and moved by the
    // parent's 10, which gives (6, 2).
    EXPECT_NEAR(b->transform().position().x, 10 - 4, 1e-4);
    EXPECT_NEAR(b->transform().position().y, 2, 1e-4);
    EXPECT_NEAR(a->transform().localEulerAngles().z, 90, 1e-4);
    a->transform().SetLocalEulerAngles({0, 0, 720});
    // 720 is not folded back to 0, although both describe the same orientation.
    EXPECT_FLOAT_EQ(a->transform().localEulerAngles().z, 720);  // wheels keep turned angles
}

TEST_F(ObjectModelTest, ExceptionInHookIsLoggedAndFrameGoesOn) {
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    GameObject* a = GameObject::Create("A");
    // The thrower sits before the recorder on the same object, so the frame has to get past the
    // failed hook to reach the next component.
    a->AddComponent<Thrower>();
    a->AddComponent<Recorder>();
    LogCapture logs;
    Frames(1);
    // The log entry names the component type, the hook and the object, followed by the exception's
    // text.
    EXPECT_EQ(logs.Count("Thrower.Update on \"A\": boom"), 1);
    EXPECT_THAT(g_events, ::testing::Contains("r.Update"));
}

TEST_F(ObjectModelTest, ChildrenCanBeMovedAndDestroyedWhileWalked) {
    GameObject* from = GameObject::Create("From");
    GameObject* to = GameObject::Create("To");
    for (const char* n : {"a", "b", "c", "d"}) GameObject::Create(n, from);
    // Every SetParent takes an entry out of the list being walked. Iterating over the live list
    // would skip children, so children() has to stay valid under such changes.
    for (GameObject* c : from->children()) c->SetParent(to);
    EXPECT_EQ(from->childCount(), 0);
    ASSERT_EQ(to->childCount(), 4);
    for (GameObject* c : to->children()) DestroyImmediate(c);
    EXPECT_EQ(to->childCount(), 0);
}

TEST_F(ObjectModelTest, InstanceIdsAreNeverReused) {
    std::set<uint64_t> ids;
    for (int i = 0; i < 50; ++i) {
        GameObject* go = GameObject::Create("Churn");
        ids.insert(go->InstanceId());
        Destroy(go);
        Frames(1);  // frees it, so its address may come back
    }
    // The set drops duplicates, so a single repeated id would leave fewer than 50 entries.
    EXPECT_EQ(ids.size(), 50u);
}

TEST_F(ObjectModelTest, MovingUnderADestroyedParentIsRefused) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child");
    child->AddComponent<Recorder>()->id = "child";
    DestroyImmediate(parent);  // its memory lives to the end of the frame
    LogCapture logs;
    child->SetParent(parent);
    EXPECT_EQ(logs.Count("under a destroyed object"), 1);
    // The refused move leaves the child where it was, at the top of the scene.
    EXPECT_EQ(child->parent(), nullptr);
    Frames(1);
    Ref<GameObject> kept(child);
    ASSERT_TRUE(kept);  // still in the scene, not freed with the parent
    g_events.clear();
    Destroy(child);
    Frames(1);
    // OnDestroy still arrives through the normal path, which shows that the refused move did not
    // detach the child from the engine's bookkeeping.
    EXPECT_THAT(g_events, ::testing::Contains("child.OnDestroy"));
}

// Exceptions of any type, thrown anywhere the engine calls game code, are
// logged and the frame goes on.
TEST_F(ObjectModelTest, ThrowsOfAnyTypeAreLoggedAndTheFrameGoesOn) {
    // Has no behaviour of its own. It serves as the owner for the routines, posts and timers
    // below.
    struct Host : Component {};
    struct Thrower : Component {
        void Update() override { throw 1; }
    };
    struct Case {
        const char* name;
        std::function<void(Host*)> arm;
    };
    // Each row arms one place from which the engine calls game code. The routine lambdas capture
    // nothing, which matters because the lambda object is gone before the coroutine resumes and
    // captures would go with it.
    const std::vector<Case> cases = {
        {"Update", [](Host* h) { h->gameObject().AddComponent<Thrower>(); }},
        {"wait predicate",
         [](Host* h) { h->StartRoutine([]() -> Routine { co_await WaitUntil{[]() -> bool { throw 1; }}; }()); }},
        {"routine body", [](Host* h) { h->StartRoutine([]() -> Routine { co_await NextFrame{}; throw 1; }()); }},
        {"posted call", [](Host* h) { MainThread::Post(h, [] { throw 1; }); }},
        {"timer", [](Host* h) { Engine::Current().PostAfter(0, h, [] { throw 1; }); }},
        {"system", [](Host*) { Engine::Current().AddSystem(SystemStage::Update, 0, "thrower", [] { throw 1; }); }},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        // A fresh engine for each case, so that a throwing system or component from one row does
        // not go on throwing in the next. The old engine is destroyed in this assignment, once the
        // new one exists.
        engine = std::make_unique<Engine>();
        auto* host = GameObject::Create("Host")->AddComponent<Host>();
        host->gameObject().AddComponent<Recorder>();
        LogCapture logs;
        tc.arm(host);
        // Removes the hooks recorded while the previous engine went away and the new recorder woke
        // up.
        g_events.clear();
        Frames(2);
        // At least one, because the component and the system throw on both frames while the other
        // rows throw once.
        EXPECT_GE(logs.Count("an exception of type int"), 1);
        // An exception must not skip the end of the frame and leave the engine believing it is
        // still inside one.
        EXPECT_FALSE(engine->InFrame());
        EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "r.Update"), 2);
    }
}

// Game code sees the object model's public face only.
template <class E>
concept CanRegister = requires(E& e, Component* c) { e.Register(c); };
// The engine type is a template parameter so that an inaccessible member makes the concept false.
// Written directly against Engine, the same expression would stop the build.
template <class E>
concept CanDestroyNow = requires(E& e, Object* o) { e.DestroyNow(o); };
template <class E>
concept CanBury = requires(E& e, std::unique_ptr<GameObject> g) { e.Bury(std::move(g)); };
// A concept is also false when the member does not exist, so these names have to follow any
// renaming in Engine to keep the check meaningful.
static_assert(!CanRegister<Engine> && !CanDestroyNow<Engine> && !CanBury<Engine>);

} // namespace
