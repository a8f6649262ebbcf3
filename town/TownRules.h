#pragma once
// The town page's rules over the authored descriptions and the saved record,
// answered without creating any town: which town is the latest, the star
// total, the built count of every town.
#include <cstdint>
#include <vector>

#include "town/TownConfig.h"
#include "town/TownPersonalData.h"

class TownRules {
public:
    // The first non-placeholder town without saved data or not complete;
    // when all are complete, the last non-placeholder town; -1 when there is
    // no non-placeholder town (content the validator refuses).
    static int GetLatestTownIndex(const std::vector<TownConfig>& towns, const TownPersonalData& record);
    // Over every description, placeholders included: each saved, built
    // building adds the stars of its model. The model is found as the
    // building shows it: by its saved name, else the "default" model, so the
    // total agrees with the buildings' own ratings.
    static int32_t CalculateTotalTownRating(const std::vector<TownConfig>& towns, const TownPersonalData& record);
    // The saved built counts of the non-placeholder towns.
    static int GetAllBuiltCount(const std::vector<TownConfig>& towns, const TownPersonalData& record);
    // The model a saved name shows: that name, else "default"; null without either.
    static const BuildingModelConfig* GetShownModel(const BuildingConfig& building, std::string_view modelName);
};
