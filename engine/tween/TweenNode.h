#pragma once
// Internals shared by tweens and sequences: one timeline of a delay and a
// number of cycles, moved by the tween manager (top level) or by the sequence
// that holds the node. Game code uses the Tween and Sequence handles instead.
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace eng {

// Restart jumps back to the start each cycle; Yoyo plays every second cycle backwards.
enum class LoopType { Restart, Yoyo };

namespace detail {

class TweenNode;
class SequenceNode;

// One move of a top-level node and everything under it.
struct TweenPass {
    TweenNode* root = nullptr;
    bool callbacks = true;
    // A callback killed, completed or orphaned the top-level node: stop at once.
    bool Aborted() const;
};

class TweenNode {
public:
    virtual ~TweenNode() = default;

    // ---- settings ----
    float delay = 0;
    // One cycle in seconds; for a speed-based tween the speed until it is resolved.
    float duration = 0;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool speedBased = false;
    bool speedResolved = false;
    // The node ends, silently, once this object is destroyed.
    std::shared_ptr<LifeBlock> link;
    Delegate<void()> onStart, onUpdate, onComplete;

    // ---- state ----
    SequenceNode* parent = nullptr;
    bool primed = false;     // had its first update
    bool started = false;    // past its delay, start values read
    bool completed = false;  // at its end (per cycle of a parent sequence)
    bool killed = false;
    bool paused = false;
    bool inert = false;      // its link died inside a sequence: skipped from then on
    bool rendering = false;
    bool completeRequested = false;
    bool finishing = false;  // its own completion callback is running
    double elapsed = 0;  // top level: seconds since the first update, delay included
    double pos = 0;      // seconds after the delay, across cycles
    long cycle = 0;      // the cycle `pos` is in

    bool LinkDead() const { return link && link->object == nullptr; }
    bool Endless() const { return loops < 0; }
    double Total() const {
        return Endless() ? std::numeric_limits<double>::infinity() : static_cast<double>(duration) * loops;
    }
    virtual bool IsSequence() const { return false; }

    // Shows explicit from-values at the first update, before any delay runs.
    virtual void Prime() {}
    // Works out a speed-based duration from the value the target has now.
    virtual void ResolveSpeed() {}
    // Moves the playhead to `target` (seconds after the delay, across cycles).
    virtual void MoveTo(double target, bool forward, TweenPass& pass) = 0;

    // ---- top level ----
    // One frame of `dt` seconds.
    void Advance(float dt);
    // Every step jumps to its end with no callbacks inside, then the node's
    // own completion runs and the node is killed.
    void CompleteNow();
    // Kill with or without completion; safe from inside the node's own callbacks.
    void Kill(bool complete);

protected:
    // Runs a user callback unless the pass is silent or the node's target is gone.
    void Call(const Delegate<void()>& fn, TweenPass& pass);
    // Cycle index of a position, and the time inside that cycle as it plays
    // (mirrored on the backward cycles of a Yoyo loop).
    long CycleIndex(double p) const;
    double CycleTime(long cycle, double p) const;
};

// Logs the warning with the library's tag.
void TweenWarning(const std::string& what);

} // namespace detail
} // namespace eng
