/*
 * Fills a LevelValues from JSON, member by member, over the defaults set in the struct.
 * LevelValues::Read drives it, and the nested Addon and Card entries read themselves when their
 * arrays are reached. Vectors and colours go through small adapter structs that give them a Read
 * method, and record texts through a helper that accepts two spellings. Nothing here parses the
 * records themselves.
 */
#include "level/LevelValues.h"

namespace {

struct JsonVec2 {
    eng::Vec2 v;
    void Read(eng::JsonReader& r) {
        r.Read("x", v.x);
        r.Read("y", v.y);
    }
};

struct JsonColor {
    eng::Color c;
    void Read(eng::JsonReader& r) {
        r.Read("r", c.r);
        r.Read("g", c.g);
        r.Read("b", c.b);
        r.Read("a", c.a);
    }
};

// The adapter starts from the current value, so a component the file leaves out is not reset to
// zero, and out is written only when the read reports success.
void ReadVec2(eng::JsonReader& r, std::string_view key, eng::Vec2& out) {
    JsonVec2 v{out};
    if (r.Read(key, v)) out = v.v;
}

void ReadColor(eng::JsonReader& r, std::string_view key, eng::Color& out) {
    JsonColor c{out};
    if (r.Read(key, c)) out = c.c;
}

// A record text written as one string or as a list of lines.
void ReadRecordText(eng::JsonReader& r, std::string_view key, std::string& out) {
    // Looks at the raw JSON first because only an array needs joining; an absent key or any other
    // type goes to the ordinary read, with its usual handling.
    const eng::Json& j = r.Raw();
    auto it = j.find(key);
    if (it == j.end() || !it->is_array()) {
        r.Read(key, out);
        return;
    }
    std::string text;
    for (size_t i = 0; i < it->size(); ++i) {
        const eng::Json& line = (*it)[i];
        if (!line.is_string()) {
            eng::Log::Warning("[Json] " + r.Context() + ": line " + std::to_string(i) + " of \"" + std::string(key) +
                              "\" is not a text, skipped");
            continue;
        }
        // The newline goes in front of a line once there is text: "A", "", "B" gives A, an empty
        // line, B, but empty lines at the start vanish.
        if (!text.empty()) text += '\n';
        text += line.get<std::string>();
    }
    // An array replaces the old text even when it is empty or had no usable line.
    out = std::move(text);
}

} // namespace

void LevelValues::Addon::Read(eng::JsonReader& r) {
    r.Read("type", type);
    // Keeps a copy of the whole entry, "type" included, for the add-on's own values.
    values = r.Raw();
}

void LevelValues::Card::Read(eng::JsonReader& r) {
    // Most cards give only their record: the others are optional, and a
    // large level has many cards.
    auto optional = [&r](std::string_view key, auto& out) {
        if (r.Has(key)) r.Read(key, out);
    };
    optional("Id", Id);
    ReadRecordText(r, "DataString", DataString);
    optional("FixedClosedName", FixedClosedName);
    optional("FixedOpenedName", FixedOpenedName);
    optional("ClosedPortraitModel", ClosedPortraitModel);
    optional("OpenedPortraitModel", OpenedPortraitModel);
}

void LevelValues::Read(eng::JsonReader& r) {
    r.Read("LevelIcon", LevelIcon);
    r.Read("LevelTitleL10N", LevelTitleL10N);
    r.Read("_slotPrefab", _slotPrefab);
    ReadVec2(r, "_slotDistance", _slotDistance);
    // Read whether or not _slotCardsData is given; the choice between the two is not made here.
    ReadRecordText(r, "_slotsDataString", _slotsDataString);
    r.Read("_life", _life);
    r.Read("_introL10NString", _introL10NString);
    r.Read("_isShowCriminalCount", _isShowCriminalCount);
    r.Read("_levelDifficulty", _levelDifficulty);
    r.Read("InnocentToggleL10N", InnocentToggleL10N);
    r.Read("InnocentToggleSprite", InnocentToggleSprite);
    ReadColor(r, "_innocentOverrideBGTint", _innocentOverrideBGTint);
    r.Read("CriminalToggleL10N", CriminalToggleL10N);
    r.Read("CriminalToggleSprite", CriminalToggleSprite);
    ReadColor(r, "_criminalOverrideBGTint", _criminalOverrideBGTint);
    r.Read("SlotRewardWeight", SlotRewardWeight);
    r.Read("WitnessLimitCount", WitnessLimitCount);
    r.Read("_levelL10NKeySuffix", _levelL10NKeySuffix);
    r.Read("_levelAddons", _levelAddons);
    r.Read("_portraitRepo", _portraitRepo);
    r.Read("_nameRepo", _nameRepo);
    r.Read("_templateTextRepo", _templateTextRepo);
    r.Read("_witnessGroupPrefab", _witnessGroupPrefab);
    ReadColor(r, "InnocentOpenColor", InnocentOpenColor);
    ReadColor(r, "CriminalOpenColor", CriminalOpenColor);
    r.Read("IsShowJail", IsShowJail);
    r.Read("_isLastSlotForceTemplate", _isLastSlotForceTemplate);
    r.Read("_slotCardsData", _slotCardsData);
}
