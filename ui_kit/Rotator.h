#pragma once
// Turns its object about its own axes at a steady rate, unless paused.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Rotator : public eng::Component {
public:
    eng::Vec3 _rotateVec{};  // degrees per second about each local axis
    bool _isPaused = false;

    eng::Vec3 RotateVec() const { return _rotateVec; }
    bool IsPaused() const { return _isPaused; }
    void SetRotateVec(eng::Vec3 v) { _rotateVec = v; }
    void SetPaused(bool value) { _isPaused = value; }

protected:
    void Update() override;
};
