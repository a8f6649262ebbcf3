/*
 * Exercises the list, map and clone helpers through their visible results: clamped lookup,
 * shuffling, random draining, get-or-add, line joining and deep copying. Randomness reaches these
 * tests through the shared generator, which is seeded before a test relies on it. The clone tests
 * change the copy and then look back at the source.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/ListExtension.h"
#include "engine/core/Random.h"

namespace {

TEST(ListExtensionTest, SafeGetClampsIntoTheList) {
    const std::vector<std::string> list = {"a", "b", "c"};
    // The same position is read two ways: byIndex counts from zero, byNumber from one. Position 2
    // is therefore "c" by index and "b" by number, while 0 is below the first number and clamps to
    // "a".
    struct Case {
        int64_t at;
        std::string byIndex, byNumber;
    };
    const std::vector<Case> cases = {
        {0, "a", "a"}, {1, "b", "a"}, {2, "c", "b"}, {3, "c", "c"}, {99, "c", "c"},
        {-3, "a", "a"}, {INT64_MIN, "a", "a"}, {INT64_MAX, "c", "c"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ListExtension::SafeGetByIndex(list, c.at), c.byIndex) << c.at;
        EXPECT_EQ(ListExtension::SafeGetByNumber(list, c.at), c.byNumber) << c.at;
    }
    // An empty list has no element to clamp to, so the result is nullopt, not a default string.
    const std::vector<std::string> empty;
    EXPECT_EQ(ListExtension::SafeGetByIndex(empty, 0), std::nullopt);
    EXPECT_EQ(ListExtension::SafeGetByNumber(empty, 1), std::nullopt);
}

TEST(ListExtensionTest, ShuffleReturnsAPermutationAndKeepsTheInput) {
    std::vector<int> list(20);
    for (int i = 0; i < 20; ++i) list[static_cast<size_t>(i)] = i;
    const auto original = list;
    // Collects the distinct orders from five shuffles; two different ones are enough to pass.
    std::set<std::vector<int>> orders;
    for (int round = 0; round < 5; ++round) {
        auto shuffled = ListExtension::Shuffle(list);
        EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), original.begin()));
        orders.insert(shuffled);
    }
    EXPECT_EQ(list, original);
    EXPECT_GT(orders.size(), 1u);  // 20! orders: a repeat means no shuffling
    EXPECT_TRUE(ListExtension::Shuffle(std::vector<int>{}).empty());

    // Its own generator: the shared random sequence is untouched.
    eng::Random::Shared().InitState(11);
    // A separate generator with the same seed foretells the next shared value. The two match only
    // if Shuffle draws nothing from the shared one.
    uint64_t expected = eng::Random(11).NextU64();
    ListExtension::Shuffle(list);
    EXPECT_EQ(eng::Random::Shared().NextU64(), expected);
}

TEST(ListExtensionTest, RandomAndRemoveDrainsEveryElementOnce) {
    eng::Random::Shared().InitState(3);
    std::vector<int> list = {1, 2, 3, 4, 5};
    // The loop below ends when the emptied list yields nullopt, so it relies on each draw really
    // removing an element. Sorting afterwards makes the check independent of the draw order.
    std::vector<int> drawn;
    while (auto v = ListRandomExtension::RandomAndRemove(list)) drawn.push_back(*v);
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(ListRandomExtension::RandomAndRemove(list), std::nullopt);
}

TEST(ListExtensionTest, GetOrAddAndLines) {
    std::map<std::string, std::vector<int>> map;
    // The result must be a reference into the map: the second call finds the vector holding 1 and
    // appends 2 to it.
    ListExtension::GetOrAdd(map, std::string("a")).push_back(1);
    ListExtension::GetOrAdd(map, std::string("a")).push_back(2);
    EXPECT_EQ(map["a"], (std::vector<int>{1, 2}));
    EXPECT_EQ(map.size(), 1u);

    EXPECT_EQ(ListExtension::ToStringLines(std::vector<int>{1, 22}), "1\n22\n");
    EXPECT_EQ(ListExtension::ToStringLines(std::vector<int>{}), "");

    std::vector<int> src = {1, 2};
    auto copy = ObjectExtension::DeepClone(src);
    copy.push_back(3);
    EXPECT_EQ(src.size(), 2u);
}

TEST(ListExtensionTest, DeepCloneSharesNothingWithTheOriginal) {
    struct Record {
        std::string name;
        std::vector<int> values;
    };
    auto shared = std::make_shared<Record>(Record{"a", {1}});
    // The same record twice, a null entry, and records inside a map.
    const std::vector<std::shared_ptr<Record>> list = {shared, nullptr, shared, std::make_shared<Record>(Record{"b", {}})};
    const std::map<int, std::optional<std::shared_ptr<Record>>> map = {{1, shared}, {2, std::nullopt}};

    auto listCopy = ObjectExtension::DeepClone(list);
    ASSERT_EQ(listCopy.size(), 4u);
    EXPECT_EQ(listCopy[1], nullptr);
    // Shared pointers compare by address, so this proves a new record was made, whatever its
    // contents.
    EXPECT_NE(listCopy[0], shared);
    EXPECT_EQ(listCopy[0], listCopy[2]);  // reached twice, copied once
    listCopy[0]->name = "changed";
    listCopy[0]->values.push_back(2);
    listCopy[3]->name = "changed";
    EXPECT_EQ(shared->name, "a");
    EXPECT_EQ(shared->values, std::vector<int>{1});
    EXPECT_EQ(list[3]->name, "b");

    // Cloning must also reach through map values and optionals, and an empty optional stays empty.
    auto mapCopy = ObjectExtension::DeepClone(map);
    ASSERT_TRUE(mapCopy.at(1).has_value());
    EXPECT_NE(*mapCopy.at(1), shared);
    EXPECT_EQ((*mapCopy.at(1))->name, "a");
    EXPECT_FALSE(mapCopy.at(2).has_value());
}

} // namespace
