/*
 * Turns the core player record into JSON text and back, keeping whatever can be used from a
 * damaged text. Deserialize returns whether everything was usable; on false, PersonalDataManager
 * backs up a local text or refuses a cloud copy. OnLoaded runs after the values are in and brings
 * the login days into line with the porting layer.
 */
#include "services/PersonalData.h"

#include <algorithm>

#include "core/PersonalDataTypes.h"
#include "engine/core/Log.h"
#include "platform_sdk/BR.h"

namespace Vessant::PersonalDataManagement {

// Enters the type in the registry that PersonalDataManager walks to load records and to match
// cloud entries.
static const PersonalDataTypes::Registration<PersonalData> registration;

// The pointer leads into the vector, so it holds only until the next Set or Remove.
const int32_t* InventoryAmounts::Find(std::string_view key) const {
    for (const auto& [k, v] : entries_)
        if (k == key) return &v;
    return nullptr;
}

void InventoryAmounts::Set(std::string_view key, int32_t amount) {
    for (auto& [k, v] : entries_)
        if (k == key) {
            v = amount;
            return;
        }
    // A new key goes to the end and a known one keeps its place, which keeps the stored order
    // steady.
    entries_.emplace_back(std::string(key), amount);
}

bool InventoryAmounts::Remove(std::string_view key) {
    return std::erase_if(entries_, [&](const auto& e) { return e.first == key; }) > 0;
}

std::string PersonalData::Serialize() const {
    eng::Json inventories = eng::Json::object();
    for (const auto& [key, amount] : Inventories) inventories[key] = amount;
    eng::Json j = eng::Json::object();
    j["LevelNumber"] = LevelNumber;
    j["LoginDays"] = LoginDays;
    j["Inventories"] = std::move(inventories);
    j["Version"] = Version;
    j["FileName"] = Key;
    return eng::ToJsonText(j);
}

bool PersonalData::Deserialize(const std::string& text) {
    bool clean = true;
    std::optional<eng::Json> j = ParseRecord(text, Key, clean);
    // Without a parsed record no member has been touched, and the flag set by ParseRecord is the
    // answer.
    if (!j) return clean;
    eng::JsonReader r(*j, Key);
    ReadMember(r, "Version", Version, clean);
    // Read into a local first, so an unusable level never reaches the record: a stored 0 leaves a
    // current 5 at 5 and makes the result false.
    int32_t level = LevelNumber;
    if (ReadMember(r, "LevelNumber", level, clean)) {
        if (level >= 1) {
            LevelNumber = level;
        } else {
            eng::Log::Warning("[PersonDataManager] PersonalData: LevelNumber " + std::to_string(level) +
                              " is below 1, kept " + std::to_string(LevelNumber));
            clean = false;
        }
    }
    ReadMember(r, "LoginDays", LoginDays, clean);
    if (r.Has("Inventories")) {
        const eng::Json& inv = j->at("Inventories");
        if (!inv.is_object()) {
            eng::Log::Warning("[Json] PersonalData: member \"Inventories\" has the wrong type, default kept");
            clean = false;
        } else {
            // Filled aside and then moved in whole, so keys missing from the text disappear from
            // the record. A bad amount costs only its own key: {"a": 3, "b": []} leaves just a =
            // 3.
            InventoryAmounts amounts;
            eng::JsonReader ir(inv, std::string(Key) + ".Inventories");
            for (auto it = inv.begin(); it != inv.end(); ++it) {
                int32_t amount = 0;
                if (ir.Convert(it.value(), amount, it.key())) {
                    amounts.Set(it.key(), amount);
                } else {
                    eng::Log::Warning("[Json] PersonalData: member Inventories." + it.key() +
                                      " has the wrong type, skipped");
                    clean = false;
                }
            }
            Inventories = std::move(amounts);
        }
    }
    return clean;
}

void PersonalData::OnLoaded() {
    if (!Brelith::BR::IsInitialized()) return;
    // Neither count may go back: 7 in the record and 5 in the layer make both 7.
    const int64_t days = std::max(LoginDays, Brelith::BR::LoginDays());
    LoginDays = days;
    if (Brelith::BR::LoginDays() != days) Brelith::BR::SetLoginDays(days);
}

} // namespace Vessant::PersonalDataManagement
