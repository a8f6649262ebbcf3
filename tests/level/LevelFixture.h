#pragma once
// Levels built for tests: by hand from record texts (the slots placed as a
// template would place them), or from a template text.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/ui/RectTransform.h"
#include "level/Level.h"
#include "level/LevelTemplate.h"
#include "level/SlotMono.h"
#include "support/EngineFixture.h"

namespace leveltest {

class LevelTest : public testsupport::EngineTest {
protected:
    // Slots as placed in a template, not yet set up.
    Level* Place(const std::string& name, const std::vector<std::string>& records) {
        auto* go = eng::GameObject::Create<eng::RectTransform>(name);
        auto* level = go->AddComponent<Level>();
        std::vector<SlotMono*> slots;
        for (const auto& r : records) {
            auto* s = eng::GameObject::Create<eng::RectTransform>("Slot", go)->AddComponent<SlotMono>();
            s->SetDataString(r);
            slots.push_back(s);
        }
        level->SetSlots(slots);
        return level;
    }
    Level* Build(const std::string& name, const std::vector<std::string>& records) {
        Level* level = Place(name, records);
        EXPECT_TRUE(level->SetupSlots()) << name;
        level->Initialize();
        return level;
    }

    // A template text whose cards are the records; `extra` adds members.
    static std::string TemplateText(const std::vector<std::string>& records, eng::Json extra = eng::Json::object()) {
        eng::Json cards = eng::Json::array();
        for (const auto& r : records) cards.push_back({{"DataString", r}});
        eng::Json j = extra;
        j["_slotCardsData"] = cards;
        return eng::ToJsonText(j);
    }
    static std::shared_ptr<const LevelTemplate> Template(const std::string& name, const std::vector<std::string>& records,
                                                         eng::Json extra = eng::Json::object()) {
        return LevelTemplate::FromText(name, TemplateText(records, std::move(extra)), "test:" + name);
    }

    static SlotMono* Slot(Level* level, const std::string& id) { return level->GetSlot(id); }
    static std::vector<std::string> Ids(const std::vector<SlotMono*>& slots) {
        std::vector<std::string> out;
        for (auto* s : slots) out.push_back(s->SlotId());
        return out;
    }
    static std::vector<std::string> Names(const std::vector<SlotMono*>& slots) {
        std::vector<std::string> out;
        for (auto* s : slots) out.push_back(s->gameObject().name());
        return out;
    }
    // Opens a slot the way play does, without animation.
    static void Open(Level* level, SlotMono* slot, bool isCorrect = true) {
        slot->SetState(level->PrepareOpenSlot(slot, isCorrect));
    }
};

} // namespace leveltest
