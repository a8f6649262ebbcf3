#pragma once
// The authoring grid of a card level: its records in row-major cells, one
// per cell, fillers where no card is authored; rebuilt from the records'
// ids, or resized when the designer changes the counts.
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "level/SlotCardDataExtension.h"

class SlotCardDataGrid {
public:
    int32_t rows = 3;
    int32_t columns = 3;
    // Cell (r, c) is element c + r * columns; none until the designer loads records.
    std::optional<std::vector<SlotCardDataExtension>> slotCardsData;
    int32_t total = 0, male = 0, female = 0, empty = 0;

    // No records, or none at all, give one row, one column and one filler.
    void Init(const std::optional<std::vector<SlotCardDataExtension>>& records);
    void InitSlotCardsData();
    // (row, column) of "S<row>-<col>" (capital S's dropped), or (-1, -1).
    static std::pair<int32_t, int32_t> GetRowAndColById(std::string_view id);
    // Old cells in index order, then fillers; records are not moved to keep their place.
    void UpdateSlotCardsData();

    // The authored records in cell order (fillers left out).
    std::vector<SlotCardDataExtension> AuthoredRecords() const;
    // Counts the tallies for the tool's display.
    void UpdateTallies();
};
