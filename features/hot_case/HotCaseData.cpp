/*
 * Turns the record of hot-case states into JSON text and back, and answers lookups by level id.
 * Reading goes through ParseRecord and then member by member; the returned flag tells whether
 * everything in the text was usable. States are kept as a flat list of pairs, so lookups and
 * updates scan it from the front. SetLevelState changes the list and then saves the whole record
 * through the personal-data store.
 */
#include "features/hot_case/HotCaseData.h"

#include "core/PersonalDataTypes.h"
#include "engine/core/Log.h"
#include "services/PersonalDataManager.h"

static const PersonalDataTypes::Registration<HotCaseData> registration;

std::string HotCaseData::Serialize() const {
    eng::Json states = eng::Json::object();
    // States are written as their numbers, so a completed case is stored as 2; renumbering the
    // enum would change what stored records mean.
    for (const auto& [id, state] : HotCaseLevelStates) states[id] = static_cast<int32_t>(state);
    eng::Json j = eng::Json::object();
    j["HotCaseLevelStates"] = std::move(states);
    j["Version"] = Version;
    j["FileName"] = Key;
    return eng::ToJsonText(j);
}

bool HotCaseData::Deserialize(const std::string& text) {
    bool clean = true;
    std::optional<eng::Json> j = ParseRecord(text, Key, clean);
    if (!j) return clean;
    eng::JsonReader r(*j, Key);
    ReadMember(r, "Version", Version, clean);
    if (!r.Has("HotCaseLevelStates")) return clean;
    const eng::Json& map = j->at("HotCaseLevelStates");
    // A null map is an empty one: every case Locked.
    if (map.is_null()) {
        HotCaseLevelStates.clear();
        return clean;
    }
    if (!map.is_object()) {
        eng::Log::Warning("[Json] HotCaseData: member \"HotCaseLevelStates\" has the wrong type, default kept");
        return false;
    }
    // Entries gather in a separate list that replaces the member only after the loop, so ids from
    // before the read do not survive it.
    LevelStates states;
    eng::JsonReader mr(map, std::string(Key) + ".HotCaseLevelStates");
    for (auto it = map.begin(); it != map.end(); ++it) {
        HotCaseLevelState state = HotCaseLevelState::Locked;
        if (mr.Convert(it.value(), state, it.key())) {
            states.emplace_back(it.key(), state);
        } else {
            eng::Log::Warning("[Json] HotCaseData: member HotCaseLevelStates." + it.key() +
                              " is no level state, the case reads Locked");
            clean = false;
        }
    }
    HotCaseLevelStates = std::move(states);
    return clean;
}

// An unknown id and a stored Locked give the same answer; callers cannot tell them apart.
HotCaseLevelState HotCaseData::GetLevelState(std::string_view levelId) const {
    for (const auto& [id, state] : HotCaseLevelStates)
        if (id == levelId) return state;
    return HotCaseLevelState::Locked;
}

void HotCaseData::SetLevelState(const std::string& levelId, HotCaseLevelState state) {
    bool found = false;
    for (auto& [id, s] : HotCaseLevelStates)
        if (id == levelId) {
            s = state;
            found = true;
            break;
        }
    // A new id goes to the end, which keeps the order of first setting.
    if (!found) HotCaseLevelStates.emplace_back(levelId, state);
    Vessant::PersonalDataManagement::PersonalDataManager::Instance().SavePersonalData(*this);
}
