/*
 * Plays child tweens and callbacks along one timeline, forwards, backwards and over several loops.
 * While building, AddTween and AddCallback place items and Resized passes growth up to the
 * parents; Prime then locks the tree. MoveTo splits a move of the playhead into cycles and hands
 * each stretch to MoveCycle, which moves the children and runs callbacks. User code can end the
 * whole tree from inside a callback, so the pass is asked whether it was aborted before work goes
 * on.
 */
#include "engine/tween/SequenceNode.h"

#include <algorithm>
#include <cmath>

namespace eng::detail {

SequenceNode::~SequenceNode() {
    // Handles to the steps read as null from now on.
    for (auto& i : items_)
        if (i.node) {
            // The parent is a raw pointer, which would dangle in a child that something else still
            // holds.
            i.node->parent = nullptr;
            i.node->killed = true;
        }
}

bool SequenceNode::IsSelfOrAncestor(const TweenNode* node) const {
    for (const TweenNode* n = this; n; n = n->parent)
        if (n == node) return true;
    return false;
}

bool SequenceNode::AddTween(double at, const std::shared_ptr<TweenNode>& child, bool prepend) {
    if (!child || child->killed) return false;
    if (IsSelfOrAncestor(child.get())) {
        TweenWarning("a sequence cannot hold itself");
        return false;
    }
    if (child->parent) {
        TweenWarning("a tween already in a sequence cannot join another");
        return false;
    }
    if (child->primed) {
        TweenWarning("a tween that already runs cannot join a sequence");
        return false;
    }
    if (child->Endless()) {
        // Without an end of its own, the child would leave no place for the steps after it.
        TweenWarning("an endless tween inside a sequence plays once");
        child->loops = 1;
    }
    // Steps after this one need its length now.
    child->ResolveSpeed();
    child->parent = this;
    // The child's delay moves into its place on the timeline and is then cleared. Appending a 1 s
    // tween with a 0.5 s delay to a 2 s sequence puts it at 2.5 and ends the sequence at 3.5.
    // lastInsertAt stays at 2, so a joined tween does not inherit the delay.
    Item item{at + child->delay, child, {}, false, child->Total()};
    child->delay = 0;
    double end = item.at + item.length;
    if (prepend) {
        // Shift comes before the insert, or the new step would be moved as well.
        Shift(end);
        items_.insert(items_.begin(), std::move(item));
        lastInsertAt = at;
    } else {
        lastInsertAt = at;
        items_.push_back(std::move(item));
        duration = static_cast<float>(std::max<double>(duration, end));
    }
    dirty_ = true;
    Resized();
    return true;
}

void SequenceNode::AddCallback(double at, Delegate<void()> fn, bool prepend) {
    if (!fn) return;
    Item item{at, nullptr, std::move(fn), false};
    if (prepend) {
        items_.insert(items_.begin(), std::move(item));
    } else {
        items_.push_back(std::move(item));
        // A callback beyond the end stretches the timeline so the playhead can reach it: one at 5
        // in a 3 s sequence makes it 5 s long. lastInsertAt is left alone, since Join follows
        // tweens only.
        duration = static_cast<float>(std::max<double>(duration, at));
    }
    dirty_ = true;
    Resized();
}

void SequenceNode::Shift(double seconds) {
    for (auto& i : items_) i.at += seconds;
    lastInsertAt += seconds;
    duration = static_cast<float>(duration + seconds);
    Resized();
}

void SequenceNode::Extend(double seconds) {
    duration = static_cast<float>(duration + seconds);
    Resized();
}

void SequenceNode::Resized() {
    if (parent) parent->Refit(*this);
}

void SequenceNode::Refit(const TweenNode& child) {
    auto it = std::find_if(items_.begin(), items_.end(), [&](const Item& i) { return i.node.get() == &child; });
    if (it == items_.end()) return;
    // A child at 1 that grows from 2 s to 3 s had its old end at 3: steps at 3 or later move by 1,
    // while a step at 2 stays and overlaps it. Nothing moves back if the child did not grow.
    const double grown = child.Total() - it->length;
    if (grown <= 0) return;
    const double end = it->at + it->length;
    it->length = child.Total();
    for (auto& i : items_)
        if (&i != &*it && i.at >= end) i.at += grown;
    if (lastInsertAt >= end) lastInsertAt += grown;
    // As if `grown` seconds were cut in at the old end; the timeline's own end
    // is never before it.
    duration = static_cast<float>(duration + grown);
    dirty_ = true;
    Resized();
}

void SequenceNode::SortItems() {
    if (!dirty_) return;
    // Stable, so steps at the same time play in list order. MoveCycle needs the sorting, as it
    // stops at the first step beyond the playhead.
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.at < b.at; });
    dirty_ = false;
}

void SequenceNode::Prime() {
    SortItems();
    for (auto& i : items_)
        if (i.node && !i.node->LinkDead()) {
            i.node->primed = true;
            i.node->Prime();
        }
}

void SequenceNode::ResetCycle() {
    for (auto& i : items_) i.passed = false;
}

void SequenceNode::MoveCycle(double from, double to, TweenPass& pass) {
    if (to >= from) {
        // The length is kept in single precision and the places in double, so
        // at the end a last step can sit a rounding past it: the end of the
        // cycle is the end of every step in it.
        const bool atEnd = to >= static_cast<double>(duration);
        for (auto& i : items_) {
            if (pass.Aborted() || LinkDead()) return;
            // At the end of the cycle no step is left out, even one placed a rounding error past
            // it.
            if (i.at > to && !atEnd) break;
            if (!i.node) {
                if (!i.passed) {
                    // Marked so that later moves in the same cycle do not run it again.
                    i.passed = true;
                    Call(i.callback, pass);
                }
                continue;
            }
            TweenNode& n = *i.node;
            double end = n.Total();
            // The child's own time, held at its length: for a child at 1 lasting 2 s, a playhead
            // at 2.5 gives 1.5 and one at 4 gives 2.
            double t = atEnd ? end : std::min(to - i.at, end);
            // Skips children already where they belong, but lets one at its end through until it
            // has completed.
            if (!n.started || t != n.pos || (t >= end && !n.completed)) n.MoveTo(t, true, pass);
        }
        return;
    }
    // Backwards: children rewind in reverse order and no callbacks run.
    TweenPass silent{pass.root, false};
    // The earliest step moves last, so where two steps drive the same value, its result stands.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (pass.Aborted() || LinkDead()) return;
        if (!it->node) {
            // Going forward over this point again will run the callback again.
            if (it->at > to) it->passed = false;
            continue;
        }
        TweenNode& n = *it->node;
        if (!n.started) continue;
        double t = std::clamp(to - it->at, 0.0, n.Total());
        if (t != n.pos || n.completed) n.MoveTo(t, false, silent);
    }
}

void SequenceNode::MoveTo(double target, bool forward, TweenPass& pass) {
    if (inert) return;
    if (LinkDead()) {
        // Permanent: later calls return at the top, and onComplete does not run.
        inert = true;
        return;
    }
    SortItems();
    if (!started) {
        started = true;
        Call(onStart, pass);
        if (pass.Aborted()) return;
    }
    if (!forward) {
        // Only a parent playing backwards or rewinding moves a sequence back.
        long tk = CycleIndex(target);
        // Goes straight to the target's place, without playing the cycles between.
        MoveCycle(CycleTime(cycle, pos), CycleTime(tk, target), pass);
        pos = target;
        cycle = tk;
        completed = false;
        // MoveCycle only clears callbacks later than the playhead, so one at 0 would stay marked
        // without this.
        if (target <= 0) ResetCycle();
        return;
    }
    if (duration <= 0) {
        // Zero-length cycles: an endless one runs a cycle per move, a finite one all at once.
        int cycles = Endless() ? 1 : completed ? 0 : std::max(loops, 1);
        for (int c = 0; c < cycles; ++c) {
            if (c > 0 || Endless()) ResetCycle();
            MoveCycle(0, 0, pass);
            if (pass.Aborted()) return;
        }
        pos = target;
    } else {
        const long tk = CycleIndex(target);
        // A long step plays the cycles it jumps over. With 2 s cycles, going from 1.5 to 4.5 plays
        // 1.5 to 2, then 0 to 2, then 0 to 0.5, so the callbacks of the middle cycle still run.
        while (true) {
            const long k = cycle;
            if (tk <= k) {
                MoveCycle(CycleTime(k, pos), CycleTime(k, target), pass);
                pos = target;
                break;
            }
            // Finish this cycle, then start the next one.
            MoveCycle(CycleTime(k, pos), k % 2 == 1 && loopType == LoopType::Yoyo ? 0.0 : duration, pass);
            if (pass.Aborted()) return;
            cycle = k + 1;
            pos = static_cast<double>(cycle) * duration;
            // Puts the children back at their start without callbacks. A Yoyo cycle needs no
            // rewind, as the next one begins where this one ended.
            if (loopType == LoopType::Restart) {
                TweenPass silent{pass.root, false};
                MoveCycle(duration, 0, silent);
            }
            ResetCycle();
        }
    }
    if (pass.Aborted()) return;
    Call(onUpdate, pass);
    if (pass.Aborted()) return;
    if (!Endless() && pos >= Total() && !completed) {
        // Set before the call, so onComplete already finds the sequence completed, and later moves
        // do not call it again.
        completed = true;
        Call(onComplete, pass);
    }
}

} // namespace eng::detail
