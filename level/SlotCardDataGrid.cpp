/*
 * Arranges authored records into a full row-major grid. Init and InitSlotCardsData place records
 * by the row and column in their ids, while UpdateSlotCardsData resizes by index and leaves the
 * ids alone. Neither refreshes the tallies, so UpdateTallies has to be called after a change.
 */
#include "level/SlotCardDataGrid.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "level/Gender.h"
#include "level/PortraitConfig.h"

void SlotCardDataGrid::Init(const std::optional<std::vector<SlotCardDataExtension>>& records) {
    if (!records || records->empty()) {
        rows = columns = 1;
        slotCardsData = std::vector<SlotCardDataExtension>{SlotCardDataExtension(false)};
    } else {
        slotCardsData = records;
    }
    // Recomputes rows and columns from the ids. A list in which no id is readable also ends as one
    // row, one column and one filler.
    InitSlotCardsData();
}

std::pair<int32_t, int32_t> SlotCardDataGrid::GetRowAndColById(std::string_view id) {
    if (id.empty()) return {-1, -1};
    std::string rest;
    for (char ch : id)
        if (ch != 'S') rest += ch;
    const auto dash = rest.find('-');
    if (dash == std::string::npos) return {-1, -1};
    auto read = [](std::string_view s, int32_t& out) {
        if (s.empty()) return false;
        auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        // The whole piece must be a number that fits: "S2-3" gives (2, 3) and "S2-3-7" the same,
        // while "S2x-3" and "S2" give (-1, -1).
        return ec == std::errc() && ptr == s.data() + s.size();
    };
    // Only the first two parts count, as a split at every dash would give.
    std::string_view all(rest);
    std::string_view second = all.substr(dash + 1);
    second = second.substr(0, second.find('-'));
    int32_t r = 0, c = 0;
    if (!read(all.substr(0, dash), r) || !read(second, c)) return {-1, -1};
    return {r, c};
}

void SlotCardDataGrid::InitSlotCardsData() {
    if (!slotCardsData) return;
    // These pointers refer into slotCardsData, so it must not change until the records are copied
    // into cells.
    std::vector<std::pair<std::pair<int32_t, int32_t>, const SlotCardDataExtension*>> placed;
    int32_t maxRow = 0, maxCol = 0;
    for (const auto& record : *slotCardsData) {
        auto rc = GetRowAndColById(record.Id);
        if (rc.first < 0 || rc.second < 0) continue;  // unreadable ids are dropped
        maxRow = std::max(maxRow, rc.first);
        maxCol = std::max(maxCol, rc.second);
        placed.emplace_back(rc, &record);
    }
    // Ids count from zero. S0-1 and S2-0 give 3 rows and 2 columns, with the records in cells 1
    // and 4 of 6.
    rows = maxRow + 1;
    columns = maxCol + 1;
    std::vector<std::optional<SlotCardDataExtension>> cells(static_cast<size_t>(rows) * static_cast<size_t>(columns));
    for (const auto& [rc, record] : placed)
        cells[static_cast<size_t>(rc.second + rc.first * columns)] = *record;  // a later record of the same id wins
    std::vector<SlotCardDataExtension> grid;
    grid.reserve(cells.size());
    for (auto& c : cells) grid.push_back(c ? std::move(*c) : SlotCardDataExtension(false));
    slotCardsData = std::move(grid);
}

void SlotCardDataGrid::UpdateSlotCardsData() {
    if (!slotCardsData) return;
    // Negative counts are clamped before the cast, which would otherwise turn them into huge
    // sizes.
    const auto wanted = static_cast<size_t>(std::max(rows, 0)) * static_cast<size_t>(std::max(columns, 0));
    // Compares the cell count, not the shape: going from 2x3 to 3x2 leaves the list as it is.
    if (slotCardsData->size() == wanted) return;
    std::vector<SlotCardDataExtension> grid;
    grid.reserve(wanted);
    // Going from 3x3 to 3x4 puts old cell 3, once row 1 column 0, at row 0 column 3. Shrinking
    // cuts cells off the end.
    for (size_t i = 0; i < wanted; ++i)
        grid.push_back(i < slotCardsData->size() ? (*slotCardsData)[i] : SlotCardDataExtension(false));
    slotCardsData = std::move(grid);
}

std::vector<SlotCardDataExtension> SlotCardDataGrid::AuthoredRecords() const {
    std::vector<SlotCardDataExtension> out;
    if (slotCardsData)
        for (const auto& c : *slotCardsData)
            if (c.Enabled) out.push_back(c);
    return out;
}

void SlotCardDataGrid::UpdateTallies() {
    total = male = female = empty = 0;
    if (!slotCardsData) return;
    for (const auto& c : *slotCardsData) {
        if (!c.Enabled) {
            ++empty;
            continue;
        }
        ++total;
        // Gender comes from the closed portrait. A card without one counts in total alone, so male
        // plus female can be less than total.
        if (c.ClosedPortraitModel && c.ClosedPortraitModel->Gender() == Gender::Male) ++male;
        if (c.ClosedPortraitModel && c.ClosedPortraitModel->Gender() == Gender::Female) ++female;
    }
}
