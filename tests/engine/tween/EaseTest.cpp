/*
 * Checks easing values against numbers worked out by hand, with no engine running. A table pins
 * single points, a loop pins both ends of the listed eases, and a fine scan finds how far the back
 * eases leave the 0 to 1 range. The curve tests cover key order, times outside the keys and
 * dropped keys.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/tween/Ease.h"

using namespace eng;

namespace {

struct EaseCase {
    Ease ease;
    float t;
    float expected;
    float overshoot = kDefaultOvershoot;
};

TEST(EaseTest, ValuesAtKeyPoints) {
    const float s2 = std::sqrt(0.5f);
    // With overshoot s, OutBack at 0.5 is 0.875 + s / 8, so s = 2 gives 1.125. InExpo follows
    // 2^(10(t - 1)), which is 0.5 at t = 0.9 but about 0.001 at t = 0, so the row for 0 demands a
    // real zero.
    const std::vector<EaseCase> cases = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::InSine, 0.5f, 1 - s2},
        {Ease::OutSine, 0.5f, s2},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::OutQuad, 0.25f, 0.4375f},
        {Ease::InExpo, 0.f, 0.f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::InExpo, 0.9f, 0.5f},
        // The back eases swing about 10% past their ends with the standard overshoot.
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.125f, 2.f},
        {Ease::InBack, 0.5f, -0.125f, 2.f},
        {Ease::OutBack, 0.5f, 0.875f, 0.f},  // no overshoot: a cubic out
    };
    for (const auto& c : cases)
        EXPECT_NEAR(EaseValue(c.ease, c.t, c.overshoot), c.expected, 1e-5f)
            << "ease " << static_cast<int>(c.ease) << " at " << c.t;
}

TEST(EaseTest, EveryEaseRunsFromZeroToOne) {
    for (Ease e : {Ease::Linear, Ease::InSine, Ease::OutSine, Ease::InQuad, Ease::OutQuad, Ease::InBack, Ease::OutBack,
                   Ease::InExpo}) {
        EXPECT_NEAR(EaseValue(e, 0), 0, 1e-6f) << static_cast<int>(e);
        EXPECT_NEAR(EaseValue(e, 1), 1, 1e-6f) << static_cast<int>(e);
    }
}

TEST(EaseTest, BackEasesPeakPastTheirEnds) {
    float outPeak = 0, inLow = 0;
    for (int i = 0; i <= 1000; ++i) {
        float t = i / 1000.f;
        outPeak = std::max(outPeak, EaseValue(Ease::OutBack, t));
        inLow = std::min(inLow, EaseValue(Ease::InBack, t));
    }
    EXPECT_NEAR(outPeak, 1.1f, 0.001f);
    EXPECT_NEAR(inLow, -0.1f, 0.001f);
}

TEST(EaseTest, CustomCurveJoinsItsKeysInTimeOrder) {
    // The keys are passed out of order on purpose. Sorted, t = 0.25 lies halfway from 0 to 0.8 and
    // gives 0.4, while times before the first or after the last key hold that key's value.
    EaseCurve curve({{1, 1}, {0, 0}, {0.5f, 0.8f}});
    struct Case {
        float t, expected;
    };
    for (Case c : std::vector<Case>{{-1, 0}, {0, 0}, {0.25f, 0.4f}, {0.5f, 0.8f}, {0.75f, 0.9f}, {1, 1}, {2, 1}})
        EXPECT_NEAR(curve.Evaluate(c.t), c.expected, 1e-6f) << c.t;
}

TEST(EaseTest, CustomCurveDropsKeysThatAreNotNumbers) {
    LogCapture log;
    EaseCurve curve({{0, 0}, {NAN, 5}, {1, 2}});
    EXPECT_EQ(curve.Keys().size(), 2u);
    EXPECT_NEAR(curve.Evaluate(0.5f), 1.f, 1e-6f);
    EXPECT_EQ(log.Count("[EaseCurve]"), 1);
    EXPECT_NEAR(EaseCurve().Evaluate(0.3f), 0.3f, 1e-6f);  // no keys: linear
}

} // namespace
