#pragma once
// What the debug tools share: whether this run counts as a debug build, and
// the links to the scene objects they drive that are built elsewhere (the
// gameplay scene's manager, the menu's town manager). A scene object
// installs itself when it starts; until then, and once it is gone, the link
// reads as absent and the tools log that it is missing.
//
// This folder is compiled into debug builds only (see cmake/Game.cmake).
#include <cstdint>
#include <functional>

#include "engine/tween/Sequence.h"
#include "services/ManagerLinks.h"

class Level;

namespace DebugTools {

// Compiled in, and the porting layer does not run as a release.
bool IsDebugBuild();
// Tests force the answer; null goes back to the porting layer's.
void SetDebugBuildOverride(std::function<bool()> answer);

// What the debug tools ask of the gameplay scene's manager, under the
// manager's own signatures (the tools drop the restart's sequence).
class GameplayTarget {
public:
    virtual ~GameplayTarget() = default;
    virtual Level* CurrentLevel() const = 0;
    virtual void ClearSaveLevelProgress() = 0;
    virtual eng::Sequence ResetThenStartLevel() = 0;
    virtual eng::Sequence IncrementLevelNumberThenRestartLevel(int32_t increment) = 0;
    // Opens every closed card as a right call would, through the tap's own
    // opening, so that what follows a tap (the counters, the win) follows.
    virtual void OpenAllSlots() = 0;
};

// What the debug tools ask of the menu's town manager.
class TownTarget {
public:
    virtual ~TownTarget() = default;
    virtual void UnlockAllTowns() = 0;
};

ManagerLink<GameplayTarget>& Gameplay();
ManagerLink<TownTarget>& Town();

} // namespace DebugTools
