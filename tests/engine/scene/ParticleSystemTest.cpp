/*
 * Checks a ParticleSystem's emission, its stopping and its count of living particles, partly over
 * engine frames and partly with Simulate called by hand. Make hands out a halted, configured
 * system whose stopped signal raises the fixture's stoppedCount, which runs on for the whole test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/scene/ParticleSystem.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

class ParticleTest : public testsupport::EngineTest {
protected:
    ParticleSystem* Make(bool loop, float duration = 1, float rate = 10, float lifetime = 0.5f) {
        auto* ps = GameObject::Create("fx")->AddComponent<ParticleSystem>();
        // Halts and empties the new system before its settings change, so a test begins at its own
        // Play call. The counter is attached later, which keeps this Stop out of stoppedCount.
        ps->Stop(false, true);
        ps->loop = loop;
        ps->duration = duration;
        ps->emissionRate = rate;
        ps->startLifetime = lifetime;
        ps->stopped.Add(Unbound, [this] { ++stoppedCount; });
        return ps;
    }
    int stoppedCount = 0;
};

TEST_F(ParticleTest, OneShotEmitsForItsDurationThenPlaysOut) {
    ParticleSystem* ps = Make(false);
    ps->burstCount = 3;
    ps->Play();
    Frames(1);
    EXPECT_TRUE(ps->isEmitting());
    EXPECT_EQ(ps->particleCount(), 3);  // the burst; the rate adds its first after 0.1 s
    Seconds(1.0);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_NEAR(ps->time(), 1.0, 1e-4);
    EXPECT_GT(ps->particleCount(), 0);
    Seconds(0.6);  // the last particles outlive the emission by their lifetime
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_EQ(stoppedCount, 1);
    Seconds(1.0);
    EXPECT_EQ(stoppedCount, 1);
}

TEST_F(ParticleTest, RateAndCapBoundTheCount) {
    struct Case {
        std::string what;
        bool loop;
        float seconds;
        int maxParticles;
        int expected;  // alive at the end (lifetime longer than the run)
    };
    const std::vector<Case> cases = {
        {"half the cycle", false, 0.5f, 1000, 5},
        {"looping goes on", true, 2.5f, 1000, 25},
        {"one shot ends", false, 2.5f, 1000, 10},
        {"capped", true, 2.5f, 7, 7},
    };
    for (auto& c : cases) {
        ParticleSystem* ps = Make(c.loop, 1, 10, 100);
        ps->maxParticles = c.maxParticles;
        ps->Play();
        ps->SetEnabled(false);  // stepped by hand
        // Adding 0.5 before the cast rounds to the nearest step count, as a product just under 250
        // would otherwise lose a step. The lifetime of 100 s outlasts the run, so nothing dies:
        // 2.5 s at 10 per second gives 25.
        for (int i = 0; i < static_cast<int>(c.seconds * 100 + 0.5f); ++i) ps->Simulate(0.01f);
        EXPECT_NEAR(ps->particleCount(), c.expected, 1) << c.what;
        DestroyImmediate(&ps->gameObject());
    }
}

TEST_F(ParticleTest, StopPauseAndChildren) {
    ParticleSystem* ps = Make(true, 1, 20, 1);
    auto* child = GameObject::Create("child", &ps->gameObject())->AddComponent<ParticleSystem>();
    child->Stop(false, true);
    child->startLifetime = 0.5f;
    ps->Play();
    EXPECT_TRUE(child->isPlaying());
    Seconds(0.5);
    int alive = ps->particleCount();
    ASSERT_GT(alive, 0);

    ps->Pause();
    Seconds(0.5);
    EXPECT_TRUE(ps->isPaused());
    EXPECT_EQ(ps->particleCount(), alive);
    ps->Play();
    EXPECT_FALSE(ps->isPaused());

    ps->Stop();  // emission ends, particles live out their second
    Seconds(0.5);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());
    // The signal waits for the last particle, not for the end of emission. Particles live 1 s, so
    // 0.5 s after Stop some remain, and after 1.1 s none do.
    EXPECT_EQ(stoppedCount, 0);
    Seconds(0.6);
    EXPECT_TRUE(ps->isStopped());
    EXPECT_TRUE(child->isStopped());
    EXPECT_EQ(stoppedCount, 1);

    ps->Play(false);
    EXPECT_FALSE(child->isPlaying());
    Seconds(0.2);
    // Clearing removes the particles within the call, so the signal is expected with no further
    // frame.
    ps->Stop(true, true);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_EQ(stoppedCount, 2);
}

TEST_F(ParticleTest, EffectsLeaveTheGameRandomSequenceAlone) {
    // A copy taken before playing shows what the game's generator would yield next. If emission
    // drew from that generator, the two values compared below would differ.
    Random expected(engine->GetRandom());
    ParticleSystem* ps = Make(true, 1, 100, 1);
    ps->Play();
    Seconds(0.5);
    ASSERT_GT(ps->particleCount(), 10);
    EXPECT_EQ(engine->GetRandom().NextU64(), expected.NextU64());
    for (auto& p : ps->particles()) EXPECT_GT(p.velocity.y, 0);  // up the cone
}

} // namespace
