/*
 * Switches the stored bodies and colliders together, passing over references that no longer hold
 * an object.
 */
#include "ui_kit/Ragdoll.h"

#include "engine/core/GameObject.h"

using namespace eng;

void Ragdoll::SetRagdollActive(bool value) {
    for (auto& b : _rigidbodies)
        if (Rigidbody* body = b.Get()) body->isKinematic = !value;
    for (auto& c : _colliders)
        if (Collider* collider = c.Get()) collider->SetEnabled(value);
}

// Replaces both lists. The search starts at the children, so a body or collider on this object
// itself is left out.
void Ragdoll::CollectChildren() {
    _rigidbodies.clear();
    _colliders.clear();
    for (GameObject* child : gameObject().children()) {
        for (Rigidbody* b : child->GetComponentsInChildren<Rigidbody>(true)) _rigidbodies.emplace_back(b);
        for (Collider* c : child->GetComponentsInChildren<Collider>(true)) _colliders.emplace_back(c);
    }
}
