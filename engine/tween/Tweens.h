#pragma once
// Shortcut tweens. Each starts on the next tween update and is linked to the
// object it animates: once that is destroyed the tween is killed and none of
// its callbacks run. A null target gives a null handle and a log line.
#include <functional>
#include <type_traits>

#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace eng {

// Fast turns the short way round (at most 180 degrees an axis); FastBeyond360
// goes to the angles as given, so a wheel can spin to 720.
enum class RotateMode { Fast, FastBeyond360 };

namespace tween {

template <class T>
concept Tweenable = std::is_same_v<T, float> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> ||
                    std::is_same_v<T, Color> || std::is_same_v<T, int>;

// The generic tween: moves what `getter` reads to `endValue` through `setter`.
// For whole numbers (int) the setter runs once per number reached, a step
// callback for counters. Linked to `owner`, the object the getter and setter
// touch: it ends, silently, when the owner is destroyed.
template <Tweenable T>
Tween To(Owner owner, std::type_identity_t<std::function<T()>> getter,
         std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration);

// Counts from `from` to `to`, calling `onStep` with each whole number reached.
Tween Count(Owner owner, int from, int to, float duration, std::function<void(int)> onStep);
// Runs `fn` after `seconds`; with SetLoops(-1) it repeats every `seconds`.
Sequence DelayedCall(Owner owner, float seconds, std::function<void()> fn);

// ---- transforms ----
Tween Move(Transform* t, Vec3 to, float duration);
Tween MoveX(Transform* t, float to, float duration);
Tween MoveY(Transform* t, float to, float duration);
Tween LocalMove(Transform* t, Vec3 to, float duration);
Tween LocalMoveX(Transform* t, float to, float duration);
Tween LocalMoveY(Transform* t, float to, float duration);
// Local scale, per axis or the same on all three.
Tween Scale(Transform* t, Vec3 to, float duration);
Tween Scale(Transform* t, float to, float duration);
// Euler angles in degrees, of the world or the local rotation.
Tween Rotate(Transform* t, Vec3 to, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform* t, Vec3 to, float duration, RotateMode mode = RotateMode::Fast);

// Shakes of the local position or the local Euler angles, ending where they
// began: `vibrato` swings a second, each turned from straight back by up to
// half of `randomness` degrees, shrinking to nothing when `fadeOut`. Linear
// unless eased otherwise.
Tween ShakePosition(Transform* t, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);
Tween ShakeRotation(Transform* t, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);
// Pushes the local scale by `punch` and springs back: `vibrato` half-swings that
// die away; `elasticity` (0..1) is how far it swings past the rest scale.
Tween PunchScale(Transform* t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

// Room reserved by the current engine's tween manager.
void SetCapacity(int tweens, int sequences);

// ---- building blocks for shortcut tweens ----
namespace detail {
// A checked duration (a number, 0 or more).
float Seconds(float duration);
// Registers a made node with the current manager; null handle without one.
Tween Start(std::shared_ptr<eng::detail::TweenNode> node, const Object* link);
// The same, linked to a callback owner (not linked when unbound); null when the owner is gone.
Tween StartOwned(std::shared_ptr<eng::detail::TweenNode> node, const Owner& owner);
// A tween of a value of `target`, read and written through member access.
template <Tweenable T, class Target, class Get, class Set>
Tween Of(Target* target, Get get, Set set, T endValue, float duration, const char* name) {
    if (!target) {
        eng::detail::TweenWarning(std::string(name) + " of a missing target is ignored");
        return {};
    }
    auto node = std::make_shared<eng::detail::ValueNode<T>>();
    Ref<Target> ref(target);
    node->getter = [ref, get]() -> T { return ref ? get(*ref.Get()) : T{}; };
    node->setter = [ref, set](T v) {
        if (Target* p = ref.Get()) set(*p, v);
    };
    node->endValue = endValue;
    node->duration = Seconds(duration);
    return Start(node, target);
}
} // namespace detail

template <Tweenable T>
Tween To(Owner owner, std::type_identity_t<std::function<T()>> getter,
         std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration) {
    if (!getter || !setter) {
        eng::detail::TweenWarning("To needs a getter and a setter; ignored");
        return {};
    }
    auto node = std::make_shared<eng::detail::ValueNode<T>>();
    node->getter = std::move(getter);
    node->setter = std::move(setter);
    node->endValue = endValue;
    node->duration = detail::Seconds(duration);
    return detail::StartOwned(node, owner);
}

} // namespace tween
} // namespace eng
