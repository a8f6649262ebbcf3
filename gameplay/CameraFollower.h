#pragma once
// Scene components for a following camera: what to follow (a followable)
// and the follower that asks it where to go. Nothing in play drives them.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/scene/Camera.h"

class BaseCamFollowable : public eng::Component {
public:
    virtual void OnFollow(eng::Camera* /*camera*/, eng::Transform* /*followTransform*/) {}
    virtual void FollowInstant(eng::Camera* /*camera*/, eng::Transform* /*followTransform*/) {}
    virtual void FollowOnLateUpdate(eng::Camera* /*camera*/, eng::Transform* /*followTransform*/) {}
    virtual void FollowOnFixedUpdate(eng::Camera* /*camera*/, eng::Transform* /*followTransform*/) {}
};

class CameraFollower : public eng::Component {
public:
    eng::Ref<eng::Transform> _followTransform;
    eng::Ref<eng::Camera> _camera;
    eng::Ref<BaseCamFollowable> _followable;

    void SetFollowable(BaseCamFollowable* followable);
    void Unfollow() { _followable = nullptr; }
    void FollowInstant();

protected:
    // The engine has no fixed step: the smoothing step runs once a frame, before the late one.
    void Update() override;
    void LateUpdate() override;
};

// Follows its own position plus a displacement, turned to a fixed angle.
class PosDispFixAngleCamFollowable : public BaseCamFollowable {
public:
    eng::Vec3 _posDisplacement{};
    float _posSmoothTime = 0.1f;
    eng::Vec3 _eulerAngle{};
    float _angleAdjustDuration = 0.3f;

    void OnFollow(eng::Camera* camera, eng::Transform* followTransform) override;
    void FollowInstant(eng::Camera* camera, eng::Transform* followTransform) override;
    void FollowOnFixedUpdate(eng::Camera* camera, eng::Transform* followTransform) override;

private:
    eng::Vec3 Target() const { return transform().position() + _posDisplacement; }
    eng::Vec3 _posVelocity{};
};
