/*
 * Turns the object by a frame's share of the rate, however long the frame.
 */
#include "ui_kit/Rotator.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using namespace eng;

void Rotator::Update() {
    if (_isPaused) return;
    Vec3 step = _rotateVec * Time::deltaTime();
    transform().SetLocalRotation(transform().localRotation() * Quat::Euler(step));
}
