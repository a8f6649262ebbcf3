#pragma once
// A level template: the JSON file assets/levels/<name>.json, whose file name
// is the template's name (the level object's name, part of clue keys and of
// the progress string). Loading checks everything a level needs (every slot
// record as set-up reads it, each cell given once, the slot template and the
// add-on types known), so a template that loads always sets up; a template
// that does not is one error line naming the template and the bad record.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "level/LevelValues.h"
#include "level/SlotCardData.h"

class Level;

class LevelTemplate : public std::enable_shared_from_this<LevelTemplate> {
public:
    // assets/levels/<name>.json; null (with one error line) when it is
    // missing or broken.
    static std::shared_ptr<const LevelTemplate> Load(std::string_view name);
    // The same from a text; `context` names it in log lines.
    static std::shared_ptr<const LevelTemplate> FromText(std::string name, std::string_view jsonText,
                                                         std::string_view context);
    static std::string PathOf(std::string_view name) { return "levels/" + std::string(name) + ".json"; }

    const std::string& Name() const { return name_; }
    const LevelValues& Values() const { return values_; }
    // One per slot, in slot order; the id is the record's own.
    const std::vector<SlotCardData>& SlotCardsData() const { return cards_; }

    // Makes the level under `parent` (a root of the active scene when null),
    // named after the template, with its slots, add-ons and grid set up.
    // Null (with an error line) when that fails; nothing is left behind.
    Level* Instantiate(eng::GameObject* parent) const;

private:
    LevelTemplate() = default;

    std::string name_;
    std::string context_;
    LevelValues values_;
    std::vector<SlotCardData> cards_;
};
