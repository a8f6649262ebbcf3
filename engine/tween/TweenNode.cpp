/*
 * Moves a node along its timeline and decides when it ends. Advance turns frame time into a
 * playhead position and passes it to the virtual MoveTo, whose subclasses apply the values. Kill
 * and CompleteNow can be reached from callbacks inside that move, so the rendering,
 * completeRequested and finishing flags postpone or block re-entry. A killed node is never revived
 * here.
 */
#include "engine/tween/TweenNode.h"

#include <cmath>
#include <limits>
#include <exception>

#include "engine/core/Log.h"

namespace eng::detail {

void TweenWarning(const std::string& what) { Log::Warning("[Tween] " + what); }

// Asks the root and not the step being moved, so a whole tree of steps stops together.
bool TweenPass::Aborted() const { return root->killed || root->completeRequested || root->LinkDead(); }

void TweenNode::Call(const Delegate<void()>& fn, TweenPass& pass) {
    if (!fn.Alive() || !pass.callbacks || LinkDead() || inert) return;
    auto copy = fn;  // the callback may replace itself
    try {
        copy.Run();
    } catch (...) {
        Log::Error(std::string("[Tween] a callback threw: ") + DescribeCurrentException());
    }
}

// The last cycle owns the end point: with duration 2 and 3 loops, p = 6 gives 3, which is capped
// to 2. CycleTime then yields 6 - 2 * 2 = 2, the full duration, and not the start of a fourth
// cycle.
long TweenNode::CycleIndex(double p) const {
    if (duration <= 0) return 0;
    // An endless loop of tiny cycles can count past what a long holds.
    double cycles = std::floor(p / duration);
    long k = cycles >= static_cast<double>(std::numeric_limits<long>::max()) ? std::numeric_limits<long>::max()
                                                                             : static_cast<long>(std::max(cycles, 0.0));
    if (!Endless()) k = std::min<long>(k, std::max(loops, 1) - 1);
    return std::max<long>(k, 0);
}

// With duration 2 in a Yoyo loop, p = 2.5 lies 0.5 into cycle 1 and plays as 1.5.
double TweenNode::CycleTime(long cycle, double p) const {
    double t = std::clamp(p - static_cast<double>(cycle) * duration, 0.0, static_cast<double>(duration));
    return loopType == LoopType::Yoyo && cycle % 2 == 1 ? duration - t : t;
}

void TweenNode::Advance(float dt) {
    if (killed) return;
    if (LinkDead()) {
        killed = true;
        return;
    }
    rendering = true;
    TweenPass pass{this, true};
    if (!primed) {
        primed = true;
        Prime();
    }
    // Time past the delay carries over: with a delay of 0.5, going from 0.48 to 0.52 starts the
    // move at 0.02.
    elapsed += dt;
    if (elapsed >= delay && !pass.Aborted()) {
        double target = elapsed - delay;
        if (!Endless()) target = std::min(target, Total());
        MoveTo(target, true, pass);
    }
    rendering = false;
    if (killed) return;
    if (completeRequested && !completed) {
        CompleteNow();
        killed = true;
    } else if (LinkDead() || (!Endless() && completed)) {
        killed = true;
    }
}

void TweenNode::CompleteNow() {
    // Cleared first, because Aborted() would otherwise stop the silent move below as well.
    completeRequested = false;
    if (killed || finishing || LinkDead()) return;
    rendering = true;
    if (!primed) {
        primed = true;
        Prime();
    }
    // An endless node ends with the cycle it is in.
    if (Endless()) loops = static_cast<int>(std::min<long>(cycle + 1, std::numeric_limits<int>::max()));
    TweenPass silent{this, false};
    MoveTo(Total(), true, silent);
    completed = true;
    rendering = false;
    if (killed || LinkDead()) return;
    TweenPass own{this, true};
    // A Kill(true) from inside onComplete sees this flag and just marks the node killed, so the
    // completion cannot run twice.
    finishing = true;
    Call(onComplete, own);
    killed = true;
}

void TweenNode::Kill(bool complete) {
    if (killed) return;
    if (complete && !completed && !finishing) {
        if (rendering) {
            // Finishes once the running move has unwound.
            completeRequested = true;
            return;
        }
        CompleteNow();
    }
    killed = true;
}

} // namespace eng::detail
