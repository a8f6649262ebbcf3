/*
 * Steps a small state machine through time. Advance tries transitions, moves the clock no further
 * than the state's end, raises the events passed on the way, and carries leftover time into the
 * next loop or state. state_ points into controller_.states, so replacing the controller must also
 * enter a state afresh, as SetController does. Enter bumps generation_, which is how RaiseEvents
 * notices that a handler has moved the animator on.
 */
#include "engine/scene/Animator.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

namespace {
// Chains of zero-length states end here rather than spinning the frame.
constexpr int kMaxStepsPerAdvance = 64;
// Slack in seconds for comparing event times and state ends, since a clock summed from frame times
// seldom lands exactly on them.
constexpr float kEps = 1e-5f;
} // namespace

void AnimationEventDef::Read(JsonReader& r) {
    r.Read("time", time);
    r.Read("name", name);
}

void AnimatorCondition::Read(JsonReader& r) {
    r.Read("parameter", parameter);
    r.Read("value", value);
}

void AnimatorTransition::Read(JsonReader& r) {
    r.Read("to", to);
    r.Read("conditions", conditions);
    r.Read("atEnd", atEnd);
}

void AnimatorStateDef::Read(JsonReader& r) {
    r.Read("name", name);
    r.Read("length", length);
    r.Read("loop", loop);
    r.Read("events", events);
    r.Read("next", next);
    r.Read("transitions", transitions);
}

void AnimatorParameter::Read(JsonReader& r) {
    r.Read("name", name);
    r.Read("trigger", trigger);
    r.Read("default", defaultValue);
}

void AnimatorController::Read(JsonReader& r) {
    r.Read("parameters", parameters);
    r.Read("states", states);
    r.Read("defaultState", defaultState);
}

const AnimatorStateDef* AnimatorController::FindState(std::string_view name) const {
    for (auto& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

const AnimatorParameter* AnimatorController::FindParameter(std::string_view name) const {
    for (auto& p : parameters)
        if (p.name == name) return &p;
    return nullptr;
}

void Animator::SetController(AnimatorController controller) {
    controller_ = std::move(controller);
    for (auto& s : controller_.states) {
        if (!std::isfinite(s.length) || s.length < 0) {
            Log::Warning("[Animator] " + gameObject().name() + ": state \"" + s.name + "\" has a bad length; 0 used");
            s.length = 0;
        }
        // RaiseEvents walks this list front to back, so the sort is what makes events fire in time
        // order; a stable one keeps the authored order of events at the same time.
        std::stable_sort(s.events.begin(), s.events.end(),
                         [](const AnimationEventDef& a, const AnimationEventDef& b) { return a.time < b.time; });
        if (!s.next.empty() && !controller_.FindState(s.next))
            Log::Warning("[Animator] " + gameObject().name() + ": state \"" + s.name + "\" goes on to unknown state \"" +
                         s.next + "\"");
    }
    values_.clear();
    // A trigger starts unset whatever its default says.
    for (auto& p : controller_.parameters) values_[p.name] = p.trigger ? false : p.defaultValue;
    const AnimatorStateDef* first = controller_.defaultState.empty() ? nullptr : controller_.FindState(controller_.defaultState);
    if (!first && !controller_.defaultState.empty())
        Log::Warning("[Animator] " + gameObject().name() + ": default state \"" + controller_.defaultState +
                     "\" not found; the first state is used");
    if (!first && !controller_.states.empty()) first = &controller_.states.front();
    state_ = nullptr;
    Enter(first, 0);
}

// A null `what` keeps a missing parameter quiet, as TryTransition needs when it asks again on each
// step.
Animator::Param Animator::Kind(std::string_view name, const char* what) const {
    if (const AnimatorParameter* p = controller_.FindParameter(name)) return p->trigger ? Param::Trigger : Param::Bool;
    if (what)
        Log::Warning("[Animator] " + gameObject().name() + ": " + what + ": no parameter \"" + std::string(name) + "\"");
    return Param::Missing;
}

bool Animator::HasParameter(std::string_view name) const { return Kind(name, nullptr) != Param::Missing; }

bool Animator::GetBool(std::string_view name) const {
    if (Kind(name, "GetBool") == Param::Missing) return false;
    auto it = values_.find(name);
    return it != values_.end() && it->second;
}

bool Animator::Expect(std::string_view name, Param want, const char* what) const {
    Param k = Kind(name, what);
    if (k == Param::Missing || k == want) return k == want;
    Log::Warning("[Animator] " + gameObject().name() + ": " + what + ": \"" + std::string(name) + "\" is a " +
                 (k == Param::Trigger ? "trigger" : "bool"));
    return false;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Expect(name, Param::Bool, "SetBool")) values_[std::string(name)] = value;
}

void Animator::SetTrigger(std::string_view name) {
    if (Expect(name, Param::Trigger, "SetTrigger")) values_[std::string(name)] = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (Expect(name, Param::Trigger, "ResetTrigger")) values_[std::string(name)] = false;
}

void Animator::Play(std::string_view name, float normalized) {
    const AnimatorStateDef* s = controller_.FindState(name);
    if (!s) {
        Log::Warning("[Animator] " + gameObject().name() + ": Play: no state \"" + std::string(name) + "\"");
        return;
    }
    // Enter caps the time at the state's end: with length 2, 0.25 starts at 0.5 s and 1.5 starts
    // at 2 s, without counting a loop.
    if (!std::isfinite(normalized) || normalized < 0) normalized = 0;
    Enter(s, normalized * s->length);
}

const std::string& Animator::currentState() const {
    static const std::string none;
    return state_ ? state_->name : none;
}

float Animator::normalizedTime() const {
    // A state without length counts as finished, which also avoids dividing by zero. Otherwise
    // loops_ 1 and time_ 0.5 with length 2 give 1.25.
    if (!state_ || state_->length <= 0) return state_ ? 1.f : 0.f;
    return static_cast<float>(loops_) + time_ / state_->length;
}

void Animator::Enter(const AnimatorStateDef* s, float time) {
    state_ = s;
    loops_ = 0;
    fresh_ = true;
    // Bumped even when the same state is entered again, which comparing state_ pointers would
    // miss.
    ++generation_;
    time_ = s ? std::min(time, s->length) : 0;
}

bool Animator::TryTransition(bool atEnd) {
    if (!state_) return false;
    for (auto& t : state_->transitions) {
        if (t.atEnd != atEnd) continue;
        bool holds = true;
        for (auto& c : t.conditions) {
            Param k = Kind(c.parameter, nullptr);
            auto it = values_.find(c.parameter);
            bool v = it != values_.end() && it->second;
            // A trigger is tested only for being set; the condition's `value` matters for bools
            // alone. A missing parameter fails the condition.
            if (k == Param::Missing || (k == Param::Trigger ? !v : v != c.value)) {
                holds = false;
                break;
            }
        }
        if (!holds) continue;
        const AnimatorStateDef* to = controller_.FindState(t.to);
        if (!to) {
            Log::Warning("[Animator] " + gameObject().name() + ": transition to unknown state \"" + t.to + "\"");
            continue;
        }
        // Triggers are used up only here, once the conditions hold and the target exists, so a
        // transition that fails leaves them set for another.
        for (auto& c : t.conditions)
            if (Kind(c.parameter, nullptr) == Param::Trigger) values_[c.parameter] = false;
        Enter(to, 0);
        return true;
    }
    return false;
}

// Covers times after `from` up to and including `to`, so an event at 0.5 fires in the step from
// 0.3 to 0.5 and not again from 0.5 to 0.7. `inclusiveFrom` adds the start itself, for a state or
// loop just begun.
bool Animator::RaiseEvents(float from, float to, bool inclusiveFrom) {
    int generation = generation_;
    Ref<Animator> self(this);
    for (auto& e : state_->events) {
        bool after = inclusiveFrom ? e.time >= from - kEps : e.time > from + kEps;
        if (!after || e.time > to + kEps) continue;
        std::string name = e.name;  // the state may be left by a handler
        // Gathered before any is called, because a handler may add or remove components; one
        // destroyed meanwhile yields null and is skipped.
        std::vector<Ref<Component>> handlers;
        for (auto& c : gameObject().components())
            if (dynamic_cast<AnimationEventHandler*>(c) && c->isActiveAndEnabled()) handlers.emplace_back(c);
        for (auto& h : handlers) {
            Component* c = h.Get();
            if (!c) continue;
            // One failing handler must not silence the others or stop the animator.
            try {
                dynamic_cast<AnimationEventHandler*>(c)->OnAnimationEvent(name);
            } catch (...) {
                Log::Error("[Animator] event \"" + name + "\" handler on " + c->gameObject().name() + ": " + DescribeCurrentException());
            }
        }
        // A handler may have destroyed this animator, so no member may be touched before this
        // check.
        if (!self) return false;
        eventRaised.Invoke(name);
        // Once the state has changed, the rest of the old state's events are dropped. Going on
        // could also walk an event list that SetController has replaced.
        if (!self || generation != generation_) return false;
    }
    return true;
}

void Animator::Advance(float seconds) {
    if (!state_) return;
    // Time never runs backwards: a negative product becomes 0, and such a call still tries
    // transitions and raises events due on entry.
    float remaining = std::isfinite(seconds) ? std::max(0.f, seconds * speed) : 0.f;
    for (int step = 0; step < kMaxStepsPerAdvance && state_; ++step) {
        if (TryTransition(false)) continue;
        float length = state_->length;
        float from = time_;
        // Stops at the state's end. At 0.9 of a length of 1 with 0.25 to go, 0.1 is spent here and
        // 0.15 carries on.
        float advance = std::min(remaining, length - time_);
        time_ += advance;
        remaining -= advance;
        bool inclusive = fresh_;
        fresh_ = false;
        if ((inclusive || advance > 0) && !RaiseEvents(from, time_, inclusive)) return;
        bool ended = time_ >= length - kEps;
        if (!ended) return;
        if (TryTransition(true)) continue;
        if (state_->loop && length > 0) {
            // With no time left the loop rests at its end. The next Advance finds fresh_ false, so
            // events there are not raised twice, and then restarts the loop.
            if (remaining <= 0) return;
            time_ = 0;
            ++loops_;
            fresh_ = true;
            continue;
        }
        if (!state_->next.empty()) {
            // An unknown name falls through, and the state holds its end as if `next` were empty.
            if (const AnimatorStateDef* n = controller_.FindState(state_->next)) {
                Enter(n, 0);
                continue;
            }
        }
        return;  // holds its last frame
    }
}

void Animator::Update() {
    Advance(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

} // namespace eng
