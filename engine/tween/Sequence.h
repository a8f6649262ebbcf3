#pragma once
// A handle to a sequence: tweens and callbacks placed on one timeline.
//   Append  places a tween at the end;
//   Join    places it at the start of the tween added last;
//   Insert  places it at a given time;
//   Prepend places it at the start and moves everything else later.
// A tween's own delay adds to where it is placed. Appending a missing tween
// does nothing; an empty sequence completes on its first update. Callbacks
// inside run when the playhead passes them going forward (each cycle), never
// on the backward cycles of a Yoyo loop, and never when the sequence is
// killed or completed early. Add steps before the sequence first updates.
// A sequence inside another may still grow until the outer one first
// updates: the outer makes room as if the time it grew by were cut in at its
// old end, so whatever starts there or later moves later with it. Once the
// outermost sequence runs, every change is refused with a warning.
#include <functional>

#include "engine/tween/Tween.h"

namespace eng {

class Sequence : public Tween {
public:
    Sequence() = default;
    // A new, empty sequence of the current engine (a null handle without one),
    // linked to `owner`: it ends, silently, when the owner is destroyed.
    static Sequence Create(Owner owner);

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& Prepend(const Tween& tween);
    // Callbacks belong to `owner` and are skipped once it is destroyed.
    Sequence& AppendCallback(Owner owner, std::function<void()> fn);
    Sequence& InsertCallback(float atSeconds, Owner owner, std::function<void()> fn);
    Sequence& PrependCallback(Owner owner, std::function<void()> fn);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);

    // The modifiers that apply to sequences, returning the sequence.
    Sequence& SetDelay(float seconds) { Tween::SetDelay(seconds); return *this; }
    Sequence& SetLoops(int loops, LoopType type = LoopType::Restart) { Tween::SetLoops(loops, type); return *this; }
    Sequence& SetUnscaledTime(bool unscaled = true) { Tween::SetUnscaledTime(unscaled); return *this; }
    Sequence& SetLink(const Object* target) { Tween::SetLink(target); return *this; }
    Sequence& OnStart(Owner owner, std::function<void()> fn) { Tween::OnStart(std::move(owner), std::move(fn)); return *this; }
    Sequence& OnUpdate(Owner owner, std::function<void()> fn) { Tween::OnUpdate(std::move(owner), std::move(fn)); return *this; }
    Sequence& OnComplete(Owner owner, std::function<void()> fn) {
        Tween::OnComplete(std::move(owner), std::move(fn));
        return *this;
    }

private:
    explicit Sequence(std::shared_ptr<detail::TweenNode> node) : Tween(std::move(node)) {}
    detail::SequenceNode* Building(const char* what) const;
};

} // namespace eng
