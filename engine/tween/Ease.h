#pragma once
// Easing: maps a tween's progress through one cycle (0..1) to how far its value
// has moved (0..1, beyond for the overshooting eases). OutQuad is the default.
#include <vector>

namespace eng {

enum class Ease { Linear, InSine, OutSine, InQuad, OutQuad, InBack, OutBack, InExpo, Custom };

constexpr Ease kDefaultEase = Ease::OutQuad;
// How far the back eases swing past their ends (about 10%).
constexpr float kDefaultOvershoot = 1.70158f;

// A custom ease given as key points, joined by straight lines; progress before
// the first key or after the last keeps that key's value.
class EaseCurve {
public:
    struct Key {
        float time = 0;
        float value = 0;
    };

    EaseCurve() = default;
    // Keys may come in any order; keys that are not numbers are dropped with a log line.
    EaseCurve(std::vector<Key> keys);

    bool Empty() const { return keys_.empty(); }
    const std::vector<Key>& Keys() const { return keys_; }
    float Evaluate(float t) const;

private:
    std::vector<Key> keys_;
};

// The eased value of `t` (0..1). Custom without a curve reads as Linear.
float EaseValue(Ease ease, float t, float overshoot = kDefaultOvershoot);

} // namespace eng
