/*
 * Stores the bank as its data object's JSON and reads it back; text that yields no object leaves
 * the data untouched and returns ParseRecord's verdict.
 */
#include "features/piggy_bank/PiggyBankPersonalData.h"

#include "core/PersonalDataTypes.h"

static const PersonalDataTypes::Registration<PiggyBankPersonalData> registration;

std::string PiggyBankPersonalData::Serialize() const { return eng::ToJsonText(data_.ToJson()); }

bool PiggyBankPersonalData::Deserialize(const std::string& text) {
    bool clean = true;
    std::optional<eng::Json> j = ParseRecord(text, Key, clean);
    if (!j) return clean;
    return data_.ReadJson(*j, "PiggyBankPersonalData");
}
