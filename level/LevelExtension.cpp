/*
 * Turns the authored grid of card records into a playable level. Initialize creates one slot
 * object per record, hands it the record's data, sets up the grid and then continues as the card
 * level does. Before any slots exist, the raw texts are read straight from the records instead.
 */
#include "level/LevelExtension.h"

#include "core/StringUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "level/SlotMonoCard.h"
#include "level/SlotPrefabs.h"
#include "level/WitnessCardGroup.h"

std::optional<std::vector<SlotCardData>> LevelTwin::SlotCardsData() const {
    if (!slotCardDataGrid.slotCardsData) return std::nullopt;
    std::vector<SlotCardData> out;
    for (const auto& c : *slotCardDataGrid.slotCardsData) out.push_back(c.ToSlotCardData());
    return out;
}

void LevelTwin::SetSlotCardsData(const std::optional<std::vector<SlotCardData>>& records) {
    // No list and an empty list are kept apart: only the former clears the array, and
    // SlotCardsData returns the same distinction.
    if (!records) {
        slotCardDataGrid.slotCardsData.reset();
        return;
    }
    std::vector<SlotCardDataExtension> cells;
    for (const auto& r : *records) cells.emplace_back(r);
    slotCardDataGrid.slotCardsData = std::move(cells);
}

LevelExtension::LevelExtension() { SetSlotDistance(kTwinSlotDistance); }

LevelCardExtension::LevelCardExtension() { SetSlotDistance(LevelExtension::kTwinSlotDistance); }

void LevelCardExtension::Awake() {
    // The run-time creation hook is left out on purpose; only the draws need a seed.
    SetRandomSeed(eng::Random::Shared().NextU64());
}

void LevelCardExtension::Initialize() {
    const std::vector<SlotCardDataExtension> records = slotCardDataGrid.AuthoredRecords();
    if (Slots().empty() && !records.empty()) {
        const eng::Prefab* prefab = SlotPrefabs::Find(SlotPrefabs::Card);
        std::vector<SlotMono*> slots;
        for (SlotCardDataExtension record : records) {
            eng::GameObject* go = prefab ? eng::Instantiate(*prefab, &gameObject(), "Slot")
                                         : eng::GameObject::Create<eng::RectTransform>("Slot", &gameObject());
            SlotMono* slot = go->GetComponent<SlotMono>();
            if (!slot) slot = go->AddComponent<SlotMono>();
            if (auto* card = dynamic_cast<SlotMonoCard*>(slot)) {
                card->SetSlotCardDataVars(record);
            } else {
                // The loop variable is a copy, so validating it leaves the authored record
                // unchanged.
                record.OnValidate();
                slot->SetDataString(record.DataString.GetString());
            }
            slots.push_back(slot);
        }
        SetSlots(slots);
        // Takes the last indexes, not the counts: 4 rows and 3 columns pass 3 and 2, so empty
        // outer cells are covered too. If a record is bad, Initialize stops here and no names are
        // dealt.
        if (!SetupSlots(slotCardDataGrid.rows - 1, slotCardDataGrid.columns - 1)) return;
    }
    LevelCard::Initialize();
}

// Uses the default row template and stores the row without calling its Initialize, so neither
// saved cards nor the cost reach it.
void LevelCardExtension::InitializeLevelWitnessCard(const GameItem&) {
    if (WitnessLimitCount <= 0) return;
    const eng::Prefab* prefab = SlotPrefabs::Find(SlotPrefabs::WitnessGroup);
    if (!prefab) return;
    eng::GameObject* go = eng::Instantiate(*prefab, &gameObject(), "WitnessCardGroup");
    if (auto* row = go ? go->GetComponent<WitnessCardGroup>() : nullptr) SetWitnessCardGroup(row);
}

std::string LevelCardExtension::GetLevelRawtexts() const {
    if (!Slots().empty()) return LevelCard::GetLevelRawtexts();
    std::string out;
    const std::string level = StringUtil::ToSnakeCase(gameObject().name());
    for (const auto& r : slotCardDataGrid.AuthoredRecords()) {
        if (r.DataString.text.empty()) continue;
        std::string id = StringUtil::ToSnakeCase(r.Id);
        // Any dash left in the id becomes an underscore, so the id part of the key holds none.
        for (char& ch : id)
            if (ch == '-') ch = '_';
        out += level + "." + id + "\t" + r.DataString.text + "\n";
    }
    return out;
}
