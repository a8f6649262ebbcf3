/*
 * Matches a person against a requirement, picks the label shown at birth and converts the saved
 * texts to and from JSON.
 */
#include "town/TownPersonData.h"

#include "town/BuildingPersonReq.h"
#include "town/TownRecordJson.h"

bool TownPersonData::IsReqValid(const BuildingPersonReq& req) const {
    // Gender and occupation are still None right after FromJson, so a requirement that names
    // either one fails until the person is completed.
    if (req.Gender() != ::Gender::None && req.Gender() != _gender) return false;
    if (req.Occupation() != ::Occupation::None && req.Occupation() != _occupation) return false;
    return true;
}

std::string TownPersonData::BirthLabel() const {
    if (_occupation == ::Occupation::None) return std::string();
    if (!_reqLabelL10N.IsEmpty()) return _reqLabelL10N.LocalizedValue();
    return OccupationExtension::ToDisplayName(_occupation);
}

std::string TownPersonData::ToString() const {
    return _id + ":" + GenderExtension::ToName(_gender) + ":" + OccupationExtension::ToName(_occupation);
}

eng::Json TownPersonData::ToJson() const {
    eng::Json j = eng::Json::object();
    // The three keys are written even for an empty person, so an unoccupied slot is saved as an
    // object with empty texts.
    j["id"] = _id;
    j["portrait_name"] = _portraitName;
    j["person_name"] = _personName;
    return j;
}

TownPersonData TownPersonData::FromJson(const eng::Json& j, const std::string& context, bool& clean) {
    TownPersonData person;
    TownRecordJson::ReadText(j, "id", person._id, context, clean);
    TownRecordJson::ReadText(j, "portrait_name", person._portraitName, context, clean);
    TownRecordJson::ReadText(j, "person_name", person._personName, context, clean);
    return person;
}
