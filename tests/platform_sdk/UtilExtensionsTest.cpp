/*
 * Checks small helpers for logging, JSON, lists, strings and the scene tree, with emphasis on what
 * they return for empty or malformed input. The logging, JSON and list tests mostly call a helper
 * directly and compare the result, using a log capture where a message is part of the behaviour.
 * The scene tree tests need a running engine from the fixture, because they create objects and let
 * frames pass.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "platform_sdk/UtilExtensions.h"
#include "support/EngineFixture.h"

namespace {

using namespace Brelith;
using namespace Brelith::UtilExtensions;

// Sample type for the JSON helpers. Write fixes the member order that the serializing test
// compares literally, and Read must use the same names for a round trip to work.
struct Record {
    std::string name;
    int count = 0;
    std::vector<std::string> tags;
    void Read(eng::JsonReader& r) {
        r.Read("name", name);
        r.Read("count", count);
        r.Read("tags", tags);
    }
    eng::Json Write() const { return {{"name", name}, {"count", count}, {"tags", tags}}; }
};

// Values are turned into text by type: an exception gives its what() text, and a bool gives True
// with a capital letter.
TEST(DevLogTest, WritesEachLevelWithTheValuesText) {
    eng::LogCapture log;
    DevLog::Log("[BR] plain");
    DevLog::Warn(42);
    DevLog::Error(std::runtime_error("boom"));
    DevLog::Log(0.4);
    DevLog::Log(true);
    ASSERT_EQ(log.Records().size(), 5u);
    EXPECT_EQ(log.Records()[0].level, eng::LogLevel::Info);
    EXPECT_EQ(log.Records()[0].message, "[BR] plain");
    EXPECT_EQ(log.Records()[1].level, eng::LogLevel::Warning);
    EXPECT_EQ(log.Records()[1].message, "42");
    EXPECT_EQ(log.Records()[2].level, eng::LogLevel::Error);
    EXPECT_EQ(log.Records()[2].message, "boom");
    EXPECT_EQ(log.Records()[3].message, "0.4");  // shortest form, not "0.400000"
    EXPECT_EQ(log.Records()[4].message, "True");
}

TEST(JsonExtensionTest, SerializesCompactlyInDeclaredOrder) {
    Record rec{"b\"x", 3, {"t1"}};
    EXPECT_EQ(JsonExtension::Serialize(rec), R"({"name":"b\"x","count":3,"tags":["t1"]})");
    EXPECT_EQ(JsonExtension::Serialize(std::string("abc")), R"("abc")");
    // The map's value is the text {} and not an object, so it must come out in quotes.
    EXPECT_EQ(JsonExtension::Serialize(std::map<std::string, std::string>{{"Core", "{}"}}), R"({"Core":"{}"})");
    EXPECT_EQ(JsonExtension::Serialize(std::optional<int>{}), "null");
    EXPECT_EQ(JsonExtension::Serialize(std::vector<int>{1, 2}), "[1,2]");
}

TEST(JsonExtensionTest, DeserializeRoundTripsAndThrowsOnUnreadableText) {
    Record back = JsonExtension::Deserialize<Record>(R"({"name":"n","count":7,"tags":["a","b"]})");
    EXPECT_EQ(back.name, "n");
    EXPECT_EQ(back.count, 7);
    EXPECT_EQ(back.tags, (std::vector<std::string>{"a", "b"}));
    auto map = JsonExtension::Deserialize<std::map<std::string, std::string>>(R"({"A":"1","B":"2"})");
    EXPECT_EQ(map.at("B"), "2");
    EXPECT_EQ(JsonExtension::Deserialize<eng::Json>("[1]"), eng::Json::array({1}));

    // asRecord picks the type the text is read into, since whether a text is acceptable depends on
    // the target: an object is wrong for a list, and a list is wrong for a Record.
    struct Bad {
        std::string text;
        bool asRecord;
    };
    const std::vector<Bad> bad = {
        {"", true}, {"not json", true}, {"{\"name\":", true}, {"[1,2]", true}, {"\"text\"", true}, {"null", true},
        {"{}", false},  // an object is not a list
    };
    eng::LogCapture log;
    for (const auto& b : bad) {
        if (b.asRecord)
            EXPECT_THROW(JsonExtension::Deserialize<Record>(b.text), JsonReadError) << b.text;
        else
            EXPECT_THROW(JsonExtension::Deserialize<std::vector<int>>(b.text), JsonReadError) << b.text;
    }
    // A wrong member is read leniently: default kept, no throw.
    Record lenient = JsonExtension::Deserialize<Record>(R"({"name":5,"count":2})");
    EXPECT_EQ(lenient.name, "");
    EXPECT_EQ(lenient.count, 2);
}

TEST(UtilListExtensionTest, JoinLastAndMax) {
    EXPECT_EQ(ListExtension::Join(std::vector<int>{1, 2, 3}, ", "), "1, 2, 3");
    EXPECT_EQ(ListExtension::Join(std::vector<std::string>{}, ","), "");
    EXPECT_EQ(ListExtension::Last(std::vector<std::string>{"a", "b"}), "b");
    EXPECT_EQ(ListExtension::Last(std::vector<std::string>{}), "");
    EXPECT_EQ(ListExtension::Max(std::vector<int>{7}), 7);
    // With only negative values the answer is -2, so the search must start from an element and not
    // from 0. Zero is the result for an empty list, together with one log line.
    EXPECT_EQ(ListExtension::Max(std::vector<int64_t>{-5, -2, -9}), -2);
    EXPECT_DOUBLE_EQ(ListExtension::Max(std::vector<double>{0.5, 2.5, 1.0}), 2.5);
    EXPECT_FLOAT_EQ(ListExtension::Max(std::vector<float>{-1.f}), -1.f);
    eng::LogCapture log;
    EXPECT_EQ(ListExtension::Max(std::vector<int>{}), 0);
    EXPECT_EQ(log.Count("Max of an empty list"), 1);
}

TEST(UtilListExtensionTest, RandomDrawsEveryElementAndEmptyGivesEmpty) {
    // A plain TEST has no fixture to supply an engine, so one is created before the shared random
    // generator is used.
    eng::Engine engine;
    // A fixed seed makes the draws repeatable, so the test cannot pass on one run and fail on the
    // next.
    eng::Random::Shared().InitState(5);
    const std::vector<std::string> list = {"a", "b", "c"};
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) seen.insert(ListExtension::Random(list));
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
    EXPECT_EQ(ListExtension::Random(std::vector<int>{}), 0);
}

// Sort reorders both lists together: A, B, C with weights 1, 3, 2 become B, C, A with 3, 2, 1.
// When there are more elements than weights, only the weighted front part moves, so weights 1 and
// 5 swap A and B while C and D stay.
TEST(UtilListExtensionTest, SortOrdersByWeightLargestFirst) {
    struct Case {
        std::vector<std::string> list;
        std::vector<double> weights;
        std::vector<std::string> list2;
        std::vector<double> weights2;
    };
    const std::vector<Case> cases = {
        {{"A", "B", "C"}, {1, 3, 2}, {"B", "C", "A"}, {3, 2, 1}},
        {{"A", "B", "C"}, {2, 2, 1}, {"A", "B", "C"}, {2, 2, 1}},        // equal weights keep their order
        {{"A", "B", "C", "D"}, {1, 5}, {"B", "A", "C", "D"}, {5, 1}},    // elements past the weights stay
        {{"A", "B"}, {9}, {"A", "B"}, {9}},                              // fewer than two weights
        {{"A"}, {1, 2, 3}, {"A"}, {1, 2, 3}},                            // too short a list: left alone
    };
    eng::LogCapture log;
    // Copied by value because Sort changes its arguments in place and the table is const.
    for (auto c : cases) {
        ListExtension::Sort(c.list, c.weights);
        EXPECT_EQ(c.list, c.list2);
        EXPECT_EQ(c.weights, c.weights2);
    }
    // Counted over the whole table, so just one of the five cases may report an unsorted list.
    EXPECT_EQ(log.Count("left unsorted"), 1);
}

// Covers both overloads, a colour name and a colour value, with empty, non-ASCII and marked-up
// text.
TEST(UtilStringExtensionTest, ColorReturnsTheTextUnchanged) {
    for (std::string text : {"", "abc", "中文 <b>x</b>"}) {
        EXPECT_EQ(StringExtension::Color(text, "red"), text);
        EXPECT_EQ(StringExtension::Color(text, eng::Color(0, 1, 0)), text);
    }
}

class SceneTreeTest : public testsupport::EngineTest {};

// Under root, a holds a1 with an x inside it, and b holds another x directly. The search from root
// returns the deeper one, because the branch of a is finished before b is entered. For y the
// direct child wins, although a, which comes earlier, has a y too.
TEST_F(SceneTreeTest, FindRecursivePrefersADirectChildThenSearchesDepthFirst) {
    auto* root = eng::GameObject::Create("root");
    auto* a = eng::GameObject::Create("a", root);
    auto* deepX = eng::GameObject::Create("x", eng::GameObject::Create("a1", a));
    auto* b = eng::GameObject::Create("b", root);
    auto* bX = eng::GameObject::Create("x", b);
    auto* directY = eng::GameObject::Create("y", root);
    eng::GameObject::Create("y", a);

    EXPECT_EQ(TransformExtension::FindRecursive(root->transform(), "x"), &deepX->transform());
    EXPECT_EQ(TransformExtension::FindRecursive(b->transform(), "x"), &bX->transform());
    EXPECT_EQ(TransformExtension::FindRecursive(root->transform(), "y"), &directY->transform());
    EXPECT_EQ(TransformExtension::FindRecursive(root->transform(), "none"), nullptr);
}

TEST_F(SceneTreeTest, DestroyChildrenAndSetLayerRecursive) {
    auto* root = eng::GameObject::Create("root");
    auto* a = eng::GameObject::Create("a", root);
    auto* a1 = eng::GameObject::Create("a1", a);
    auto* b = eng::GameObject::Create("b", root);
    // An inactive child must still receive the layer and still be destroyed.
    b->SetActive(false);

    GameObjectExtension::SetLayerRecursive(*root, 5);
    for (auto* g : {root, a, a1, b}) EXPECT_EQ(g->layer(), 5) << g->name();

    // The raw pointers a and b dangle once the objects are destroyed. These references read as
    // null instead, so they can be checked afterwards.
    eng::Ref<eng::GameObject> ra(a), rb(b);
    TransformExtension::DestroyChildren(root->transform());
    // Destruction is checked only after a frame has passed, not straight after the call. The root
    // itself must survive.
    Frames(1);
    EXPECT_EQ(ra, nullptr);
    EXPECT_EQ(rb, nullptr);
    EXPECT_EQ(root->childCount(), 0);
}

} // namespace
