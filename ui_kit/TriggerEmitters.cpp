/*
 * Passes trigger enter, stay and exit events on to the matching callbacks, with the emitter and
 * the other collider as arguments, when the collider's object gets through the tag filter. The 2D
 * and 3D classes follow the same steps.
 */
#include "ui_kit/TriggerEmitters.h"

#include "engine/core/GameObject.h"

using namespace eng;

bool TriggerEmitter2D::Passes(const Collider2D& other) const {
    // The empty test comes first: without a filter every collider passes and no tag is compared.
    return _tagFilter.empty() || other.gameObject().CompareTag(_tagFilter);
}
void TriggerEmitter2D::OnTriggerEnter2D(Collider2D& other) {
    if (Passes(other)) EnterCallback.Invoke(this, &other);
}
void TriggerEmitter2D::OnTriggerStay2D(Collider2D& other) {
    if (Passes(other)) StayCallback.Invoke(this, &other);
}
void TriggerEmitter2D::OnTriggerExit2D(Collider2D& other) {
    if (Passes(other)) ExitCallback.Invoke(this, &other);
}

bool TriggerEmitter::Passes(const Collider& other) const {
    return _tagFilter.empty() || other.gameObject().CompareTag(_tagFilter);
}
void TriggerEmitter::OnTriggerEnter(Collider& other) {
    if (Passes(other)) EnterCallback.Invoke(this, &other);
}
void TriggerEmitter::OnTriggerStay(Collider& other) {
    if (Passes(other)) StayCallback.Invoke(this, &other);
}
void TriggerEmitter::OnTriggerExit(Collider& other) {
    if (Passes(other)) ExitCallback.Invoke(this, &other);
}
