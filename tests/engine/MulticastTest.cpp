#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Multicast.h"
#include "support/EngineFixture.h"

using namespace eng;
using ::testing::ElementsAre;

namespace {

struct Listener {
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
    Delegate<void()> second, self;
    Multicast<>::Handler first = m.Add([&] {
        log.push_back("first");
        m -= second;  // removes a later handler: it must not run
    });
    second = m.Add([&] { log.push_back("second"); });
    self = m.Add([&] {
        log.push_back("self");
        m -= self;  // removes itself while running
        m += [&] { log.push_back("added"); };  // runs from the next invocation on
    });
    m();
    EXPECT_THAT(log, ElementsAre("first", "self"));
    log.clear();
    m();
    EXPECT_THAT(log, ElementsAre("first", "added"));
}

class Target : public Component {
public:
    int hits = 0;
    void Hit() { ++hits; }
};

TEST(MulticastTest, HandlerOnDestroyedComponentIsSkipped) {
    Engine engine;
    Multicast<> m;
    Target* t = GameObject::Create("T")->AddComponent<Target>();
    m += Delegate<void()>::Method(t, &Target::Hit);
    m();
    EXPECT_EQ(t->hits, 1);
    DestroyImmediate(&t->gameObject());
    engine.Step();  // frees it; the handler must not touch it
    m();
    EXPECT_EQ(m.Count(), 1u);
}

} // namespace
