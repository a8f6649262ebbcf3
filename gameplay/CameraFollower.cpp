/*
 * Moves a follow transform through whichever followable is set. CameraFollower only forwards its
 * frame steps, and without a followable it does nothing. The fixed-angle followable turns the
 * transform once by tween, then smooths its position each frame, keeping the velocity between
 * frames.
 */
#include "gameplay/CameraFollower.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

void CameraFollower::SetFollowable(BaseCamFollowable* followable) {
    _followable = followable;
    if (followable) followable->OnFollow(_camera.Get(), _followTransform.Get());
}

void CameraFollower::FollowInstant() {
    if (auto* f = _followable.Get()) f->FollowInstant(_camera.Get(), _followTransform.Get());
}

void CameraFollower::Update() {
    if (auto* f = _followable.Get()) f->FollowOnFixedUpdate(_camera.Get(), _followTransform.Get());
}

void CameraFollower::LateUpdate() {
    if (auto* f = _followable.Get()) f->FollowOnLateUpdate(_camera.Get(), _followTransform.Get());
}

void PosDispFixAngleCamFollowable::OnFollow(eng::Camera*, eng::Transform* follow) {
    // A velocity left from an earlier follow would throw off the first smoothing step.
    _posVelocity = {};
    if (follow) eng::tween::Rotate(follow, _eulerAngle, _angleAdjustDuration);
}

void PosDispFixAngleCamFollowable::FollowInstant(eng::Camera*, eng::Transform* follow) {
    _posVelocity = {};
    if (follow) follow->SetPosition(Target());
}

namespace {
// Critically damped smoothing, per axis, without a speed limit.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.f / smoothTime;
    float x = omega * dt;
    // Approximates e^-x. With smoothTime 0.1 and dt 0.02, omega is 20, x is 0.4 and exp about
    // 0.67; from rest at 0 towards 1, the step ends near 0.06 with velocity 5.36.
    float exp = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float out = target + (change + temp) * exp;
    // A step that would pass the target lands on it and stops there.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}
} // namespace

void PosDispFixAngleCamFollowable::FollowOnFixedUpdate(eng::Camera*, eng::Transform* follow) {
    if (!follow) return;
    float dt = eng::Time::deltaTime();
    eng::Vec3 p = follow->position(), t = Target();
    p.x = SmoothDamp(p.x, t.x, _posVelocity.x, _posSmoothTime, dt);
    p.y = SmoothDamp(p.y, t.y, _posVelocity.y, _posSmoothTime, dt);
    p.z = SmoothDamp(p.z, t.z, _posVelocity.z, _posSmoothTime, dt);
    follow->SetPosition(p);
}
