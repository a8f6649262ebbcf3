#pragma once
// A handle to a tween (or a sequence). It reads as null once the tween is
// killed or finished, and every call on a null handle does nothing, so a
// handle can be kept and used at any time. Modifiers chain:
//   tween::Scale(t, 1.f, 0.4f).SetEase(Ease::OutBack).SetDelay(0.1f).OnComplete(fn);
//
// Start values are read when the tween starts playing (after its delay, or
// when its sequence reaches it), so relative and From() tweens work from the
// value the target has then. Set modifiers before the tween joins a sequence.
#include <functional>
#include <memory>

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenNode.h"

namespace eng {

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenNode> node) : node_(node) {}

    // Alive: not killed, not finished.
    bool IsActive() const { return Live() != nullptr; }
    explicit operator bool() const { return IsActive(); }
    // Finished or killed; a routine can co_await the tween through this.
    bool IsDone() const { return !IsActive(); }
    bool IsPlaying() const;
    bool IsSequence() const;
    // One cycle, or all cycles (infinite when endless); delay not included.
    // A speed-based tween knows its length once it starts.
    float Duration(bool includeLoops = true) const;
    bool operator==(const Tween& o) const { return Live() && Live() == o.Live(); }

    Tween& SetEase(Ease ease);
    // Overshoot for the back eases.
    Tween& SetEase(Ease ease, float overshoot);
    Tween& SetEase(const EaseCurve& curve);
    Tween& SetDelay(float seconds);
    // `loops` cycles in all; -1 plays for ever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end value becomes an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // The duration given becomes a speed in units per second.
    Tween& SetSpeedBased(bool speedBased = true);
    // Steps with the unscaled frame time, unaffected by the time scale (a step
    // inside a sequence goes with its sequence).
    Tween& SetUnscaledTime(bool unscaled = true);
    // Kills the tween, silently, once `target` is destroyed. Shortcut tweens are
    // linked to what they animate already.
    Tween& SetLink(const Object* target);
    // Plays backwards: from the end value given (shown from the first update)
    // to the value the target had at that first update.
    Tween& From();
    // Starts at `value` instead of the current value; the target shows it from
    // the first update, through any delay.
    Tween& From(float value);
    Tween& From(Vec2 value);
    Tween& From(Vec3 value);
    Tween& From(Color value);
    Tween& From(int value);
    // Callbacks belong to `owner` (see Delegate.h): once it is destroyed they
    // are dropped, while the tween itself lives on as long as its link.
    Tween& OnStart(Owner owner, std::function<void()> fn);
    Tween& OnUpdate(Owner owner, std::function<void()> fn);
    Tween& OnComplete(Owner owner, std::function<void()> fn);

    // Without completion the values stay where they are and no callback runs.
    // With completion every step jumps to its end at once: callbacks inside a
    // sequence that have not run yet, and the callbacks of its steps, are
    // skipped; only this tween's own completion runs.
    void Kill(bool complete = false);
    // Kill(true).
    void Complete() { Kill(true); }
    void Pause();
    void Play();

protected:
    friend class Sequence;
    // The node while it is alive.
    detail::TweenNode* Live() const;
    std::shared_ptr<detail::TweenNode> Lock() const;
    // The node when it can still be set up (alive and not yet running).
    detail::TweenNode* Editable(const char* what) const;
    template <class T>
    Tween& SetFrom(T value);

    std::weak_ptr<detail::TweenNode> node_;
};

} // namespace eng
