/*
 * Builds tweens of counters, delayed calls and transforms and hands them to the current manager.
 * Plain values go through detail::Of or To, which make a ValueNode, while rotations, shakes and
 * punches fill a special node here. Such a node gets its getter, setter, settings and checked
 * duration before it is registered, and the caller receives a handle with a weak reference to it.
 * Within this namespace detail means eng::tween::detail, which is why node types are written with
 * eng::detail in full.
 */
#include "engine/tween/Tweens.h"

#include <cmath>

#include "engine/tween/ShakeTween.h"

namespace eng::tween {

using eng::detail::TweenWarning;

namespace detail {

// Besides negative numbers this turns NaN and infinity into 0. An infinite length would make the
// end of the timeline unreachable, and NaN would make every comparison with it false.
float Seconds(float duration) {
    if (std::isfinite(duration) && duration >= 0) return duration;
    TweenWarning("a duration must be 0 or more; using 0");
    return 0;
}

// The manager's list is what keeps the node alive, as the returned Tween holds only a weak
// reference. Without a manager the node is dropped and the null handle turns later modifiers into
// no-ops. The link is set before Add, so the node is never listed without it.
Tween Start(std::shared_ptr<eng::detail::TweenNode> node, const Object* link) {
    TweenManager* m = TweenManager::Current();
    if (!m) return {};
    if (link) node->link = link->Life();
    m->Add(node);
    return Tween(node);
}

// A dead owner is turned away before the manager is asked for, so that case logs nothing here. An
// unbound owner passes the test but leaves the link empty, and the tween then runs until it
// finishes or is killed.
Tween StartOwned(std::shared_ptr<eng::detail::TweenNode> node, const Owner& owner) {
    if (!owner.Alive()) return {};
    TweenManager* m = TweenManager::Current();
    if (!m) return {};
    if (owner.Bound()) node->link = owner.Life();
    m->Add(node);
    return Tween(node);
}

} // namespace detail

// The callback is checked here as well as in To, so the warning names Count. The getter returns
// the captured number, so the start value is the same whenever the tween begins, even after a long
// delay.
Tween Count(Owner owner, int from, int to, float duration, std::function<void(int)> onStep) {
    if (!onStep) {
        TweenWarning("Count needs a step callback; ignored");
        return {};
    }
    return To<int>(std::move(owner), [from] { return from; }, std::move(onStep), to, duration);
}

Sequence DelayedCall(Owner owner, float seconds, std::function<void()> fn) {
    Sequence s = Sequence::Create(owner);
    // The interval is appended before the callback, so the sequence reaches fn only once the time
    // has passed. The owner is copied into Create above and can be moved here, its last use.
    s.AppendInterval(detail::Seconds(seconds)).AppendCallback(std::move(owner), std::move(fn));
    return s;
}

// Writes all three axes on each step. To animate axes separately, use the single-axis forms, which
// leave the others alone.
Tween Move(Transform* t, Vec3 to, float duration) {
    return detail::Of<Vec3>(
        t, [](Transform& x) { return x.position(); }, [](Transform& x, Vec3 v) { x.SetPosition(v); }, to, duration, "Move");
}

Tween MoveX(Transform* t, float to, float duration) {
    return detail::Of<float>(
        t, [](Transform& x) { return x.position().x; },
        [](Transform& x, float v) {
            // The position is read again on each write, so changes made to y and z in the meantime
            // survive. That lets MoveX and MoveY run on one transform at the same time: if MoveY
            // has just set y to 5, this write keeps the 5.
            Vec3 p = x.position();
            p.x = v;
            x.SetPosition(p);
        },
        to, duration, "MoveX");
}

Tween MoveY(Transform* t, float to, float duration) {
    return detail::Of<float>(
        t, [](Transform& x) { return x.position().y; },
        [](Transform& x, float v) {
            Vec3 p = x.position();
            p.y = v;
            x.SetPosition(p);
        },
        to, duration, "MoveY");
}

Tween LocalMove(Transform* t, Vec3 to, float duration) {
    return detail::Of<Vec3>(
        t, [](Transform& x) { return x.localPosition(); }, [](Transform& x, Vec3 v) { x.SetLocalPosition(v); }, to,
        duration, "LocalMove");
}

Tween LocalMoveX(Transform* t, float to, float duration) {
    return detail::Of<float>(
        t, [](Transform& x) { return x.localPosition().x; },
        [](Transform& x, float v) {
            // As in MoveX, the other two axes are taken from the current value at each write, here
            // in the space of the parent.
            Vec3 p = x.localPosition();
            p.x = v;
            x.SetLocalPosition(p);
        },
        to, duration, "LocalMoveX");
}

Tween LocalMoveY(Transform* t, float to, float duration) {
    return detail::Of<float>(
        t, [](Transform& x) { return x.localPosition().y; },
        [](Transform& x, float v) {
            Vec3 p = x.localPosition();
            p.y = v;
            x.SetLocalPosition(p);
        },
        to, duration, "LocalMoveY");
}

Tween Scale(Transform* t, Vec3 to, float duration) {
    return detail::Of<Vec3>(
        t, [](Transform& x) { return x.localScale(); }, [](Transform& x, Vec3 v) { x.SetLocalScale(v); }, to, duration,
        "Scale");
}

// Only x is read as the start value, yet all three axes are written. A scale of (1, 2, 3)
// therefore animates from 1 and becomes uniform with the first write.
Tween Scale(Transform* t, float to, float duration) {
    return detail::Of<float>(
        t, [](Transform& x) { return x.localScale().x; }, [](Transform& x, float v) { x.SetLocalScale({v, v, v}); }, to,
        duration, "Scale");
}

namespace {
// Gives any node type with a Vec3 getter and setter access to the Euler angles; rotations and
// rotation shakes share it. The lambdas capture a Ref and test it on each call instead of holding
// the raw pointer, and fall back to a zero vector when it is empty.
template <class Node>
std::shared_ptr<Node> TransformNode(Transform* t, bool local) {
    auto node = std::make_shared<Node>();
    Ref<Transform> ref(t);
    if (local) {
        node->getter = [ref] { return ref ? ref->localEulerAngles() : Vec3{}; };
        node->setter = [ref](Vec3 v) {
            if (ref) ref->SetLocalEulerAngles(v);
        };
    } else {
        node->getter = [ref] { return ref ? ref->eulerAngles() : Vec3{}; };
        node->setter = [ref](Vec3 v) {
            if (ref) ref->SetEulerAngles(v);
        };
    }
    return node;
}

Tween RotateTween(Transform* t, Vec3 to, float duration, RotateMode mode, bool local) {
    // These nodes do not pass through detail::Of, so the null check it would make is repeated
    // here.
    if (!t) {
        TweenWarning("a rotation of a missing target is ignored");
        return {};
    }
    auto node = TransformNode<eng::detail::RotateNode>(t, local);
    node->shortest = mode == RotateMode::Fast;
    node->endValue = to;
    node->duration = detail::Seconds(duration);
    return detail::Start(node, t);
}

Tween Shake(Transform* t, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut, bool rotation) {
    if (!t) {
        TweenWarning("a shake of a missing target is ignored");
        return {};
    }
    std::shared_ptr<eng::detail::ShakeNode> node;
    // A rotation shake always works on the local angles, which is why local is fixed to true. The
    // position branch wires up its own accessors, since TransformNode deals only in angles.
    if (rotation) {
        node = TransformNode<eng::detail::ShakeNode>(t, true);
    } else {
        node = std::make_shared<eng::detail::ShakeNode>();
        Ref<Transform> ref(t);
        node->getter = [ref] { return ref ? ref->localPosition() : Vec3{}; };
        node->setter = [ref](Vec3 v) {
            if (ref) ref->SetLocalPosition(v);
        };
    }
    node->settings = {strength, vibrato, randomness, fadeOut};
    node->duration = detail::Seconds(duration);
    // Set before the handle is returned, so a SetEase chained by the caller still replaces it.
    node->ease = Ease::Linear;
    return detail::Start(node, t);
}
} // namespace

Tween Rotate(Transform* t, Vec3 to, float duration, RotateMode mode) { return RotateTween(t, to, duration, mode, false); }

Tween LocalRotate(Transform* t, Vec3 to, float duration, RotateMode mode) {
    return RotateTween(t, to, duration, mode, true);
}

Tween ShakePosition(Transform* t, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    return Shake(t, duration, strength, vibrato, randomness, fadeOut, false);
}

Tween ShakeRotation(Transform* t, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    return Shake(t, duration, strength, vibrato, randomness, fadeOut, true);
}

// The punch is given as an offset and not as an end value, so a punch of (0.2, 0.2, 0.2) on a
// scale of 1 pushes towards 1.2 and then returns to 1.
Tween PunchScale(Transform* t, Vec3 punch, float duration, int vibrato, float elasticity) {
    if (!t) {
        TweenWarning("a punch of a missing target is ignored");
        return {};
    }
    auto node = std::make_shared<eng::detail::PunchNode>();
    Ref<Transform> ref(t);
    node->getter = [ref] { return ref ? ref->localScale() : Vec3{}; };
    node->setter = [ref](Vec3 v) {
        if (ref) ref->SetLocalScale(v);
    };
    node->punch = punch;
    node->vibrato = vibrato;
    node->elasticity = elasticity;
    node->duration = detail::Seconds(duration);
    node->ease = Ease::Linear;
    return detail::Start(node, t);
}

void SetCapacity(int tweens, int sequences) {
    // Without a running engine the numbers are not remembered: Current() logs the error and
    // nothing is reserved.
    if (TweenManager* m = TweenManager::Current()) m->SetCapacity(tweens, sequences);
}

} // namespace eng::tween
