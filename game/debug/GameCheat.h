#pragma once
// The menu's keyboard cheat: D moves the game clock a day on, Alt+D a day
// back (through the game manager's day offset). Gone outside debug builds.
#include "engine/core/Component.h"

class GameCheat : public eng::Component {
protected:
    void Start() override;
    void Update() override;
};
