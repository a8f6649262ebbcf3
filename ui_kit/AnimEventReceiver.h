#pragma once
// Forwards the animation events of the animator on its object (and direct
// calls from bound animation events) to its owner's callback.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Multicast.h"
#include "engine/scene/Animator.h"

class AnimEventReceiver : public eng::Component, public eng::AnimationEventHandler {
public:
    eng::Multicast<const std::string&> EventCallback;

    void ReceiveAnimEvent(const std::string& eventName) { EventCallback.Invoke(eventName); }
    void OnAnimationEvent(const std::string& name) override { ReceiveAnimEvent(name); }
};
