/*
 * Converts the spin cycle to its stored JSON text and back; when ParseRecord yields no JSON, data_
 * stays untouched and the clean flag is returned.
 */
#include "features/spin/SpinPersonalData.h"

#include "core/PersonalDataTypes.h"

static const PersonalDataTypes::Registration<SpinPersonalData> registration;

std::string SpinPersonalData::Serialize() const { return eng::ToJsonText(data_.ToJson()); }

bool SpinPersonalData::Deserialize(const std::string& text) {
    bool clean = true;
    std::optional<eng::Json> j = ParseRecord(text, Key, clean);
    if (!j) return clean;
    return data_.ReadJson(*j, "SpinPersonalData");
}
