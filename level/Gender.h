#pragma once
// A person's gender as portraits, names and town requirements use it; None
// means "any" in a requirement and "unknown" on a portrait.
#include <cstdint>
#include <string>

enum class Gender : int32_t { None = 0, Male = 10, Female = 20 };
constexpr bool JsonEnumValid(Gender v) { return v == Gender::None || v == Gender::Male || v == Gender::Female; }

class GenderExtension {
public:
    // The member name ("Male"), or the number for a value outside the enumeration.
    static std::string ToName(Gender gender);
    // "" for None; else the localised "PersonInfo/gender.<snake name>", the member name by default.
    static std::string ToDisplayName(Gender gender);
};
