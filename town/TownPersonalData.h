#pragma once
// The town's stored player record ("TownPersonalData"): per town worked on,
// which buildings stand, their models and the people in their slots, the
// births and the coins spent; and the people waiting in the people bar.
//
// Text: {"version":n,"towns":[{"town_id","buildings":[{"building_id",
// "is_built","built_model_name","persons":[{"id","portrait_name",
// "person_name"}]}],"birth_count","coin_spent"}],"persons":[...],"ad_birth_paid"}, compact,
// keys in that order. Loading is lopsided on purpose: the record-level
// "towns" and "persons" replace the lists only when they hold something,
// while a town's "buildings" and a building's "persons" replace theirs even
// when empty. Loading is tolerant (see TownRecordJson.h); a bar entry that
// is not a person (no texts at all) is dropped, as the bar holds no free slots.
#include <string>
#include <string_view>
#include <vector>

#include "core/BasePersonalData.h"
#include "town/TownData.h"
#include "town/TownPersonData.h"

class TownPersonalData : public BasePersonalData {
public:
    static constexpr std::string_view TypeFullName = "TownPersonalData";
    static constexpr const char* Key = "TownPersonalData";

    std::vector<TownData> TownsData;
    // The people bar, in bar order; people in buildings live in their building.
    std::vector<TownPersonData> PersonsData;
    // A watched video paid for the next birth, which has not happened yet
    // ("ad_birth_paid", after "persons", written only while set).
    bool IsAdBirthPaid = false;

    std::string FileName() const override { return Key; }
    std::string Serialize() const override;
    bool Deserialize(const std::string& text) override;

    // The first town with that id (ordinal), else null.
    TownData* GetTownData(std::string_view townId);
    const TownData* GetTownData(std::string_view townId) const;
    // Replaces the first entry with the same id in place, else appends.
    void AddOrUpdateTownData(const TownData& townData);
    void SetPersonsData(const std::vector<TownPersonData>& list) { PersonsData = list; }
};
