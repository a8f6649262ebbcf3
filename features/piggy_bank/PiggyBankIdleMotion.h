#pragma once
// The piggy's idle sway, shared by the bank's button and popup: a small
// swing along x around where the icon rests, with a squash that breathes in
// step. Computed from the time, so every frame rate shows the same motion;
// its speed matches adding 0.1 sin(5t) to x every frame at 60 frames a
// second, and it swings evenly to both sides of the rest instead of drifting.
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

class PiggyBankIdleMotion {
public:
    // Half the swing along x, in canvas units.
    static constexpr float Amplitude = 1.2f;
    static constexpr float Speed = 5;
    static constexpr float Squash = 0.02f;

    // The offset along x and the scale at time `t` (seconds).
    static float OffsetX(float t);
    static eng::Vec3 Scale(float t);

    // Moves `icon` for time `t`; its rest is taken the first time. The scale
    // is left alone when `withScale` is false (while something else bumps it).
    void Apply(eng::RectTransform& icon, float t, bool withScale = true);
    // Forget the rest (the icon was moved for good).
    void Reset() { known_ = false; }

private:
    eng::Vec3 rest_{};
    bool known_ = false;
};
