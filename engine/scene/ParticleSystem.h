#pragma once
// A stand-in particle emitter for visual effects: it keeps the play state,
// the timing and a simple list of particles (position, velocity, age, size,
// colour) that a renderer may draw. Effects that destroy themselves after
// their duration only need the timing to be right.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Multicast.h"
#include "engine/core/Random.h"

namespace eng {

struct Particle {
    Vec3 position;  // world space
    Vec3 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;
    Color color;
};

class ParticleSystem : public Component {
public:
    float duration = 5;  // seconds of emission per cycle
    bool loop = true;
    bool playOnAwake = true;
    float startDelay = 0;
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    Color startColor;
    float emissionRate = 10;  // particles per second while emitting
    int burstCount = 0;       // particles at the start of each cycle
    int maxParticles = 1000;
    float spread = 25;  // degrees around the object's +y (its up) that particles leave in
    Vec3 gravity{};     // world units per second squared
    bool unscaledTime = false;
    // Effects draw from their own generator, so they never shift the game's random sequence.
    uint64_t randomSeed = 1;

    // Raised once the system has stopped and its last particle died.
    Multicast<> stopped;

    // Starts (or resumes) emitting; with children, their systems too.
    void Play(bool withChildren = true);
    // Stops emitting; living particles play out unless `clear`.
    void Stop(bool withChildren = true, bool clear = false);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    void Emit(int count);

    // From Play until emission has ended and the last particle died.
    bool isPlaying() const { return playing_ && !paused_; }
    bool isEmitting() const { return playing_ && !paused_ && !stopping_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_; }
    float time() const { return cycleTime_; }  // seconds into the current cycle, after the delay
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    void Simulate(float seconds);

protected:
    void Awake() override;
    void Update() override;

private:
    std::vector<ParticleSystem*> Targets(bool withChildren);
    void Finish();
    void Spawn(int count);

    std::vector<Particle> particles_;
    Random random_;
    bool seeded_ = false;
    bool playing_ = false;
    bool paused_ = false;
    bool stopping_ = false;  // no more emission; ends when the particles are gone
    bool burstDone_ = false;
    float delayLeft_ = 0;
    float cycleTime_ = 0;
    float emitCarry_ = 0;
};

} // namespace eng
