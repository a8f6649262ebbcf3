#pragma once
// What the level's timers need of the gameplay manager: whether a slot opening
// is being animated (the opening's end judges the loss itself then). The
// manager implements it; a timer without a manager reads "no opening".
#include "services/ManagerLinks.h"

class IGameplayOpenState {
public:
    virtual ~IGameplayOpenState() = default;
    virtual bool AnimatingOpenSlot() const = 0;
};

using GameplayOpenStateLink = ManagerLink<IGameplayOpenState>;
