#pragma once
// One part of a scene that the scene initialiser covers while the game
// manager gets ready and then reveals.
#include "engine/core/Component.h"

class BaseGameInitHandler : public eng::Component {
public:
    // Before the game manager is looked up: cover the scene.
    virtual void OnPreInit() {}
    // Once the game manager is ready or the wait is over, exactly once.
    virtual void HandleInitialized() = 0;
};
