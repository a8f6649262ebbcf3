/*
 * Keeps the record of finished stories and attempts, and turns it to and from JSON text. Both
 * lists are vectors searched from the front, which keeps the order of insertion. The rules are
 * held where entries go in: completed ids are unique and not empty, and counts are not negative,
 * for direct calls and for reading alike. Nothing here writes to storage; the caller saves after a
 * change.
 */
#include "features/story/StoryPersonalData.h"

#include <algorithm>
#include <limits>

#include "core/PersonalDataTypes.h"
#include "engine/core/Log.h"

static const PersonalDataTypes::Registration<StoryPersonalData> registration;

bool StoryPersonalData::IsStoryCompleted(std::string_view id) const {
    return std::find(completedIds_.begin(), completedIds_.end(), id) != completedIds_.end();
}

bool StoryPersonalData::AddCompletedStory(const std::string& id) {
    if (id.empty() || IsStoryCompleted(id)) return false;
    completedIds_.push_back(id);
    return true;
}

int32_t StoryPersonalData::GetAttemptCount(std::string_view id) const {
    for (const auto& [k, v] : attemptMap_)
        if (k == id) return v;
    return 0;
}

void StoryPersonalData::SetAttemptCount(const std::string& id, int32_t value) {
    value = std::max(value, 0);
    for (auto& [k, v] : attemptMap_)
        if (k == id) {
            v = value;
            return;
        }
    attemptMap_.emplace_back(id, value);
}

void StoryPersonalData::AddAttemptCount(const std::string& id, int32_t value) {
    // The sum is made in 64 bits and capped at the top, so 2147483647 plus 1 stays 2147483647. The
    // low end needs no cap here: a stored count is at least 0, so the sum fits the cast, and
    // SetAttemptCount raises a negative one to 0.
    const int64_t sum = static_cast<int64_t>(GetAttemptCount(id)) + value;
    SetAttemptCount(id, static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max())));
}

std::string StoryPersonalData::Serialize() const {
    eng::Json attempts = eng::Json::object();
    for (const auto& [id, count] : attemptMap_) attempts[id] = count;
    eng::Json j = eng::Json::object();
    j[KeyVersion] = Version;
    j["completed_ids"] = completedIds_;
    j["attempt_map"] = std::move(attempts);
    return eng::ToJsonText(j);
}

// False does not mean that nothing was read: a bad entry is skipped while the valid ones around it
// are taken. A list that is absent or of the wrong type leaves the present one untouched.
bool StoryPersonalData::Deserialize(const std::string& text) {
    bool clean = true;
    std::optional<eng::Json> j = ParseRecord(text, Key, clean);
    if (!j) return clean;
    eng::JsonReader r(*j, Key);
    ReadMember(r, KeyVersion, Version, clean);
    if (r.Has("completed_ids")) {
        const eng::Json& ids = j->at("completed_ids");
        if (!ids.is_array()) {
            eng::Log::Warning("[StoryPersonalData] \"completed_ids\" is not an array, kept");
            clean = false;
        } else {
            completedIds_.clear();
            for (const eng::Json& id : ids) {
                // A list of "s1", "s1" and "" leaves one "s1" and makes the result false. The type
                // is tested first, so that only a text is converted to one.
                if (!id.is_string() || !AddCompletedStory(id.get<std::string>())) {
                    eng::Log::Warning("[StoryPersonalData] completed id " + eng::ToJsonText(id) +
                                      " is empty, repeated or not a text: skipped");
                    clean = false;
                }
            }
        }
    }
    if (r.Has("attempt_map")) {
        const eng::Json& map = j->at("attempt_map");
        if (!map.is_object()) {
            eng::Log::Warning("[StoryPersonalData] \"attempt_map\" is not an object, kept");
            clean = false;
        } else {
            attemptMap_.clear();
            eng::JsonReader mr(map, std::string(Key) + ".attempt_map");
            for (auto it = map.begin(); it != map.end(); ++it) {
                int32_t count = 0;
                if (!mr.Convert(it.value(), count, it.key()) || count < 0 || it.key().empty()) {
                    eng::Log::Warning("[StoryPersonalData] attempts of \"" + it.key() + "\" (" +
                                      eng::ToJsonText(it.value()) + ") are not a count: skipped");
                    clean = false;
                    continue;
                }
                attemptMap_.emplace_back(it.key(), count);
            }
        }
    }
    return clean;
}
