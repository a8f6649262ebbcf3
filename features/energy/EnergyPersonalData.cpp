/*
 * Moves the energy record between the live state, its members and JSON text. SetFromData copies
 * the fields as they stand, without computing due refills, and Serialize writes them after the
 * version. Deserialize reads the same keys back, with one flag gathering the outcome of all the
 * reads.
 */
#include "features/energy/EnergyPersonalData.h"

#include "core/PersonalDataTypes.h"
#include "features/energy/EnergyData.h"

static const PersonalDataTypes::Registration<EnergyPersonalData> registration;

void EnergyPersonalData::SetFromData(const EnergyData& data) {
    currEnergy_ = data.CurrEnergy();
    refillStartEpoch_ = data.RefillStartEpoch();
    eternalStartEpoch_ = data.EternalStartEpoch();
    eternalDuration_ = data.EternalDuration();
}

std::string EnergyPersonalData::Serialize() const {
    eng::Json j = eng::Json::object();
    j[KeyVersion] = Version;
    j["curr_energy"] = currEnergy_;
    j["refill_start_epoch"] = refillStartEpoch_;
    j["eternal_start_epoch"] = eternalStartEpoch_;
    j["eternal_duration"] = eternalDuration_;
    return eng::ToJsonText(j);
}

bool EnergyPersonalData::Deserialize(const std::string& text) {
    bool clean = true;
    std::optional<eng::Json> j = ParseRecord(text, Key, clean);
    // With no JSON to read, the members keep their earlier values and the result is the flag as
    // ParseRecord left it.
    if (!j) return clean;
    eng::JsonReader r(*j, Key);
    ReadMember(r, KeyVersion, Version, clean);
    ReadMember(r, "curr_energy", currEnergy_, clean);
    ReadMember(r, "refill_start_epoch", refillStartEpoch_, clean);
    ReadMember(r, "eternal_start_epoch", eternalStartEpoch_, clean);
    ReadMember(r, "eternal_duration", eternalDuration_, clean);
    return clean;
}
