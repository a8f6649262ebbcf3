#pragma once
// A stand-in for authored animation: no poses are sampled, but states keep
// time, change on bool and trigger parameters, and raise named events at
// authored times, which is what game code waits for. A controller can be
// built in code or read leniently from JSON.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Json.h"
#include "engine/core/Multicast.h"

namespace eng {

struct AnimationEventDef {
    float time = 0;  // seconds into the state
    std::string name;
    void Read(JsonReader& r);
};

// Holds when the bool `parameter` equals `value`, or, for a trigger, when it is set.
struct AnimatorCondition {
    std::string parameter;
    bool value = true;
    void Read(JsonReader& r);
};

struct AnimatorTransition {
    std::string to;
    std::vector<AnimatorCondition> conditions;  // all must hold
    // Taken only once the state is at its end (each loop's end when looping).
    bool atEnd = false;
    void Read(JsonReader& r);
};

struct AnimatorStateDef {
    std::string name;
    float length = 1;  // seconds
    bool loop = false;
    std::vector<AnimationEventDef> events;
    // Entered when a state that does not loop ends; empty: it holds its end.
    std::string next;
    std::vector<AnimatorTransition> transitions;  // the first that holds is taken
    void Read(JsonReader& r);
};

struct AnimatorParameter {
    std::string name;
    bool trigger = false;
    bool defaultValue = false;
    void Read(JsonReader& r);
};

struct AnimatorController {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorStateDef> states;
    std::string defaultState;  // empty: the first state
    const AnimatorStateDef* FindState(std::string_view name) const;
    const AnimatorParameter* FindParameter(std::string_view name) const;
    void Read(JsonReader& r);
};

// Components on the animator's object that implement this hear its events.
class AnimationEventHandler {
public:
    virtual ~AnimationEventHandler() = default;
    virtual void OnAnimationEvent(const std::string& name) = 0;
};

class Animator : public Component {
public:
    float speed = 1;
    bool unscaledTime = false;
    // Raised with each event's name, after the handlers on the object.
    Multicast<const std::string&> eventRaised;

    // Resets the parameters and enters the default state.
    void SetController(AnimatorController controller);
    const AnimatorController& controller() const { return controller_; }

    bool HasParameter(std::string_view name) const;
    bool GetBool(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    // Stays set until a transition uses it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // Enters a state at once; events from `normalizedTime` on are still to come.
    void Play(std::string_view state, float normalizedTime = 0);
    const std::string& currentState() const;
    bool IsInState(std::string_view state) const { return currentState() == state; }
    float stateTime() const { return time_; }  // seconds into the current loop
    float normalizedTime() const;               // counts loops: 2.5 is halfway through the third

    // Moves time on; Update does it with the frame's time while enabled.
    void Advance(float seconds);

protected:
    void Update() override;

private:
    enum class Param { Missing, Bool, Trigger };
    Param Kind(std::string_view name, const char* what) const;
    // Logs a missing parameter or one of the other type.
    bool Expect(std::string_view name, Param want, const char* what) const;
    void Enter(const AnimatorStateDef* s, float time);
    bool TryTransition(bool atEnd);
    // False when a handler changed the state or ended the animator.
    bool RaiseEvents(float from, float to, bool inclusiveFrom);

    AnimatorController controller_;
    std::map<std::string, bool, std::less<>> values_;
    const AnimatorStateDef* state_ = nullptr;
    float time_ = 0;
    int loops_ = 0;
    bool fresh_ = false;  // events at the entry time are still due
    int generation_ = 0;
};

} // namespace eng
