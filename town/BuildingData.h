#pragma once
// One building's saved progress: whether it stands, the model it shows and
// the people in its requirement slots, one entry per slot in slot order (an
// empty person for a free slot, so slot positions survive a save).
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "town/TownPersonData.h"

class BuildingData {
public:
    BuildingData() = default;
    BuildingData(std::string id, bool built, std::string modelName, std::vector<TownPersonData> persons)
        : BuildingId(std::move(id)), IsBuilt(built), BuiltModelName(std::move(modelName)),
          PersonsData(std::move(persons)) {}

    std::string BuildingId;
    bool IsBuilt = false;
    std::string BuiltModelName;
    std::vector<TownPersonData> PersonsData;

    // Built, or some slot holds a person.
    bool HasProgress() const;
    void SetIsBuilt(bool value) { IsBuilt = value; }

    eng::Json ToJson() const;
    // "persons" when present replaces the slot list, also when empty. A slot
    // element that is not an object becomes an empty person, keeping the
    // positions of the others.
    void Load(const eng::Json& j, const std::string& context, bool& clean);
};
