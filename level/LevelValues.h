#pragma once
// The values of a level template (assets/levels/<name>.json), read leniently:
// a missing or wrong-typed member keeps its default and logs one line naming
// the file and the member. Keys are the level's field names. The slots come
// as card records ("_slotCardsData": one slot record text each, as a string
// or a list of lines, with the person card's names and portraits) or, failing
// those, as one level record text ("_slotsDataString"). The person-card
// values (repositories, colours, jail, template clues, witness row) are kept
// for the card views.
#include <string>
#include <vector>

#include "core/L10NString.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "level/LevelDifficulty.h"
#include "level/SlotPrefabs.h"

struct LevelValues {
    // One add-on: its registered type and the rest of its entry as its values.
    struct Addon {
        std::string type;
        eng::Json values;
        void Read(eng::JsonReader& r);
    };
    // One card: the slot record text and what the person card shows.
    struct Card {
        std::string Id;  // empty: the record's own id
        std::string DataString;
        std::string FixedClosedName;
        std::string FixedOpenedName;
        eng::Json ClosedPortraitModel;  // the portrait models' records, null when none
        eng::Json OpenedPortraitModel;
        void Read(eng::JsonReader& r);
    };

    std::string LevelIcon;  // sprite path
    L10NString LevelTitleL10N;
    std::string _slotPrefab = std::string(SlotPrefabs::Default);
    eng::Vec2 _slotDistance{150, 150};
    std::string _slotsDataString;
    int32_t _life = 3;
    L10NString _introL10NString;
    bool _isShowCriminalCount = true;
    LevelDifficulty _levelDifficulty = LevelDifficulty::None;
    L10NString InnocentToggleL10N;
    std::string InnocentToggleSprite;
    eng::Color _innocentOverrideBGTint{0, 0, 0, 0};
    L10NString CriminalToggleL10N;
    std::string CriminalToggleSprite;
    eng::Color _criminalOverrideBGTint{0, 0, 0, 0};
    float SlotRewardWeight = 0;
    int32_t WitnessLimitCount = -1;
    std::string _levelL10NKeySuffix;
    std::vector<Addon> _levelAddons;

    // Person cards.
    std::string _portraitRepo;
    std::string _nameRepo;
    std::string _templateTextRepo;
    std::string _witnessGroupPrefab;
    eng::Color InnocentOpenColor{0.15f, 0.15f, 0.15f, 1};
    eng::Color CriminalOpenColor{0.75f, 0.03f, 0.03f, 1};
    bool IsShowJail = true;
    bool _isLastSlotForceTemplate = true;
    std::vector<Card> _slotCardsData;

    void Read(eng::JsonReader& r);
};
