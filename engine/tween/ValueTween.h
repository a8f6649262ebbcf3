#pragma once
// Internals: the leaf tweens, which move one value of a target between a start
// and an end with an ease. Start values are read when the tween starts playing.
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include "engine/core/Math.h"
#include "engine/tween/TweenNode.h"

namespace eng::detail {

class LeafNode : public TweenNode {
public:
    Ease ease = kDefaultEase;
    float overshoot = kDefaultOvershoot;
    std::shared_ptr<const EaseCurve> curve;

    void MoveTo(double target, bool forward, TweenPass& pass) override;

protected:
    // Reads the start values (first play).
    virtual void Startup() = 0;
    // Sets the value at eased progress `e`.
    virtual void Apply(float e) = 0;
};

// Arithmetic the value tweens need, for every value type they move.
inline float Add(float a, float b) { return a + b; }
inline Vec2 Add(Vec2 a, Vec2 b) { return a + b; }
inline Vec3 Add(Vec3 a, Vec3 b) { return a + b; }
inline Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline int Add(int a, int b) { return a + b; }
inline float Distance(float a, float b) { return std::fabs(b - a); }
inline float Distance(Vec2 a, Vec2 b) { return Vec2::Distance(a, b); }
inline float Distance(Vec3 a, Vec3 b) { return Vec3::Distance(a, b); }
inline float Distance(Color a, Color b) {
    return std::sqrt((b.r - a.r) * (b.r - a.r) + (b.g - a.g) * (b.g - a.g) + (b.b - a.b) * (b.b - a.b) +
                     (b.a - a.a) * (b.a - a.a));
}
inline float Distance(int a, int b) { return std::fabs(static_cast<float>(b) - static_cast<float>(a)); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return Vec2::Lerp(a, b, t); }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return Vec3::Lerp(a, b, t); }
inline Color Lerp(Color a, Color b, float t) { return Color::Lerp(a, b, t); }
inline int Lerp(int a, int b, float t) {
    return static_cast<int>(std::lround(static_cast<double>(a) + (static_cast<double>(b) - a) * t));
}

template <class T>
class ValueNode : public LeafNode {
public:
    std::function<T()> getter;
    std::function<void(T)> setter;
    T endValue{};
    std::optional<T> fromValue;  // From(value)
    bool reverse = false;        // From(): plays from the end value back to the current one
    bool relative = false;       // the end value is an offset from the start

    T startValue{}, finalValue{};

    void Prime() override {
        if (LinkDead()) return;
        if (fromValue) {
            setter(*fromValue);
        } else if (reverse) {
            // Shows its start at once, so the current value is read now.
            Resolve(getter());
            resolvedEarly_ = true;
            setter(startValue);
        }
    }

    void ResolveSpeed() override {
        if (!speedBased || speedResolved || LinkDead()) return;
        T current = getter();
        T start = fromValue ? *fromValue : reverse ? (relative ? Add(current, endValue) : endValue) : current;
        T end = reverse ? current : relative ? Add(start, endValue) : endValue;
        SetSpeedDuration(Distance(start, end));
    }

protected:
    void Startup() override {
        if (!resolvedEarly_) Resolve(getter());
        if (speedBased && !speedResolved) SetSpeedDuration(Distance(startValue, finalValue));
        Resolved();
    }
    // Extra work once start and end are known (the shortest way round for rotations).
    virtual void Resolved() {}
    virtual T Evaluate(float e) {
        // Exact ends, whatever the rounding of the blend.
        if (e == 0) return startValue;
        if (e == 1) return finalValue;
        return Lerp(startValue, finalValue, e);
    }

    void Apply(float e) override {
        T v = Evaluate(e);
        if constexpr (std::is_same_v<T, int>) {
            // A count reports each whole number once.
            if (hasLast_ && v == last_) return;
            hasLast_ = true;
            last_ = v;
        }
        setter(v);
    }

private:
    void Resolve(T current) {
        if (fromValue) {
            startValue = *fromValue;
            finalValue = relative ? Add(startValue, endValue) : endValue;
        } else if (reverse) {
            startValue = relative ? Add(current, endValue) : endValue;
            finalValue = current;
        } else {
            startValue = current;
            finalValue = relative ? Add(current, endValue) : endValue;
        }
    }
    void SetSpeedDuration(float distance) {
        speedResolved = true;
        if (!(duration > 0)) {
            TweenWarning("a speed-based tween needs a speed above 0; it ends at once");
            duration = 0;
            return;
        }
        duration = distance / duration;
    }

    bool resolvedEarly_ = false;
    bool hasLast_ = false;
    T last_{};
};

} // namespace eng::detail
