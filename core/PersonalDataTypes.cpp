/*
 * Keeps one table of record types and finds them by C++ type or by short name. Register looks a
 * type up first and calls Add only for a new one, which derives the short name and cloud key from
 * the full name. The entries are handed out as plain pointers that the table owns.
 */
#include "core/PersonalDataTypes.h"

#include <algorithm>

#include "engine/core/Log.h"

std::vector<std::unique_ptr<PersonalDataTypes::Info>>& PersonalDataTypes::Table() {
    // Filled by registrations during static initialisation, so made on first use.
    static std::vector<std::unique_ptr<Info>> table;
    // Entries sit behind unique_ptr, so pointers already handed out survive the vector's growth.
    return table;
}

std::string PersonalDataTypes::ShortNameOfKey(std::string_view cloudKey) {
    // Without a comma find gives npos, and substr then takes the whole key.
    std::string_view full = cloudKey.substr(0, cloudKey.find(','));
    while (!full.empty() && full.back() == ' ') full.remove_suffix(1);
    // "A.B.C , M" is cut to "A.B.C" and then to "C"; a name without a dot is its own short name.
    size_t dot = full.rfind('.');
    return std::string(dot == std::string_view::npos ? full : full.substr(dot + 1));
}

std::string PersonalDataTypes::CloudKeyOf(std::string_view fullName) {
    return std::string(fullName) + ", " + ModuleName + KeySuffix;
}

const PersonalDataTypes::Info* PersonalDataTypes::Add(
    std::type_index type, std::string fullName, std::function<std::unique_ptr<BasePersonalData>()> make,
    std::function<void(BasePersonalData&, const BasePersonalData&)> assign) {
    std::string shortName = ShortNameOfKey(fullName);
    // A comma would make ShortNameOfKey cut the name early, so the cloud key could not lead back
    // to it. A name ending in a dot has an empty short name.
    if (shortName.empty() || fullName.find(',') != std::string::npos) {
        eng::Log::Error("[PersonDataManager] Record type name \"" + fullName + "\" is not a type name; not registered");
        return nullptr;
    }
    // Register has already ruled out the same type, so a match here is a different one. Short
    // names must be unique because FindByShortName stops at the first match.
    if (const Info* other = FindByShortName(shortName)) {
        eng::Log::Error("[PersonDataManager] Record type " + fullName + " has the short name of " + other->fullName +
                        "; not registered");
        return nullptr;
    }
    auto info = std::make_unique<Info>(Info{type, fullName, shortName, CloudKeyOf(fullName), std::move(make),
                                            std::move(assign)});
    Table().push_back(std::move(info));
    return Table().back().get();
}

// Destroys the entry, so pointers to it from Find, All or Register must no longer be used.
void PersonalDataTypes::Remove(std::type_index type) {
    std::erase_if(Table(), [&](const std::unique_ptr<Info>& i) { return i->type == type; });
}

const PersonalDataTypes::Info* PersonalDataTypes::Find(std::type_index type) {
    for (const auto& i : Table())
        if (i->type == type) return i.get();
    return nullptr;
}

const PersonalDataTypes::Info* PersonalDataTypes::FindByShortName(std::string_view shortName) {
    for (const auto& i : Table())
        if (i->shortName == shortName) return i.get();
    return nullptr;
}

std::vector<const PersonalDataTypes::Info*> PersonalDataTypes::All() {
    std::vector<const Info*> out;
    for (const auto& i : Table()) out.push_back(i.get());
    return out;
}
