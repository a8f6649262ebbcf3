#pragma once
// One town person. Saved: the id (8 letters and digits for a generated
// person), the portrait configuration's name and the display name. Derived,
// never saved, and drawn again from the portrait configuration whenever the
// person is completed (TownPersonFactory::CompleteData): background colour,
// full-body picture, gender and occupation; the requirement label under
// which the person was offered at birth is kept until the next load.
//
// Its JSON object is {"id","portrait_name","person_name"}. The empty person
// (all three texts empty) fills a slot nobody occupies; a missing or null
// text reads as empty, so a slot never gains an occupant from a text that
// is not there.
#include <string>

#include "core/L10NString.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "level/Gender.h"
#include "level/Occupation.h"
#include "level/PortraitConfig.h"

class BuildingPersonReq;

class TownPersonData {
public:
    TownPersonData() = default;
    TownPersonData(std::string id, std::string portraitName, std::string personName)
        : _id(std::move(id)), _portraitName(std::move(portraitName)), _personName(std::move(personName)) {}
    static TownPersonData NewEmpty() { return TownPersonData(); }

    const std::string& ID() const { return _id; }
    const std::string& PortraitName() const { return _portraitName; }
    const std::string& PersonName() const { return _personName; }
    eng::Color BackgroundColor() const { return _backgroundColor; }
    const WrappedSprite& PortraitSprite() const { return _portraitSprite; }
    ::Gender Gender() const { return _gender; }
    ::Occupation Occupation() const { return _occupation; }
    const L10NString& ReqLabelL10N() const { return _reqLabelL10N; }

    void SetPortraitName(std::string value) { _portraitName = std::move(value); }
    void SetPersonName(std::string value) { _personName = std::move(value); }
    void SetBackgroundColor(eng::Color value) { _backgroundColor = value; }
    void SetPortraitSprite(WrappedSprite value) { _portraitSprite = std::move(value); }
    void SetGender(::Gender value) { _gender = value; }
    void SetOccupation(::Occupation value) { _occupation = value; }
    void SetReqLabel(L10NString value) { _reqLabelL10N = std::move(value); }

    bool IsEmpty() const { return _id.empty() && _portraitName.empty() && _personName.empty(); }
    // The three saved texts are equal.
    bool IsSame(const TownPersonData& other) const {
        return _id == other._id && _portraitName == other._portraitName && _personName == other._personName;
    }
    // Whether the person fits a slot: a named gender or occupation must be the
    // person's. The one rule the whole town uses.
    bool IsReqValid(const BuildingPersonReq& req) const;
    // "" without an occupation; else the birth label, or the occupation's name.
    std::string BirthLabel() const;
    // "{id}:{gender}:{occupation}", for diagnostics.
    std::string ToString() const;

    eng::Json ToJson() const;
    // Reads the saved texts of a person object; `clean` turns false for a
    // value that cannot be a text (logged, read as empty).
    static TownPersonData FromJson(const eng::Json& j, const std::string& context, bool& clean);

private:
    std::string _id;
    std::string _portraitName;
    std::string _personName;
    eng::Color _backgroundColor = eng::Color::Clear();
    WrappedSprite _portraitSprite;
    ::Gender _gender = ::Gender::None;
    ::Occupation _occupation = ::Occupation::None;
    L10NString _reqLabelL10N;
};
