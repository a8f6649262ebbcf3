/*
 * Samples a shaken or punched transform once a frame and judges the motion by its offsets from the
 * rest value. The tests check bounds per axis, fading and the return to rest without fixing the
 * random path itself. Only the seed test compares whole paths, by running the same shake on
 * engines with chosen seeds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

class ShakeTest : public testsupport::EngineTest {
protected:
    // Offsets from `rest` sampled once a frame until the tween ends.
    std::vector<Vec3> Samples(Tween t, const std::function<Vec3()>& read, Vec3 rest) {
        std::vector<Vec3> out;
        for (int i = 0; i < 600 && t; ++i) {
            Frames(1);
            out.push_back(read() - rest);
        }
        return out;
    }
    // Takes the largest swing on one axis over samples [from, to); a `to` past the end is cut to
    // the size, and an empty range gives 0.
    static float MaxAbs(const std::vector<Vec3>& v, size_t from, size_t to, float Vec3::*axis) {
        float m = 0;
        for (size_t i = from; i < to && i < v.size(); ++i) m = std::max(m, std::fabs(v[i].*axis));
        return m;
    }
};

TEST_F(ShakeTest, ShakesStayWithinTheirStrengthAndEndWhereTheyBegan) {
    struct Case {
        const char* name;
        bool rotation;
        Vec3 strength;
    };
    const std::vector<Case> cases = {
        {"position, every axis", false, {1, 1, 1}},
        {"position, x only", false, {12, 0, 0}},
        {"rotation about the view axis", true, {0, 0, 10}},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        Transform& t = GameObject::Create("Shaken")->transform();
        Vec3 rest{3, 4, 5};
        std::function<Vec3()> read;
        Tween tw;
        if (c.rotation) {
            t.SetLocalEulerAngles(rest);
            tw = tween::ShakeRotation(&t, 0.75f, c.strength, 12, 90, true);
            read = [&t] { return t.localEulerAngles(); };
        } else {
            t.SetLocalPosition(rest);
            tw = tween::ShakePosition(&t, 0.5f, c.strength, 10, 90, true);
            read = [&t] { return t.localPosition(); };
        }
        auto samples = Samples(tw, read, rest);
        ASSERT_FALSE(samples.empty()) << c.name;
        // Exact equality is meant: a shake has to put back the rest value itself, not something
        // close to it.
        EXPECT_EQ(samples.back(), (Vec3{0, 0, 0})) << c.name;
        for (float Vec3::*axis : {&Vec3::x, &Vec3::y, &Vec3::z}) {
            float strength = c.strength.*axis;
            float m = MaxAbs(samples, 0, samples.size(), axis);
            // Bounded from both sides: no swing beyond the strength, but at least 30% of it, so a
            // shake that hardly moves fails as well. An axis with strength 0 must not move at all.
            EXPECT_LE(m, strength + 1e-4f) << c.name;
            if (strength == 0) EXPECT_EQ(m, 0) << c.name;
            else EXPECT_GT(m, strength * 0.3f) << c.name;
        }
    }
}

TEST_F(ShakeTest, FadeOutShrinksTheSwings) {
    Transform& t = GameObject::Create("Shaken")->transform();
    auto samples = Samples(tween::ShakePosition(&t, 1, {0, 0, 10}, 10, 90, true), [&t] { return t.localPosition(); }, {});
    size_t n = samples.size();
    // Compares the first and last quarters of the samples, since single swings are random.
    EXPECT_GT(MaxAbs(samples, 0, n / 4, &Vec3::z), 2 * MaxAbs(samples, 3 * n / 4, n, &Vec3::z));
}

TEST_F(ShakeTest, TheEngineSeedRepeatsAShake) {
    // Builds the engine by hand, because the seed has to be set when it is created.
    auto run = [this](uint64_t seed) {
        TearDown();
        Screen::Reset();
        engine = std::make_unique<Engine>(EngineOptions{seed});
        Transform& t = GameObject::Create("Shaken")->transform();
        return Samples(tween::ShakePosition(&t, 0.5f, {1, 1, 1}), [&t] { return t.localPosition(); }, {});
    };
    auto a = run(7), b = run(7), c = run(8);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST_F(ShakeTest, PunchSwingsTowardsThePunchAndSettles) {
    Transform& t = GameObject::Create("Punched")->transform();
    auto samples =
        Samples(tween::PunchScale(&t, {0.5f, 0.5f, 0}, 0.5f, 6, 0.5f), [&t] { return t.localScale(); }, {1, 1, 1});
    ASSERT_FALSE(samples.empty());
    float peak = 0, low = 0;
    for (Vec3 s : samples) {
        peak = std::max(peak, s.x);
        low = std::min(low, s.x);
        EXPECT_EQ(s.z, 0);
    }
    EXPECT_GT(peak, 0.3f);
    EXPECT_LE(peak, 0.5f);
    EXPECT_LT(low, 0);
    // Half of the 0.5 punch gives the limit of 0.25 on the far side.
    EXPECT_GE(low, -0.25f);  // elasticity halves the swings past the rest scale
    EXPECT_EQ(samples.back(), (Vec3{0, 0, 0}));
}

} // namespace
