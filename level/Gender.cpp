/*
 * Turns a gender into its member name and, through that name, into the localised label shown to
 * people.
 */
#include "level/Gender.h"

#include "core/L10NString.h"
#include "core/StringUtil.h"

std::string GenderExtension::ToName(Gender gender) {
    switch (gender) {
        case Gender::None: return "None";
        case Gender::Male: return "Male";
        case Gender::Female: return "Female";
    }
    return std::to_string(static_cast<int32_t>(gender));
}

std::string GenderExtension::ToDisplayName(Gender gender) {
    // None leaves before the lookup, so the texts need no entry for it.
    if (gender == Gender::None) return std::string();
    std::string name = ToName(gender);
    return L10NString("PersonInfo/gender." + StringUtil::ToSnakeCase(name), name).LocalizedValue();
}
