/*
 * Reads and writes a card witness as JSON; reading tolerates missing or mistyped fields by leaving
 * them empty.
 */
#include "level/WitnessCardData.h"

namespace {

// The object check comes first because the constructor calls this before its own check.
std::string TextOf(const eng::Json& json, std::string_view key) {
    if (!json.is_object()) return {};
    auto it = json.find(key);
    return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
}

} // namespace

WitnessCardData::WitnessCardData(const eng::Json& json)
    : PortraitConfigName(TextOf(json, KeyPortraitConfigName)), PersonName(TextOf(json, KeyPersonName)),
      RawL10NKey(TextOf(json, KeyRawText)) {
    if (!json.is_object()) return;
    auto it = json.find(KeyAnswerSlotIds);
    if (it == json.end() || !it->is_array()) return;
    // Numbers, nulls and empty strings are dropped: ["a", "", 3, "b"] gives a, b.
    for (const eng::Json& e : *it)
        if (e.is_string() && !e.get<std::string>().empty()) AnswerSlotIds.push_back(e.get<std::string>());
}

// Writes all four keys, even for empty values.
eng::Json WitnessCardData::ToJSON() const {
    eng::Json j = eng::Json::object();
    j[std::string(KeyPortraitConfigName)] = PortraitConfigName;
    j[std::string(KeyPersonName)] = PersonName;
    j[std::string(KeyRawText)] = RawL10NKey;
    j[std::string(KeyAnswerSlotIds)] = AnswerSlotIds;
    return j;
}
