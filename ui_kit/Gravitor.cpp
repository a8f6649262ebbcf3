/*
 * Adds its force from the body's physics step; disconnecting before subscribing keeps a single
 * subscription per component.
 */
#include "ui_kit/Gravitor.h"

using namespace eng;

void Gravitor::OnEnable() {
    _step.Disconnect();
    if (Rigidbody* body = _rigidbody.Get()) _step = body->physicsStep.Add(this, [this] { OnPhysicsStep(); });
}

void Gravitor::OnPhysicsStep() {
    if (Rigidbody* body = _rigidbody.Get())
        body->AddForce(KitPhysics::Current().gravity * _gravityMultiplier, ForceMode::Acceleration);
}
