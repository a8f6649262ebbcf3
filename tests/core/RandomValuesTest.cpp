/*
 * Covers the random ranges, the probability roll and the id generator. Ranges and rolls draw from
 * the shared generator, so tests seed it first to make their outcome repeatable. Small domains are
 * checked as exact sets of values, larger ones by bounds or hit counts.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <vector>

#include "core/FloatExtension.h"
#include "core/RandomIdGenerator.h"
#include "core/RandomRangeFloat.h"
#include "core/RandomRangeInt.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"

namespace {

TEST(RandomValuesTest, RandomRangeIntDrawsWholeStepsUnderAFixedSeed) {
    struct Case {
        int min, max, step;
        std::set<int> possible;
    };
    // Values are min plus a whole number of steps. From 0 to 10 by 3, three steps fit, giving 0,
    // 3, 6 and 9, and the maximum 10 is never drawn. A step of zero or below leaves just the
    // minimum.
    const std::vector<Case> cases = {
        {5, 5, 1, {5}},
        {0, 10, 3, {0, 3, 6, 9}},
        {0, 10, 0, {0}},
        {0, 10, -2, {0}},
        {0, 2, 5, {0}},          // the span holds no whole step
        {10, 0, 1, {10}},        // reversed bounds
        {-4, 4, 4, {-4, 0, 4}},
        {1, 3, 1, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        // Reseeding for each row keeps its draws independent of the rows before it. With at most
        // four possible values, 200 draws leave ample room to see them all.
        eng::Random::Shared().InitState(42);
        RandomRangeInt range(c.min, c.max, c.step);
        std::set<int> seen;
        for (int i = 0; i < 200; ++i) seen.insert(range.Get());
        EXPECT_EQ(seen, c.possible) << c.min << ".." << c.max << " step " << c.step;
    }
    // The whole int range must not overflow.
    RandomRangeInt wide(INT_MIN, INT_MAX, 1);
    // The span from INT_MIN to INT_MAX is 4294967295, which does not fit in a 32-bit int.
    for (int i = 0; i < 50; ++i) (void)wide.Get();

    eng::Random::Shared().InitState(7);
    RandomRangeInt a(0, 100, 1);
    std::vector<int> first, second;
    for (int i = 0; i < 10; ++i) first.push_back(a.Get());
    // The same range object is used for both runs, so equal results show that the sequence depends
    // on the shared seed and not on earlier calls to Get.
    eng::Random::Shared().InitState(7);
    for (int i = 0; i < 10; ++i) second.push_back(a.Get());
    EXPECT_EQ(first, second);

    RandomRangeInt fixed(0, 10, 3);
    // One argument sets both bounds, which pins Get to 8 although the step is still 3.
    fixed.SetValues(8);
    EXPECT_EQ(fixed.MinValue(), 8);
    EXPECT_EQ(fixed.MaxValue(), 8);
    EXPECT_EQ(fixed.Get(), 8);
}

TEST(RandomValuesTest, RandomRangeFloatStaysWithinItsBounds) {
    eng::Random::Shared().InitState(1);
    RandomRangeFloat range(-1.5f, 2.5f);
    for (int i = 0; i < 500; ++i) {
        float v = range.Get();
        EXPECT_GE(v, -1.5f);
        EXPECT_LE(v, 2.5f);
    }
    EXPECT_EQ(RandomRangeFloat(3, 3).Get(), 3.f);
}

TEST(RandomValuesTest, RangesReadFromTemplates) {
    auto j = eng::ParseJson(R"({"_minValue": 2, "_maxValue": 8, "_step": 2})", "test");
    // Stops the test here on a parse failure, because the next line dereferences the result.
    ASSERT_TRUE(j);
    eng::JsonReader r(*j, "test");
    RandomRangeInt range;
    range.Read(r);
    EXPECT_EQ(range.MinValue(), 2);
    EXPECT_EQ(range.MaxValue(), 8);
    EXPECT_EQ(range.Step(), 2);
}

TEST(RandomValuesTest, Roll) {
    eng::Random::Shared().InitState(9);
    struct Case {
        float p;
        int minHits, maxHits;  // out of 1000
    };
    // The ends are cut off: 0.99 already hits each time and 0.0099 never does. For 0.5 the
    // expected count is 500 with a standard deviation near 16, so 400 to 600 is a wide margin.
    const std::vector<Case> cases = {{0.99f, 1000, 1000}, {1.5f, 1000, 1000}, {0.0099f, 0, 0}, {-1, 0, 0}, {0.5f, 400, 600}};
    for (const auto& c : cases) {
        int hits = 0;
        for (int i = 0; i < 1000; ++i) hits += FloatExtension::Roll(c.p) ? 1 : 0;
        EXPECT_GE(hits, c.minHits) << c.p;
        EXPECT_LE(hits, c.maxHits) << c.p;
    }
}

TEST(RandomValuesTest, GenerateUniqueId) {
    const std::string chars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string id = RandomIdGenerator::GenerateUniqueId(8, chars);
    EXPECT_EQ(id.size(), 8u);
    EXPECT_EQ(id.find_first_not_of(chars), std::string::npos);
    EXPECT_NE(RandomIdGenerator::GenerateUniqueId(32, chars), RandomIdGenerator::GenerateUniqueId(32, chars));
    // A one-letter alphabet makes the random result predictable, which shows the length alone.
    EXPECT_EQ(RandomIdGenerator::GenerateUniqueId(4, "x"), "xxxx");
    EXPECT_EQ(RandomIdGenerator::GenerateUniqueId(0, chars), "");
    // With no characters to pick from the id is empty, whatever length was asked for.
    EXPECT_EQ(RandomIdGenerator::GenerateUniqueId(5, ""), "");
}

} // namespace
