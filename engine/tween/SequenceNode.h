#pragma once
// Internals: a sequence is a timeline of child tweens and callbacks, each
// placed at a time; it plays them as its own playhead passes them.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenNode.h"

namespace eng::detail {

class SequenceNode : public TweenNode {
public:
    ~SequenceNode() override;
    bool IsSequence() const override { return true; }

    // Places a child at `at` seconds (its own delay is added). Returns false,
    // with a log line, when the child cannot join.
    bool AddTween(double at, const std::shared_ptr<TweenNode>& child, bool prepend);
    void AddCallback(double at, Delegate<void()> fn, bool prepend);
    // Moves every step placed so far later by `seconds`.
    void Shift(double seconds);
    // Adds `seconds` of nothing at the end.
    void Extend(double seconds);
    // Time of the last tween placed (Join places the next one there).
    double lastInsertAt = 0;

    void Prime() override;
    void ResolveSpeed() override {}
    void MoveTo(double target, bool forward, TweenPass& pass) override;

    // Whether `node` is this sequence or one of its ancestors.
    bool IsSelfOrAncestor(const TweenNode* node) const;

private:
    struct Item {
        double at = 0;
        std::shared_ptr<TweenNode> node;  // or a callback
        Delegate<void()> callback;
        bool passed = false;  // callback already ran in this cycle
        double length = 0;    // the node's length as this timeline has it
    };

    void SortItems();
    // A nested sequence may grow until its parent runs. The parent makes
    // room as if that much time were cut in at the old end: whatever starts
    // there or later moves, and so on up to the outermost sequence.
    void Resized();
    void Refit(const TweenNode& child);
    // Moves the playhead inside one cycle (times already mirrored for Yoyo).
    void MoveCycle(double from, double to, TweenPass& pass);
    void ResetCycle();

    std::vector<Item> items_;
    bool dirty_ = false;
};

} // namespace eng::detail
