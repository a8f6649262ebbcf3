#pragma once
// The slot templates a level template may name for its cells and holes. The
// plain "SlotMono" (a 140 x 140 interface object with a bare slot) and the
// card views' templates (CardTemplates) are always there.
#include <string_view>

#include "engine/core/Template.h"

class SlotPrefabs {
public:
    static constexpr std::string_view Default = "SlotMono";
    // The person card, its second skin, and the witness row and card.
    static constexpr std::string_view Card = "SlotMonoCard";
    static constexpr std::string_view CardBomb = "SlotMonoCardBomb";
    static constexpr std::string_view WitnessGroup = "WitnessCardGroup";
    static constexpr std::string_view Witness = "WitnessCard";
    static constexpr float DefaultSize = 140;

    // Null for a name nobody registered.
    static const eng::Prefab* Find(std::string_view name);
    // By the prefab's name; a later one of the same name replaces it. Its
    // root must be an interface object holding a SlotMono.
    static void Register(eng::Prefab prefab);
};
