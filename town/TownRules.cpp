/*
 * Answers questions about a player's towns by walking the authored list and looking up the saved
 * record by TownId, then by BuildingId. A missing saved entry counts as nothing built, not as an
 * error. Nothing is cached or changed, so each call walks the list afresh.
 */
#include "town/TownRules.h"

#include "town/BuildingModel.h"

int TownRules::GetLatestTownIndex(const std::vector<TownConfig>& towns, const TownPersonalData& record) {
    int last = -1;
    for (size_t i = 0; i < towns.size(); ++i) {
        if (towns[i].IsPlaceholder) continue;
        // Set before the test, so an unfinished town and the final fall-through report the same
        // variable. The index counts placeholders: a complete town, a placeholder and an unsaved
        // town give 2.
        last = static_cast<int>(i);
        const TownData* data = record.GetTownData(towns[i].TownId);
        if (!data || !data->IsBuildingCompleted()) return last;
    }
    return last;
}

const BuildingModelConfig* TownRules::GetShownModel(const BuildingConfig& building, std::string_view modelName) {
    // An unknown name falls through to the default as an empty one does; callers must still handle
    // null.
    if (!modelName.empty())
        if (const BuildingModelConfig* m = building.GetModel(modelName)) return m;
    return building.GetModel(BuildingModel::DefaultModelName);
}

int32_t TownRules::CalculateTotalTownRating(const std::vector<TownConfig>& towns, const TownPersonalData& record) {
    int64_t total = 0;
    for (const TownConfig& town : towns) {
        const TownData* data = record.GetTownData(town.TownId);
        if (!data) continue;
        for (const BuildingConfig& building : town.Buildings) {
            const BuildingData* saved = data->GetBuildingData(building.BuildingId);
            if (!saved || !saved->IsBuilt) continue;
            if (const BuildingModelConfig* model = GetShownModel(building, saved->BuiltModelName))
                total += model->TownRating;
        }
    }
    return static_cast<int32_t>(total);
}

int TownRules::GetAllBuiltCount(const std::vector<TownConfig>& towns, const TownPersonalData& record) {
    int count = 0;
    for (const TownConfig& town : towns)
        if (!town.IsPlaceholder)
            if (const TownData* data = record.GetTownData(town.TownId)) count += data->GetBuiltCount();
    return count;
}
