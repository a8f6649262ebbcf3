#pragma once
// The requirement of one building slot: a gender and an occupation, None
// meaning any, with the label shown for it. Authored on the town templates
// ({"LabelL10N": {...}, "Gender": 10, "Occupation": 40}) and made in code.
#include <string>

#include "core/L10NString.h"
#include "engine/core/Json.h"
#include "level/Gender.h"
#include "level/Occupation.h"

class BuildingPersonReq {
public:
    BuildingPersonReq() = default;
    BuildingPersonReq(L10NString label, ::Gender gender, ::Occupation occupation)
        : _labelL10N(std::move(label)), _gender(gender), _occupation(occupation) {}

    const L10NString& LabelL10N() const { return _labelL10N; }
    ::Gender Gender() const { return _gender; }
    ::Occupation Occupation() const { return _occupation; }

    // Neither a gender nor an occupation.
    bool IsNoReq() const { return _gender == ::Gender::None && _occupation == ::Occupation::None; }
    static BuildingPersonReq CreateNoReq() { return BuildingPersonReq(); }
    // "{label default}:{gender}:{occupation}".
    std::string ToString() const;
    // The key solvability and birth filtering sort by: gender + 100 x occupation.
    int64_t SortKey() const {
        return static_cast<int64_t>(_gender) + 100 * static_cast<int64_t>(_occupation);
    }
    void Read(eng::JsonReader& r);

private:
    L10NString _labelL10N;
    ::Gender _gender = ::Gender::None;
    ::Occupation _occupation = ::Occupation::None;
};
