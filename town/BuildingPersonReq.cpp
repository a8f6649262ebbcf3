/*
 * Reads a slot's requirement from JSON, keeping the current value for each absent key, and writes
 * it out as text.
 */
#include "town/BuildingPersonReq.h"

std::string BuildingPersonReq::ToString() const {
    return _labelL10N.Value + ":" + GenderExtension::ToName(_gender) + ":" + OccupationExtension::ToName(_occupation);
}

void BuildingPersonReq::Read(eng::JsonReader& r) {
    if (r.Has("LabelL10N")) r.Read("LabelL10N", _labelL10N);
    if (r.Has("Gender")) r.Read("Gender", _gender);
    if (r.Has("Occupation")) r.Read("Occupation", _occupation);
}
