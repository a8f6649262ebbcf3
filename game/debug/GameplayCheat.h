#pragma once
// The gameplay scene's keyboard cheat. Only the first of W (win), L (lose),
// R (clear the saved progress and restart), N (next level), P (previous
// level), O (open every closed card) that went down this frame acts. Gone
// outside debug builds.
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/Input.h"
#include "services/debug/DebugTools.h"

class GameplayCheat : public eng::Component {
public:
    // The scene's gameplay manager; unset, the one installed in the debug link.
    ManagerLink<DebugTools::GameplayTarget> _gameplayManager;

    // The key that acts this frame, Key::None for none.
    static eng::Key PressedCheatKey();
    // The keys it takes, first to win first.
    static const std::vector<eng::Key>& CheatKeys();

protected:
    void Awake() override;
    void Update() override;

private:
    DebugTools::GameplayTarget* Target() const;
};
