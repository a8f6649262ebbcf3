/*
 * Keeps one process-wide table from gameplay mode to builder function, which registration fills,
 * replaces or erases and Find reads, returning null for a mode with no builder.
 */
#include "gameplay/GameplayModeGroups.h"

#include <map>

namespace {

// A function-local static is created on first use, so static Registration objects in other source
// files can register during start-up, whatever order those files are initialised in. A plain
// global map could be used before it was constructed.
std::map<GameplayMode, GameplayModeGroups::Builder>& Builders() {
    static std::map<GameplayMode, GameplayModeGroups::Builder> builders;
    return builders;
}

} // namespace

const std::vector<GameplayMode>& GameplayModeGroups::Modes() {
    static const std::vector<GameplayMode> modes{GameplayMode::Main, GameplayMode::DailyChallenge,
                                                 GameplayMode::Story, GameplayMode::HotCase};
    return modes;
}

void GameplayModeGroups::Register(GameplayMode mode, Builder builder) {
    if (builder)
        Builders()[mode] = builder;
    else
        Builders().erase(mode);
}

GameplayModeGroups::Builder GameplayModeGroups::Find(GameplayMode mode) {
    auto it = Builders().find(mode);
    return it == Builders().end() ? nullptr : it->second;
}

const char* GameplayModeGroups::GroupName(GameplayMode mode) {
    switch (mode) {
    case GameplayMode::Main: return "Main";
    case GameplayMode::DailyChallenge: return "DailyChallenge";
    case GameplayMode::Story: return "Story";
    case GameplayMode::HotCase: return "HotCase";
    case GameplayMode::Undefined: break;
    }
    return "Undefined";
}
