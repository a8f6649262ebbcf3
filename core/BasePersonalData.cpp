/*
 * Sorts a record's text into three outcomes: an object to read, null as nothing to read, or
 * unusable text that clears `clean`.
 */
#include "core/BasePersonalData.h"

#include "engine/core/Log.h"

std::optional<eng::Json> BasePersonalData::ParseRecord(const std::string& text, std::string_view context,
                                                       bool& clean) {
    std::optional<eng::Json> j = eng::ParseJson(text, context);
    if (!j) {
        clean = false;  // ParseJson has said why
        return std::nullopt;
    }
    // Must precede the object check, which would report null as unusable.
    if (j->is_null()) return std::nullopt;
    if (!j->is_object()) {
        eng::Log::Warning("[PersonDataManager] " + std::string(context) + ": not a JSON object");
        clean = false;
        return std::nullopt;
    }
    return j;
}
