/*
 * Turns JSON text into a document and back, reporting bad input as a logged warning and an empty
 * result instead of an exception. Size is tested before parsing, depth during it and syntax last.
 */
#include "engine/core/Json.h"

namespace eng {

std::string ToJsonText(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::optional<Json> ParseJson(std::string_view text, std::string_view context) {
    if (text.size() > kMaxJsonTextBytes) {
        Log::Warning("[Json] " + std::string(context) + ": " + std::to_string(text.size()) + " bytes, over the limit of " +
                     std::to_string(kMaxJsonTextBytes) + ", ignored");
        return std::nullopt;
    }
    // The parser keeps its own stack on the heap; the callback stops it from
    // building anything once a container opens too deep.
    bool tooDeep = false;
    // The outermost container starts at depth 0, so 128 nested levels pass and the 129th, at depth
    // 128, trips the flag. From then on every event is refused.
    Json::parser_callback_t cap = [&tooDeep](int depth, Json::parse_event_t event, Json&) {
        if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
            depth >= kMaxJsonDepth)
            tooDeep = true;
        return !tooDeep;
    };
    Json j = Json::parse(text.begin(), text.end(), cap, false);
    // Tested first because refusing events also leaves the result discarded, which would otherwise
    // be logged as invalid JSON.
    if (tooDeep) {
        Log::Warning("[Json] " + std::string(context) + ": nested more than " + std::to_string(kMaxJsonDepth) +
                     " levels deep, ignored");
        return std::nullopt;
    }
    if (j.is_discarded()) {
        Log::Warning("[Json] " + std::string(context) + ": not valid JSON, ignored");
        return std::nullopt;
    }
    return j;
}

} // namespace eng
