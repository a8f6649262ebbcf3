/*
 * Converts occupations to their code names and to localized words for display. One table holds the
 * names and also decides which values are valid in JSON. ToDisplayName handles a few special cases
 * itself and derives the localization key of the others from the table name, so renaming a row
 * also changes the key that is looked up.
 */
#include "level/Occupation.h"

#include <array>
#include <utility>

#include "core/L10NString.h"
#include "core/StringUtil.h"

namespace {

// The size must equal the number of rows: more rows do not compile, and a larger size adds entries
// with a null name.
constexpr std::array<std::pair<Occupation, const char*>, 41> kNames{{
    {Occupation::None, "None"},         {Occupation::Army, "Army"},
    {Occupation::Astronaut, "Astronaut"}, {Occupation::Chef, "Chef"},
    {Occupation::Doctor, "Doctor"},     {Occupation::Engineer, "Engineer"},
    {Occupation::Firefighter, "Firefighter"}, {Occupation::Nurse, "Nurse"},
    {Occupation::Police, "Police"},     {Occupation::Farmer, "Farmer"},
    {Occupation::Barber, "Barber"},     {Occupation::Sailor, "Sailor"},
    {Occupation::Bartender, "Bartender"}, {Occupation::Magician, "Magician"},
    {Occupation::Waitress, "Waitress"}, {Occupation::Waiter, "Waiter"},
    {Occupation::Athlete, "Athlete"},   {Occupation::Bellboy, "Bellboy"},
    {Occupation::Clown, "Clown"},       {Occupation::Hacker, "Hacker"},
    {Occupation::Judge, "Judge"},       {Occupation::Monk, "Monk"},
    {Occupation::Nun, "Nun"},           {Occupation::Pilot, "Pilot"},
    {Occupation::Priest, "Priest"},     {Occupation::Scientist, "Scientist"},
    {Occupation::Steward, "Steward"},   {Occupation::Stewardess, "Stewardess"},
    {Occupation::Butler, "Butler"},     {Occupation::Prisoner, "Prisoner"},
    {Occupation::Pirate, "Pirate"},     {Occupation::Artist, "Artist"},
    {Occupation::CustService, "CustService"}, {Occupation::Detective, "Detective"},
    {Occupation::Driver, "Driver"},     {Occupation::Janitor, "Janitor"},
    {Occupation::Journalist, "Journalist"}, {Occupation::Mechanic, "Mechanic"},
    {Occupation::Postman, "Postman"},   {Occupation::Singer, "Singer"},
    {Occupation::Student, "Student"},
}};

const char* FindName(Occupation occupation) {
    for (const auto& [value, name] : kNames)
        if (value == occupation) return name;
    return nullptr;
}

const std::string kOccupationKey = "PersonInfo/occupation.";

std::string Word(const std::string& keyTail, const std::string& fallback) {
    return L10NString(kOccupationKey + keyTail, fallback).LocalizedValue();
}

} // namespace

// A value is valid exactly when kNames has a row for it, so a new occupation needs its row before
// it is accepted.
bool JsonEnumValid(Occupation v) { return FindName(v) != nullptr; }

std::string OccupationExtension::ToName(Occupation occupation) {
    const char* name = FindName(occupation);
    // A value without a row becomes its number as text, so the result is never empty.
    return name ? std::string(name) : std::to_string(static_cast<int32_t>(occupation));
}

std::string OccupationExtension::ToDisplayName(Occupation occupation) {
    switch (occupation) {
        case Occupation::None: return std::string();
        // Two separately localized words joined by a slash; with the fallback texts this reads
        // "Maid/Waitress".
        case Occupation::Waitress: return Word("maid", "Maid") + "/" + Word("waitress", "Waitress");
        case Occupation::Steward:
        // Both enum values share one wording, so they look the same on display.
        case Occupation::Stewardess: return Word("flight_attendant", "Flight attendant");
        case Occupation::CustService: return Word("cust_service", "Customer service");
        default: {
            std::string name = ToName(occupation);
            // Chef looks up "PersonInfo/occupation.chef" with "Chef" as the fallback text.
            return Word(StringUtil::ToSnakeCase(name), name);
        }
    }
}
