/*
 * Moves a leaf tween to a position on its timeline: the first move reads the start values, then
 * the position becomes an eased progress that Apply writes before the callbacks run.
 */
#include "engine/tween/ValueTween.h"

namespace eng::detail {

void LeafNode::MoveTo(double target, bool forward, TweenPass& pass) {
    if (inert) return;
    if (LinkDead()) {
        inert = true;
        return;
    }
    if (!started) {
        started = true;
        Startup();
        Call(onStart, pass);
        if (pass.Aborted() || LinkDead()) return;
    }
    pos = target;
    float t = 1;
    if (duration > 0) {
        cycle = CycleIndex(pos);
        t = static_cast<float>(CycleTime(cycle, pos) / duration);
    } else if (loopType == LoopType::Yoyo && !Endless() && loops % 2 == 0) {
        // An even number of yoyo loops ends back at the start, so two loops with no duration land
        // on 0.
        t = 0;
    }
    float e = ease == Ease::Custom && curve ? curve->Evaluate(t) : EaseValue(ease, t, overshoot);
    Apply(e);
    if (LinkDead()) {
        inert = true;
        return;
    }
    Call(onUpdate, pass);
    if (pass.Aborted()) return;
    if (!forward) {
        completed = false;
    } else if (!Endless() && pos >= Total() && !completed) {
        completed = true;
        Call(onComplete, pass);
    }
}

} // namespace eng::detail
