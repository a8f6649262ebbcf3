#pragma once
// The authoring twins of the levels: the level a designer edits, run as the
// game runs it, with what authoring adds (the init flag and the grid of
// card records) and where it differs: no creation hook (the A/B groups'
// two-chance rule does not apply), no add-on start, and in edit mode
// neither a win nor a loss ever ends it. Nothing in play creates one: the
// level manager only makes levels from templates.
//
// They build on the run-time levels rather than copying them, so a twin
// can never drift from the rules it previews.
#include "level/Level.h"
#include "level/LevelCard.h"
#include "level/SlotCardDataGrid.h"

// What both twins add.
class LevelTwin {
public:
    bool _isInit = false;
    bool IsInit() const { return _isInit; }
    bool _isNotInit() const { return !_isInit; }
    SlotCardDataGrid slotCardDataGrid;

    // The grid's records as run-time card records (a new list; none without an array).
    std::optional<std::vector<SlotCardData>> SlotCardsData() const;
    // A list back as the grid's array; none clears it.
    void SetSlotCardsData(const std::optional<std::vector<SlotCardData>>& records);
};

class LevelExtension : public Level, public LevelTwin {
public:
    static constexpr eng::Vec2 kTwinSlotDistance{425, -490};
    LevelExtension();

    using Level::SetupSlots;
    // The holes and the "*" answer ranges reach at least row maxRow and column maxCol.
    bool SetupSlots(int32_t maxRow, int32_t maxCol) { return SetupSlotsFrom(maxRow, maxCol); }

    // False while in edit mode.
    bool CheckWin() const { return !IsEditMode && Level::CheckWin(); }
    bool CheckLose() const { return !IsEditMode && Level::CheckLose(); }
    // No gameplay manager is handed to a twin's add-ons.
    void InitializeAddon(eng::Ref<GameplayManager>) = delete;

protected:
    void Awake() override {}
};

class LevelCardExtension : public LevelCard, public LevelTwin {
public:
    LevelCardExtension();

    // With no slots yet, one card per authored record of the grid, in
    // row-major order (fillers skipped, the holes are the level's to fill),
    // set up over the grid's whole extent; then as the card level.
    void Initialize() override;
    using Level::SetupSlots;
    bool SetupSlots(int32_t maxRow, int32_t maxCol) { return SetupSlotsFrom(maxRow, maxCol); }
    // The witness row is made under the level when the limit is above 0,
    // but not filled: it shows nothing.
    void InitializeLevelWitnessCard(const GameItem& cost);

    bool CheckWin() const { return !IsEditMode && LevelCard::CheckWin(); }
    bool CheckLose() const { return !IsEditMode && LevelCard::CheckLose(); }
    void InitializeAddon(eng::Ref<GameplayManager>) = delete;

    // Without slots yet, the texts come from the grid's records.
    std::string GetLevelRawtexts() const override;

protected:
    void Awake() override;
};
