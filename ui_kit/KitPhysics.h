#pragma once
// The kit's physics beside the engine's colliders and casts, for the few
// physics-driven components: rigid bodies that move by their velocity under
// the world's gravity and the forces added to them (there is no collision
// response), and contacts between the engine's 3D colliders. Once a frame,
// after the tweens, bodies move and then overlapping collider pairs raise
// enter, stay and exit to ContactHandler3D components on both objects: a
// trigger contact when either collider is a trigger, a collision contact
// when neither is and at least one object has a body.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Multicast.h"
#include "engine/scene/Collider.h"

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

class Rigidbody : public eng::Component {
public:
    float mass = 1;
    bool useGravity = true;
    // Moved only by its transform; forces and gravity leave it alone.
    bool isKinematic = false;
    eng::Vec3 velocity{};

    // Applied at the next physics step.
    void AddForce(eng::Vec3 force, ForceMode mode = ForceMode::Force);
    // Raised at each physics step of a simulated body, before it moves: the
    // place to add forces that act every step.
    eng::Multicast<> physicsStep;

    void Step(float dt, eng::Vec3 gravity);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    eng::Vec3 acceleration_{};   // per second squared, this step
    eng::Vec3 velocityChange_{};
};

// The other side of a collision contact.
struct Collision {
    eng::Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the other object's body, when it has one
    eng::Vec3 relativeVelocity{};
};

class ContactHandler3D {
public:
    virtual ~ContactHandler3D() = default;
    virtual void OnTriggerEnter(eng::Collider& /*other*/) {}
    virtual void OnTriggerStay(eng::Collider& /*other*/) {}
    virtual void OnTriggerExit(eng::Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
};

class KitPhysics final : public eng::EngineService {
public:
    explicit KitPhysics(eng::Engine& engine);
    ~KitPhysics() override;
    static KitPhysics& Current();

    eng::Vec3 gravity{0, -9.81f, 0};

    void Add(Rigidbody* body);
    void Remove(Rigidbody* body);
    // Whether two colliders' shapes overlap now (boxes and spheres).
    static bool Overlap(const eng::Collider& a, const eng::Collider& b);
    // One physics step: bodies move, then contacts are reported.
    void Step(float dt);

private:
    struct Pair {
        eng::Ref<eng::Collider> a, b;
        bool trigger = false;
    };
    void Report(const Pair& p, int phase);

    eng::Engine& engine_;
    std::vector<eng::Ref<Rigidbody>> bodies_;
    std::vector<Pair> pairs_;
};
