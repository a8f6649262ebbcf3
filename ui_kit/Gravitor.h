#pragma once
// Scales the world's gravity for one body: at each physics step the body
// gains the multiplier times the gravity as an acceleration, whatever its mass.
#include "engine/core/Json.h"
#include "ui_kit/KitPhysics.h"

class Gravitor : public eng::Component {
public:
    eng::Ref<Rigidbody> _rigidbody;
    float _gravityMultiplier = 0;
    void Read(eng::JsonReader& r) { r.Read("_gravityMultiplier", _gravityMultiplier); }

    float GravityMultiplier() const { return _gravityMultiplier; }
    void SetGravityMultiplier(float value) { _gravityMultiplier = value; }

protected:
    void OnEnable() override;
    void OnDisable() override { _step.Disconnect(); }

private:
    void OnPhysicsStep();
    eng::Connection _step;
};
