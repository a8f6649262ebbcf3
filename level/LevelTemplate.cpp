/*
 * Loads a level description from JSON and builds live levels from it. Load reads the asset and
 * hands it to FromText, which validates every record, the slot template and the add-on types
 * before returning an immutable template, or logs one error and returns null. Instantiate can then
 * run repeatedly on that template: it creates the level object, its slots and its add-ons inside a
 * build scope, and sets the slots up after the scope closes. A failed build is destroyed whole, so
 * callers get a complete level or null.
 */
#include "level/LevelTemplate.h"

#include <map>

#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "level/BaseLevelAddon.h"
#include "level/Level.h"
#include "level/LevelCard.h"
#include "level/PortraitConfig.h"
#include "level/SlotMonoCard.h"
#include "level/LevelSlotUtil.h"
#include "level/SlotPrefabs.h"

namespace {

// Squeezes a record into one log line: "\r" vanishes, "\n" becomes " | ", and the text is cut with
// "..." once it reaches 90 characters.
std::string RecordForLog(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\r') continue;
        out += c == '\n' ? std::string(" | ") : std::string(1, c);
        if (out.size() >= 90) {
            out += "...";
            break;
        }
    }
    return out;
}

// A portrait model record of a card; null when there is none.
std::shared_ptr<PortraitModel> ModelOf(const eng::Json& json, const std::string& context) {
    if (json.is_null()) return nullptr;
    auto model = std::make_shared<PortraitModel>();
    eng::JsonReader reader(json, context);
    model->Read(reader);
    return model;
}

} // namespace

std::shared_ptr<const LevelTemplate> LevelTemplate::Load(std::string_view name) {
    std::string path = PathOf(name);
    auto text = eng::Assets::ReadText(path);
    if (!text) {
        eng::Log::Error("[LevelTemplate] \"" + std::string(name) + "\": " + path + " not found");
        return nullptr;
    }
    return FromText(std::string(name), *text, path);
}

std::shared_ptr<const LevelTemplate> LevelTemplate::FromText(std::string name, std::string_view jsonText,
                                                             std::string_view context) {
    // Every rejection goes through here, so each one is logged with the template's name and
    // context.
    auto fail = [&](const std::string& why) -> std::shared_ptr<const LevelTemplate> {
        eng::Log::Error("[LevelTemplate] \"" + name + "\" (" + std::string(context) + "): " + why);
        return nullptr;
    };
    auto json = eng::ParseJson(jsonText, context);
    if (!json) return fail("not a readable JSON text");
    if (!json->is_object()) return fail("not a JSON object");

    std::shared_ptr<LevelTemplate> t(new LevelTemplate());
    t->name_ = name;
    t->context_ = std::string(context);
    eng::JsonReader reader(*json, t->context_);
    t->values_.Read(reader);
    const LevelValues& v = t->values_;

    struct Source {
        std::string text;
        // Points into the template's own values, so that card list must not change while the
        // sources are in use. Null when the record came from the plain text form.
        const LevelValues::Card* card;
    };
    std::vector<Source> sources;
    // The card list takes precedence; the text form is read only when the list is empty.
    if (!v._slotCardsData.empty()) {
        for (const auto& card : v._slotCardsData) sources.push_back({card.DataString, &card});
    } else {
        for (auto& record : LevelSlotUtil::SplitLevelRecords(v._slotsDataString)) sources.push_back({record, nullptr});
    }
    if (sources.empty()) return fail("no slot records (\"_slotCardsData\" or \"_slotsDataString\")");

    // Maps each cell to the number (from 1) and id of the record that claimed it. Keyed by index,
    // not by id text, so "S1-2" and "A1-2" collide.
    std::map<std::pair<int32_t, int32_t>, std::pair<size_t, std::string>> taken;
    for (size_t i = 0; i < sources.size(); ++i) {
        const Source& s = sources[i];
        auto which = [&] { return "slot record " + std::to_string(i + 1) + " (" + RecordForLog(s.text) + ")"; };
        std::string error;
        auto record = LevelSlotUtil::ReadSlotRecord(s.text, error);
        if (!record) return fail(which() + ": " + error);
        // On a collision try_emplace leaves the earlier entry alone, which is how the message can
        // name the first record.
        auto [at, fresh] = taken.try_emplace({record->index.x, record->index.y}, i + 1, record->id);
        if (!fresh)
            return fail(which() + ": id \"" + record->id + "\" names the cell of slot record " +
                        std::to_string(at->second.first) + " (id \"" + at->second.second + "\")");
        // A mismatch is only a warning, because the id inside the record text decides the cell.
        if (s.card && !s.card->Id.empty() && s.card->Id != record->id)
            eng::Log::Warning("[LevelTemplate] \"" + name + "\" (" + t->context_ + "): " + which() + ": \"Id\" " +
                              s.card->Id + " differs from the record's id " + record->id + "; the record's is used");
        std::shared_ptr<PortraitModel> closed, opened;
        if (s.card) {
            const std::string at = t->context_ + "._slotCardsData[" + std::to_string(i) + "]";
            closed = ModelOf(s.card->ClosedPortraitModel, at + ".ClosedPortraitModel");
            opened = ModelOf(s.card->OpenedPortraitModel, at + ".OpenedPortraitModel");
        }
        t->cards_.emplace_back(record->id, s.text, s.card ? s.card->FixedClosedName : std::string(),
                               s.card ? s.card->FixedOpenedName : std::string(), closed, opened);
    }
    // Names are resolved here only to reject a bad level at load time; the results are not kept,
    // and Instantiate looks them up again.
    if (!SlotPrefabs::Find(v._slotPrefab)) return fail("unknown slot template \"" + v._slotPrefab + "\"");
    for (size_t i = 0; i < v._levelAddons.size(); ++i)
        if (!LevelAddonTypes::Find(v._levelAddons[i].type))
            return fail("add-on " + std::to_string(i + 1) + " has an unknown type \"" + v._levelAddons[i].type + "\"");
    return t;
}

// Failures inside the build scope are collected in a string instead of returned, so the scope
// closes first and a single exit below cleans up.
Level* LevelTemplate::Instantiate(eng::GameObject* parent) const {
    const eng::Prefab* prefab = SlotPrefabs::Find(values_._slotPrefab);
    if (!prefab) {
        eng::Log::Error("[LevelTemplate] \"" + name_ + "\": the slot template \"" + values_._slotPrefab + "\" is gone");
        return nullptr;
    }
    eng::GameObject* go = nullptr;
    Level* level = nullptr;
    std::string failure;
    {
        // Values first, then the creation hooks (the level's A/B life rule among them).
        eng::Engine::BuildScope scope(eng::Engine::Current());
        go = eng::GameObject::Create<eng::RectTransform>(name_, parent);
        auto* cardLevel = go->AddComponent<LevelCard>();
        level = cardLevel;
        level->ApplyValues(values_);
        cardLevel->ApplyCardValues(values_);
        // shared_from_this requires that a shared_ptr already owns this template, as it does for
        // those FromText returns.
        level->SetTemplate(shared_from_this());
        level->SetSlotPrefab(*prefab);
        std::vector<SlotMono*> slots;
        slots.reserve(cards_.size());
        for (const SlotCardData& card : cards_) {
            SlotMono* slot = eng::Instantiate(*prefab, go, "Slot")->GetComponent<SlotMono>();
            if (!slot) {
                failure = "the slot template \"" + prefab->name + "\" makes no slot";
                break;
            }
            // A card slot takes the full card, with fixed names and portraits; any other slot type
            // gets just the record text.
            if (auto* person = dynamic_cast<SlotMonoCard*>(slot))
                person->SetSlotCardDataVars(card);
            else
                slot->SetDataString(card.DataString());
            slots.push_back(slot);
        }
        // After a break this list is incomplete, but a set failure also skips the add-ons and
        // SetupSlots below.
        level->SetSlots(slots);
        std::vector<BaseLevelAddon*> addons;
        for (size_t i = 0; failure.empty() && i < values_._levelAddons.size(); ++i) {
            const auto& entry = values_._levelAddons[i];
            LevelAddonTypes::Factory make = LevelAddonTypes::Find(entry.type);
            BaseLevelAddon* addon = make ? make(*go) : nullptr;
            if (!addon) {
                failure = "add-on " + std::to_string(i + 1) + " (\"" + entry.type + "\") could not be made";
                break;
            }
            // The context carries the add-on's position in the JSON, counted from 0, while the
            // error messages count from 1.
            eng::JsonReader values(entry.values, context_ + "._levelAddons[" + std::to_string(i) + "]");
            addon->ReadValues(values);
            addons.push_back(addon);
        }
        level->SetLevelAddons(addons);
    }
    // SetupSlots needs the slots and add-ons assigned above, and the short circuit keeps it from
    // running on a partial level. When it returns false itself, nothing more is logged here.
    if (failure.empty() && level->SetupSlots()) return level;
    if (!failure.empty()) eng::Log::Error("[LevelTemplate] \"" + name_ + "\" (" + context_ + "): " + failure);
    // The slots were created under this object and the add-ons on it, so destroying it removes the
    // whole attempt.
    eng::DestroyImmediate(go);
    return nullptr;
}
