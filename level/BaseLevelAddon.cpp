/*
 * Stores what an add-on is started with, and maps the type names used by level templates to the
 * factories that create them.
 */
#include "level/BaseLevelAddon.h"

#include <map>

#include "level/Level.h"

void BaseLevelAddon::OnGameplayAndLevelCreated(eng::Ref<GameplayManager> gpManager, Level* level) {
    _gpManager = std::move(gpManager);
    _level = level;
}

namespace {
std::map<std::string, LevelAddonTypes::Factory, std::less<>>& Registry() {
    // Created on first use, so registration may run during static initialisation.
    static std::map<std::string, LevelAddonTypes::Factory, std::less<>> registry;
    return registry;
}
} // namespace

LevelAddonTypes::Factory LevelAddonTypes::Find(std::string_view name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : it->second;
}

// A repeated name replaces the earlier factory.
void LevelAddonTypes::Add(std::string name, Factory factory) { Registry().insert_or_assign(std::move(name), factory); }
