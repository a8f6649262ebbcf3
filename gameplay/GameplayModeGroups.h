#pragma once
// What fills each gameplay mode's object group in the gameplay scene. The
// scene makes one inactive group per mode and hands it to the builder
// registered for that mode (the gameplay layer registers its own: the mode's
// gameplay manager, level manager and views); a mode without a builder keeps
// an empty group. Builders are plain functions, registered once for the
// process, usually by a static `Registration` in the builder's source file.
#include <vector>

#include "core/GameplayMode.h"

namespace eng {
class GameObject;
}

class GameplayModeGroups {
public:
    // Builds the group's contents under `group`; the group stays inactive
    // until the scene initialiser reveals it, so nothing built here wakes early.
    using Builder = void (*)(eng::GameObject& group);

    // The modes the gameplay scene holds a group for, in scene order.
    static const std::vector<GameplayMode>& Modes();
    // A later registration for the same mode replaces the earlier one; null removes it.
    static void Register(GameplayMode mode, Builder builder);
    static Builder Find(GameplayMode mode);
    // The group's object name under the scene's "GameplayModes" root ("Main", "HotCase").
    static const char* GroupName(GameplayMode mode);

    struct Registration {
        Registration(GameplayMode mode, Builder builder) { Register(mode, builder); }
    };
};
