/*
 * Checks how a Multicast keeps, calls and drops its handlers while the things around them change.
 * Handlers are added with an owner or as Unbound, and the tests then remove them, destroy their
 * owners or destroy the multicast, before, during and between invocations. Results are read from a
 * log of strings, from hit counters and from Count(), which shows whether a handler is really gone
 * or merely skipped. Tests that create game objects need a live Engine first, and its Step() frees
 * what was destroyed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Multicast.h"
#include "support/EngineFixture.h"

using namespace eng;
using ::testing::ElementsAre;

namespace {

// A plain class that owns callbacks by being an engine object.
struct Listener : Object {
    // The log is borrowed, not owned, so the vector has to outlive every call to On.
    Listener(std::vector<std::string>* l, std::string i) : log(l), id(std::move(i)) {}
    std::vector<std::string>* log;
    std::string id;
    void On(int v) { log->push_back(id + std::to_string(v)); }
};

TEST(MulticastTest, BoundMethodsCompareEqualAndRemoveLastMatch) {
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    Multicast<int> m;
    m += Delegate<void(int)>::Method(&a, &Listener::On);
    m += Delegate<void(int)>::Method(&b, &Listener::On);
    m += Delegate<void(int)>::Method(&a, &Listener::On);
    // A freshly built delegate matches by object and method, not by identity. The list a, b, a
    // loses its last entry, leaving a1 before b1; removing the first match would give b1 before
    // a1.
    m -= Delegate<void(int)>::Method(&a, &Listener::On);
    m(1);
    EXPECT_THAT(log, ElementsAre("a1", "b1"));
    m -= Delegate<void(int)>::Method(&a, &Listener::On);
    m -= Delegate<void(int)>::Method(&a, &Listener::On);  // nothing left to remove: no-op
    log.clear();
    m(2);
    EXPECT_THAT(log, ElementsAre("b2"));
}

TEST(MulticastTest, RemovalDuringInvocation) {
    std::vector<std::string> log;
    Multicast<> m;
    Delegate<void()> second(Unbound, [&] { log.push_back("second"); });
    Delegate<void()> self;
    m.Add(Unbound, [&] {
        log.push_back("first");
        m -= second;  // removes a later handler: it must not run
    });
    m += second;
    // The handler is assigned after its declaration because the lambda has to refer to the
    // variable that holds it.
    self = Delegate<void()>(Unbound, [&] {
        log.push_back("self");
        m -= self;  // removes itself while running
        m.Add(Unbound, [&] { log.push_back("added"); });  // runs from the next invocation on
    });
    m += self;
    m();
    EXPECT_THAT(log, ElementsAre("first", "self"));
    log.clear();
    m();
    // On the second run the first handler removes "second" again, which matches nothing. "added"
    // appears once because the handler that adds it took itself out.
    EXPECT_THAT(log, ElementsAre("first", "added"));
}

class Target : public Component {
public:
    int hits = 0;
    void Hit() { ++hits; }
};

TEST(MulticastTest, DestroyedOwnerLeavesEveryMulticastItJoined) {
    Engine engine;
    Multicast<> a, b;
    auto* t = GameObject::Create("T")->AddComponent<Target>();
    Ref<Target> kept(t);
    a += Delegate<void()>::Method(t, &Target::Hit);
    b.Add(t, [t] { ++t->hits; });
    Connection c = b.Add(t, [t] { ++t->hits; });
    a();
    b();
    // One hit comes from a and two from b, where the same owner joined twice.
    EXPECT_EQ(t->hits, 3);
    DestroyImmediate(&t->gameObject());
    engine.Step();  // frees it: the handlers must be gone, not just skipped
    a();
    b();
    EXPECT_EQ(a.Count(), 0u);
    EXPECT_EQ(b.Count(), 0u);
    EXPECT_FALSE(c.Connected());
    c.Disconnect();  // harmless

    // A handler whose owner is already dead is never added.
    EXPECT_FALSE(a.Add(kept, [] { FAIL(); }).Connected());
    EXPECT_EQ(a.Count(), 0u);
}

TEST(MulticastTest, SubscribeDestroyCyclesLeaveNothingBehind) {
    Engine engine;
    Multicast<int> m;
    for (int i = 0; i < 10000; ++i) {
        auto* t = GameObject::Create("T")->AddComponent<Target>();
        m += Delegate<void(int)>(t, [t](int) { ++t->hits; });
        Destroy(&t->gameObject());
        // Frees the objects in batches, so up to a hundred destroyed owners are pending at once.
        // The Step after the loop frees the last 99.
        if (i % 100 == 0) engine.Step();
    }
    engine.Step();
    EXPECT_EQ(m.Count(), 0u);
}

TEST(MulticastTest, MulticastThatDiesFirstLeavesItsSubscribersClean) {
    std::vector<std::string> log;
    auto listener = std::make_unique<Listener>(&log, "l");
    Connection c;
    {
        Multicast<int> m;
        // The connection is kept outside the block on purpose, so that it outlives the multicast
        // it came from.
        c = m.Add(Delegate<void(int)>::Method(listener.get(), &Listener::On));
        EXPECT_TRUE(c.Connected());
    }
    EXPECT_FALSE(c.Connected());
    c.Disconnect();
    listener.reset();  // undoing its links must not touch the dead multicast (ASan)
}

TEST(MulticastTest, OwnerDestroyedDuringInvocationIsSkippedAndRemoved) {
    Engine engine;
    Multicast<> m;
    auto* victim = GameObject::Create("V")->AddComponent<Target>();
    auto* killer = GameObject::Create("K")->AddComponent<Target>();
    m.Add(killer, [victim] { DestroyImmediate(&victim->gameObject()); });
    m.Add(victim, [victim] { ++victim->hits; });
    m();
    // Reading the victim is still valid here, because no frame has run since and its memory has
    // not been freed.
    EXPECT_EQ(victim->hits, 0);
    EXPECT_EQ(m.Count(), 1u);
}

TEST(MulticastTest, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
    struct Case {
        const char* name;
        std::function<void()> thrower;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"std::exception", [] { throw std::runtime_error("boom"); }, "boom"},
        {"not a std::exception", [] { throw 1; }, "an exception of type int"},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        LogCapture logs;
        Multicast<> m;
        int after = 0;
        // The thrower goes first, so the counter below moves only if the invocation carries on
        // after the exception.
        m.Add(Unbound, tc.thrower);
        m.Add(Unbound, [&] { ++after; });
        m();
        EXPECT_EQ(after, 1);
        EXPECT_EQ(logs.Count(tc.logged), 1);
    }
}

} // namespace
