#pragma once
// The authored town descriptions, in town order: ids, placeholder flags,
// buildings and their models' star values. The town page reads them to know
// the towns and to count stars without creating any town; they must agree
// with the town templates (TownContent checks that they do).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

struct BuildingModelConfig {
    int32_t TownRating = 0;
    std::string BuiltModelName;
    void Read(eng::JsonReader& r);
};

struct BuildingConfig {
    std::string BuildingId;
    std::vector<BuildingModelConfig> Models;
    // The first model of exactly that name, else null.
    const BuildingModelConfig* GetModel(std::string_view modelName) const;
    void Read(eng::JsonReader& r);
};

struct TownConfig {
    std::string TownId;
    // A decorative town: never the latest, never saved, shows no progress.
    bool IsPlaceholder = false;
    std::vector<BuildingConfig> Buildings;
    void Read(eng::JsonReader& r);
};
