/*
 * Turns the record into JSON text and back, leaving towns and people to their own types and single
 * members to TownRecordJson. Loading writes over the current fields, so whatever the text lacks
 * keeps its value. One clean flag runs through the nested readers and is returned; a false result
 * can still come with partly loaded data.
 */
#include "town/TownPersonalData.h"

#include "core/PersonalDataTypes.h"
#include "engine/core/Log.h"
#include "town/TownRecordJson.h"

static const PersonalDataTypes::Registration<TownPersonalData> registration;

std::string TownPersonalData::Serialize() const {
    eng::Json towns = eng::Json::array();
    for (const TownData& t : TownsData) towns.push_back(t.ToJson());
    eng::Json persons = eng::Json::array();
    for (const TownPersonData& p : PersonsData) persons.push_back(p.ToJson());
    eng::Json j = eng::Json::object();
    j[KeyVersion] = Version;
    j["towns"] = std::move(towns);
    j["persons"] = std::move(persons);
    // Only while set, so records without a paid birth read as before.
    if (IsAdBirthPaid) j["ad_birth_paid"] = 1;
    return eng::ToJsonText(j);
}

bool TownPersonalData::Deserialize(const std::string& text) {
    bool clean = true;
    std::optional<eng::Json> j = ParseRecord(text, Key, clean);
    // With no JSON to read, the fields stay untouched and the result is whatever ParseRecord left
    // in the flag.
    if (!j) return clean;
    const std::string context = Key;
    TownRecordJson::ReadInt(*j, KeyVersion, Version, false, context, clean);
    // An absent, null or empty list leaves the towns already held; the clear happens only once
    // there is something to read.
    if (const eng::Json* towns = TownRecordJson::ArrayMember(*j, "towns", context, clean); towns && !towns->empty()) {
        TownsData.clear();
        for (size_t i = 0; i < towns->size(); ++i) {
            const eng::Json& e = (*towns)[i];
            // The index counts entries in the text, not in TownsData, so warnings still point at
            // the right one after a skip.
            const std::string at = context + ".towns[" + std::to_string(i) + "]";
            if (!e.is_object()) {
                eng::Log::Warning("[TownPersonalData] " + at + " is not a town, skipped");
                clean = false;
                continue;
            }
            TownData town;
            town.Load(e, at, clean);
            TownsData.push_back(std::move(town));
        }
    }
    if (const eng::Json* persons = TownRecordJson::ArrayMember(*j, "persons", context, clean);
        persons && !persons->empty()) {
        PersonsData.clear();
        for (size_t i = 0; i < persons->size(); ++i) {
            const eng::Json& e = (*persons)[i];
            const std::string at = context + ".persons[" + std::to_string(i) + "]";
            // The bar holds people, never free slots: anything else is dropped.
            TownPersonData person = e.is_object() ? TownPersonData::FromJson(e, at, clean) : TownPersonData();
            if (person.IsEmpty()) {
                eng::Log::Warning("[TownPersonalData] " + at + " is not a person, skipped");
                // An object without texts is dropped without lowering the flag here; an entry such
                // as 5 is dropped and lowers it.
                if (!e.is_object()) clean = false;
                continue;
            }
            PersonsData.push_back(std::move(person));
        }
    }
    TownRecordJson::ReadFlag(*j, "ad_birth_paid", IsAdBirthPaid, context, clean);
    return clean;
}

TownData* TownPersonalData::GetTownData(std::string_view townId) {
    for (TownData& t : TownsData)
        if (t.TownId == townId) return &t;
    return nullptr;
}

const TownData* TownPersonalData::GetTownData(std::string_view townId) const {
    // The cast only shares the search: the other overload changes nothing, and the result becomes
    // const again.
    return const_cast<TownPersonalData*>(this)->GetTownData(townId);
}

void TownPersonalData::AddOrUpdateTownData(const TownData& townData) {
    // Points into TownsData, so callers must not keep such a pointer across an append, which may
    // move the entries.
    if (TownData* existing = GetTownData(townData.TownId)) {
        *existing = townData;
        return;
    }
    TownsData.push_back(townData);
}
