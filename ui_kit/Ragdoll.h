#pragma once
// Switches a set of bodies and colliders between posed (kinematic, colliders
// off) and simulated (falling, colliders on).
#include <vector>

#include "engine/scene/Collider.h"
#include "ui_kit/KitPhysics.h"

class Ragdoll : public eng::Component {
public:
    std::vector<eng::Ref<Rigidbody>> _rigidbodies;
    std::vector<eng::Ref<eng::Collider>> _colliders;

    void SetRagdollActive(bool value);
    const std::vector<eng::Ref<eng::Collider>>& Colliders() const { return _colliders; }
    Rigidbody* RootRigidbody() const { return _rigidbodies.empty() ? nullptr : _rigidbodies.front().Get(); }

    // Authoring actions.
    void CollectChildren();
    void Activate() { SetRagdollActive(true); }
    void Deactivate() { SetRagdollActive(false); }
};
