#pragma once
// A person's job, as portrait recipes and town requirements name it; None is
// "no occupation" (and "any" in a requirement).
#include <cstdint>
#include <string>

enum class Occupation : int32_t {
    None = 0,
    Army = 10,
    Astronaut = 20,
    Chef = 30,
    Doctor = 40,
    Engineer = 50,
    Firefighter = 60,
    Nurse = 70,
    Police = 80,
    Farmer = 90,
    Barber = 100,
    Sailor = 110,
    Bartender = 120,
    Magician = 130,
    Waitress = 140,
    Waiter = 142,
    Athlete = 150,
    Bellboy = 160,
    Clown = 170,
    Hacker = 180,
    Judge = 190,
    Monk = 200,
    Nun = 210,
    Pilot = 220,
    Priest = 230,
    Scientist = 240,
    Steward = 250,
    Stewardess = 252,
    Butler = 260,
    Prisoner = 270,
    Pirate = 280,
    Artist = 290,
    CustService = 300,
    Detective = 310,
    Driver = 320,
    Janitor = 330,
    Journalist = 340,
    Mechanic = 350,
    Postman = 360,
    Singer = 370,
    Student = 380,
};
bool JsonEnumValid(Occupation v);

class OccupationExtension {
public:
    // The member name ("CustService"), or the decimal number for a value
    // outside the enumeration.
    static std::string ToName(Occupation occupation);
    // "" for None; else the localised word under "PersonInfo/occupation.<key>"
    // (Waitress shows "maid/waitress", Steward and Stewardess share one word).
    static std::string ToDisplayName(Occupation occupation);
};
