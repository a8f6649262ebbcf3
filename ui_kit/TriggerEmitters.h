/*
 * Engine contact hooks are turned into multicast callbacks, so an owner can subscribe without
 * being a contact handler itself. Each callback passes the emitter first, which lets one
 * subscriber serve several emitters and tell them apart, then the collider or collision. The two
 * trigger classes declare a tag check, while collisions are forwarded unfiltered. The 3D classes
 * also call KitPhysics::Current() when enabled, which the 2D class does not.
 */
#pragma once
// Components that pass contact events on to their owner's callbacks: 2D and
// 3D triggers (optionally only of colliders with one tag) and 3D collisions.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Multicast.h"
#include "engine/scene/Collider2D.h"
#include "ui_kit/KitPhysics.h"

class TriggerEmitter2D : public eng::Component, public eng::TriggerHandler2D {
public:
    std::string _tagFilter;  // empty: every collider
    eng::Multicast<TriggerEmitter2D*, eng::Collider2D*> EnterCallback;
    eng::Multicast<TriggerEmitter2D*, eng::Collider2D*> StayCallback;
    eng::Multicast<TriggerEmitter2D*, eng::Collider2D*> ExitCallback;

    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnTriggerStay2D(eng::Collider2D& other) override;
    void OnTriggerExit2D(eng::Collider2D& other) override;

private:
    // Const, so checking a contact cannot change the filter or the callbacks.
    bool Passes(const eng::Collider2D& other) const;
};

class TriggerEmitter : public eng::Component, public ContactHandler3D {
public:
    std::string _tagFilter;
    eng::Multicast<TriggerEmitter*, eng::Collider*> EnterCallback;
    eng::Multicast<TriggerEmitter*, eng::Collider*> StayCallback;
    eng::Multicast<TriggerEmitter*, eng::Collider*> ExitCallback;

    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerStay(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;

protected:
    // The contact step runs once an engine has it.
    void OnEnable() override { KitPhysics::Current(); }

private:
    bool Passes(const eng::Collider& other) const;
};

class CollisionEmitter : public eng::Component, public ContactHandler3D {
public:
    // No tag filter here: a subscriber that cares which object was hit has to check the Collision
    // itself.
    eng::Multicast<CollisionEmitter*, const Collision&> EnterCallback;
    eng::Multicast<CollisionEmitter*, const Collision&> StayCallback;
    eng::Multicast<CollisionEmitter*, const Collision&> ExitCallback;

    void OnCollisionEnter(const Collision& c) override { EnterCallback.Invoke(this, c); }
    void OnCollisionStay(const Collision& c) override { StayCallback.Invoke(this, c); }
    void OnCollisionExit(const Collision& c) override { ExitCallback.Invoke(this, c); }

protected:
    // Called for its effect alone, for the same reason as in TriggerEmitter; the result is
    // dropped.
    void OnEnable() override { KitPhysics::Current(); }
};
