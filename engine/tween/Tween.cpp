/*
 * Implements the handle through which callers configure and control a tween. The handle holds its
 * node weakly and each call looks it up again, so calls on a tween that is gone do nothing.
 * Settings that fix a tween's timing or values go through Editable and are refused once it runs or
 * sits in a sequence; eases, links and callbacks only need a live node. Pausing and killing belong
 * to the outermost tween.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <string>

#include "engine/tween/SequenceNode.h"
#include "engine/tween/ValueTween.h"

namespace eng {

using detail::TweenWarning;

namespace {
// Killed itself or inside a killed sequence.
bool Gone(const detail::TweenNode* n) {
    // A child of a killed sequence need not be marked itself, so the whole chain of parents is
    // searched.
    for (; n; n = n->parent)
        if (n->killed) return true;
    return false;
}
} // namespace

// The returned pointer does not keep the node alive. It is for immediate use; code that may
// release the node while working on it takes Lock instead.
detail::TweenNode* Tween::Live() const {
    auto p = node_.lock();
    return p && !Gone(p.get()) ? p.get() : nullptr;
}

std::shared_ptr<detail::TweenNode> Tween::Lock() const {
    auto p = node_.lock();
    return p && !Gone(p.get()) ? p : nullptr;
}

detail::TweenNode* Tween::Editable(const char* what) const {
    detail::TweenNode* n = Live();
    if (!n) return nullptr;
    // A running child is both primed and parented; this test comes first, so the warning speaks of
    // the running tween.
    if (n->primed) {
        TweenWarning(std::string(what) + " cannot change once the tween runs");
        return nullptr;
    }
    if (n->parent) {
        TweenWarning(std::string(what) + " cannot change once the tween is in a sequence");
        return nullptr;
    }
    return n;
}

bool Tween::IsPlaying() const {
    detail::TweenNode* n = Live();
    if (!n) return false;
    // A pause is stored on the outermost node, so a child only plays if none of its parents is
    // paused.
    for (detail::TweenNode* p = n; p; p = p->parent)
        if (p->paused) return false;
    return true;
}

bool Tween::IsSequence() const {
    detail::TweenNode* n = Live();
    return n && n->IsSequence();
}

float Tween::Duration(bool includeLoops) const {
    detail::TweenNode* n = Live();
    if (!n) return 0;
    // One cycle only; Total takes the loops into account.
    if (!includeLoops) return n->duration;
    return static_cast<float>(n->Total());
}

Tween& Tween::SetEase(Ease ease) { return SetEase(ease, kDefaultOvershoot); }

Tween& Tween::SetEase(Ease ease, float overshoot) {
    if (auto* leaf = dynamic_cast<detail::LeafNode*>(Live())) {
        leaf->ease = ease;
        leaf->overshoot = std::isfinite(overshoot) ? overshoot : kDefaultOvershoot;
    } else if (Live()) {
        // The cast also fails for a dead handle, which gets no warning.
        TweenWarning("a sequence has no ease of its own; ease its steps");
    }
    return *this;
}

Tween& Tween::SetEase(const EaseCurve& curve) {
    auto* leaf = dynamic_cast<detail::LeafNode*>(Live());
    if (!leaf) {
        if (Live()) TweenWarning("a sequence has no ease of its own; ease its steps");
        return *this;
    }
    if (curve.Empty()) {
        TweenWarning("an ease curve without key points eases linearly");
        leaf->ease = Ease::Linear;
        leaf->curve.reset();
        return *this;
    }
    leaf->ease = Ease::Custom;
    // A private copy, so later changes to the caller's curve do not reach the tween.
    leaf->curve = std::make_shared<const EaseCurve>(curve);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto* n = Editable("the delay")) {
        // Written as a negation so that NaN, which fails every comparison, is caught too.
        if (!(seconds >= 0) || !std::isfinite(seconds)) {
            TweenWarning("a delay must be 0 or more; using 0");
            seconds = 0;
        }
        n->delay = seconds;
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto* n = Editable("the loops")) {
        // 0 and anything below -1 fall back to a single play, so -1 is the only negative count a
        // node is given here.
        if (loops == 0 || loops < -1) {
            TweenWarning("loops must be -1 (endless) or 1 and more; using 1");
            loops = 1;
        }
        n->loops = loops;
        n->loopType = type;
    }
    return *this;
}

namespace {
// Calls `f` with the node cast to its value type, so `f` must accept all five. The comma drops the
// result of `f` and returns true; false means that no type matched, as for a sequence. Nodes
// derived from a ValueNode, such as shakes, match as well.
template <class F>
bool ForValueNode(detail::TweenNode* n, F&& f) {
    if (auto* v = dynamic_cast<detail::ValueNode<float>*>(n)) return f(*v), true;
    if (auto* v = dynamic_cast<detail::ValueNode<Vec2>*>(n)) return f(*v), true;
    if (auto* v = dynamic_cast<detail::ValueNode<Vec3>*>(n)) return f(*v), true;
    if (auto* v = dynamic_cast<detail::ValueNode<Color>*>(n)) return f(*v), true;
    if (auto* v = dynamic_cast<detail::ValueNode<int>*>(n)) return f(*v), true;
    return false;
}
} // namespace

Tween& Tween::SetRelative(bool relative) {
    if (auto* n = Editable("relative")) {
        if (!ForValueNode(n, [&](auto& v) { v.relative = relative; })) TweenWarning("a sequence cannot be relative");
    }
    return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
    if (auto* n = Editable("speed-based")) {
        // Sequences override ResolveSpeed to do nothing, so the flag would have no effect on them.
        if (n->IsSequence())
            TweenWarning("a sequence cannot be speed-based; make its steps speed-based");
        else
            n->speedBased = speedBased;
    }
    return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
    // Allowed while the tween runs, since it does not go through Editable.
    if (auto* n = Live()) n->unscaled = unscaled;
    return *this;
}

Tween& Tween::SetLink(const Object* target) {
    if (auto* n = Live()) {
        if (!target) {
            n->link.reset();
        } else if (!target->IsAlive()) {
            TweenWarning("linked to a destroyed object; the tween is killed");
            // The link is stored although its object is gone, so the node counts as linked to
            // something dead from now on.
            n->link = target->Life();
        } else {
            n->link = target->Life();
        }
    }
    return *this;
}

Tween& Tween::From() {
    if (auto* n = Editable("From")) {
        if (!ForValueNode(n, [](auto& v) {
                // The two forms of From exclude each other: this one clears a given start value,
                // SetFrom clears `reverse`, and the last call wins.
                v.reverse = true;
                v.fromValue.reset();
            }))
            TweenWarning("a sequence has no values to play from");
    }
    return *this;
}

template <class T>
Tween& Tween::SetFrom(T value) {
    if (auto* n = Editable("From")) {
        // The type must match exactly. From(1) on a float tween picks the int overload and is
        // refused with a warning, while From(1.f) is accepted.
        if (auto* v = dynamic_cast<detail::ValueNode<T>*>(n)) {
            v->fromValue = value;
            v->reverse = false;
        } else {
            TweenWarning("the From value does not match what the tween animates");
        }
    }
    return *this;
}

Tween& Tween::From(float value) { return SetFrom(value); }
Tween& Tween::From(Vec2 value) { return SetFrom(value); }
Tween& Tween::From(Vec3 value) { return SetFrom(value); }
Tween& Tween::From(Color value) { return SetFrom(value); }
Tween& Tween::From(int value) { return SetFrom(value); }

Tween& Tween::OnStart(Owner owner, std::function<void()> fn) {
    // One handler is kept per event, so a second call replaces the first.
    if (auto* n = Live()) n->onStart = Delegate<void()>(std::move(owner), std::move(fn));
    return *this;
}

Tween& Tween::OnUpdate(Owner owner, std::function<void()> fn) {
    if (auto* n = Live()) n->onUpdate = Delegate<void()>(std::move(owner), std::move(fn));
    return *this;
}

Tween& Tween::OnComplete(Owner owner, std::function<void()> fn) {
    if (auto* n = Live()) n->onComplete = Delegate<void()>(std::move(owner), std::move(fn));
    return *this;
}

void Tween::Kill(bool complete) {
    // Holds a shared reference for the whole call, so the node outlives its own Kill even if its
    // other holders let go.
    auto n = Lock();
    if (!n) return;
    // Stopping one step alone would upset the timeline its sequence has laid out, so the sequence
    // has to be killed instead.
    if (n->parent) {
        TweenWarning("a tween inside a sequence is controlled by its sequence");
        return;
    }
    n->Kill(complete);
}

void Tween::Pause() {
    auto n = Lock();
    if (!n) return;
    if (n->parent) {
        TweenWarning("a tween inside a sequence is controlled by its sequence");
        return;
    }
    n->paused = true;
}

void Tween::Play() {
    auto n = Lock();
    // A tween inside a sequence is left as it is, here without the warning that Pause gives.
    if (n && !n->parent) n->paused = false;
}

} // namespace eng
