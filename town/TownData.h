#pragma once
// One town's saved progress: its buildings (in the town template's order
// when the town writes them), people born there and coins spent there.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "town/BuildingData.h"

class TownData {
public:
    TownData() = default;
    explicit TownData(std::string townId) : TownId(std::move(townId)) {}
    TownData(std::string townId, std::vector<BuildingData> buildings, int32_t birthCount, int32_t coinSpent)
        : TownId(std::move(townId)), BuildingsData(std::move(buildings)), BirthCount(birthCount),
          CoinSpent(coinSpent) {}

    std::string TownId;
    std::vector<BuildingData> BuildingsData;
    int32_t BirthCount = 0;  // never below 0; indexes the birth costs
    int32_t CoinSpent = 0;   // never below 0; for analytics

    BuildingData* GetBuildingData(std::string_view buildingId);
    const BuildingData* GetBuildingData(std::string_view buildingId) const;
    int GetBuiltCount() const;
    // Every entry built (a town with no entries counts as complete).
    bool IsBuildingCompleted() const { return GetBuiltCount() >= static_cast<int>(BuildingsData.size()); }
    void SetBuildingsData(std::vector<BuildingData> list) { BuildingsData = std::move(list); }

    eng::Json ToJson() const;
    // "buildings" when present replaces the list, also when empty; an
    // element that is not an object is skipped.
    void Load(const eng::Json& j, const std::string& context, bool& clean);
};
