/*
 * Registers the level add-on types by name. The static initialiser below calls Register as the
 * program starts and other code may call it again, so registering a name twice must stay harmless,
 * and Register must not rely on other files' statics being ready.
 */
#include "gameplay/PlayAddons.h"

#include "gameplay/HideLevelAddons.h"
#include "gameplay/TutorialCardLevelAddons.h"
#include "gameplay/TutorialLevel4.h"
#include "gameplay/WitnessCheckLevelAddon.h"

void PlayAddons::Register() {
    LevelAddonTypes::Register<TutorialLevel4>(TutorialLevel4::TypeName);
    LevelAddonTypes::Register<HideChancesLevelAddon>("HideChancesLevelAddon");
    LevelAddonTypes::Register<HideCoinLevelAddon>("HideCoinLevelAddon");
    LevelAddonTypes::Register<HideMenuLevelAddon>("HideMenuLevelAddon");
    LevelAddonTypes::Register<TutorialCardLevelAddon1>(TutorialCardLevelAddon1::TypeName);
    LevelAddonTypes::Register<TutorialCardLevelAddon2>(TutorialCardLevelAddon2::TypeName);
    LevelAddonTypes::Register<WitnessCheckLevelAddon>(WitnessCheckLevelAddon::TypeName);
}

namespace {
const bool registered = [] {
    PlayAddons::Register();
    return true;
}();
} // namespace
