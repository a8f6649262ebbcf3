#include "engine/core/Json.h"

namespace eng {

std::string ToJsonText(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::optional<Json> ParseJson(std::string_view text, std::string_view context) {
    Json j = Json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) {
        Log::Warning("[Json] " + std::string(context) + ": not valid JSON, ignored");
        return std::nullopt;
    }
    return j;
}

} // namespace eng
