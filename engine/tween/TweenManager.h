#pragma once
// Runs every tween and sequence of an engine, once a frame after Update and
// the routines. A tween made during a frame begins on the next tween update;
// each one advances by the scaled or the unscaled frame time, as it is set.
#include <memory>
#include <vector>

#include "engine/core/Engine.h"

namespace eng {

namespace detail {
class TweenNode;
}

class TweenManager final : public EngineService {
public:
    explicit TweenManager(Engine& engine);
    ~TweenManager() override;

    // The current engine's manager; null (with a log line) when no engine runs.
    static TweenManager* Current();

    // Room reserved for tweens and sequences that run at once (nothing is
    // refused beyond it; it only saves growing later).
    void SetCapacity(int tweens, int sequences);
    int TweenCapacity() const { return tweenCapacity_; }
    int SequenceCapacity() const { return sequenceCapacity_; }

    // Top-level tweens and sequences waiting or running.
    int ActiveCount() const;

    // Kills every running tween; with `complete` each first jumps to its end.
    void KillAll(bool complete = false);

    // Takes a new node; it begins on the next update.
    void Add(std::shared_ptr<detail::TweenNode> node);
    void Update();

private:
    Engine& engine_;
    std::vector<std::shared_ptr<detail::TweenNode>> active_;
    std::vector<std::shared_ptr<detail::TweenNode>> pending_;
    int tweenCapacity_ = 200;
    int sequenceCapacity_ = 50;
};

} // namespace eng
