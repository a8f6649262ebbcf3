/*
 * Runs an emitter as a small state machine advanced by Simulate, which Update calls with the
 * frame's time. Play resets the timers, Simulate moves and removes particles and then emits, and
 * Stop only ends emission: the system counts as playing until its list is empty, when Finish
 * raises the stopped event. Pausing freezes both motion and emission.
 */
#include "engine/scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace eng {

namespace {
constexpr float kEps = 1e-5f;
// Bounds one frame's work when a long stall meets a short looping cycle.
constexpr int kMaxCyclesPerStep = 1000;
} // namespace

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
    if (!withChildren) return {this};
    return gameObject().GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* p : Targets(withChildren)) {
        // Resuming only lifts the pause, so the delay, cycle time and carry go on from where they
        // stood.
        if (p->paused_) {
            p->paused_ = false;
            continue;
        }
        // A system that is still emitting is left alone, while one that is playing out restarts
        // and keeps its living particles.
        if (p->playing_ && !p->stopping_) continue;
        p->playing_ = true;
        p->stopping_ = false;
        p->burstDone_ = false;
        p->delayLeft_ = std::max(0.f, p->startDelay);
        p->cycleTime_ = 0;
        p->emitCarry_ = 0;
    }
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    for (ParticleSystem* p : Targets(withChildren)) {
        // Simulate does nothing while paused, so the pause must go for the remaining particles to
        // age out and reach Finish.
        p->paused_ = false;
        if (clear) p->particles_.clear();
        if (!p->playing_) continue;
        p->stopping_ = true;
        if (p->particles_.empty()) p->Finish();
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* p : Targets(withChildren))
        if (p->playing_) p->paused_ = true;
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* p : Targets(withChildren)) p->particles_.clear();
}

void ParticleSystem::Emit(int count) {
    if (!playing_) {
        // Particles emitted by hand still live out their time.
        playing_ = true;
        // Skips the emission loop in Simulate, so only the hand-made particles live on and Finish
        // follows the last one.
        stopping_ = true;
    }
    Spawn(count);
}

void ParticleSystem::Finish() {
    // The flags are cleared before the event, so a handler that calls Play starts a fresh run that
    // is not undone here.
    playing_ = false;
    stopping_ = false;
    stopped.Invoke();
}

void ParticleSystem::Spawn(int count) {
    if (!seeded_) {
        // Seeding waits for the first spawn, so a randomSeed set before then counts; later changes
        // have no effect.
        random_.InitState(randomSeed);
        seeded_ = true;
    }
    // Trims the request to the free room: with a cap of 1000 and 995 alive, asking for 10 adds 5.
    count = std::min(count, std::max(0, maxParticles) - static_cast<int>(particles_.size()));
    if (count <= 0) return;
    Vec3 origin = transform().position();
    Quat rot = transform().rotation();
    float half = std::clamp(spread, 0.f, 180.f) * kDeg2Rad / 2;
    for (int i = 0; i < count; ++i) {
        // A direction within the cone around +y.
        float polar = random_.Range(0.f, half), azimuth = random_.Range(0.f, 2 * kPi);
        Vec3 local{std::sin(polar) * std::cos(azimuth), std::cos(polar), std::sin(polar) * std::sin(azimuth)};
        particles_.push_back({origin, rot * local * startSpeed, 0, std::max(startLifetime, 0.f), startSize, startColor});
    }
}

void ParticleSystem::Simulate(float dt) {
    if (!playing_ || paused_ || !std::isfinite(dt) || dt <= 0) return;
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    // Removal comes before emission, which frees room under the cap and lets new particles start
    // at age 0.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    float left = dt;
    // One step may span several cycles: duration 1, rate 10 and a step of 2.5 while looping give
    // 25 particles and three bursts.
    for (int cycles = 0; !stopping_ && left > 0 && cycles < kMaxCyclesPerStep;) {
        if (delayLeft_ > 0) {
            float w = std::min(left, delayLeft_);
            delayLeft_ -= w;
            left -= w;
            continue;
        }
        if (!burstDone_) {
            Spawn(burstCount);
            burstDone_ = true;
        }
        if (duration <= 0) {
            stopping_ = true;
            break;
        }
        float w = std::min(left, duration - cycleTime_);
        // The fraction carries over so low rates still emit: at rate 10 and steps of 0.016 the
        // carry grows by 0.16, and the seventh step spawns one.
        emitCarry_ += std::max(0.f, emissionRate) * w;
        int n = static_cast<int>(emitCarry_);
        emitCarry_ -= static_cast<float>(n);
        Spawn(n);
        cycleTime_ += w;
        left -= w;
        // The tolerance keeps rounding from leaving a sliver of a cycle to be run as a further
        // pass.
        if (cycleTime_ >= duration - kEps) {
            ++cycles;
            if (loop) {
                cycleTime_ = 0;
                burstDone_ = false;
            } else {
                cycleTime_ = duration;
                stopping_ = true;
            }
        }
    }
    if (stopping_ && particles_.empty()) Finish();
}

void ParticleSystem::Awake() {
    // Starts this system alone, so a child system's own playOnAwake decides for the child.
    if (playOnAwake) Play(false);
}

void ParticleSystem::Update() { Simulate(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

} // namespace eng
