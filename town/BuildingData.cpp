/*
 * Converts a building's progress to JSON and back, with the same four keys on both sides. Load
 * writes into the existing object and goes on after a bad slot entry, reporting it through the log
 * and the caller's `clean` flag.
 */
#include "town/BuildingData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "town/TownRecordJson.h"

bool BuildingData::HasProgress() const {
    return IsBuilt ||
           std::any_of(PersonsData.begin(), PersonsData.end(), [](const TownPersonData& p) { return !p.IsEmpty(); });
}

eng::Json BuildingData::ToJson() const {
    eng::Json persons = eng::Json::array();
    for (const TownPersonData& p : PersonsData) persons.push_back(p.ToJson());
    eng::Json j = eng::Json::object();
    j["building_id"] = BuildingId;
    j["is_built"] = IsBuilt;
    j["built_model_name"] = BuiltModelName;
    j["persons"] = std::move(persons);
    return j;
}

void BuildingData::Load(const eng::Json& j, const std::string& context, bool& clean) {
    TownRecordJson::ReadText(j, "building_id", BuildingId, context, clean);
    // The id is read first so that later messages can name the building: context "town" with id
    // "mill" becomes "town(mill)".
    const std::string here = context + (BuildingId.empty() ? "" : "(" + BuildingId + ")");
    TownRecordJson::ReadFlag(j, "is_built", IsBuilt, here, clean);
    TownRecordJson::ReadText(j, "built_model_name", BuiltModelName, here, clean);
    if (const eng::Json* persons = TownRecordJson::ArrayMember(j, "persons", here, clean)) {
        // Cleared only once an array has been found; otherwise the present slots stay.
        PersonsData.clear();
        for (size_t i = 0; i < persons->size(); ++i) {
            const eng::Json& e = (*persons)[i];
            const std::string at = here + ".persons[" + std::to_string(i) + "]";
            if (e.is_object()) {
                PersonsData.push_back(TownPersonData::FromJson(e, at, clean));
            } else {
                // A null entry is accepted as a free slot and leaves `clean` as it was, while a
                // number or a string sets it to false. Both are logged.
                if (!e.is_null()) clean = false;
                eng::Log::Warning("[TownPersonalData] " + at + " is not a person, read as an empty slot");
                PersonsData.push_back(TownPersonData::NewEmpty());
            }
        }
    }
}
