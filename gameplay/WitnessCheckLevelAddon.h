#pragma once
// Turns one card's clue into the witness tutorial: it tells the player where
// to ask a witness, and points at every card of the level.
#include <string>

#include "core/L10NString.h"
#include "level/BaseLevelAddon.h"

class WitnessCheckLevelAddon : public BaseLevelAddon {
public:
    static constexpr const char* TypeName = "WitnessCheckLevelAddon";

    std::string _witnessTutorialSlotId = "S0-1";
    L10NString _witnessUIL10N{"UI/witness.tutorial_ui",
                              "You may also ask a witness in the <u>bottom-left of the screen</u>"};
    L10NString _witnessCardL10N{"UI/witness.tutorial_card", "You may also <u>ask a witness below</u> for more clues"};

    void ReadValues(eng::JsonReader& values) override;
    void OnGameplayAndLevelCreated(eng::Ref<GameplayManager> gpManager, Level* level) override;
};
