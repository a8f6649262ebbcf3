/*
 * Finds, counts and converts one town's saved buildings, births and coins; ToJson and Load use the
 * same four keys, so a key renamed in one must be renamed in the other.
 */
#include "town/TownData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "town/TownRecordJson.h"

// With a repeated id the first entry wins. The result points into BuildingsData, so adding,
// removing or replacing entries can leave it dangling.
BuildingData* TownData::GetBuildingData(std::string_view buildingId) {
    for (BuildingData& b : BuildingsData)
        if (b.BuildingId == buildingId) return &b;
    return nullptr;
}

const BuildingData* TownData::GetBuildingData(std::string_view buildingId) const {
    // The other overload only searches, so nothing is changed through the cast.
    return const_cast<TownData*>(this)->GetBuildingData(buildingId);
}

int TownData::GetBuiltCount() const {
    return static_cast<int>(
        std::count_if(BuildingsData.begin(), BuildingsData.end(), [](const BuildingData& b) { return b.IsBuilt; }));
}

eng::Json TownData::ToJson() const {
    eng::Json buildings = eng::Json::array();
    for (const BuildingData& b : BuildingsData) buildings.push_back(b.ToJson());
    eng::Json j = eng::Json::object();
    j["town_id"] = TownId;
    j["buildings"] = std::move(buildings);
    j["birth_count"] = BirthCount;
    j["coin_spent"] = CoinSpent;
    return j;
}

void TownData::Load(const eng::Json& j, const std::string& context, bool& clean) {
    // The id is read first because it goes into the later messages: context "towns[0]" with id
    // "town1" gives "towns[0](town1).buildings[2]" for the third entry.
    TownRecordJson::ReadText(j, "town_id", TownId, context, clean);
    const std::string here = context + (TownId.empty() ? "" : "(" + TownId + ")");
    if (const eng::Json* buildings = TownRecordJson::ArrayMember(j, "buildings", here, clean)) {
        BuildingsData.clear();
        for (size_t i = 0; i < buildings->size(); ++i) {
            const eng::Json& e = (*buildings)[i];
            const std::string at = here + ".buildings[" + std::to_string(i) + "]";
            if (!e.is_object()) {
                eng::Log::Warning("[TownPersonalData] " + at + " is not a building, skipped");
                clean = false;
                continue;
            }
            BuildingData building;
            building.Load(e, at, clean);
            BuildingsData.push_back(std::move(building));
        }
    }
    TownRecordJson::ReadInt(j, "birth_count", BirthCount, true, here, clean);
    TownRecordJson::ReadInt(j, "coin_spent", CoinSpent, true, here, clean);
}
