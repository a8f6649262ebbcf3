/*
 * Reads the town descriptions from JSON, each level reading its own fields and the lists below it,
 * and looks up a building's model by name.
 */
#include "town/TownConfig.h"

void BuildingModelConfig::Read(eng::JsonReader& r) {
    r.Read("TownRating", TownRating);
    r.Read("BuiltModelName", BuiltModelName);
}

const BuildingModelConfig* BuildingConfig::GetModel(std::string_view modelName) const {
    for (const BuildingModelConfig& m : Models)
        if (m.BuiltModelName == modelName) return &m;
    return nullptr;
}

void BuildingConfig::Read(eng::JsonReader& r) {
    r.Read("BuildingId", BuildingId);
    r.Read("Models", Models);
}

void TownConfig::Read(eng::JsonReader& r) {
    r.Read("TownId", TownId);
    // Optional: without the key the flag keeps its default, false.
    if (r.Has("IsPlaceholder")) r.Read("IsPlaceholder", IsPlaceholder);
    r.Read("Buildings", Buildings);
}
