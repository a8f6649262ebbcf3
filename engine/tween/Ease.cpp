/*
 * Evaluates the built-in ease formulas and curves made of key points. EaseCurve sorts its keys
 * once on construction, and Evaluate relies on that order for its binary search.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace eng {

EaseCurve::EaseCurve(std::vector<Key> keys) {
    size_t before = keys.size();
    std::erase_if(keys, [](const Key& k) { return !std::isfinite(k.time) || !std::isfinite(k.value); });
    if (keys.size() != before) Log::Warning("[EaseCurve] dropped key points that are not numbers");
    // Stable, so two keys at the same time keep their given order and form a jump from the first
    // value to the second.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    keys_ = std::move(keys);
}

float EaseCurve::Evaluate(float t) const {
    if (keys_.empty()) return t;
    if (t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    // The two range checks above leave t strictly between the first and last key, so `hi` is
    // neither begin nor end and `hi - 1` exists.
    auto hi = std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const Key& k) { return v < k.time; });
    auto lo = hi - 1;
    float span = hi->time - lo->time;
    if (span <= 0) return hi->value;
    return math::Lerp(lo->value, hi->value, (t - lo->time) / span);
}

float EaseValue(Ease ease, float t, float s) {
    switch (ease) {
        case Ease::Linear:
        case Ease::Custom:
            return t;
        case Ease::InSine:
            return 1.f - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.f - (1.f - t) * (1.f - t);
        case Ease::InBack:
            // Dips below 0 first: t = 0.5 with s = 1.70158 gives about -0.088.
            return t * t * ((s + 1) * t - s);
        case Ease::OutBack: {
            float u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::InExpo:
            // The power alone would give about 0.001 at t = 0, not 0.
            return t <= 0 ? 0.f : std::pow(2.f, 10.f * (t - 1));
    }
    return t;
}

} // namespace eng
