/*
 * Builds a sequence step by step through a chainable handle. Each builder method asks Building for
 * the node, which is null for a dead handle or a timeline that already runs, and then leaves the
 * placing to SequenceNode. The methods differ mainly in the time they pass on: the current
 * duration to append, lastInsertAt to join, 0 to prepend.
 */
#include "engine/tween/Sequence.h"

#include <cmath>
#include <string>

#include "engine/tween/SequenceNode.h"
#include "engine/tween/TweenManager.h"

namespace eng {

using detail::TweenWarning;

namespace {
// A placement time that is a number and not negative.
double CheckedTime(float seconds, const char* what) {
    // Infinity and NaN fail here just as negative times do, so they never reach the timeline's
    // sums.
    if (std::isfinite(seconds) && seconds >= 0) return seconds;
    TweenWarning(std::string(what) + " needs a time of 0 or more; using 0");
    return 0;
}
} // namespace

Sequence Sequence::Create(Owner owner) {
    TweenManager* m = TweenManager::Current();
    if (!m) return {};
    auto node = std::make_shared<detail::SequenceNode>();
    if (owner.Bound()) {
        // An owner that is bound but already destroyed gives a null handle, on which the builder
        // calls do nothing. An unbound owner gives a sequence without a link.
        if (!owner.Alive()) return {};
        node->link = owner.Life();
    }
    m->Add(node);
    return Sequence(node);
}

detail::SequenceNode* Sequence::Building(const char* what) const {
    auto* s = dynamic_cast<detail::SequenceNode*>(Live());
    if (!s) return nullptr;
    // A nested sequence that its parent skipped (its link died) is not primed itself.
    for (const detail::TweenNode* n = s; n; n = n->parent)
        if (n->primed) {
            TweenWarning(std::string(what) + ": a sequence cannot change once it runs");
            return nullptr;
        }
    return s;
}

Sequence& Sequence::Append(const Tween& tween) {
    if (auto* s = Building("Append"))
        if (auto child = tween.Lock()) s->AddTween(s->duration, child, false);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (auto* s = Building("Join"))
        if (auto child = tween.Lock()) s->AddTween(s->lastInsertAt, child, false);
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    if (auto* s = Building("Insert"))
        if (auto child = tween.Lock())
            s->AddTween(CheckedTime(atSeconds, "Insert"), child, false);
    return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
    if (auto* s = Building("Prepend"))
        if (auto child = tween.Lock()) s->AddTween(0, child, true);
    return *this;
}

Sequence& Sequence::AppendCallback(Owner owner, std::function<void()> fn) {
    if (auto* s = Building("AppendCallback"))
        s->AddCallback(s->duration, Delegate<void()>(std::move(owner), std::move(fn)), false);
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, Owner owner, std::function<void()> fn) {
    if (auto* s = Building("InsertCallback"))
        s->AddCallback(CheckedTime(atSeconds, "InsertCallback"), Delegate<void()>(std::move(owner), std::move(fn)), false);
    return *this;
}

Sequence& Sequence::PrependCallback(Owner owner, std::function<void()> fn) {
    // Takes no time, so nothing is shifted; it goes to the front of the list and runs before other
    // steps at 0.
    if (auto* s = Building("PrependCallback")) s->AddCallback(0, Delegate<void()>(std::move(owner), std::move(fn)), true);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // Only the end moves. A following Join still lines up with the last tween, not with the gap.
    if (auto* s = Building("AppendInterval")) s->Extend(CheckedTime(seconds, "AppendInterval"));
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto* s = Building("PrependInterval")) s->Shift(CheckedTime(seconds, "PrependInterval"));
    return *this;
}

} // namespace eng
