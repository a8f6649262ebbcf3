#pragma once
// Internals: shakes and punches, offsets from the value the target has when
// they start, which end back at that value. Their randomness comes from the
// engine's random source, so a seed repeats them exactly.
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/ValueTween.h"

namespace eng::detail {

struct ShakeSettings {
    Vec3 strength{1, 1, 1};
    int vibrato = 10;
    float randomness = 90;
    bool fadeOut = true;
};

// The swing ends of a shake: offsets at equal steps, first and last zero.
std::vector<Vec3> MakeShakePath(float duration, const ShakeSettings& s);
Vec3 ShakeOffset(const std::vector<Vec3>& path, float e);
Vec3 PunchOffset(Vec3 punch, int vibrato, float elasticity, float e);

class ShakeNode final : public ValueNode<Vec3> {
public:
    ShakeSettings settings;

protected:
    void Startup() override {
        startValue = finalValue = getter();
        path_ = MakeShakePath(duration, settings);
    }
    Vec3 Evaluate(float e) override { return startValue + ShakeOffset(path_, e); }

private:
    std::vector<Vec3> path_;
};

class PunchNode final : public ValueNode<Vec3> {
public:
    Vec3 punch;
    int vibrato = 10;
    float elasticity = 1;

protected:
    void Startup() override { startValue = finalValue = getter(); }
    Vec3 Evaluate(float e) override { return startValue + PunchOffset(punch, vibrato, elasticity, e); }
};

// Euler angles; the short way round on each axis unless it may pass 360.
class RotateNode final : public ValueNode<Vec3> {
public:
    bool shortest = true;

protected:
    void Resolved() override;
};

} // namespace eng::detail
