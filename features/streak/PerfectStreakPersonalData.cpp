/*
 * Registers the record type during static initialisation and converts its one event to and from
 * JSON text.
 */
#include "features/streak/PerfectStreakPersonalData.h"

#include "core/DateTimeExtension.h"
#include "core/PersonalDataTypes.h"

static const PersonalDataTypes::Registration<PerfectStreakPersonalData> registration;

std::string PerfectStreakPersonalData::Serialize() const { return eng::ToJsonText(EventData.ToJson()); }

bool PerfectStreakPersonalData::Deserialize(const std::string& text) {
    bool clean = true;
    std::optional<eng::Json> j = ParseRecord(text, Key, clean);
    if (!j) return clean;
    // Read stands first so that an unclean parse cannot short-circuit it and leave EventData
    // unfilled.
    return EventData.Read(*j, Key) && clean;
}

void PerfectStreakPersonalData::GenerateNewEvent(const DateTime& now) {
    EventData = PerfectStreakEvent();
    EventData.SetOfferEpoch(DateTimeExtension::ToEpoch(now));
}
